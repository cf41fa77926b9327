#include "content/hud/build_hud.h"
#include "content/levels/woods_valley.h"
#include "content/rifles/shooting_prefabs.h"
#include "platform/runtime.h"
#include "mission/dragon_counter.h"
#include "mission/gui_controller.h"

namespace rl::content {

void BuildLevel4(Runtime& rt) {
    Runtime::BuildScope scope(rt);
    if (DragonCounter::totalanimals == 0) DragonCounter::totalanimals = 9, GUI_Controller::time_Limit = 99;
    auto field = woods::BuildWoodsValley(rt);
    PlayerOptions o;
    o.yaw = woods::kWolfStandYaw;
    BuildPlayer(rt, {woods::kWolfStand.x, field->SampleHeight(woods::kWolfStand.x, woods::kWolfStand.y), woods::kWolfStand.y}, o);
    BuildActionCamera(rt);
    BuildHud(rt);
}

}  // namespace rl::content
#include "content/levels/farm_meadow.h"
namespace rl::content {
void BuildLevel5(Runtime& rt) {
    Runtime::BuildScope scope(rt);
    if (DragonCounter::totalanimals == 0) DragonCounter::totalanimals = 9, GUI_Controller::time_Limit = 99;
    auto field = meadow::BuildFarmMeadow(rt);
    PlayerOptions o;
    o.yaw = meadow::kStagStandYaw;
    BuildPlayer(rt, {meadow::kStagStand.x, field->SampleHeight(meadow::kStagStand.x, meadow::kStagStand.y), meadow::kStagStand.y}, o);
    BuildActionCamera(rt);
    BuildHud(rt);
}
}
