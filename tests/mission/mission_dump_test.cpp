// The "mission" section of the state dump.
#include "test_map.h"

#include "mission/mission_dump.h"
#include "platform/state_dump.h"

namespace rl::test {
namespace {

TEST_F(Hunt, DumpCarriesTheSharedStateAndThePayout) {
    RegisterMissionDump();
    PlayerPrefs::SetInt(keys::Earnings, 600);
    Select(1, 30, "Hunt One \"Stag\".");
    Load(scenes::Level5);
    Begin();
    DragonCounter::headshoots = 1;
    Hit_Body::name = "Rock";
    ASSERT_TRUE(RunUntil([] { return !GUI_Controller::adstatus; }, 3));
    const std::string all = DumpSections(rt);
    EXPECT_NE(all.find("\"mission\": {"), std::string::npos);
    const std::string json = MissionDumpJson(rt);
    for (const char* field : {"\"time_Limit\": 30",
                              "\"hint\": \"Hunt One \\\"Stag\\\".\"",
                              "\"gameover\": true",
                              "\"timerstop\": true",
                              "\"pause\": false",
                              "\"resume\": true",
                              "\"missionsuccess\": true",
                              "\"missionfailed\": false",
                              "\"adstatus\": false",
                              "\"totalanimals\": 1",
                              "\"killedanimals\": 0",
                              "\"headshoots\": 1",
                              "\"bodyshoots\": 0",
                              "\"earning\": 600",
                              "\"score\": 0",
                              "\"playerhealth\": 100",
                              "\"firestatus\": false",
                              "\"firecount\": 0",
                              "\"name\": \"Rock\"",
                              "\"headbonus\": 50",
                              "\"bonus\": 300",
                              "\"total\": 350",
                              "\"earn\": 950",
                              "\"timeCount\": 30"})
        EXPECT_NE(json.find(field), std::string::npos) << field << "\n" << json;
    rt.LoadScene(scenes::Newmenu);
    EXPECT_NE(MissionDumpJson(rt).find("\"hud\": null"), std::string::npos);  // no HUD outside a map
}

}  // namespace
}  // namespace rl::test
