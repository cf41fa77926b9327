/*
 * Turns menu button names into calls to the device: one shares a text, the others open a store
 * page. The page addresses are read from StoreLinks at each press.
 */
#include "ads/share_app_rate_more_game.h"

#include "platform/core/message_table.h"
#include "platform/services/device.h"
#include "platform/services/store_links.h"

namespace rl {

void ShareApp_Rate_MoreGame::BT_shareText_URL() {
    subject = AppInfo::productName();
    // kInvitation starts with a line break, which puts it on the line below the page address.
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
    static constexpr NamedOperation<ShareApp_Rate_MoreGame> kOperations[] = {
        {"BT_shareText_URL", &ShareApp_Rate_MoreGame::BT_shareText_URL},
        {"BT_RateUS", &ShareApp_Rate_MoreGame::BT_RateUS},
        {"BT_MoreGame", &ShareApp_Rate_MoreGame::BT_MoreGame},
    };
    return CallNamed<ShareApp_Rate_MoreGame>(*this, kOperations, method);
}

}  // namespace rl
