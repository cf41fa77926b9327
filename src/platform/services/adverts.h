#pragma once
// The two advertising services the game asks for adverts, and the events they report back. The
// primary service offers banners, interstitials, rewarded videos and native banners, with one event
// handler per kind; the secondary one interstitials and rewarded videos at named placements, with a
// callback per happening. Events always arrive on the game thread, once a frame, never inside the
// call that caused them. Unless a build installs network back ends, both are the game's own house
// adverts, drawn on the advert screen.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/service.h"

namespace rl {

// A primary-service event handler: the event's name and a message.
using AdEventHandler = std::function<void(std::string_view event, std::string_view message)>;

// The primary service's event names.
namespace ad_events {
inline constexpr std::string_view Loaded = "AdLoaded";
inline constexpr std::string_view FailedToLoad = "AdFailedToLoad";
inline constexpr std::string_view Shown = "AdShown";
inline constexpr std::string_view Closed = "AdClosed";
inline constexpr std::string_view RewardedVideoCompleted = "RewardedVideoCompleted";
}  // namespace ad_events

enum class BannerSize { AdaptiveFullWidth };
enum class BannerPosition { TopCenter, BottomCenter };

class PrimaryAdService {
public:
    virtual ~PrimaryAdService() = default;
    virtual void Initialize(std::string_view appId) = 0;
    virtual void InitializeBanner(std::string_view unitId) = 0;
    virtual void InitializeInterstitial(std::string_view unitId) = 0;

    // The handlers of the four kinds; an empty one drops that kind's events.
    virtual void SetBannerHandler(AdEventHandler handler) = 0;
    virtual void SetInterstitialHandler(AdEventHandler handler) = 0;
    virtual void SetRewardedVideoHandler(AdEventHandler handler) = 0;
    virtual void SetNativeBannerHandler(AdEventHandler handler) = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;  // does nothing unless one is ready
    virtual bool IsRewardedVideoReady() const = 0;
    virtual void LoadRewardedVideo(std::string_view unitId) = 0;
    virtual void ShowRewardedVideo() = 0;  // does nothing unless one is ready

    // `verticalMargin` in pixels from the edge the position names.
    virtual void ShowBanner(std::string_view name, BannerSize size, BannerPosition position,
                            float verticalMargin) = 0;
    virtual void HideBanner(std::string_view name) = 0;

    // Delivers what happened since the last frame; once a frame, on the game thread.
    virtual void Pump() {}
};

// The secondary service's fourteen callbacks, each given the placement's name. Any may be empty.
struct SecondaryAdHandlers {
    using Call = std::function<void(std::string_view placement)>;
    Call interstitialFailedToLoad, interstitialDismissed, interstitialClosed, interstitialClicked,
        interstitialCached, interstitialDisplayed;
    Call rewardedVideoFailedToLoad, rewardedVideoDismissed, rewardedVideoClosed, rewardedVideoClicked,
        rewardedVideoCached, rewardedVideoDisplayed, rewardedVideoCompleted;
    // Asked just before a rewarded video shows; it shows only when every registered answer is yes.
    std::function<bool(std::string_view placement)> shouldDisplayRewardedVideo;
};

class SecondaryAdService {
public:
    virtual ~SecondaryAdService() = default;
    // The handlers stay registered until removed; their owner removes them before it goes.
    virtual void AddHandlers(const SecondaryAdHandlers* handlers) = 0;
    virtual void RemoveHandlers(const SecondaryAdHandlers* handlers) = 0;

    virtual bool HasInterstitial(std::string_view placement) const = 0;
    virtual void CacheInterstitial(std::string_view placement) = 0;
    virtual void ShowInterstitial(std::string_view placement) = 0;
    virtual bool HasRewardedVideo(std::string_view placement) const = 0;
    virtual void CacheRewardedVideo(std::string_view placement) = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;

    virtual void Pump() {}
};

// The current runtime's two services; they outlive scene loads.
class AdServices : public Service {
public:
    PrimaryAdService& primary();
    SecondaryAdService& secondary();
    void SetPrimary(std::unique_ptr<PrimaryAdService> service);
    void SetSecondary(std::unique_ptr<SecondaryAdService> service);
    void EndFrame() override;

private:
    std::unique_ptr<PrimaryAdService> primary_;
    std::unique_ptr<SecondaryAdService> secondary_;
};

}  // namespace rl
