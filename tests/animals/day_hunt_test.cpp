// The day maps played end to end by the hunter: every level of the day woods and the day meadow,
// started as its level screen starts it with the rifle a player would hold by then, is won within
// its time; a flag left over from another family on the meadow gives way to the later one.
#include <algorithm>
#include <set>

#include "animals/animal_core.h"
#include "map_hunt_fixture.h"

namespace rl::test {
namespace {

std::vector<const LevelRecord*> DayLevels() {
    std::vector<const LevelRecord*> all = LevelsOn(scenes::Level4);
    for (const LevelRecord* l : LevelsOn(scenes::Level5)) all.push_back(l);
    return all;
}

class DayHunt : public MapHunt {
protected:
    std::vector<std::string> Awake() {
        std::vector<std::string> names;
        for (AnimalBehaviour* a : rt.FindObjectsOfType<AnimalBehaviour>())
            names.push_back(a->gameObject().name);
        std::sort(names.begin(), names.end());
        return names;
    }
};

class DayLevel : public DayHunt, public ::testing::WithParamInterface<const LevelRecord*> {};

TEST_P(DayLevel, HunterWinsInTime) {
    const LevelRecord& l = *GetParam();
    Choose(l);
    std::vector<std::string> want(l.slots.begin(), l.slots.end());
    std::sort(want.begin(), want.end());
    ASSERT_EQ(Awake(), want);
    ASSERT_TRUE(Play(static_cast<float>(l.time) + 10));
    ASSERT_TRUE(GUI_Controller::missionsuccess) << "health " << PlayerHealth::playerhealth << ", kills "
                                                << DragonCounter::allKills() << " of " << l.kills << "\n"
                                                << WhereAll();
    EXPECT_EQ(DragonCounter::allKills(), l.kills);
    const GUI_Controller& hud = *rt.FindObjectOfType<GUI_Controller>();
    EXPECT_GT(hud.timeCount, 0);
    RecordProperty("secondsLeft", hud.timeCount);
}

INSTANTIATE_TEST_SUITE_P(DayMaps, DayLevel, ::testing::ValuesIn(DayLevels()),
                         [](const auto& info) { return std::string(info.param->flag); });

TEST_F(DayHunt, OnTheMeadowTheHuntersShotsSendTheHerdRunning) {
    // Unlike the snow map, where every stag grazes beyond its alert range, the meadow's herd bolts
    // for the refuge while the hunt runs, and the hunter still makes his kills.
    Choose(*FamilyLevelOf(keys::Staglevel4));
    Input& in = rt.Get<Input>();
    std::set<std::string> fled;
    for (int i = 0; i < static_cast<int>(30 / kFrame) && !GUI_Controller::missionsuccess; ++i) {
        hunter.BeforeFrame(rt, in);
        rt.Step(kFrame);
        for (AnimalBehaviour* a : rt.FindObjectsOfType<AnimalBehaviour>())
            if (a->state() == AnimalState::Fleeing) fled.insert(a->gameObject().name);
    }
    EXPECT_TRUE(GUI_Controller::missionsuccess);
    EXPECT_GE(fled.size(), 2u);
}

TEST_F(DayHunt, OnTheMeadowALaterRabbitFlagOverridesAStagFlagLeftAtOne) {
    // "Staglevel3" left over from an earlier hunt beside "RabbitLevel1": the stag level is applied
    // and then the rabbit level overrides every slot and the hunter's stand.
    PlayerPrefs::SetInt(keys::Staglevel3, 1);
    Choose(*FamilyLevelOf(keys::RabbitLevel1));
    PlayerPrefs::SetInt(keys::Staglevel3, 1);
    rt.LoadScene(scenes::Level5);
    rt.Step(kFrame);
    EXPECT_EQ(Awake(), (std::vector<std::string>{"Rabbit0", "Rabbit1"}));
    const Vec3 hunter = rt.Find("Player")->transform().position();
    EXPECT_LT(math::Distance(hunter, rt.Find("Rabbitcampoint")->transform().position()), 0.01f);
    ASSERT_TRUE(Play(35));
    EXPECT_TRUE(GUI_Controller::missionsuccess);
}

}  // namespace
}  // namespace rl::test
