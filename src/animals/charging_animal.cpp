#include "animals/charging_animal.h"

#include "mission/failure_reason.h"
#include "mission/gui_controller.h"
#include "mission/hit_receivers.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "shooting/fps_input_controller.h"

namespace rl {

void ChargingAnimal::Start() {
    if (member_->charge == ChargeRule::Approach) {
        point = 0;
        runattack1 = true;
        runattack2 = false;
        playertarget = false;
    }
    WanderStart(member_->wanderClip);
    EnterState(AnimalState::Wandering);
}

void ChargingAnimal::Update() {
    GameObject* m = Myself.get();
    if (!m) return;
    // Runs ahead of the exits below, so the feet stay on the terrain after death and game over
    // too.
    if (member_->snaps) SnapToGround(*m);
    // The bite was fatal: the hunt is lost, with its result screen (the game is not frozen).
    if (killTimer_.RunOut() && !death()) {
        // Set before the exit test below, so the animal stops acting in this same frame.
        GUI_Controller::gameover = true;
        GUI_Controller::DeclareFailure(KilledBy(className()));
    }
    if (GUI_Controller::gameover || death()) return;
    if (objname == Hit_Body::name) {
        Die(*m, member_->death, deathsound);
        return;
    }
    if (FPSInputController::firestatus && member_->charge != ChargeRule::None && myplayer) {
        distance = math::Distance(m->transform().position(), myplayer->transform().position());
        if (member_->charge == ChargeRule::Straight)
            StraightCharge();
        else
            Approach();
        return;
    }
    EnterState(AnimalState::Wandering);
    WanderStep(member_->wanderClip);
}

void ChargingAnimal::StraightCharge() {
    // With BearEnemy1's row, 50 or more wanders, 5 or less bites, and 20 charges.
    if (distance >= member_->chargeRange) {
        EnterState(AnimalState::Wandering);
        WanderStep(member_->wanderClip);
    } else if (distance <= member_->biteRange) {
        EnterState(AnimalState::Biting);
        Play(Myself.get(), member_->biteClip);
        Bite(member_->drain);
    } else {
        EnterState(AnimalState::Charging);
        Play(Myself.get(), "run");
        // MoveLevel stores the hunter's place in targetPosition, so a bear that falls out of range
        // first walks on to that place before taking its next wander target.
        MoveLevel(myplayer->transform().position(), runspeed);
    }
}

// Attack point 1, 2 or 3 (drawn once), then attack point 5, then the hunter. Out of range the bear
// wanders, and when it comes near again it goes on where it stopped.
void ChargingAnimal::Approach() {
    if (distance >= member_->chargeRange) {
        EnterState(AnimalState::Wandering);
        WanderStep(member_->wanderClip);
        return;
    }
    if (!playertarget) {
        EnterState(AnimalState::Attacking);
        if (runattack1) {
            attackpoint = Random::Range(1, 4);
            runattack1 = false;
            point = 1;
        }
        if (runattack2) {
            attackpoint = 5;
            point = 2;
            runattack2 = false;
        }
        GameObject* at = World().FindWithTag(TagOf(attackTag, attackpoint));
        if (!at) return;  // a map without the point: the bear holds
        attackposition = at->transform().position();
        // A bear kept on the ground stands at the point once it is over it: its height is the ground's.
        Vec3 here = transform().position();
        if (member_->snaps) here.y = attackposition.y;
        const bool there = SameSpot(here, attackposition);
        if (point == 1) {
            if (there)
                runattack2 = true;
            else
                RunStep(member_->pointRunSpeed, "Run");
        } else if (point == 2) {
            if (there)
                playertarget = true;
            else
                RunStep(member_->pointRunSpeed, "Run");
        }
        if (!playertarget) return;
    }
    if (distance <= member_->biteRange) {
        EnterState(AnimalState::Biting);
        Play(Myself.get(), member_->biteClip);
        if (!killTimer_.running()) killTimer_.Start(member_->killDelay);
        Bite(member_->drain);  // the fatal bite drains nothing, but it shows and sounds as every bite does
        return;
    }
    EnterState(AnimalState::Charging);
    Play(Myself.get(), "Run");
    Transform& t = transform();
    targetPosition = myplayer->transform().position();
    targetPosition.y = t.position().y;
    StepTowards(t, targetPosition, member_->playerRunSpeed * Time::deltaTime());
}

// The goal keeps the attack point's own height, unlike the levelled run at the hunter, so the bear
// ends on the very position SameSpot tests.
void ChargingAnimal::RunStep(float speed, const char* clip) {
    Play(Myself.get(), clip);
    StepTowards(transform(), attackposition, speed * Time::deltaTime());
}

}  // namespace rl
