#include "animals/waypoint_animal.h"

#include "mission/dragon_counter.h"
#include "mission/gui_controller.h"
#include "mission/hit_receivers.h"
#include "mission/player_health.h"
#include "platform/animation.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/screen_elements.h"
#include "platform/terrain.h"
#include "platform/time.h"
#include "shooting/fps_input_controller.h"
#include "state/pref_keys.h"

namespace rl {

namespace {
constexpr float kLegRadius = 3;
}  // namespace

void WaypointAnimal::Start() {
    attacknumber = 1;
    runnumber = 1;
    bulletfire = death = attackmode = runmode = false;
    animstate = true;
    playerdistance = 0;
    walkmode = true;
    transformname = myTransform ? myTransform->name : gameObject().name;
    if (headhit) headshoot = headhit->headshoot;
}

void WaypointAnimal::Update() {
    SnapToGround();
    const bool zones = member_->kill == KillRule::Zone;
    if (zones) {
        headshoot = headhit && headhit->headshoot;
        bodyshoot = bodyhit && bodyhit->bodyshoot;
    }
    if (GUI_Controller::gameover) return;
    if (member_->alertRange > 0 && player)
        playerdistance = math::Distance(transform().position(), player->transform().position());
    if (AlertCondition()) {
        StartCoroutine(*this, Waitlook());
        Play(member_->alertClip);
    }
    if (zones) {
        if (ZoneKill()) return;
    } else {
        NameMatchKill();
    }
    if (modeOn() && !death) {
        if (member_->reaction == AlertReaction::Attack)
            AttackRun();
        else
            FlightRun();
    }
    // A dead animal keeps only its feet on the ground. The shot that killed it has alerted it in
    // every member but the snow bear, whose alert needs the hunter near: a bear killed far off
    // would otherwise walk its loop dead.
    if (death) return;
    switch (member_->patrolStop) {
        case PatrolStop::Bulletfire:
            if (bulletfire) return;
            break;
        case PatrolStop::BulletfireOrRunmode:
            if (bulletfire || runmode) return;
            break;
        case PatrolStop::RunmodeOnly:
            if (runmode) return;
            break;
    }
    Patrol();
}

void WaypointAnimal::SnapToGround() {
    if (!myTransform) return;
    Terrain* ground = Terrain::activeTerrain();
    if (!ground) return;
    Transform& t = myTransform->transform();
    Vec3 p = t.position();
    p.y = ground->SampleHeight(p);
    t.SetPosition(p);
}

bool WaypointAnimal::AlertCondition() const {
    if (!FPSInputController::firestatus || death || modeOn()) return false;
    if (member_->alertRange == 0) return true;
    return playerdistance < member_->alertRange && !bulletfire;
}

void WaypointAnimal::Play(const char* clip) {
    if (!myTransform || !clip || !*clip) return;
    if (auto* anim = myTransform->GetComponent<Animation>()) anim->Play(clip);
}

float WaypointAnimal::Advance(const GameObject& goal, float speed, float radius, const char* clip,
                              bool moveAtRadius) {
    Transform& t = myTransform->transform();
    const Vec3 from = t.position();
    const Vec3 to = goal.transform().position();
    const float d = math::Distance(from, to);
    distance = d;
    if (moveAtRadius ? d >= radius : d > radius) {
        Play(clip);
        Vec3 flat = to - from;
        flat.y = 0;
        if (math::Magnitude(flat) > 1e-5f) {
            const Quat heading = math::LookRotation(flat, math::kUp);
            t.SetRotation(
                math::Slerp(t.rotation(), heading, std::min(1.f, rotationSpeed * Time::deltaTime())));
        }
        t.SetPosition(t.position() + t.forward() * (speed * Time::deltaTime()));
    }
    return d;
}

void WaypointAnimal::Patrol() {
    const auto& clips = member_->arrivalClips;
    const auto& waits = member_->waits;
    if (starttar && Advance(*starttarget, moveSpeed, kLegRadius, "walk") < kLegRadius) {
        Play(clips[0]);
        starttar = false;
        StartCoroutine(*this, Waitone(waits[0]));
    }
    if (number == 1 && Advance(*target2, moveSpeed, kLegRadius, "walk") < kLegRadius) {
        Play(clips[1]);
        StartCoroutine(*this, Waittwo(waits[1]));
    }
    if (number == 2 && Advance(*target3, moveSpeed, kLegRadius, "walk") < kLegRadius) {
        Play(clips[2]);
        StartCoroutine(*this, Waitthree(waits[2]));
    }
    if (number == 3 && Advance(*target4, moveSpeed, kLegRadius, "walk") < kLegRadius) {
        Play(clips[3]);
        StartCoroutine(*this, Waitfour(waits[3]));
    }
    if (number == 4 && Advance(*starttarget, moveSpeed, kLegRadius, "walk") < kLegRadius) {
        Play(clips[4]);
        StartCoroutine(*this, Waitone(waits[4]));
    }
}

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
    const int legs = member_->attackPoints;
    // Each leg is tested against the current index, so reaching a point starts the next leg at once.
    for (int k = 1; k <= legs; ++k)
        if (attacknumber == static_cast<float>(k) &&
            Advance(*AttackPoint(k), runSpeed, kLegRadius, "run", member_->legsMoveAtRadius) < kLegRadius)
            attacknumber = static_cast<float>(k + 1);
    if (attacknumber != static_cast<float>(legs + 1) && legs > 0) return;
    const float d = Advance(*player, runSpeed, member_->playerLegRadius, "run", member_->legsMoveAtRadius);
    const float bite = member_->biteRadius < 0 ? attackdistance : member_->biteRadius;
    if (d < bite) {
        Play(member_->biteClip);
        if (member_->facesPlayer) {
            Transform& t = myTransform->transform();
            const Vec3 look = player->transform().position() - t.position();
            if (math::Magnitude(look) > 1e-5f) t.SetRotation(math::LookRotation(look, math::kUp));
        }
        // Per frame, not per second; it stops at 0, where the health's own script ends the hunt.
        PlayerHealth::Drain(member_->drain);
    }
}

void WaypointAnimal::FlightRun() {
    const int legs = member_->attackPoints;
    for (int k = 1; k <= legs; ++k) {
        if (runnumber != static_cast<float>(k)) continue;
        const bool last = k == legs;
        const float d =
            Advance(*RunPoint(k), runSpeed, kLegRadius, "run", last && member_->lastLegMovesAtRadius);
        if (d >= kLegRadius) continue;
        if (last)
            Play("idle2");  // stands at the last point, wary
        else
            runnumber = static_cast<float>(k + 1);
    }
}

void WaypointAnimal::NameMatchKill() {
    if (death || transformname != Hit_Body::name || !animstate) return;
    Die(nullptr);
    math::CountUp(DragonCounter::killedanimals);
    death = true;
}

bool WaypointAnimal::ZoneKill() {
    if (death) return true;
    if (headshoot) {
        if (headhit && transformname == headhit->headname) {
            Log::Info("head shoot");
            if (animstate) {
                Die(member_->headLabel);
                math::CountUp(DragonCounter::headshoots);
                death = true;
                return true;
            }
        }
    } else if (bodyshoot) {
        if (bodyhit && transformname == bodyhit->bodyname) {
            Log::Info("body shoot");
            if (animstate) {
                Die(member_->bodyLabel);
                math::CountUp(DragonCounter::bodyshoots);
                death = true;
                return true;
            }
        }
    }
    return false;
}

void WaypointAnimal::Die(const char* label) {
    if (label && labelobject) {
        GameObject& copy = World().Instantiate(labelobject);
        if (auto* text = copy.GetComponentInChildren<ScreenText>(true)) text->text = label;
    }
    if (PlayerPrefs::GetInt(keys::FX) == 1 && deathsound)
        if (auto* voice = gameObject().GetComponent<AudioSource>()) voice->PlayOneShot(deathsound);
    gameObject().tag = "deadbody";
    Play(member_->deathClip);
    if (member_->shapeOffAtDeath && myTransform)
        for (Collider* c : myTransform->GetComponentsInChildren<Collider>(true)) c->SetEnabled(false);
    animstate = false;
}

Routine WaypointAnimal::Waitlook() {
    bulletfire = true;
    co_await Wait(member_->alertDelay);
    if (member_->usesRunmode)
        runmode = true;
    else
        attackmode = true;
}

// Route steps: each waits at a waypoint, then sends the animal down the next leg.
Routine WaypointAnimal::Waitone(float seconds) {
    co_await Wait(seconds);
    number = 1;
}
Routine WaypointAnimal::Waittwo(float seconds) {
    co_await Wait(seconds);
    number = 2;
}
Routine WaypointAnimal::Waitthree(float seconds) {
    co_await Wait(seconds);
    number = 3;
}
Routine WaypointAnimal::Waitfour(float seconds) {
    co_await Wait(seconds);
    number = 4;
}

}  // namespace rl
