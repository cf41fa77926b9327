#include "mission/mission_dump.h"

#include <initializer_list>
#include <utility>

#include "platform/runtime.h"
#include "platform/state_dump.h"
#include "state/mission_state.h"

namespace rl {

namespace {
std::string Object(std::initializer_list<std::pair<const char*, std::string>> fields) {
    std::string out = "{";
    for (const auto& [name, value] : fields) {
        if (out.size() > 1) out += ", ";
        out += JsonString(name) + ": " + value;
    }
    return out + "}";
}
std::string Bool(bool b) {
    return b ? "true" : "false";
}
std::string Num(double v) {
    return JsonNumber(v);
}
}  // namespace

std::string MissionDumpJson(Runtime& rt) {
    std::string hud = "null";
    if (auto* h = rt.FindObjectOfType<GUI_Controller>()) {
        hud = Object({{"start", Bool(h->start)},
                      {"hidestart", Bool(h->hidestart)},
                      {"a", Num(h->a)},
                      {"timeCount", Num(h->timeCount)},
                      {"level", Num(h->level)},
                      {"headbonus", Num(h->headbonus)},
                      {"otherbonus", Num(h->otherbonus)},
                      {"bonus", Num(h->bonus)},
                      {"total", Num(h->total)},
                      {"earn", Num(h->earn)}});
    }
    return Object({{"GUI_Controller", Object({{"time_Limit", Num(GUI_Controller::time_Limit)},
                                              {"hint", JsonString(GUI_Controller::hint)},
                                              {"gameover", Bool(GUI_Controller::gameover)},
                                              {"timerstop", Bool(GUI_Controller::timerstop)},
                                              {"pause", Bool(GUI_Controller::pause)},
                                              {"resume", Bool(GUI_Controller::resume)},
                                              {"missionsuccess", Bool(GUI_Controller::missionsuccess)},
                                              {"missionfailed", Bool(GUI_Controller::missionfailed)},
                                              {"adstatus", Bool(GUI_Controller::adstatus)}})},
                   {"DragonCounter", Object({{"totalanimals", Num(DragonCounter::totalanimals)},
                                             {"killedanimals", Num(DragonCounter::killedanimals)},
                                             {"headshoots", Num(DragonCounter::headshoots)},
                                             {"bodyshoots", Num(DragonCounter::bodyshoots)}})},
                   {"Coins", Object({{"earning", Num(Coins::earning)}})},
                   {"GUI_Score", Object({{"score", Num(GUI_Score::score)}})},
                   {"PlayerHealth", Object({{"playerhealth", Num(PlayerHealth::playerhealth)}})},
                   {"FPSInputController", Object({{"firestatus", Bool(FPSInputController::firestatus)},
                                                  {"firecount", Num(FPSInputController::firecount)}})},
                   {"Hit_Body", Object({{"name", JsonString(Hit_Body::name)}})},
                   {"hud", hud}});
}

void RegisterMissionDump() {
    RegisterDumpSection("mission", MissionDumpJson);
}

}  // namespace rl
