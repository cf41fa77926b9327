// The "mission" section of the state dump.
#include "test_map.h"

#include "dump_json.h"
#include "mission/mission_dump.h"
#include "platform/core/state_dump.h"

namespace rl::test {
namespace {

// Runs one hunt on the Level5 map until GUI_Controller::adstatus drops, then parses the mission
// dump and compares it path by path with a table of expected values. The statics, the stored
// earnings and the HUD payout all have to show up in that one JSON object.
TEST_F(Hunt, DumpCarriesTheSharedStateAndThePayout) {
    RegisterMissionDump();
    // Seeding a non-zero balance separates earn from total: 50 headbonus plus 300 bonus gives 350,
    // and 600 + 350 gives 950.
    PlayerPrefs::SetInt(keys::Earnings, 600);
    Select(1, 30, "Hunt One \"Stag\".");
    Load(scenes::Level5);
    Begin();
    DragonCounter::headshoots = 1;
    Hit_Body::name = "Rock";
    ASSERT_TRUE(RunUntil([] { return !GUI_Controller::adstatus; }, 3));
    EXPECT_TRUE(ParseDump("{" + DumpSections(rt) + "}").at("mission").is_object());
    const Json json = ParseDump(MissionDumpJson(rt));
    const struct {
        const char* path;
        Json value;
    } fields[] = {
        {"/GUI_Controller/time_Limit", 30},
        {"/GUI_Controller/hint", "Hunt One \"Stag\"."},
        {"/GUI_Controller/gameover", true},
        {"/GUI_Controller/timerstop", true},
        {"/GUI_Controller/pause", false},
        {"/GUI_Controller/resume", true},
        {"/GUI_Controller/missionsuccess", true},
        {"/GUI_Controller/missionfailed", false},
        {"/GUI_Controller/adstatus", false},
        {"/DragonCounter/totalanimals", 1},
        {"/DragonCounter/killedanimals", 0},
        {"/DragonCounter/headshoots", 1},
        {"/DragonCounter/bodyshoots", 0},
        {"/Coins/earning", 600},
        {"/GUI_Score/score", 0},
        {"/PlayerHealth/playerhealth", 100},
        {"/FPSInputController/firestatus", false},
        {"/FPSInputController/firecount", 0},
        {"/Hit_Body/name", "Rock"},
        {"/hud/headbonus", 50},
        {"/hud/bonus", 300},
        {"/hud/total", 350},
        {"/hud/earn", 950},
        {"/hud/timeCount", 30},
    };
    // A path absent from the dump yields a null Json, which matches no expected value, so it fails
    // with its name instead of throwing.
    for (const auto& f : fields)
        EXPECT_EQ(json.value(JsonPath(f.path), Json()), f.value) << f.path << "\n" << json;
    // Reusing the same runtime shows that the hud object of the finished hunt does not outlive its
    // map.
    rt.LoadScene(scenes::Newmenu);
    EXPECT_TRUE(ParseDump(MissionDumpJson(rt)).at("hud").is_null());  // no HUD outside a map
}

}  // namespace
}  // namespace rl::test
