/*
 * Gathers the mission's shared class-level values and the live HUD's own figures into one JSON
 * object, under a key for each class they belong to. Registration hands over the function itself,
 * not its result, so the values are read when the function runs and show that moment's state. The
 * runtime passed in serves only to look up the HUD; the rest is reached through class names and
 * needs no object.
 */
#include "mission/mission_dump.h"

#include "mission/coins.h"
#include "mission/dragon_counter.h"
#include "mission/gui_controller.h"
#include "mission/gui_score.h"
#include "mission/hit_receivers.h"
#include "mission/player_health.h"
#include "platform/core/runtime.h"
#include "platform/core/state_dump.h"
#include "shooting/fps_input_controller.h"

namespace rl {

std::string MissionDumpJson(Runtime& rt) {
    // Starts as the JSON word null, so the key "hud" is present either way and a reader can tell a
    // missing HUD from one whose figures are all 0.
    std::string hud = "null";
    if (auto* h = rt.FindObjectOfType<GUI_Controller>()) {
        // These are fields of one HUD object, unlike the class-level ones below, so they can be
        // read only inside this check.
        hud = JsonObject({{"start", JsonBool(h->start)},
                          {"hidestart", JsonBool(h->hidestart)},
                          {"a", JsonNumber(h->a)},
                          {"timeCount", JsonNumber(h->timeCount)},
                          {"level", JsonNumber(h->level)},
                          {"headbonus", JsonNumber(h->headbonus)},
                          {"otherbonus", JsonNumber(h->otherbonus)},
                          {"bonus", JsonNumber(h->bonus)},
                          {"reward", JsonNumber(h->reward)},
                          {"total", JsonNumber(h->total)},
                          {"earn", JsonNumber(h->earn)}});
    }
    // The HUD's text goes in last as it is: it is already JSON, and passing it through JsonString
    // would turn the object into a quoted string.
    return JsonObject(
        {{"GUI_Controller", JsonObject({{"time_Limit", JsonNumber(GUI_Controller::time_Limit)},
                                        {"hint", JsonString(GUI_Controller::hint)},
                                        {"gameover", JsonBool(GUI_Controller::gameover)},
                                        {"timerstop", JsonBool(GUI_Controller::timerstop)},
                                        {"pause", JsonBool(GUI_Controller::pause)},
                                        {"resume", JsonBool(GUI_Controller::resume)},
                                        {"missionsuccess", JsonBool(GUI_Controller::missionsuccess)},
                                        {"missionfailed", JsonBool(GUI_Controller::missionfailed)},
                                        {"adstatus", JsonBool(GUI_Controller::adstatus)}})},
         {"DragonCounter", JsonObject({{"totalanimals", JsonNumber(DragonCounter::totalanimals)},
                                       {"killedanimals", JsonNumber(DragonCounter::killedanimals)},
                                       {"headshoots", JsonNumber(DragonCounter::headshoots)},
                                       {"bodyshoots", JsonNumber(DragonCounter::bodyshoots)}})},
         {"Coins", JsonObject({{"earning", JsonNumber(Coins::earning)}})},
         {"GUI_Score", JsonObject({{"score", JsonNumber(GUI_Score::score)}})},
         {"PlayerHealth", JsonObject({{"playerhealth", JsonNumber(PlayerHealth::playerhealth)}})},
         {"FPSInputController", JsonObject({{"firestatus", JsonBool(FPSInputController::firestatus)},
                                            {"firecount", JsonNumber(FPSInputController::firecount)}})},
         {"Hit_Body", JsonObject({{"name", JsonString(Hit_Body::name)}})},
         {"hud", hud}});
}

void RegisterMissionDump() {
    RegisterDumpSection("mission", MissionDumpJson);
}

}  // namespace rl
