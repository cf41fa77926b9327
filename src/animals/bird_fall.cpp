#include "animals/bird_fall.h"

#include "mission/dragon_counter.h"
#include "platform/physics/ragdoll.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/terrain.h"
#include "platform/render/water.h"
#include "state/shot_log.h"

namespace rl {

namespace {

// The probe starts this far above the bird's feet, so a bird whose feet have sunk into the ground
// as it struck still finds the ground under it.
constexpr float kProbeLift = 1;

bool PartOf(const Transform& t, const Transform& root) {
    for (const Transform* p = &t; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

void Count(bool& pending, std::string animal) {
    if (!pending) return;
    math::CountUp(DragonCounter::killedanimals);
    ShotLogState::NoteKill(std::move(animal));
    pending = false;
}

}  // namespace

template <class Base>
void BirdFall<Base>::Hit(const BirdMember& member, bool& pending) {
    this->EnterState(AnimalState::Falling);
    if (GameObject* model = this->model()) this->Collapse(*model);
    if (member.credit == BirdCredit::AtHit) Count(pending, std::string(this->className()));
}

template <class Base>
FallStage BirdFall<Base>::Fall(GameObject& model, const BirdMember& member, bool& pending) {
    const FallStage stage = Drop(model, member.landingClip);
    if (stage == FallStage::Landing && member.credit == BirdCredit::AtLanding)
        Count(pending, std::string(this->className()));
    return stage;
}

template <class Base>
FallStage BirdFall<Base>::Drop(GameObject& model, const char* landingClip) {
    // The wait for the fall (`waitforfall`): the frame after the landing, the bird lies still.
    if (this->state() == AnimalState::Grounded && this->timer().RunOut()) {
        fallen = true;
        this->EnterState(AnimalState::Dead);
    }
    if (fallen) return FallStage::Lying;

    Transform& t = model.transform();
    float floor = 0;
    const bool found = Probe(model, floor);
    if (found) heightAboveGround = t.position().y - floor;
    if (this->Limp(model)) {
        // Physics has the body: it is down once it nears the ground or the water, or lies still.
        if (heightAboveGround < kGroundClearance || model.GetComponent<Ragdoll>()->settled()) grounded = true;
        if (!grounded) return FallStage::Falling;
        if (this->state() != AnimalState::Grounded) this->EnterState(AnimalState::Grounded, 0);
        return FallStage::Landing;
    }
    if (heightAboveGround < kGroundClearance) {
        if (!grounded) {
            // Down on the ground (or the water), level, wherever it came down; a bird that died
            // near the ground, or whose fall never started, has no body, and simply lies there.
            Vec3 p = t.position();
            if (found) p.y = floor;
            t.SetPosition(p);
            const Vec3 ahead = t.forward();
            if (ahead.x * ahead.x + ahead.z * ahead.z > 1e-8f)
                t.SetRotation(math::LookRotation({ahead.x, 0, ahead.z}, math::kUp));
        }
        MakeKinematic();
        grounded = true;
    } else if (!grounded) {
        this->Play(&model, "falling");
        if (!falltogroundplayed) {
            falltogroudname = falltogroud ? falltogroud->name : std::string();
            if (this->IsPlaying(&this->gameObject(), falltogroudname)) {
                AddBody();
                falltogroundplayed = true;
                this->Play(&model, "falling");
            }
        }
    }
    if (!grounded) return FallStage::Falling;
    MakeKinematic();
    this->Play(&model, landingClip);
    if (this->state() != AnimalState::Grounded) this->EnterState(AnimalState::Grounded, 0);
    return FallStage::Landing;
}

template <class Base>
bool BirdFall<Base>::Probe(GameObject& model, float& floor) {
    const Vec3 at = model.transform().position();
    bool found = false;
    for (const RaycastHit& h : Physics::RaycastAll(at + Vec3(0, kProbeLift, 0), {0, -1, 0})) {
        // The bird's own shapes and volumes such as a bullet's are not ground.
        if (h.collider->isTrigger || PartOf(h.collider->transform(), model.transform())) continue;
        hit = h;
        floor = h.point.y;
        found = true;
        break;
    }
    // A bird that went through the ground in one physics step is under it: back up on top.
    if (!found)
        if (const Terrain* ground = Terrain::activeTerrain()) {
            const float top = ground->SampleHeight(at);
            if (at.y < top) {
                floor = top;
                found = true;
            }
        }
    if (const auto water = WaterSurface::SurfaceAt(at); water && (!found || *water > floor)) {
        floor = *water;
        found = true;
    }
    return found;
}

template <class Base>
void BirdFall<Base>::MakeKinematic() {
    // No body when the fall never started: nothing to stop.
    if (GameObject* o = myobject.get())
        if (Rigidbody* body = o->GetComponent<Rigidbody>()) body->isKinematic = true;
}

template <class Base>
void BirdFall<Base>::AddBody() {
    GameObject* o = myobject.get();
    if (!o) return;
    Rigidbody* body = o->GetComponent<Rigidbody>();
    if (!body) body = &o->AddComponent<Rigidbody>();
    body->mass = kBodyMass;
    body->useGravity = true;
    body->isKinematic = false;
    // Small and fast by the time it meets the ground: swept, so it cannot drop through.
    body->collisionDetectionMode = CollisionDetectionMode::Continuous;
}

template class BirdFall<AnimalBehaviour>;
template class BirdFall<WanderAnimal>;

}  // namespace rl
