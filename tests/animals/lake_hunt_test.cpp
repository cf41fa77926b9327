// The lake played end to end by the hunter: every duck and stag level of "Level3", started as its
// level screen starts it with the rifle a player would hold by then, is won within its time, in the
// level's look. Flags left over from another hunt, and the career's night duck flag, set the lake up
// as the evaluation order says; a wandering duck shot over the water comes down on it and counts.
#include <algorithm>

#include "animals/animal_core.h"
#include "animals/wander_bird.h"
#include "content/maps/map_catalogue.h"
#include "levels/level_setup.h"
#include "map_hunt_fixture.h"
#include "platform/render/render.h"
#include "platform/render/water.h"
#include "platform/text/text.h"
#include "shooting/gun.h"
#include "shooting/gun_handdle.h"

namespace rl::test {
namespace {

class LakeHunt : public MapHunt {
protected:
    std::vector<std::string> Awake() {
        std::vector<std::string> names;
        for (AnimalBehaviour* a : rt.FindObjectsOfType<AnimalBehaviour>())
            names.push_back(a->gameObject().name);
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::vector<std::string> Names(std::span<const std::string_view> slots) {
        std::vector<std::string> v(slots.begin(), slots.end());
        std::sort(v.begin(), v.end());
        return v;
    }
    // The scene shows the map's day or night look, with the tree group of that look.
    void ExpectLook(Look look) {
        const content::MapDef map = *content::MapOf(scenes::Level3);
        const LookDef& want = look == Look::Night ? map.night : map.day;
        const RenderSettings& rs = rt.Get<RenderSettings>();
        EXPECT_EQ(rs.skybox.night, want.sky.night);
        EXPECT_EQ(rs.fog, want.fog.on);
        EXPECT_EQ(rs.ambientLight, want.ambient);
        EXPECT_EQ(rt.Find("Sun") != nullptr, want.mainLight);
        EXPECT_EQ(rt.Find("DuckTree") != nullptr, look == Look::Day);
        EXPECT_EQ(rt.Find("StagTree") != nullptr, look == Look::Night);
    }
    int NightHints() {
        GUI_Controller::gameover = false;
        rt.Step(kFrame);
        int hints = 0;
        for (const auto& t : Gui::FrameDrawList().texts) hints += t.text == Text(Txt::kEquipGoggles);
        return hints;
    }
};

class LakeLevel : public LakeHunt, public ::testing::WithParamInterface<const LevelRecord*> {};

TEST_P(LakeLevel, HunterWinsInTimeInTheLevelsLook) {
    const LevelRecord& l = *GetParam();
    Choose(l);
    ASSERT_EQ(Awake(), Names(l.slots));
    ExpectLook(l.look);
    ASSERT_TRUE(Play(static_cast<float>(l.time) + 10));
    ASSERT_TRUE(GUI_Controller::missionsuccess) << "health " << PlayerHealth::playerhealth << ", kills "
                                                << DragonCounter::allKills() << " of " << l.kills << "\n"
                                                << WhereAll();
    EXPECT_EQ(DragonCounter::allKills(), l.kills);
    const GUI_Controller& hud = *rt.FindObjectOfType<GUI_Controller>();
    EXPECT_GT(hud.timeCount, 0);
    RecordProperty("secondsLeft", hud.timeCount);
}

INSTANTIATE_TEST_SUITE_P(Level3, LakeLevel, ::testing::ValuesIn(LevelsOn(scenes::Level3)),
                         [](const auto& info) { return std::string(info.param->flag); });

struct LeftOver {
    std::vector<std::string_view> flagsAtOne;
    const LevelRecord* played;  // null: the lake stays as built
    Look look;
    int nightHints;
};

TEST_F(LakeHunt, LeftOverFlagsAndTheCareersNightDuckFlag) {
    const LeftOver cases[] = {
        // A day duck level, then a night stag level: every duck asleep, the stags of the night.
        {{keys::Ducklevel3, keys::Staglevel5}, &FamilyLevel(Animal::Stag, 5), Look::Night, 1},
        // Two duck flags: only the first of the list.
        {{keys::Ducklevel2, keys::Ducklevel7}, &FamilyLevel(Animal::Duck, 2), Look::Day, 1},
        // The career's night duck level: its own ducks by night, the goggles offered.
        {{keys::Ducklevel1Night}, CareerLevel(18), Look::Night, 1},
    };
    for (const LeftOver& c : cases) {
        SCOPED_TRACE(std::string(c.flagsAtOne.front()));
        Prefs::SetCurrent(Prefs::InMemory());
        for (std::string_view f : c.flagsAtOne) PlayerPrefs::SetInt(f, 1);
        rt.LoadScene(scenes::Level3);
        rt.Step(kFrame);
        const LevelSetup& setup = *rt.FindObjectOfType<LevelSetup>();
        if (c.played) {
            EXPECT_EQ(setup.applied().back(), c.played);
            EXPECT_EQ(Awake(), Names(c.played->slots));
        } else {
            EXPECT_TRUE(setup.applied().empty());
            EXPECT_EQ(Awake().size(), setup.slots.size());
        }
        ExpectLook(c.look);
        // "Ducklevel7" is a night flag of the button's own list, so it shows beside the day level.
        EXPECT_EQ(NightHints(), c.nightHints);
        GUI_Controller::gameover = true;
    }
}

TEST_F(LakeHunt, TheGogglesButtonShowsOverTheScope) {
    Choose(FamilyLevel(Animal::Duck, 8));
    ASSERT_TRUE(!Play(2, false));
    Gun* gun = rt.FindObjectOfType<GunHanddle>()->CurrentGun.get();
    ASSERT_TRUE(gun && gun->CrosshairZoom);
    gun->Zoom();
    rt.Step(kFrame);
    const GuiDrawList& drawn = Gui::FrameDrawList();
    const Texture* button = rt.FindObjectOfType<LevelSetup>()->nightstyle.normal.background.get();
    auto last = [&](const Texture* t) {
        int at = -1;
        for (size_t i = 0; i < drawn.commands.size(); ++i)
            if (drawn.commands[i].texture == t) at = static_cast<int>(i);
        return at;
    };
    ASSERT_GE(last(gun->CrosshairZoom.get()), 0);
    EXPECT_GT(last(button), last(gun->CrosshairZoom.get()));
}

TEST_F(LakeHunt, AWanderingDuckShotOverTheWaterFloatsOnItAndCounts) {
    Choose(FamilyLevel(Animal::Duck, 8));
    ASSERT_TRUE(!Play(2, false));
    WanderBird* duck = nullptr;
    for (WanderBird* b : rt.FindObjectsOfType<WanderBird>())
        if (WaterSurface::SurfaceAt(b->gameObject().transform().position())) duck = b;
    ASSERT_NE(duck, nullptr) << "no wandering duck over the lake";
    const float surface = *WaterSurface::SurfaceAt(duck->gameObject().transform().position());
    Hit_Body::name = duck->gameObject().name;
    for (int i = 0; i < 150 && duck->counter; ++i) rt.Step(kFrame);
    EXPECT_FALSE(duck->counter);
    EXPECT_EQ(DragonCounter::killedanimals, 1);
    EXPECT_NEAR(duck->gameObject().transform().position().y, surface, 0.5f);
}

}  // namespace
}  // namespace rl::test
