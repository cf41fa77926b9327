/*
 * Declares two advert services that share one scheme: requests change small flags or placement
 * lists, and the events for the handlers go into a pending queue that Pump empties. The primary
 * service holds at most one interstitial and one video and has one handler per advert kind; the
 * secondary keeps adverts by placement name and tells its registered listeners.
 */
#pragma once
// The advertising back ends the game ships: house adverts of its own, shown on the advert screen.
// Nothing is fetched; a load is ready in the next frame, and every event goes through the handlers a
// network back end would call.
#include <functional>
#include <string>
#include <vector>

#include "platform/services/adverts.h"

namespace rl {

class HousePrimaryAds final : public PrimaryAdService {
public:
    void Initialize(std::string_view appId) override;
    void InitializeBanner(std::string_view unitId) override;
    void InitializeInterstitial(std::string_view unitId) override;
    void SetBannerHandler(AdEventHandler handler) override { banner_ = std::move(handler); }
    void SetInterstitialHandler(AdEventHandler handler) override { interstitial_ = std::move(handler); }
    void SetRewardedVideoHandler(AdEventHandler handler) override { video_ = std::move(handler); }
    void SetNativeBannerHandler(AdEventHandler handler) override { native_ = std::move(handler); }
    bool IsInterstitialReady() const override { return interstitialReady_; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsRewardedVideoReady() const override { return videoReady_; }
    void LoadRewardedVideo(std::string_view unitId) override;
    void ShowRewardedVideo() override;
    void ShowBanner(std::string_view name, BannerSize size, BannerPosition position,
                    float verticalMargin) override;
    void HideBanner(std::string_view name) override;
    void Pump() override;

    // The loads and ShowBanner refuse to work until Initialize has run; the unit ids play no part
    // in this check.
    bool initialized() const { return !appId_.empty(); }
    const std::string& shownBanner() const { return bannerName_; }  // empty: none

private:
    enum class Kind { Banner, Interstitial, Video };
    void Post(Kind kind, std::string_view event, std::string message = {});
    std::string appId_, bannerUnit_, interstitialUnit_, videoUnit_, bannerName_;
    // Loading and ready are never both true: a load starts only when nothing is ready, and Pump
    // clears one as it sets the other.
    bool interstitialLoading_ = false, interstitialReady_ = false;
    bool videoLoading_ = false, videoReady_ = false;
    AdEventHandler banner_, interstitial_, video_, native_;
    // Owns its text, since the views passed to Post may not outlive the call, and delivery comes
    // at a later Pump.
    struct Pending {
        Kind kind;
        std::string event, message;
    };
    std::vector<Pending> pending_;
};

class HouseSecondaryAds final : public SecondaryAdService {
public:
    void AddHandlers(const SecondaryAdHandlers* handlers) override;
    void RemoveHandlers(const SecondaryAdHandlers* handlers) override;
    bool HasInterstitial(std::string_view placement) const override;
    void CacheInterstitial(std::string_view placement) override;
    void ShowInterstitial(std::string_view placement) override;
    bool HasRewardedVideo(std::string_view placement) const override;
    void CacheRewardedVideo(std::string_view placement) override;
    void ShowRewardedVideo(std::string_view placement) override;
    void Pump() override;

    int handlerCount() const { return static_cast<int>(handlers_.size()); }

private:
    using Member = SecondaryAdHandlers::Call SecondaryAdHandlers::*;
    void Post(Member call, std::string_view placement);
    // Borrowed, not owned: each pointer must stay valid until RemoveHandlers is called with it,
    // since Pump and ShowRewardedVideo call through it.
    std::vector<const SecondaryAdHandlers*> handlers_;
    std::vector<std::string> interstitials_, videos_;                // cached, by placement
    std::vector<std::string> cachingInterstitials_, cachingVideos_;  // ready in the next frame
    struct Pending {
        // Which callback of a listener to call; Pump skips listeners that left it unset.
        Member call;
        std::string placement;
    };
    std::vector<Pending> pending_;
};

}  // namespace rl
