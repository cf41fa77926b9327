#include "ads/share_app_rate_more_game.h"

#include "platform/device.h"
#include "platform/store_links.h"

namespace rl {

void ShareApp_Rate_MoreGame::BT_shareText_URL() {
    subject = AppInfo::productName();
    body = StoreLinks::Current().appPage + std::string(kInvitation);
    Device::Share(subject, body);
}

void ShareApp_Rate_MoreGame::BT_RateUS() {
    Device::OpenUrl(StoreLinks::Current().appPage);
}

void ShareApp_Rate_MoreGame::BT_MoreGame() {
    Device::OpenUrl(StoreLinks::Current().makerPage);
}

bool ShareApp_Rate_MoreGame::OnMessage(std::string_view method) {
    if (method == "BT_shareText_URL")
        BT_shareText_URL();
    else if (method == "BT_RateUS")
        BT_RateUS();
    else if (method == "BT_MoreGame")
        BT_MoreGame();
    else
        return false;
    return true;
}

}  // namespace rl
