/*
 * Drives two advertising services. Start registers event handlers with the primary one and loads a
 * rewarded video, while OnEnable registers a handler table with the secondary one. Requests come
 * in as direct calls or, through OnMessage, as text names. A request shows an advert that is
 * ready; otherwise it starts a load, and on the primary side the Loaded event then finishes the
 * job. The reward amount in rewardcash has to be set before the video completes, since PayReward
 * reads it at that moment and clears it.
 */
#include "ads/ad_scheduler.h"

#include "mission/coins.h"
#include "platform/core/message_table.h"
#include "platform/core/runtime.h"
#include "platform/services/device.h"
#include "platform/services/web.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

namespace rl {

namespace {
// The house adverts' account: any names do, as nothing is fetched.
constexpr std::string_view kAppId = "ridgeline-house";
constexpr std::string_view kBannerUnit = "house-banner";
constexpr std::string_view kInterstitialUnit = "house-interstitial";
constexpr std::string_view kVideoUnit = "house-rewarded-video";
constexpr std::string_view kNativeBannerUnit = "house-native-banner";
}  // namespace

// The gameover flag alone decides this: as long as it is false, the interstitial and rewarded
// video paths hold back.
bool AdScheduler::HuntRunning() {
    return !GUI_ControllerState::gameover;
}

// A later scheduler has to return before Instance is assigned, or it would take over from the one
// in charge.
void AdScheduler::Awake() {
    if (AdScheduler* first = Instance.get(); first && first != this) {
        World().Destroy(*this);  // the component only; the object stays
        return;
    }
    Instance = this;
    World().DontDestroyOnLoad(gameObject());
}

SecondaryAdService& AdScheduler::secondary() {
    return World().Get<AdServices>().secondary();
}

void AdScheduler::OnEnable() {
    auto nothing = [](std::string_view) {};
    handlers_.interstitialFailedToLoad = nothing;
    handlers_.interstitialDismissed = nothing;
    // Closing an advert caches its successor, so the next request finds one ready.
    handlers_.interstitialClosed = [this](std::string_view) { Request_SecondaryInt(); };
    handlers_.interstitialClicked = nothing;
    handlers_.interstitialCached = nothing;
    handlers_.interstitialDisplayed = nothing;
    handlers_.rewardedVideoFailedToLoad = nothing;
    handlers_.rewardedVideoDismissed = nothing;
    handlers_.rewardedVideoClosed = [this](std::string_view) { Request_SecondaryVideo(); };
    handlers_.rewardedVideoClicked = nothing;
    handlers_.rewardedVideoCached = nothing;
    handlers_.rewardedVideoDisplayed = nothing;
    handlers_.rewardedVideoCompleted = nothing;  // the secondary service's videos pay nothing
    handlers_.shouldDisplayRewardedVideo = [](std::string_view) { return true; };
    secondary().AddHandlers(&handlers_);
    handlersAdded_ = true;
}

void AdScheduler::OnDisable() {
    // The exchange clears the flag as it reads it, so each AddHandlers is matched by at most one
    // RemoveHandlers.
    if (std::exchange(handlersAdded_, false)) secondary().RemoveHandlers(&handlers_);
}

// A null ad means initPrimaryAds never ran here. Such an instance must not clear the handlers, as
// they may belong to the scheduler in charge.
void AdScheduler::OnDestroy() {
    // The primary service keeps its handlers for as long as the game runs; they point here.
    if (!ad) return;
    ad->SetBannerHandler({});
    ad->SetInterstitialHandler({});
    ad->SetRewardedVideoHandler({});
    ad->SetNativeBannerHandler({});
    ad = nullptr;
}

void AdScheduler::Start() {
    // The pacing clock starts here, so the first interstitial after a hunt is at least 180 seconds
    // away.
    pacing_ = AdvertPacing(World().time().unscaledTime);
    // This comes before the banner and video calls below because it sets ad and videoID, which
    // they use.
    initPrimaryAds();
    Request_SecondaryInt();
    Request_SecondaryVideo();
    bannerAD_Hide();
    // A rewarded video is kept loaded, so the free-cash button plays one at its first press.
    ad->LoadRewardedVideo(videoID);
}

void AdScheduler::initPrimaryAds() {
    appID = kAppId;
    bannerID = kBannerUnit;
    interstitialID = kInterstitialUnit;
    videoID = kVideoUnit;
    nativeBannerID = kNativeBannerUnit;
    ad = &World().Get<AdServices>().primary();
    // The handlers go in before Initialize, so an event raised during set-up finds them. They
    // capture this, which is why OnDestroy has to replace them.
    ad->SetBannerHandler([this](std::string_view e, std::string_view m) { onBannerEvent(e, m); });
    ad->SetInterstitialHandler([this](std::string_view e, std::string_view m) { onInterstitialEvent(e, m); });
    ad->SetRewardedVideoHandler(
        [this](std::string_view e, std::string_view m) { onRewardedVideoEvent(e, m); });
    ad->SetNativeBannerHandler([this](std::string_view e, std::string_view m) { onNativeBannerEvent(e, m); });
    ad->Initialize(appID);
    ad->InitializeBanner(bannerID);
    ad->InitializeInterstitial(interstitialID);
}

// Callers use the text names, so a renamed method must keep its string here or its callers no
// longer reach it.
bool AdScheduler::OnMessage(std::string_view method) {
    static constexpr NamedOperation<AdScheduler> kOperations[] = {
        {"Int_Ads_Show", &AdScheduler::Int_Ads_Show},
        {"Int_Ads_AfterHunt", &AdScheduler::Int_Ads_AfterHunt},
        {"Reward_Ads_Show", &AdScheduler::Reward_Ads_Show},
        {"bannerAD_Show", &AdScheduler::bannerAD_Show},
        {"bannerAD_Hide", &AdScheduler::bannerAD_Hide},
        {"AD_ShowSecondaryInt", &AdScheduler::AD_ShowSecondaryInt},
        {"AD_ShowSecondaryReward", &AdScheduler::AD_ShowSecondaryReward},
        {"Request_SecondaryInt", &AdScheduler::Request_SecondaryInt},
        {"Request_SecondaryVideo", &AdScheduler::Request_SecondaryVideo},
        {"Request_SecondaryInt_Chek_Conn", &AdScheduler::Request_SecondaryInt_Chek_Conn},
        {"Request_SecondaryVideo_Chek_Conn", &AdScheduler::Request_SecondaryVideo_Chek_Conn},
    };
    return CallNamed<AdScheduler>(*this, kOperations, method);
}

// ---- the primary service ----

void AdScheduler::Int_Ads_Show() {
    // ad is null before Start and after OnDestroy, and a request made then is dropped.
    if (!ad || HuntRunning()) return;
    if (ad->IsInterstitialReady())
        ad->ShowInterstitial();
    else
        ad->LoadInterstitial();  // shown by the event handler as soon as it has loaded
}

void AdScheduler::Int_Ads_AfterHunt() {
    // HuntLeft counts a hunt at each call, so call this once per hunt left. A true answer has
    // already restarted the count and the clock before the advert is tried.
    if (pacing_.HuntLeft(World().time().unscaledTime)) Int_Ads_Show();
}

void AdScheduler::Reward_Ads_Show() {
    if (!ad || HuntRunning()) return;
    if (ad->IsRewardedVideoReady()) {
        ad->ShowRewardedVideo();
    } else {
        // The player asked for it: it plays as soon as it has loaded.
        videoAsked_ = true;
        ad->LoadRewardedVideo(videoID);
    }
}

void AdScheduler::bannerAD_Show() {
    World().StartCoroutine(*this, Delay_Banner());
}

Routine AdScheduler::Delay_Banner() {
    co_await Wait(1);
    // ad is tested after the wait because OnDestroy may have cleared it during that second.
    if (ad) ad->ShowBanner(kBannerName, BannerSize::AdaptiveFullWidth, BannerPosition::TopCenter, 0);
}

void AdScheduler::bannerAD_Hide() {
    if (ad) ad->HideBanner(kBannerName);
}

void AdScheduler::onInterstitialEvent(std::string_view event, std::string_view) {
    // One that arrives while a hunt runs stays ready for the next request instead.
    if (event == ad_events::Loaded && ad && !HuntRunning()) ad->ShowInterstitial();
}

// Completed has to arrive before Closed. With rewardcash at 500, Completed pays 500 and leaves 0,
// so Closed has nothing to forfeit; Closed alone drops the 500.
void AdScheduler::onRewardedVideoEvent(std::string_view event, std::string_view) {
    if (!ad) return;
    if (event == ad_events::RewardedVideoCompleted) {
        // 1LL makes the addition 64-bit, so a count at the int limit does not overflow before
        // Saturate sees it.
        PlayerPrefs::SetInt(keys::RWD_NUMBER, math::Saturate(PlayerPrefs::GetInt(keys::RWD_NUMBER) + 1LL));
        PayReward();
    } else if (event == ad_events::Closed) {
        rewardcash = 0;  // closed before the end: the reward is forfeit
        ad->LoadRewardedVideo(videoID);
    } else if (event == ad_events::Loaded && std::exchange(videoAsked_, false) && !HuntRunning()) {
        // Loaded uses up videoAsked_ even when a hunt blocks the showing, so the video does not
        // pop up later unasked. A preload nobody asked for stops at that flag and stays ready.
        ad->ShowRewardedVideo();
    }
}

void AdScheduler::PayReward() {
    // Taking the amount and zeroing it in one step means a repeated Completed event pays nothing
    // more.
    const int cash = std::exchange(rewardcash, 0);
    if (cash <= 0) return;
    // A fresh install's stake is counted in, as the first hunt would have given it.
    const int held =
        PlayerPrefs::HasKey(keys::Earnings) ? PlayerPrefs::GetInt(keys::Earnings) : Coins::kStartingCash;
    // With 300 held and a reward of 200 this stores 500; the leading 0LL keeps the sum in 64 bits
    // until Saturate.
    PlayerPrefs::SetInt(keys::Earnings, math::Saturate(0LL + held + cash));
    Device::ShowNotice(Text(Txt::kCashReward, {{"cash", Number(cash)}}));
}

void AdScheduler::onBannerEvent(std::string_view, std::string_view) {}
void AdScheduler::onNativeBannerEvent(std::string_view, std::string_view) {}

// ---- the secondary service ----

void AdScheduler::AD_ShowSecondaryInt() {
    World().StartCoroutine(*this, addSecondaryInt());
}

Routine AdScheduler::addSecondaryInt() {
    co_await Wait(0.2f);
    // The check follows the wait because a hunt may have begun in the meantime.
    if (HuntRunning()) co_return;
    if (secondary().HasInterstitial(kPlacement))
        secondary().ShowInterstitial(kPlacement);
    else
        Request_SecondaryInt_Chek_Conn();
}

void AdScheduler::AD_ShowSecondaryReward() {
    World().StartCoroutine(*this, addSecondaryReward());
}

// Follows the same steps as addSecondaryInt, with the video calls.
Routine AdScheduler::addSecondaryReward() {
    co_await Wait(0.2f);
    if (HuntRunning()) co_return;
    if (secondary().HasRewardedVideo(kPlacement))
        secondary().ShowRewardedVideo(kPlacement);
    else
        Request_SecondaryVideo_Chek_Conn();
}

// Caches straight away, without the connectivity probe that the Chek_Conn variant runs first.
void AdScheduler::Request_SecondaryInt() {
    secondary().CacheInterstitial(kPlacement);
}

void AdScheduler::Request_SecondaryVideo() {
    secondary().CacheRewardedVideo(kPlacement);
}

void AdScheduler::Request_SecondaryInt_Chek_Conn() {
    World().StartCoroutine(*this, checkInternetConnectionSecondary());
}

void AdScheduler::Request_SecondaryVideo_Chek_Conn() {
    World().StartCoroutine(*this, checkInternetConnectionSecondaryVideo());
}

Routine AdScheduler::checkInternetConnectionSecondary() {
    // No coroutine itself: it hands back the routine CacheWhenOnline makes, with the interstitial
    // or, in its twin below, the video call as the argument.
    return CacheWhenOnline(&SecondaryAdService::CacheInterstitial);
}

Routine AdScheduler::checkInternetConnectionSecondaryVideo() {
    return CacheWhenOnline(&SecondaryAdService::CacheRewardedVideo);
}

// Waits a frame at a time for the probe, then calls the given member function on the secondary
// service. A failed probe ends the routine with nothing cached and no retry.
Routine AdScheduler::CacheWhenOnline(void (SecondaryAdService::*cache)(std::string_view)) {
    const WebRequestPtr probe = Web::Get(kProbeAddress);
    while (!probe->isDone()) co_await NextFrame();
    if (probe->succeeded()) (secondary().*cache)(kPlacement);
}

}  // namespace rl
