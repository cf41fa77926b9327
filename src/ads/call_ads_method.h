#pragma once
// Relays that scene controls bind to: each finds the scene object "AD_Prefeb", takes its ad
// scheduler and calls the operation named; without that object it does nothing.
#include <string_view>

#include "platform/core/object.h"

namespace rl {

class Call_ADS_Method : public Component {
public:
    void ADS_BannerAD_Show_Bottom();  // the banner goes along the top all the same
    void ADS_BannerAD_Hide();
    void ADS_Primary_Int_Show();
    void ADS_Primary_Reward_Show();
    void ADS_Secondary_Int_Show();
    bool OnMessage(std::string_view method) override;
};

}  // namespace rl
