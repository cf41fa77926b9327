/*
 * Passes a scene control's request on to the ad scheduler. OnMessage matches a text name to a
 * relay, and the relay looks the scheduler up and calls one operation on it. No pointer is kept
 * between calls, so a scheduler that has gone is not called.
 */
#include "ads/call_ads_method.h"

#include "ads/ad_scheduler.h"
#include "platform/core/message_table.h"
#include "platform/core/runtime.h"

namespace rl {

namespace {
// Gives null both when the named object is missing and when it carries no scheduler, so each relay
// tests one pointer for both cases.
AdScheduler* Scheduler() {
    GameObject* holder = World().Find(AdScheduler::kObjectName);
    return holder ? holder->GetComponent<AdScheduler>() : nullptr;
}
}  // namespace

void Call_ADS_Method::ADS_BannerAD_Show_Bottom() {
    if (AdScheduler* s = Scheduler()) s->bannerAD_Show();
}
void Call_ADS_Method::ADS_BannerAD_Hide() {
    if (AdScheduler* s = Scheduler()) s->bannerAD_Hide();
}
void Call_ADS_Method::ADS_Primary_Int_Show() {
    if (AdScheduler* s = Scheduler()) s->Int_Ads_Show();
}
void Call_ADS_Method::ADS_Primary_Reward_Show() {
    if (AdScheduler* s = Scheduler()) s->Reward_Ads_Show();
}
void Call_ADS_Method::ADS_Secondary_Int_Show() {
    if (AdScheduler* s = Scheduler()) s->AD_ShowSecondaryInt();
}

bool Call_ADS_Method::OnMessage(std::string_view method) {
    static constexpr NamedOperation<Call_ADS_Method> kRelays[] = {
        {"ADS_BannerAD_Show_Bottom", &Call_ADS_Method::ADS_BannerAD_Show_Bottom},
        {"ADS_BannerAD_Hide", &Call_ADS_Method::ADS_BannerAD_Hide},
        {"ADS_Primary_Int_Show", &Call_ADS_Method::ADS_Primary_Int_Show},
        {"ADS_Primary_Reward_Show", &Call_ADS_Method::ADS_Primary_Reward_Show},
        {"ADS_Secondary_Int_Show", &Call_ADS_Method::ADS_Secondary_Int_Show},
    };
    return CallNamed<Call_ADS_Method>(*this, kRelays, method);
}

}  // namespace rl
