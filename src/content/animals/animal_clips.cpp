#include "content/animals/animal_clips.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "content/animals/bird_wings.h"
#include "content/animals/body_plans.h"
#include "platform/core/animation.h"

namespace rl::content {

namespace {

constexpr std::string_view kQuadrupedClips[] = {"idle",
                                                "walk",
                                                "run",
                                                "Run",
                                                "idle1",
                                                "idle2",
                                                "idle4Legs",
                                                "idleNormal",
                                                "idleLookAround",
                                                "howl",
                                                "standBite",
                                                "clawsAttackCombo",
                                                "2LegsBiteAttack",
                                                "death",
                                                "4LegsDeath",
                                                "die"};
constexpr std::string_view kBirdClips[] = {
    "fly", "flyNormal", "idle", "walk", "falling", "FallingToHitTheFloor", "hitTheGround", "death", "die"};

struct Rest {
    Vec3 euler;
    Vec3 position;
};

// Builds one clip over the rest pose: keys are offsets from rest, in degrees and units.
class ClipMaker {
public:
    ClipMaker(const std::map<std::string, Rest>& rest, std::string name, float length, WrapMode wrap)
        : rest_(rest), clip_(std::make_shared<AnimationClip>(std::move(name), length, wrap)) {}

    ClipMaker& Turn(const std::string& path, float t, Vec3 offsetDeg) {
        clip_->AddRotationKey(path, t, math::Euler(rest_.at(path).euler + offsetDeg));
        return *this;
    }
    ClipMaker& Move(const std::string& path, float t, Vec3 offset) {
        clip_->AddPositionKey(path, t, rest_.at(path).position + offset);
        return *this;
    }
    // A swing of `amp` degrees about x, looping over the clip, starting at `phase` (0..1).
    ClipMaker& Swing(const std::string& path, float amp, float phase, Vec3 axis = {1, 0, 0}, int steps = 4) {
        for (int i = 0; i <= steps; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            const float s = std::sin((f + phase) * 6.2831853f);
            Turn(path, f * clip_->length, axis * (amp * s));
        }
        return *this;
    }
    float length() const { return clip_->length; }
    AnimationClipPtr Finish() {
        for (const auto& [path, r] : rest_) {
            AnimationTrack& t = clip_->Track(path);
            if (t.rotation.empty()) clip_->AddRotationKey(path, 0, math::Euler(r.euler));
            if (t.position.empty()) clip_->AddPositionKey(path, 0, r.position);
        }
        return clip_;
    }

private:
    const std::map<std::string, Rest>& rest_;
    AnimationClipPtr clip_;
};

const char* const kNeck = "Body/Neck";
const char* const kHead = "Body/Neck/Head";

void Quadruped(Animation& anim, const BodyPlan& p, const BodyLayout& l) {
    std::map<std::string, Rest> rest{
        {"Body", {Vec3(0), {0, l.bodyY, 0}}},
        {kNeck, {{p.neckPitch, 0, 0}, l.neckBase}},
        {kHead, {{-p.neckPitch, 0, 0}, {0, p.neckLength, 0}}},
        {"Body/Tail", {{-(90 + p.tailDroop), 0, 0}, l.tailBase}},
    };
    const std::string legs[4] = {"Body/LegFL", "Body/LegFR", "Body/LegBL", "Body/LegBR"};
    for (int i = 0; i < 4; ++i)
        rest[legs[i]] = {Vec3(0), (i < 2 ? l.frontHip : l.backHip) * Vec3(i % 2 == 0 ? -1.f : 1.f, 1, 1)};
    auto make = [&](std::string name, float len, WrapMode wrap = WrapMode::Loop) {
        return ClipMaker(rest, std::move(name), len, wrap);
    };
    // Diagonal pairs move together at a walk; front and back pairs bound together at a run.
    auto gait = [&](ClipMaker& c, float amp, bool bound, int steps = 4) {
        const float phases[4] = {0, 0.5f, bound ? 0.25f : 0.5f, bound ? 0.25f : 0};
        for (int i = 0; i < 4; ++i) c.Swing(legs[i], amp, phases[i], {1, 0, 0}, steps);
    };
    // "idle" comes first: it plays when the animal appears.
    {
        ClipMaker c = make("idle", 3);
        c.Turn(kNeck, 0, {8, 0, 0}).Turn(kNeck, 1.5f, {12, 0, 0}).Turn(kNeck, 3, {8, 0, 0});
        c.Swing("Body/Tail", 10, 0, {0, 1, 0});
        anim.AddClip(c.Finish());
    }
    {
        ClipMaker c = make("walk", 1.1f);
        constexpr int kSteps = 12;
        constexpr float kStride = 24;
        gait(c, kStride, false, kSteps);
        // A swung leg reaches less far down than a straight one (and a long foot tips its toe down):
        // the body sinks by as much, so the feet that carry it stay on the ground through the stride.
        for (int i = 0; i <= kSteps; ++i) {
            const float f = static_cast<float>(i) / kSteps;
            const float swing = kStride * std::abs(std::sin(f * 6.2831853f)) * math::kDeg2Rad;
            const float drop = l.legLength * (1 - std::cos(swing)) - p.foot * std::sin(swing);
            c.Move("Body", f * c.length(), {0, -drop, 0});
        }
        c.Swing(kHead, 4, 0.25f).Swing("Body/Tail", 8, 0, {0, 1, 0});
        anim.AddClip(c.Finish());
    }
    for (const char* name : {"run", "Run"}) {
        ClipMaker c = make(name, 0.5f);
        gait(c, 42, true);
        c.Swing("Body", 6, 0).Swing(kNeck, 6, 0.5f);
        c.Move("Body", 0, Vec3(0)).Move("Body", 0.125f, {0, 0.06f, 0}).Move("Body", 0.25f, Vec3(0));
        c.Move("Body", 0.375f, {0, 0.06f, 0}).Move("Body", 0.5f, Vec3(0));
        anim.AddClip(c.Finish());
    }
    {
        // Head down to the ground: grazing.
        ClipMaker c = make("idle1", 4);
        c.Turn(kNeck, 0, {70, 0, 0}).Turn(kNeck, 2, {78, 0, 0}).Turn(kNeck, 4, {70, 0, 0});
        c.Turn(kHead, 0, {20, 0, 0})
            .Turn(kHead, 1, {20, 12, 0})
            .Turn(kHead, 3, {20, -12, 0})
            .Turn(kHead, 4, {20, 0, 0});
        anim.AddClip(c.Finish());
    }
    {
        // Head high and turning: wary.
        ClipMaker c = make("idle2", 3);
        c.Turn(kNeck, 0, {-12, 0, 0});
        c.Turn(kHead, 0, {0, 0, 0})
            .Turn(kHead, 1, {0, 35, 0})
            .Turn(kHead, 2, {0, -35, 0})
            .Turn(kHead, 3, {0, 0, 0});
        c.Turn("Body/Tail", 0, {-30, 0, 0});
        anim.AddClip(c.Finish());
    }
    {
        ClipMaker c = make("idle4Legs", 3);
        c.Swing(kNeck, 6, 0).Swing(kHead, 14, 0, {0, 1, 0});
        c.Move("Body", 0, Vec3(0)).Move("Body", 1.5f, {0, -0.03f, 0}).Move("Body", 3, Vec3(0));
        anim.AddClip(c.Finish());
    }
    {
        ClipMaker c = make("idleNormal", 2.5f);
        c.Swing("Body/Tail", 14, 0, {0, 1, 0}).Swing(kHead, 5, 0);
        anim.AddClip(c.Finish());
    }
    {
        ClipMaker c = make("idleLookAround", 3);
        c.Turn(kNeck, 0, {-10, 0, 0});
        c.Turn(kHead, 0, Vec3(0)).Turn(kHead, 0.8f, {0, 50, 0}).Turn(kHead, 1.6f, {0, 50, 0});
        c.Turn(kHead, 2.3f, {0, -45, 0}).Turn(kHead, 3, Vec3(0));
        anim.AddClip(c.Finish());
    }
    {
        // Muzzle to the sky.
        ClipMaker c = make("howl", 3);
        c.Turn(kNeck, 0, Vec3(0))
            .Turn(kNeck, 0.6f, {-45, 0, 0})
            .Turn(kNeck, 2.4f, {-48, 0, 0})
            .Turn(kNeck, 3, Vec3(0));
        c.Turn(kHead, 0, Vec3(0))
            .Turn(kHead, 0.6f, {-40, 0, 0})
            .Turn(kHead, 2.4f, {-42, 0, 0})
            .Turn(kHead, 3, Vec3(0));
        anim.AddClip(c.Finish());
    }
    {
        ClipMaker c = make("standBite", 0.6f);
        c.Turn(kNeck, 0, Vec3(0)).Turn(kNeck, 0.25f, {30, 0, 0}).Turn(kNeck, 0.6f, Vec3(0));
        c.Turn(kHead, 0, {-20, 0, 0}).Turn(kHead, 0.25f, {15, 0, 0}).Turn(kHead, 0.6f, {-20, 0, 0});
        c.Turn("Body", 0, Vec3(0)).Turn("Body", 0.25f, {6, 0, 0}).Turn("Body", 0.6f, Vec3(0));
        anim.AddClip(c.Finish());
    }
    {
        // Up on the hind legs, the forepaws swiping in turn.
        ClipMaker c = make("clawsAttackCombo", 1);
        c.Turn("Body", 0, {-25, 0, 0}).Turn("Body", 0.5f, {-30, 0, 0}).Turn("Body", 1, {-25, 0, 0});
        c.Move("Body", 0, {0, 0.15f, 0});
        c.Swing(legs[0], 60, 0)
            .Swing(legs[1], 60, 0.5f)
            .Turn(legs[2], 0, {25, 0, 0})
            .Turn(legs[3], 0, {25, 0, 0});
        c.Turn(kHead, 0, {20, 0, 0});
        anim.AddClip(c.Finish());
    }
    {
        ClipMaker c = make("2LegsBiteAttack", 1.2f);
        c.Turn("Body", 0, {-50, 0, 0}).Turn("Body", 0.6f, {-40, 0, 0}).Turn("Body", 1.2f, {-50, 0, 0});
        c.Move("Body", 0, {0, p.body.z * 0.5f, -p.body.z * 0.3f});
        c.Turn(legs[0], 0, {-70, 0, 10}).Turn(legs[1], 0, {-70, 0, -10});
        c.Turn(legs[2], 0, {50, 0, 0}).Turn(legs[3], 0, {50, 0, 0});
        c.Turn(kHead, 0, {40, 0, 0}).Turn(kHead, 0.6f, {70, 0, 0}).Turn(kHead, 1.2f, {40, 0, 0});
        anim.AddClip(c.Finish());
    }
    // Falling onto the flank, legs stiff, then still.
    for (const char* name : {"death", "4LegsDeath", "die"}) {
        ClipMaker c = make(name, 1.2f, WrapMode::Once);
        const float lying = p.body.x * 1.05f;
        c.Turn("Body", 0, Vec3(0)).Turn("Body", 0.5f, {0, 0, 40}).Turn("Body", 1.0f, {0, 0, 90});
        c.Move("Body", 0, Vec3(0)).Move("Body", 0.5f, {0, -(l.bodyY - lying) * 0.3f, 0});
        c.Move("Body", 1.0f, {0, -(l.bodyY - lying), 0});
        c.Turn(kNeck, 0, Vec3(0)).Turn(kNeck, 1.0f, {-p.neckPitch + 85, 0, 0});
        for (int i = 0; i < 4; ++i)
            c.Turn(legs[i], 0, Vec3(0)).Turn(legs[i], 1.0f, {i < 2 ? -20.f : 20.f, 0, 0});
        anim.AddClip(c.Finish());
    }
}

const char* const kWing[2] = {"Body/WingL", "Body/WingR"};
const char* const kHand[2] = {"Body/WingL/HandL", "Body/WingR/HandR"};

// The angles of a wing, right wing's sense: `lift` raises it (the left one mirrors), `sweep` turns
// it back along the body; the hand's are relative to the arm.
struct WingPose {
    float lift = 0, sweep = 0;
    float handLift = 0, handSweep = 0;
};

void PoseWings(ClipMaker& c, float t, const WingPose& w) {
    for (int s = 0; s < 2; ++s) {
        const float m = s == 0 ? -1.f : 1.f;
        c.Turn(kWing[s], t, {0, m * w.sweep, m * w.lift});
        c.Turn(kHand[s], t, {0, m * w.handSweep, m * w.handLift});
    }
}

// One wing beat over the clip: a downstroke from `up` to `down` degrees in the first half and the
// upstroke back, the hand trailing the arm by `lag` of a beat and folding back by `fold` on the way
// up, so the wing is long and flat going down and short coming up: that change of outline is what
// reads as flapping from far off. The body rises on each downstroke.
struct Beat {
    float up, down;
    float hand;  // the hand's own swing, degrees
    float lag;   // of a beat
    float fold;  // degrees back at the top of the upstroke
    float bob;   // units
};

void Flap(ClipMaker& c, const Beat& b) {
    constexpr int kSteps = 12;
    constexpr float kTau = 6.2831853f;
    const float mid = (b.up + b.down) * 0.5f, amp = (b.up - b.down) * 0.5f;
    for (int i = 0; i <= kSteps; ++i) {
        const float f = static_cast<float>(i) / kSteps, t = f * c.length();
        WingPose w;
        w.lift = mid + amp * std::cos(f * kTau);
        w.handLift = b.hand * std::cos((f - b.lag) * kTau);
        w.handSweep = b.fold * std::max(0.f, -std::sin((f - b.lag) * kTau));
        w.sweep = w.handSweep * 0.3f;
        PoseWings(c, t, w);
        c.Move("Body", t, {0, b.bob * std::sin(f * kTau), 0});
    }
    // Legs tucked back in flight.
    c.Turn("Body/LegL", 0, {70, 0, 0}).Turn("Body/LegR", 0, {70, 0, 0});
}

void Bird(Animation& anim, AnimalKind kind, const BodyPlan& p, const BodyLayout& l) {
    const Vec3 wrist = WristOf(kind);
    std::map<std::string, Rest> rest{
        {"Body", {Vec3(0), {0, l.bodyY, 0}}},
        {kNeck, {{p.neckPitch, 0, 0}, l.neckBase}},
        {kHead, {{-p.neckPitch, 0, 0}, {0, p.neckLength, 0}}},
        {"Body/Tail", {{-(90 + p.tailDroop), 0, 0}, l.tailBase}},
        {kWing[0], {Vec3(0), l.wingRoot * Vec3(-1, 1, 1)}},
        {kWing[1], {Vec3(0), l.wingRoot}},
        {kHand[0], {Vec3(0), wrist * Vec3(-1, 1, 1)}},
        {kHand[1], {Vec3(0), wrist}},
        {"Body/LegL", {Vec3(0), l.frontHip * Vec3(-1, 1, 1)}},
        {"Body/LegR", {Vec3(0), l.frontHip}},
    };
    auto make = [&](std::string name, float len, WrapMode wrap = WrapMode::Loop) {
        return ClipMaker(rest, std::move(name), len, wrap);
    };
    const float span = p.wingSpan;
    // Folded: the arm back along the flank, the hand forward over it.
    const WingPose folded{.lift = -6, .sweep = 82, .handLift = -4, .handSweep = -160};
    {
        // A duck's quick, deep beat, about three a second.
        ClipMaker c = make("fly", 0.32f);
        Flap(c, {.up = 55, .down = -38, .hand = 24, .lag = 0.1f, .fold = 28, .bob = span * 0.03f});
        anim.AddClip(c.Finish());
    }
    {
        // An eagle's slow, heavy rowing, a little over one beat a second, the wings held in a shallow V.
        ClipMaker c = make("flyNormal", 0.9f);
        Flap(c, {.up = 34, .down = -22, .hand = 18, .lag = 0.14f, .fold = 18, .bob = span * 0.02f});
        c.Swing("Body/Tail", 4, 0.25f, {0, 0, 1});
        anim.AddClip(c.Finish());
    }
    {
        // Wings folded against the body, head bobbing.
        ClipMaker c = make("idle", 2);
        PoseWings(c, 0, folded);
        c.Swing(kHead, 10, 0, {0, 1, 0});
        anim.AddClip(c.Finish());
    }
    {
        ClipMaker c = make("walk", 0.7f);
        PoseWings(c, 0, folded);
        c.Swing("Body/LegL", 30, 0).Swing("Body/LegR", 30, 0.5f).Swing("Body", 6, 0, {0, 0, 1});
        anim.AddClip(c.Finish());
    }
    {
        // Limp, the wings thrown up and fluttering in the rush of air, tumbling nose down.
        ClipMaker c = make("falling", 0.8f);
        c.Turn("Body", 0, {40, 0, 0}).Turn("Body", 0.4f, {60, 0, 25}).Turn("Body", 0.8f, {40, 0, 0});
        PoseWings(c, 0, {.lift = 62, .sweep = 10, .handLift = 20, .handSweep = 15});
        PoseWings(c, 0.2f, {.lift = 72, .sweep = 16, .handLift = 34, .handSweep = 25});
        PoseWings(c, 0.4f, {.lift = 58, .sweep = 8, .handLift = 14, .handSweep = 10});
        PoseWings(c, 0.6f, {.lift = 70, .sweep = 14, .handLift = 30, .handSweep = 22});
        PoseWings(c, 0.8f, {.lift = 62, .sweep = 10, .handLift = 20, .handSweep = 15});
        anim.AddClip(c.Finish());
    }
    // Down on its breast, the wings spread out on the ground, the head down.
    const float down = -std::atan2(p.body.y * 1.2f, span * 0.5f) * math::kRad2Deg;
    const WingPose spread{.lift = down, .sweep = 18, .handLift = -4, .handSweep = 12};
    const float lying = p.body.y * 0.8f - l.bodyY;
    {
        // The blow of the landing: the wings flung out as the body drops onto its breast.
        ClipMaker c = make("FallingToHitTheFloor", 1, WrapMode::Once);
        c.Turn("Body", 0, {40, 0, 0}).Turn("Body", 0.5f, {20, 0, 20}).Turn("Body", 1, {8, 0, 14});
        c.Move("Body", 0, Vec3(0)).Move("Body", 0.5f, {0, lying, 0}).Move("Body", 1, {0, lying, 0});
        PoseWings(c, 0, {.lift = 62, .sweep = 10, .handLift = 20, .handSweep = 15});
        PoseWings(c, 0.5f, {.lift = 20, .sweep = 14, .handLift = 10, .handSweep = 10});
        PoseWings(c, 1, spread);
        c.Turn(kNeck, 1, {50, 0, 0}).Turn("Body/LegL", 1, {80, 0, 0}).Turn("Body/LegR", 1, {80, 0, 0});
        anim.AddClip(c.Finish());
    }
    for (const char* name : {"hitTheGround", "death", "die"}) {
        ClipMaker c = make(name, 0.6f, WrapMode::Once);
        c.Turn("Body", 0, Vec3(0)).Turn("Body", 0.6f, {8, 0, 14});
        c.Move("Body", 0, Vec3(0)).Move("Body", 0.6f, {0, lying, 0});
        PoseWings(c, 0, {.lift = 30, .sweep = 10, .handLift = 10, .handSweep = 10});
        PoseWings(c, 0.6f, spread);
        c.Turn(kNeck, 0.6f, {50, 0, 0})
            .Turn("Body/LegL", 0.6f, {80, 0, 0})
            .Turn("Body/LegR", 0.6f, {80, 0, 0});
        anim.AddClip(c.Finish());
    }
}

}  // namespace

void AddAnimalClips(Animation& anim, AnimalKind kind) {
    const BodyPlan& p = PlanOf(kind);
    const BodyLayout l = LayoutOf(p, IsBird(kind));
    if (IsBird(kind))
        Bird(anim, kind, p, l);
    else
        Quadruped(anim, p, l);
}

std::span<const std::string_view> ClipNames(AnimalKind kind) {
    if (IsBird(kind)) return kBirdClips;
    return kQuadrupedClips;
}

}  // namespace rl::content
