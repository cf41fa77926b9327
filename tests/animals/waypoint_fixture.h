/*
 * Sets up a headless hunting ground and a single animal controller on it, then lets a test drive
 * both by hand. The fixture's SetUp resets the static mission state and creates the hunter; Place
 * needs that hunter, builds the model, adds the controller and wires up its points. Nothing moves
 * until Step, Run or RunUntil advances the runtime, and a test then reads the animal's fields or
 * the static counters. An animal needs one step after Place before its state means anything.
 */
#pragma once
// One waypoint animal on flat ground at height 2, with its four waypoints, attack or run points and
// the hunter, stepped headless at a fixed frame time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "animals/waypoint_animal.h"
#include "animals/waypoint_factory.h"
#include "content/animals/animal_models.h"
#include "content/animals/animal_templates.h"
#include "mission/dragon_counter.h"
#include "mission/gui_controller.h"
#include "mission/hit_receivers.h"
#include "mission/player_health.h"
#include "platform/core/animation.h"
#include "platform/core/runtime.h"
#include "platform/physics/heightfield.h"
#include "platform/render/terrain.h"
#include "platform/store/prefs.h"
#include "shooting/fps_input_controller.h"
#include "state/mission_state.h"

namespace rl::test {

struct MemberCase {
    const WaypointMember* member;
    content::AnimalKind kind;
};

// GoogleTest takes this as the test's suffix, so class names must differ within a suite and hold
// only letters, digits and underscores.
inline std::string MemberName(const ::testing::TestParamInfo<MemberCase>& info) {
    return info.param.member->className;
}

inline constexpr float kGroundHeight = 2;

// A fresh mission on flat ground at height 2, 800 units across, the hunter 200 units south: returns
// the hunter.
inline GameObject& FlatHuntingGround(Runtime& rt) {
    Prefs::SetCurrent(Prefs::InMemory());
    ResetMissionState();
    // The flag is static and outlives a test that sets it; left true, it would freeze the next
    // test's animal.
    GUI_Controller::gameover = false;
    GameObject& ground = rt.CreateObject("Terrain");
    auto field = std::make_shared<HeightField>();
    // 9 samples a side need 9 * 9 = 81 heights and lie 800 / 8 = 100 units apart; the origin at
    // -400 centres the ground on x = z = 0.
    field->resolution = 9;
    field->size = 800;
    field->origin = {-400, kGroundHeight, -400};
    field->heights.assign(81, 0.f);
    ground.AddComponent<Terrain>().data = field;
    GameObject& player = rt.CreateObject("Player");
    player.transform().SetPosition({0, kGroundHeight, -200});
    return player;
}

class WaypointWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    void SetUp() override { player = &FlatHuntingGround(rt); }

    GameObject& Point(const std::string& name, Vec3 at) {
        GameObject& p = rt.CreateObject(name);
        p.transform().SetPosition(at);
        return p;
    }

    // The animal at `at`, its loop a 40-unit square from (0, 2, 0), its points far to the east.
    WaypointAnimal& Place(const MemberCase& c, std::string name = "Animal1",
                          Vec3 at = {0, kGroundHeight, 0}) {
        GameObject& model = content::BuildAnimalModel(rt, c.kind, name);
        model.transform().SetPosition(at);
        WaypointAnimal& a = AddWaypointController(model, *c.member);
        a.myTransform = model;
        a.player = *player;
        a.starttarget = Point(name + "_start", {0, kGroundHeight, 0});
        a.target2 = Point(name + "_t2", {40, kGroundHeight, 0});
        a.target3 = Point(name + "_t3", {40, kGroundHeight, 40});
        a.target4 = Point(name + "_t4", {0, kGroundHeight, 40});
        Ref<GameObject>* attack[] = {&a.attackpoint1, &a.attackpoint2, &a.attackpoint3, &a.attackpoint4,
                                     &a.attackpoint5};
        Ref<GameObject>* run[] = {&a.runpoint1, &a.runpoint2, &a.runpoint3};
        for (int k = 0; k < 5; ++k) {
            // The points lie at x = 100, 130, 160, 190 and 220; the first three serve both as
            // attack and as run points.
            GameObject& p = Point(name + "_p" + std::to_string(k + 1), {100.f + 30.f * k, kGroundHeight, 0});
            *attack[k] = p;
            if (k < 3) *run[k] = p;
        }
        // With several receivers the last one found is kept; with none the reference stays unset,
        // so a test must check it before use.
        for (Hit_Body* b : model.GetComponentsInChildren<Hit_Body>(true)) a.bodyhit = b;
        for (Hit_Head* h : model.GetComponentsInChildren<Hit_Head>(true)) a.headhit = h;
        a.labelobject = content::BonusLabelTemplate();
        return a;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) rt.Step(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame, so a quotient of 2.9999 still gives 3 steps.
    void Run(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    template <class F>
    bool RunUntil(F done, float limit) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the loop, so success on the last frame counts.
        for (int i = 0, n = static_cast<int>(limit / kFrame); i < n && !done(); ++i) rt.Step(kFrame);
        return done();
    }

    static bool Playing(const WaypointAnimal& a, std::string_view clip) {
        return a.myTransform->GetComponent<Animation>()->IsPlaying(clip);
    }
    static Vec3 At(const WaypointAnimal& a) { return a.myTransform->transform().position(); }

    Runtime rt;
    GameObject* player = nullptr;
};

// An entry added here runs through the whole EveryMember suite. Both stag entries share one model
// and differ only in the controller's table row.
inline const auto kAllMembers = ::testing::Values(
    MemberCase{&kLion, content::AnimalKind::Lion}, MemberCase{&kWolf, content::AnimalKind::Wolf},
    MemberCase{&kBearSnow, content::AnimalKind::Bear}, MemberCase{&kStag, content::AnimalKind::Stag},
    MemberCase{&kStagSnow, content::AnimalKind::Stag});

}  // namespace rl::test
