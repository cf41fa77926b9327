/*
 * Runs one frame loop for a whole set of animals, with a table row deciding the branches. Update
 * refreshes the zone flags and the player distance, lets Alert change the state, looks for a kill,
 * and only then moves the animal along an attack, flight or patrol leg. The state picks the kind
 * of movement, while number, attacknumber and runnumber remember the leg within each. Advance
 * makes the step, and the distance it returns decides whether a leg is over. Start has to come
 * first, since it sets the name the kill tests compare.
 */
#include "animals/waypoint_animal.h"

#include "mission/gui_controller.h"
#include "mission/hit_receivers.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/gui/screen_elements.h"
#include "platform/text/text.h"
#include "shooting/fps_input_controller.h"

namespace rl {

namespace {
constexpr float kLegRadius = 3;
}  // namespace

void WaypointAnimal::Start() {
    attacknumber = 1;
    runnumber = 1;
    playerdistance = 0;
    walkmode = true;
    // Leg 1 leads to target2, so these members skip the walk to starttarget at the beginning.
    if (!member_->firstLeg) {
        starttar = false;
        number = 1;
    }
    // Comes before the name is read, so that the identity is taken from this object.
    if (member_->modelIsSelf) myTransform = gameObject();
    if (member_->resetsTimeScale) Time::SetTimeScale(1);
    transformname = myTransform ? myTransform->name : gameObject().name;
    if (headhit) headshoot = headhit->headshoot;
    EnterState(AnimalState::Patrolling);
}

void WaypointAnimal::Update() {
    GameObject* m = myTransform.get();
    if (!m) return;
    SnapToGround(*m);
    const bool zones = member_->kill == KillRule::Zone;
    if (zones) {
        headshoot = headhit && headhit->headshoot;
        bodyshoot = bodyhit && bodyhit->bodyshoot;
    }
    // A dead animal keeps only its feet on the ground; while the game is over nothing changes.
    if (GUI_Controller::gameover || death()) return;
    // Measured before Alert, which compares it with the range. With no player it stays at the 0
    // set by Start, which counts as near.
    if (member_->alertRange > 0 && player)
        playerdistance = math::Distance(transform().position(), player->transform().position());
    Alert();
    if (zones) {
        if (ZoneKill()) return;
    } else if (transformname == Hit_Body::name) {
        Die(*m, {.clip = member_->deathClip, .shapeOff = member_->shapeOffAtDeath}, deathsound);
        return;
    }
    // Alert may have changed the state a moment ago, so the first attack or flight step falls in
    // the same frame.
    if (state() == AnimalState::Attacking) AttackRun();
    if (state() == AnimalState::Fleeing) FlightRun();
    if (!PatrolStopped()) Patrol();
}

// One alert timer: the first alert frame starts it, and when it runs out the attack or flight begins.
// Members that alert at any distance keep asking for the alert clip every frame until then.
void WaypointAnimal::Alert() {
    if (member_->reaction == AlertReaction::None) return;
    // Tested before the firing flag, so an alert once begun still ends in attack or flight after
    // the shooting stops.
    if (state() == AnimalState::Alerted && stateTimer().running() && timer().RunOut()) {
        EnterState(member_->reaction == AlertReaction::Attack ? AnimalState::Attacking
                                                              : AnimalState::Fleeing);
        return;
    }
    if (!FPSInputController::firestatus || modeOn()) return;
    // The range is exclusive: at 50 the snow bear stays calm, at 49.9 it is alerted. bulletfire()
    // already holds in the Alerted state, so ranged members ask for the clip once.
    if (member_->alertRange > 0 && (playerdistance >= member_->alertRange || bulletfire())) return;
    if (state() != AnimalState::Alerted) EnterState(AnimalState::Alerted, member_->alertDelay);
    Play(myTransform.get(), member_->alertClip);
}

// RunmodeOnly lets the snow stag keep walking its loop through the 4 seconds of its alert; under
// the other two rules the alert itself halts the patrol.
bool WaypointAnimal::PatrolStopped() const {
    switch (member_->patrolStop) {
        case PatrolStop::Bulletfire:
            return bulletfire();
        case PatrolStop::BulletfireOrRunmode:
            return bulletfire() || runmode();
        case PatrolStop::RunmodeOnly:
            return runmode();
    }
    return false;
}

std::array<GameObject*, 4> WaypointAnimal::Route() const {
    return {starttarget.get(), target2.get(), target3.get(), target4.get()};
}

// Leg k walks to waypoint k (the loop's first waypoint again for leg 4), then the animal waits there
// with the arrival clip, on one timer, until leg k % 4 + 1 begins. Leg 0 is the first walk.
void WaypointAnimal::Patrol() {
    GameObject& m = *myTransform;
    const auto route = Route();
    const auto& clips = member_->arrivalClips;
    const auto& waits = member_->waits;
    if (waitTimer_.running()) {
        if (!waitTimer_.RunOut()) {
            Play(&m, clips[static_cast<size_t>(waitingLeg_)]);  // asked for again while it stands
            return;
        }
        // Leg 0 gives 1, leg 3 gives 4, and leg 4 wraps round to 1, so leg 0 is not walked again.
        number = static_cast<float>(waitingLeg_ % 4 + 1);
        // The snow stag can finish a wait while Alerted; going back to Patrolling then would drop
        // its alert.
        if (state() == AnimalState::Waiting) EnterState(AnimalState::Patrolling);
    }
    const int leg = starttar ? 0 : static_cast<int>(number);
    if (leg < 0 || leg > 4 || (!starttar && leg == 0)) return;
    // Legs 0 and 4 both give index 0, the starttarget. If the waypoint is missing, the animal
    // stays on this leg.
    GameObject* to = route[static_cast<size_t>(leg % 4)];
    if (!to) return;
    if (Advance(m, to->transform().position(), moveSpeed, rotationSpeed, kLegRadius, member_->patrolClip,
                distance) >= kLegRadius)
        return;
    Play(&m, clips[static_cast<size_t>(leg)]);
    starttar = false;
    waitingLeg_ = leg;
    waitTimer_.Start(waits[static_cast<size_t>(leg)]);
    if (state() == AnimalState::Patrolling) EnterState(AnimalState::Waiting);
}

// k counts from 1 and must not exceed 5, the largest attackPoints among the rows (the wolf's).
GameObject* WaypointAnimal::AttackPoint(int k) const {
    const Ref<GameObject>* points[] = {&attackpoint1, &attackpoint2, &attackpoint3, &attackpoint4,
                                       &attackpoint5};
    return points[k - 1]->get();
}

GameObject* WaypointAnimal::RunPoint(int k) const {
    const Ref<GameObject>* points[] = {&runpoint1, &runpoint2, &runpoint3};
    return points[k - 1]->get();
}

void WaypointAnimal::AttackRun() {
    GameObject& m = *myTransform;
    const int legs = member_->attackPoints;
    // Each leg is tested against the current index, so reaching a point starts the next leg at once.
    for (int k = 1; k <= legs; ++k) {
        if (attacknumber != static_cast<float>(k)) continue;
        GameObject* p = AttackPoint(k);
        if (p && Advance(m, p->transform().position(), runSpeed, rotationSpeed, kLegRadius, "run", distance,
                         member_->legsMoveAtRadius) < kLegRadius)
            attacknumber = static_cast<float>(k + 1);
    }
    // The player leg follows the last point: index 6 for the wolf with five points, 3 for the lion
    // with two. The snow bear has none and heads for the player at once.
    if ((attacknumber != static_cast<float>(legs + 1) && legs > 0) || !player) return;
    const float d = Advance(m, player->transform().position(), runSpeed, rotationSpeed,
                            member_->playerLegRadius, "run", distance, member_->legsMoveAtRadius);
    // Only a negative radius selects the scene's attackdistance, as in the lion's row; a radius of
    // 0 would mean no bite.
    const float bite = member_->biteRadius < 0 ? attackdistance : member_->biteRadius;
    if (d < bite) {
        Play(&m, member_->biteClip);
        if (member_->facesPlayer) {
            Transform& t = m.transform();
            const Vec3 look = player->transform().position() - t.position();
            if (math::Magnitude(look) > 1e-5f) t.SetRotation(math::LookRotation(look, math::kUp));
        }
        Bite(member_->drain);
    }
}

// The last leg leaves runnumber alone, so a stag goes through 1 and 2 and remains on 3, asking for
// its standing clip each frame it is within the radius. A missing point holds it on that leg.
void WaypointAnimal::FlightRun() {
    GameObject& m = *myTransform;
    const int legs = member_->attackPoints;
    for (int k = 1; k <= legs; ++k) {
        if (runnumber != static_cast<float>(k)) continue;
        GameObject* p = RunPoint(k);
        if (!p) continue;
        const bool last = k == legs;
        const float d = Advance(m, p->transform().position(), runSpeed, rotationSpeed, kLegRadius, "run",
                                distance, last && member_->lastLegMovesAtRadius);
        if (d >= kLegRadius) continue;
        if (last)
            Play(&m, "idle2");  // stands at the last point, wary
        else
            runnumber = static_cast<float>(k + 1);
    }
}

// The stags are credited through their own zones. Once the head zone has recorded a hit, the body
// zone no longer counts.
bool WaypointAnimal::ZoneKill() {
    if (headshoot) {
        // The flag alone is not enough: the name the zone recorded must also be this animal's, or
        // the animal lives on.
        if (headhit && transformname == headhit->headname) {
            Log::Info("head shoot");
            DieWithLabel(Text(Txt::kHeadShotMarker, {{"cash", Number(member_->headCash)}}),
                         KillCounter::Head);
            return true;
        }
    } else if (bodyshoot) {
        if (bodyhit && transformname == bodyhit->bodyname) {
            Log::Info("body shoot");
            DieWithLabel(Text(Txt::kBodyShotMarker, {{"cash", Number(member_->bodyCash)}}),
                         KillCounter::Body);
            return true;
        }
    }
    return false;
}

void WaypointAnimal::DieWithLabel(const std::string& label, KillCounter counter) {
    // The label is optional; without a prefab the death and its counter still go through.
    if (labelobject) {
        GameObject& copy = World().Instantiate(labelobject);
        if (auto* text = copy.GetComponentInChildren<ScreenText>(true)) text->text = label;
    }
    Die(*myTransform, {.clip = member_->deathClip, .counter = counter, .shapeOff = member_->shapeOffAtDeath},
        deathsound);
}

}  // namespace rl
