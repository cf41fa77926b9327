/*
 * Gives animals their common behaviour: timed states, movement, clips, biting and dying. A state
 * is entered through EnterState, which also sets or stops the one timer. Once a model's ragdoll
 * has fallen, the clip and ground helpers leave it alone, so that nothing pulls against the limp
 * body. Die brings these parts together and ends in the Dead state.
 */
#include "animals/animal_core.h"

#include <algorithm>

#include "mission/dragon_counter.h"
#include "mission/player_health.h"
#include "platform/core/animation.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/ragdoll.h"
#include "platform/render/terrain.h"
#include "platform/render/water.h"
#include "platform/store/prefs.h"
#include "state/pref_keys.h"
#include "state/shot_log.h"

namespace rl {

namespace {
constexpr float kReferenceFrame = 1.f / 60.f;  // the frame the per-frame drains were tuned at
}  // namespace

std::string_view StateName(AnimalState s) {
    switch (s) {
        case AnimalState::Patrolling:
            return "patrolling";
        case AnimalState::Waiting:
            return "waiting";
        case AnimalState::Alerted:
            return "alerted";
        case AnimalState::Attacking:
            return "attacking";
        case AnimalState::Fleeing:
            return "fleeing";
        case AnimalState::Wandering:
            return "wandering";
        case AnimalState::Charging:
            return "charging";
        case AnimalState::Biting:
            return "biting";
        case AnimalState::Standing:
            return "standing";
        case AnimalState::Flying:
            return "flying";
        case AnimalState::Falling:
            return "falling";
        case AnimalState::Grounded:
            return "grounded";
        case AnimalState::Dead:
            return "dead";
    }
    // Reached only by a value outside the enumerators above.
    return "";
}

// A negative length counts as zero. The frame number is kept so that RunOut cannot answer true in
// the frame that started the timer.
void StateTimer::Start(float seconds) {
    const GameTime& t = Runtime::Current().time();
    at_ = t.time + std::max(0.f, seconds);
    startFrame_ = t.frameCount;
    running_ = true;
}

// Answers true once per Start. After Start(0) in frame 100 it is false for the rest of that frame,
// true at the first call in frame 101, then false until the next Start.
bool StateTimer::RunOut() {
    if (!running_) return false;
    const GameTime& t = Runtime::Current().time();
    if (t.frameCount == startFrame_ || t.time < at_) return false;
    running_ = false;
    return true;
}

float StateTimer::remaining() const {
    if (!running_) return 0;
    return std::max(0.f, static_cast<float>(at_ - Runtime::Current().time().time));
}

void AnimalBehaviour::EnterState(AnimalState s, float timerSeconds) {
    state_ = s;
    // Zero still starts the timer, which can run out from the next frame on; only a negative value
    // means no timer.
    if (timerSeconds >= 0)
        timer_.Start(timerSeconds);
    else
        timer_.Stop();
}

void AnimalBehaviour::SnapToGround(GameObject& model) {
    Terrain* ground = Terrain::activeTerrain();
    if (!ground || Limp(model)) return;
    Transform& t = model.transform();
    Vec3 p = t.position();
    p.y = ground->SampleHeight(p);
    t.SetPosition(p);
}

// True means the model is limp on return, whether it fell now or earlier. On false, Die plays the
// death clip instead.
bool AnimalBehaviour::Collapse(GameObject& model) {
    auto* limp = model.GetComponent<Ragdoll>();
    if (!limp) return false;
    if (limp->fallen()) return true;
    // The animation is stopped and disabled before the fall, so that it does not go on posing the
    // bones.
    if (auto* anim = model.GetComponent<Animation>()) {
        anim->Stop();
        anim->SetEnabled(false);
    }
    // The first bone stands for the trunk, and the water surface is looked up where it lies. This
    // has to be done before Fall, while the body is still in its last pose.
    if (const Transform* trunk =
            limp->bones().empty() ? nullptr : model.transform().Find(limp->bones()[0].path))
        limp->water = WaterSurface::SurfaceAt(trunk->position());
    limp->Fall();
    return limp->fallen();
}

bool AnimalBehaviour::Limp(const GameObject& model) {
    const auto* limp = model.GetComponent<Ragdoll>();
    return limp && limp->fallen();
}

void AnimalBehaviour::Play(GameObject* model, const char* clip) {
    if (!model || !clip || !*clip || Limp(*model)) return;
    if (auto* anim = model->GetComponent<Animation>()) anim->Play(clip);
}

void AnimalBehaviour::CrossFade(GameObject* model, const char* clip, float seconds) {
    if (!model || !clip || !*clip || Limp(*model)) return;
    if (auto* anim = model->GetComponent<Animation>()) anim->CrossFade(clip, seconds);
}

bool AnimalBehaviour::IsPlaying(const GameObject* model, std::string_view clip) {
    if (!model) return false;
    const auto* anim = model->GetComponent<Animation>();
    return anim && anim->IsPlaying(clip);
}

// Turns the mover towards the goal and steps it forward. Both distance and the return value are
// measured before the step. At exactly the radius, say 5 and 5, it moves only when moveAtRadius is
// set. With level set, height is left out of the heading but still counts in the distance.
float AnimalBehaviour::Advance(GameObject& mover, Vec3 goal, float speed, float turnRate, float radius,
                               const char* clip, float& distance, bool moveAtRadius, bool level) {
    Transform& t = mover.transform();
    const Vec3 from = t.position();
    const float d = math::Distance(from, goal);
    distance = d;
    if (moveAtRadius ? d >= radius : d > radius) {
        Play(&mover, clip);
        Vec3 dir = goal - from;
        if (level) dir.y = 0;
        const float dt = Time::deltaTime();
        // A direction of almost no length gives no usable heading, so the old rotation stays.
        if (math::Magnitude(dir) > 1e-5f) {
            const Quat heading = math::LookRotation(dir, math::kUp);
            // Covers a share of the remaining turn: a turnRate of 3 at 0.02 seconds turns 6
            // percent of it. The cap at 1 stops a long frame from turning past the heading.
            t.SetRotation(math::Slerp(t.rotation(), heading, std::min(1.f, turnRate * dt)));
        }
        // The step follows the new facing, not the straight line to the goal, so the path curves
        // while the mover is still turning.
        t.SetPosition(t.position() + t.forward() * (speed * dt));
    }
    return d;
}

void AnimalBehaviour::StepTowards(Transform& t, Vec3 goal, float step) {
    const Vec3 at = t.position();
    // At the goal there is no direction to look in, so the rotation is left as it is.
    if (!SameSpot(at, goal)) t.LookAt(goal);
    t.SetPosition(math::MoveTowards(at, goal, step));
}

bool AnimalBehaviour::SameSpot(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    // Compares squared lengths, which saves a root: 1e-10 stands for a distance of 0.00001.
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

void AnimalBehaviour::Bite(float perFrame) {
    const GameObject* body = model();
    const Vec3 at = (body ? body : &gameObject())->transform().position();
    // Scales the drain by frame length: 0.5 per frame becomes 1 at 30 frames a second, so either
    // rate drains 30 in a second.
    PlayerHealth::Bite(perFrame * Time::deltaTime() / kReferenceFrame, className(), at);
    const double now = World().time().time;
    if (Time::deltaTime() <= 0 || now - snarledAt_ < kSnarlEvery) return;
    // The time is noted before the sound setting is read, so the interval runs even with effects
    // off.
    snarledAt_ = now;
    if (bitesound && PlayerPrefs::GetInt(keys::FX) == 1)
        if (auto* voice = gameObject().GetComponent<AudioSource>()) voice->PlayOneShot(bitesound);
}

// Each call raises the counter and logs the kill, so a death must bring exactly one call. The row
// decides which of the steps apply.
void AnimalBehaviour::Die(GameObject& model, const DeathRow& row, const AudioClipPtr& sound) {
    if (row.sound && sound && PlayerPrefs::GetInt(keys::FX) == 1)
        if (auto* voice = gameObject().GetComponent<AudioSource>()) voice->PlayOneShot(sound);
    if (row.tag) gameObject().tag = "deadbody";
    if (!Collapse(model)) Play(&model, row.clip);
    if (row.shapeOff)
        for (Collider* c : model.GetComponentsInChildren<Collider>(true)) c->SetEnabled(false);
    switch (row.counter) {
        case KillCounter::Killed:
            math::CountUp(DragonCounter::killedanimals);
            break;
        case KillCounter::Head:
            math::CountUp(DragonCounter::headshoots);
            break;
        case KillCounter::Body:
            math::CountUp(DragonCounter::bodyshoots);
            break;
        case KillCounter::None:
            break;
    }
    // A row without a counter leaves the shot log untouched as well.
    if (row.counter != KillCounter::None) ShotLogState::NoteKill(std::string(className()));
    EnterState(AnimalState::Dead);
}

// Joins the two with no separator or padding: "Stag" and 3 give "Stag3".
std::string TagOf(std::string_view word, int number) {
    return std::string(word) + std::to_string(number);
}

}  // namespace rl
