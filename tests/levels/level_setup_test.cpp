// The one setup script over every member: each level of a member's scene wakes exactly its slots,
// moves the hunter to its stand and gives night levels the night sky; the evaluation orders; the
// night-vision control. A small scene holds one object per slot and stand, as a map would.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "levels/level_setup.h"
#include "mission/gui_controller.h"
#include "mission/shot_card.h"
#include "platform/core/runtime.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input.h"
#include "platform/render/render.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "state/button_layout.h"
#include "state/mission_state.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

namespace rl {
namespace {

class SetupScene : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::SetCurrent(Prefs::InMemory());
        ResetMissionState();
        GuiSystem::Install(rt);
        rt.Get<Input>().SetScreenSize(1024, 768);
    }

    // A scene for `member`: every slot and stand its levels name, a hunter, a sun, the rocks; the
    // flags at 1 are set before it starts.
    LevelSetup& Build(const SetupMember& member, std::initializer_list<std::string_view> flagsAtOne) {
        for (std::string_view f : flagsAtOne) PlayerPrefs::SetInt(f, 1);
        rt.AddScene("Setup" + std::to_string(++built_), [this, &member](Runtime& r) {
            std::set<std::string_view> slotNames, standNames;
            for (Task task : {Task::Family, Task::Career})
                for (const LevelRecord* l : LevelsOn(member.scene, task)) {
                    slotNames.insert(l->slots.begin(), l->slots.end());
                    if (!l->stand.empty()) standNames.insert(l->stand);
                }
            GameObject& sun = r.CreateObject("Sun");
            sun.AddComponent<Light>();
            LevelSetup& s = *AddSetupScript(r.CreateObject("LevelController"), member.className);
            s.mainlight = sun;
            s.skyboxday.ambient = Color{0.5f, 0.5f, 0.5f, 1};
            s.skyboxnight = NightOver(s.skyboxday);
            s.scenery.emplace_back(r.CreateObject("rocks"));
            s.skyboxday.fog.on = true;
            s.skyboxnight.fog.on = false;
            s.dayScenery.emplace_back(r.CreateObject("DuckTree"));
            s.nightScenery.emplace_back(r.CreateObject("StagTree"));
            int k = 0;
            for (std::string_view name : standNames) {
                GameObject& p = r.CreateObject(std::string(name));
                p.transform().SetPosition({static_cast<float>(++k) * 10, 2, 0});
                p.transform().SetEulerAngles({0, static_cast<float>(k) * 20, 0});
                s.campoints.emplace_back(p);
            }
            for (std::string_view name : slotNames) s.slots.emplace_back(r.CreateObject(std::string(name)));
            s.playerTransform = r.CreateObject("Player");
        });
        rt.Get<RenderSettings>() = RenderSettings();  // as a map's builder sets its look
        rt.LoadScene("Setup" + std::to_string(built_));
        rt.Step(1 / 30.f);
        return *rt.FindObjectOfType<LevelSetup>();
    }

    std::vector<std::string_view> Awake(const LevelSetup& s) const {
        std::vector<std::string_view> out;
        for (const Ref<GameObject>& o : s.slots)
            if (o->activeSelf()) out.push_back(o->name);
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<std::string_view> Sorted(std::span<const std::string_view> names) {
        std::vector<std::string_view> v(names.begin(), names.end());
        std::sort(v.begin(), v.end());
        return v;
    }
    Vec3 HunterAt() { return rt.Find("Player")->transform().position(); }
    Color Ambient() { return rt.Get<RenderSettings>().ambientLight; }

    Runtime rt;
    int built_ = 0;
};

TEST_F(SetupScene, EveryLevelWakesItsSlotsAtItsStandInItsLook) {
    for (const SetupMember* m : SetupMembers())
        for (Task task : {Task::Family, Task::Career})
            for (const LevelRecord* l : LevelsOn(m->scene, task)) {
                SCOPED_TRACE(std::string(m->className) + " " + std::string(l->flag));
                Prefs::SetCurrent(Prefs::InMemory());
                LevelSetup& s = Build(*m, {l->flag});
                ASSERT_EQ(s.applied().size(), 1u);
                EXPECT_EQ(s.applied().front(), l);
                EXPECT_EQ(Awake(s), Sorted(l->slots));
                if (m->movesHunter) {
                    EXPECT_EQ(HunterAt(), rt.Find(l->stand)->transform().position());
                } else {
                    EXPECT_EQ(HunterAt(), Vec3(0));
                }
                const bool night = m->look != LookChange::None && l->look == Look::Night;
                const bool whole = m->look == LookChange::Whole;
                const Color dayAmbient = whole ? s.skyboxday.ambient : RenderSettings().ambientLight;
                EXPECT_EQ(Ambient(), night ? kNightAmbient : dayAmbient);
                EXPECT_EQ(rt.Find("Sun") != nullptr, !night);  // Find sees active objects only
                EXPECT_EQ(rt.Get<RenderSettings>().skybox.night, night);
                // Only a whole look switches the fog and the scenery of the day or the night.
                EXPECT_EQ(rt.Get<RenderSettings>().fog, whole && !night);
                EXPECT_EQ(rt.Find("DuckTree") != nullptr, !whole || !night);
                EXPECT_EQ(rt.Find("StagTree") != nullptr, !whole || night);
                const bool hidesRocks = !m->hideOnApply.empty();
                EXPECT_EQ(rt.Find("rocks") == nullptr, hidesRocks);
            }
}

TEST_F(SetupScene, NoFlagLeavesTheSceneAsBuilt) {
    for (const SetupMember* m : SetupMembers()) {
        SCOPED_TRACE(std::string(m->className));
        Prefs::SetCurrent(Prefs::InMemory());
        LevelSetup& s = Build(*m, {});
        EXPECT_TRUE(s.applied().empty());
        EXPECT_EQ(Awake(s).size(), s.slots.size());
        EXPECT_EQ(HunterAt(), Vec3(0));
        EXPECT_NE(rt.Find("rocks"), nullptr);
    }
}

TEST_F(SetupScene, TheCareersNightDuckFlagPlaysItsOwnDucksByNight) {
    LevelSetup& s = Build(kDuckLevelController, {keys::Ducklevel1Night});
    ASSERT_EQ(s.applied().size(), 1u);
    EXPECT_EQ(s.applied().front(), CareerLevel(18));
    EXPECT_EQ(Awake(s), Sorted(CareerLevel(18)->slots));
    EXPECT_EQ(Ambient(), kNightAmbient);
    EXPECT_EQ(rt.Find("DuckTree"), nullptr);
    EXPECT_NE(rt.Find("StagTree"), nullptr);
}

struct OrderCase {
    const SetupMember* member;
    std::vector<std::string_view> flagsAtOne;
    std::vector<std::string_view> applied;  // in order
};

TEST_F(SetupScene, FirstOfEachListOrEveryInOrder) {
    const OrderCase cases[] = {
        // First of the list: only "Wolflevel3" of the two wolf flags, then the boar list on its own.
        {&kLevelController, {keys::Wolflevel3, keys::Wolflevel8}, {keys::Wolflevel3}},
        {&kLevelController, {keys::Boarlevel7, keys::Wolflevel8}, {keys::Wolflevel8, keys::Boarlevel7}},
        {&kLevel_2_Controller,
         {keys::Eaglelevel8, keys::RabbitLevel5, keys::RabbitLevel3},
         {keys::RabbitLevel3, keys::Eaglelevel8}},
        {&kWolfInstantiate,
         {keys::Eaglelevel1, keys::Boarlevel2, keys::Boarlevel8},
         {keys::Boarlevel2, keys::Eaglelevel1}},
        // Every flag in order: the rabbit level overrides the stag level, slots and stand.
        {&kStagInstantiate, {keys::RabbitLevel1, keys::Staglevel3}, {keys::Staglevel3, keys::RabbitLevel1}},
        {&kLevel_Controller_Snow,
         {keys::Wolflevel5, keys::Staglevel1, keys::Staglevel6},
         {keys::Staglevel1, keys::Staglevel6, keys::Wolflevel5}},
        // The lake: only the first duck flag; a stag flag after a day duck level leaves the night
        // stag level, every duck asleep.
        {&kDuckLevelController, {keys::Ducklevel7, keys::Ducklevel2}, {keys::Ducklevel2}},
        {&kDuckLevelController, {keys::Staglevel5, keys::Ducklevel3}, {keys::Ducklevel3, keys::Staglevel5}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(std::string(c.member->className) + " " + std::string(c.flagsAtOne.front()));
        Prefs::SetCurrent(Prefs::InMemory());
        for (std::string_view f : c.flagsAtOne) PlayerPrefs::SetInt(f, 1);
        LevelSetup& s = Build(*c.member, {});
        std::vector<std::string_view> applied;
        for (const LevelRecord* l : s.applied()) applied.push_back(l->flag);
        EXPECT_EQ(applied, c.applied);
        const LevelRecord& last = *s.applied().back();
        EXPECT_EQ(Awake(s), Sorted(last.slots));
        if (c.member->movesHunter) {
            EXPECT_EQ(HunterAt(), rt.Find(last.stand)->transform().position());
        }
        if (c.member->look == LookChange::Whole) {
            EXPECT_EQ(rt.Get<RenderSettings>().skybox.night, last.look == Look::Night);
            EXPECT_EQ(rt.Find("StagTree") != nullptr, last.look == Look::Night);
        }
    }
}

TEST_F(SetupScene, StagInstantiateStartsTheClock) {
    rt.time().timeScale = 0;
    Build(kStagInstantiate, {});
    EXPECT_EQ(rt.time().timeScale, 1);
    rt.time().timeScale = 0;
    Build(kWolfInstantiate, {});
    EXPECT_EQ(rt.time().timeScale, 0);
}

// The night-vision control in a running hunt: how many hints one GUI pass draws, and whether a press
// at a point turns night vision on.
struct NightCase {
    const SetupMember* member;
    std::vector<std::string_view> flagsAtOne;
    int hints;
    Vec2 press;
    bool toggles;
};

TEST_F(SetupScene, NightVisionControlFollowsTheMembersRule) {
    constexpr Rect kUsual = LevelSetup::kNightButton;
    const Vec2 usual{kUsual.x + kUsual.width / 2, kUsual.y + kUsual.height / 2};
    const Vec2 belowUsual{kUsual.x + 58, kUsual.y + kUsual.height + 30};  // only on the taller button
    const NightCase cases[] = {
        {&kLevelController, {keys::Wolflevel4}, 1, usual, true},
        {&kLevelController, {keys::Wolflevel4}, 1, belowUsual, false},
        {&kLevelController, {keys::Boarlevel6}, 1, belowUsual, true},
        // A wolf and a boar flag left at 1: the hint twice, in the same place.
        {&kLevelController, {keys::Wolflevel3, keys::Boarlevel5}, 2, {}, false},
        {&kLevelController, {}, 0, usual, false},
        // The career's levels in the night woods play at night too, and offer the goggles.
        {&kLevelController, {keys::BearLevel1}, 1, usual, true},
        {&kLevelController, {keys::Lion_NightLevel1}, 1, usual, true},
        {&kLevel_2_Controller, {keys::Eaglelevel6}, 1, usual, true},
        {&kLevel_Controller_Snow, {keys::Staglevel1}, 0, usual, false},  // by day
        {&kWolfInstantiate, {keys::Wolflevel1}, 0, usual, false},
        {&kStagInstantiate, {keys::Staglevel3}, 0, usual, false},
        // The lake's night flags, the career's night duck and night stag levels among them; day duck
        // levels have no button; a night duck and a night stag flag left at 1 draw it twice.
        {&kDuckLevelController, {keys::Ducklevel1Night}, 1, usual, true},
        {&kDuckLevelController, {keys::Staglevel1Night}, 1, usual, true},
        {&kDuckLevelController, {keys::DuckLevel1}, 0, usual, false},
        {&kDuckLevelController, {keys::Ducklevel8}, 1, usual, true},
        {&kDuckLevelController, {keys::Ducklevel6}, 0, usual, false},
        {&kDuckLevelController, {keys::Staglevel2, keys::Ducklevel4}, 2, {}, false},
    };
    Input& in = rt.Get<Input>();
    for (const NightCase& c : cases) {
        SCOPED_TRACE(std::string(c.member->className) + " " + std::to_string(c.flagsAtOne.size()));
        Prefs::SetCurrent(Prefs::InMemory());
        for (std::string_view f : c.flagsAtOne) PlayerPrefs::SetInt(f, 1);
        LevelSetup& s = Build(*c.member, {});
        GUI_Controller::gameover = false;
        rt.Step(1 / 30.f);
        int hints = 0;
        for (const auto& t : Gui::FrameDrawList().texts) hints += t.text == Text(Txt::kEquipGoggles);
        EXPECT_EQ(hints, c.hints);
        if (c.press == Vec2(0)) continue;
        in.FingerDown(3, c.press);
        rt.Step(1 / 30.f);
        in.FingerUp(3);
        rt.Step(1 / 30.f);
        EXPECT_EQ(s.nightmode, c.toggles);
        GUI_Controller::gameover = true;
    }
}

// The hint to put the goggles on is in the player's language, as every other word of the hunt.
TEST_F(SetupScene, TheGogglesHintSpeaksThePlayersLanguage) {
    const std::string english(Text(Txt::kEquipGoggles));
    for (const Catalogue* c : Catalogues()) {
        SCOPED_TRACE(std::string(c->code));
        SetLanguage(c->language);
        Prefs::SetCurrent(Prefs::InMemory());
        PlayerPrefs::SetInt(keys::Wolflevel4, 1);
        Build(kLevelController, {});
        GUI_Controller::gameover = false;
        rt.Step(1 / 30.f);
        int ours = 0, inEnglish = 0;
        for (const auto& t : Gui::FrameDrawList().texts) {
            ours += t.text == Text(Txt::kEquipGoggles);
            inEnglish += t.text == english;
        }
        EXPECT_EQ(ours, 1);
        if (c->language != Language::English) {
            EXPECT_EQ(inEnglish, 0);
        }
        GUI_Controller::gameover = true;
    }
    SetLanguage(Language::English);
}

// Over every level of every member: the goggles are offered exactly where the level plays at night.
TEST_F(SetupScene, TheGogglesAreOfferedOnEveryNightLevelAndOnNoDayLevel) {
    Input& in = rt.Get<Input>();
    for (const SetupMember* member : SetupMembers())
        for (const auto& list : LevelLists(*member))
            for (const LevelRecord* level : list) {
                SCOPED_TRACE(std::string(member->className) + " " + std::string(level->flag));
                Prefs::SetCurrent(Prefs::InMemory());
                LevelSetup& s = Build(*member, {level->flag});
                GUI_Controller::gameover = false;
                const Rect own = level->nightButton.width > 0 ? level->nightButton : LevelSetup::kNightButton;
                in.FingerDown(3, ButtonLayout::Centre(LevelSetup::ForHand(own)));
                rt.Step(1 / 30.f);
                in.FingerUp(3);
                rt.Step(1 / 30.f);
                EXPECT_EQ(s.nightmode, level->look == Look::Night);
                GUI_Controller::gameover = true;
            }
}

// In the left-handed layout the night-vision button goes to the left with the other buttons: a press
// there toggles it, the right-handed place is empty, and neither button shape reaches the fire
// button or the shot card's Replay button (drawn on the HUD's 1024 x 728 canvas).
bool Overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(SetupScene, LeftHandedTheNightVisionButtonMovesLeftClearOfTheFireButton) {
    const struct {
        const SetupMember* member;
        std::string_view flag;
        Rect own;
    } cases[] = {
        {&kDuckLevelController, keys::Ducklevel1Night, LevelSetup::kNightButton},
        {&kLevelController, keys::Boarlevel6, FamilyLevelOf(keys::Boarlevel6)->nightButton},
    };
    Input& in = rt.Get<Input>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member->className);
        Prefs::SetCurrent(Prefs::InMemory());
        ButtonLayout::SetLeftHanded(true);
        LevelSetup& s = Build(*c.member, {});
        if (!c.flag.empty()) PlayerPrefs::SetInt(c.flag, 1);
        GUI_Controller::gameover = false;
        const Rect shown = LevelSetup::ForHand(c.own);
        const Rect fire = ButtonLayout::Shown(ButtonLayout::Control::Fire);
        const Rect replay728 = ShotCard::ReplayButtonRect();
        const float k = 768.f / 728.f;
        const Rect replay{replay728.x, replay728.y * k, replay728.width, replay728.height * k};
        EXPECT_LT(shown.x + shown.width, ButtonLayout::kCanvasW / 2);
        for (Rect other : {fire, replay, LevelSetup::HintFor(c.own)})
            EXPECT_FALSE(Overlap(shown, other)) << other.x << "," << other.y;
        EXPECT_FALSE(Overlap(LevelSetup::HintFor(c.own), replay)) << "the hint clears the card too";
        for (const auto& [at, toggles] :
             {std::pair{ButtonLayout::Centre(c.own), false}, std::pair{ButtonLayout::Centre(shown), true}}) {
            in.FingerDown(3, at);
            rt.Step(1 / 30.f);
            in.FingerUp(3);
            rt.Step(1 / 30.f);
            EXPECT_EQ(s.nightmode, toggles);
        }
        GUI_Controller::gameover = true;
    }
}

}  // namespace
}  // namespace rl
