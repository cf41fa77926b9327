#pragma once
// The ad scheduler on the scene object "AD_Prefeb": it sets up both advertising services, keeps
// adverts loaded and shows them when the HUD, the main menu or a scene's controls ask. The first one
// created stays in charge for the rest of the run, across scene loads; a later one removes its own
// component. No advert ever comes up while a hunt is running, and the hunts' own interstitials are
// paced (advert_pacing.h).
#include <string>
#include <string_view>

#include "ads/advert_pacing.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/services/adverts.h"
#include "state/mission_state.h"

namespace rl {

class AdScheduler : public Component, public AdSchedulerState {
public:
    // The scheduler in charge: the first one created, while it exists.
    static inline Ref<AdScheduler> Instance;

    // The banner the game places, and the secondary service's one placement.
    static constexpr std::string_view kBannerName = "defaultBanner";
    static constexpr std::string_view kPlacement = "HomeScreen";
    // What the connectivity probe asks for: any answer at all means the network is there.
    static constexpr std::string_view kProbeAddress = "https://example.com/";

    PrimaryAdService* ad = nullptr;  // the primary service, once started
    std::string appID, bannerID, interstitialID, videoID, nativeBannerID;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    bool OnMessage(std::string_view method) override;

    void Int_Ads_Show();
    // The HUD's request as the player leaves a hunt that has ended (a result screen's buttons, or home
    // from the pause screen): an interstitial only when the pacing says one is due.
    void Int_Ads_AfterHunt();
    void Reward_Ads_Show();
    void bannerAD_Show();
    void bannerAD_Hide();
    void AD_ShowSecondaryInt();
    void AD_ShowSecondaryReward();
    void Request_SecondaryInt();
    void Request_SecondaryVideo();
    void Request_SecondaryInt_Chek_Conn();
    void Request_SecondaryVideo_Chek_Conn();

    void onInterstitialEvent(std::string_view event, std::string_view message);
    void onRewardedVideoEvent(std::string_view event, std::string_view message);
    void onBannerEvent(std::string_view event, std::string_view message);
    void onNativeBannerEvent(std::string_view event, std::string_view message);

    // A hunt is running: adverts wait (a loaded one stays ready for the next request).
    static bool HuntRunning();

private:
    void initPrimaryAds();
    SecondaryAdService& secondary();
    void PayReward();
    Routine Delay_Banner();
    Routine addSecondaryInt();
    Routine addSecondaryReward();
    Routine checkInternetConnectionSecondary();
    Routine checkInternetConnectionSecondaryVideo();
    // The connectivity probe: a request for a well-known page; only an answer leads to the caching.
    Routine CacheWhenOnline(void (SecondaryAdService::*cache)(std::string_view));

    AdvertPacing pacing_;
    SecondaryAdHandlers handlers_;
    bool handlersAdded_ = false;
    bool videoAsked_ = false;  // a rewarded video was asked for before one had loaded
};

}  // namespace rl
