#pragma once
// Share the game, rate it, see the maker's other games: operations for the menus' buttons. Sharing
// goes through the phone's share sheet (a desktop copies the text instead); rate and more open the
// store pages of the app's settings.
#include <string>

#include "platform/core/object.h"

namespace rl {

class ShareApp_Rate_MoreGame : public Component {
public:
    static constexpr std::string_view kInvitation = "\n Free Download Now and Enjoy..";

    std::string subject;  // empty until a share is made
    std::string body;

    void BT_shareText_URL();
    void BT_RateUS();
    void BT_MoreGame();
    bool OnMessage(std::string_view method) override;
};

}  // namespace rl
