/*
 * Carries adverts from load to show, queueing events instead of delivering them inside the
 * request. A load only sets a flag or lists a placement; a show asks the advert screen for a card,
 * whose callbacks queue more events. Pump makes the loads ready, then delivers the queue to the
 * handlers. AdServices creates each service on first use, and EndFrame pumps those that exist.
 */
#include "platform/services/house_adverts.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/services/advert_screen.h"

namespace rl {

namespace {

AdvertScreen& Cards() {
    return World().Get<AdvertScreen>();
}

bool Holds(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

// ---- the primary service ----

void HousePrimaryAds::Initialize(std::string_view appId) {
    // initialized() tests only for a non-empty id, so an empty one is stored as "house"; otherwise
    // Initialize("") would leave each load failing as not initialised.
    appId_ = appId.empty() ? "house" : std::string(appId);
}
void HousePrimaryAds::InitializeBanner(std::string_view unitId) {
    bannerUnit_ = unitId;
}
void HousePrimaryAds::InitializeInterstitial(std::string_view unitId) {
    interstitialUnit_ = unitId;
}

// Copies the event into the queue, so a caller never has its handler run in the middle of its own
// request; even a refused load reports its failure at the next Pump.
void HousePrimaryAds::Post(Kind kind, std::string_view event, std::string message) {
    pending_.push_back({kind, std::string(event), std::move(message)});
}

void HousePrimaryAds::LoadInterstitial() {
    if (!initialized()) return Post(Kind::Interstitial, ad_events::FailedToLoad, "not initialised");
    // With an advert already waiting, the load does nothing and no second Loaded event follows.
    if (!interstitialReady_) interstitialLoading_ = true;
}

void HousePrimaryAds::ShowInterstitial() {
    if (!interstitialReady_) return;
    const bool shown = Cards().Show(AdvertScreen::Card::Interstitial,
                                    {.closed = [this] { Post(Kind::Interstitial, ad_events::Closed); }});
    if (!shown) return;  // another card is up; this one stays ready
    // One load pays for one showing: the next ShowInterstitial returns at once until another load
    // has gone through Pump.
    interstitialReady_ = false;
    Post(Kind::Interstitial, ad_events::Shown);
}

void HousePrimaryAds::LoadRewardedVideo(std::string_view unitId) {
    if (!initialized()) return Post(Kind::Video, ad_events::FailedToLoad, "not initialised");
    videoUnit_ = unitId;
    if (!videoReady_) videoLoading_ = true;
}

void HousePrimaryAds::ShowRewardedVideo() {
    if (!videoReady_) return;
    const bool shown =
        Cards().Show(AdvertScreen::Card::RewardedVideo,
                     {.completed = [this] { Post(Kind::Video, ad_events::RewardedVideoCompleted); },
                      .closed = [this] { Post(Kind::Video, ad_events::Closed); }});
    if (!shown) return;
    videoReady_ = false;
    Post(Kind::Video, ad_events::Shown);
}

void HousePrimaryAds::ShowBanner(std::string_view name, BannerSize, BannerPosition, float) {
    if (!initialized()) return Post(Kind::Banner, ad_events::FailedToLoad, "not initialised");
    // The house banner always runs the full width along the top edge.
    bannerName_ = name;
    Cards().ShowBanner();
    Post(Kind::Banner, ad_events::Loaded, std::string(name));
}

void HousePrimaryAds::HideBanner(std::string_view name) {
    // Only the name last shown can take the banner down: after ShowBanner("a") and
    // ShowBanner("b"), HideBanner("a") changes nothing.
    if (bannerName_.empty() || name != bannerName_) return;
    bannerName_.clear();
    Cards().HideBanner();
}

void HousePrimaryAds::Pump() {
    // The game's own adverts need no fetching: a load asked for last frame is ready now.
    if (std::exchange(interstitialLoading_, false)) {
        // Ready is set before the event goes out, so a Loaded handler can show the advert straight
        // away.
        interstitialReady_ = true;
        Post(Kind::Interstitial, ad_events::Loaded);
    }
    if (std::exchange(videoLoading_, false)) {
        videoReady_ = true;
        Post(Kind::Video, ad_events::Loaded);
    }
    std::vector<Pending> due;
    // Taking the queue out first keeps the loop valid when a handler posts again: its new events
    // land in the emptied pending_ and wait for the next Pump.
    due.swap(pending_);
    for (const Pending& p : due) {
        const AdEventHandler& handler = p.kind == Kind::Banner         ? banner_
                                        : p.kind == Kind::Interstitial ? interstitial_
                                                                       : video_;
        if (handler) handler(p.event, p.message);
    }
}

// ---- the secondary service ----

void HouseSecondaryAds::AddHandlers(const SecondaryAdHandlers* handlers) {
    // A null pointer or one already listed is dropped, so a double registration does not deliver
    // an event twice.
    if (handlers && std::find(handlers_.begin(), handlers_.end(), handlers) == handlers_.end())
        handlers_.push_back(handlers);
}

void HouseSecondaryAds::RemoveHandlers(const SecondaryAdHandlers* handlers) {
    std::erase(handlers_, handlers);
}

bool HouseSecondaryAds::HasInterstitial(std::string_view placement) const {
    return Holds(interstitials_, placement);
}
bool HouseSecondaryAds::HasRewardedVideo(std::string_view placement) const {
    return Holds(videos_, placement);
}

void HouseSecondaryAds::CacheInterstitial(std::string_view placement) {
    // Already cached or on its way: asking twice gives one entry and one cached event.
    if (!Holds(interstitials_, placement) && !Holds(cachingInterstitials_, placement))
        cachingInterstitials_.emplace_back(placement);
}
void HouseSecondaryAds::CacheRewardedVideo(std::string_view placement) {
    if (!Holds(videos_, placement) && !Holds(cachingVideos_, placement))
        cachingVideos_.emplace_back(placement);
}

void HouseSecondaryAds::Post(Member call, std::string_view placement) {
    pending_.push_back({call, std::string(placement)});
}

void HouseSecondaryAds::ShowInterstitial(std::string_view placement) {
    if (!HasInterstitial(placement)) return;
    // The callbacks can run after placement's text is gone, so they capture an owned copy.
    const std::string name(placement);
    const bool shown =
        Cards().Show(AdvertScreen::Card::Interstitial,
                     {.clicked = [this, name] { Post(&SecondaryAdHandlers::interstitialClicked, name); },
                      .closed =
                          [this, name] {
                              Post(&SecondaryAdHandlers::interstitialDismissed, name);
                              Post(&SecondaryAdHandlers::interstitialClosed, name);
                          }});
    if (!shown) return;
    std::erase(interstitials_, name);
    Post(&SecondaryAdHandlers::interstitialDisplayed, name);
}

void HouseSecondaryAds::ShowRewardedVideo(std::string_view placement) {
    if (!HasRewardedVideo(placement)) return;
    // One handler answering false stops the video: it stays cached and no event is posted; a
    // handler without this callback counts as consent.
    for (const SecondaryAdHandlers* h : handlers_)
        if (h->shouldDisplayRewardedVideo && !h->shouldDisplayRewardedVideo(placement)) return;
    const std::string name(placement);
    const bool shown =
        Cards().Show(AdvertScreen::Card::RewardedVideo,
                     {.completed = [this, name] { Post(&SecondaryAdHandlers::rewardedVideoCompleted, name); },
                      .clicked = [this, name] { Post(&SecondaryAdHandlers::rewardedVideoClicked, name); },
                      .closed =
                          [this, name] {
                              Post(&SecondaryAdHandlers::rewardedVideoDismissed, name);
                              Post(&SecondaryAdHandlers::rewardedVideoClosed, name);
                          }});
    if (!shown) return;
    std::erase(videos_, name);
    Post(&SecondaryAdHandlers::rewardedVideoDisplayed, name);
}

void HouseSecondaryAds::Pump() {
    for (std::string& name : cachingInterstitials_) {
        // Post copies the name, so it has to come before the move empties it.
        Post(&SecondaryAdHandlers::interstitialCached, name);
        interstitials_.push_back(std::move(name));
    }
    cachingInterstitials_.clear();
    for (std::string& name : cachingVideos_) {
        Post(&SecondaryAdHandlers::rewardedVideoCached, name);
        videos_.push_back(std::move(name));
    }
    cachingVideos_.clear();
    std::vector<Pending> due;
    due.swap(pending_);
    for (const Pending& p : due) {
        // A copy: a handler may remove its owner's handlers while they are being called.
        const std::vector<const SecondaryAdHandlers*> listeners = handlers_;
        // The second lookup skips a listener that an earlier one removed during this same event;
        // because the copy is made per event, a listener added meanwhile hears the next one.
        for (const SecondaryAdHandlers* h : listeners)
            if (std::find(handlers_.begin(), handlers_.end(), h) != handlers_.end() && h->*p.call)
                (h->*p.call)(p.placement);
    }
}

// ---- the services ----

PrimaryAdService& AdServices::primary() {
    // Created on first use; after SetPrimary(nullptr) the next call makes a house service again.
    if (!primary_) primary_ = std::make_unique<HousePrimaryAds>();
    return *primary_;
}

SecondaryAdService& AdServices::secondary() {
    if (!secondary_) secondary_ = std::make_unique<HouseSecondaryAds>();
    return *secondary_;
}

// Replacing destroys the old service, so a reference taken from primary() before this must not be
// used after it.
void AdServices::SetPrimary(std::unique_ptr<PrimaryAdService> service) {
    primary_ = std::move(service);
}
void AdServices::SetSecondary(std::unique_ptr<SecondaryAdService> service) {
    secondary_ = std::move(service);
}

void AdServices::EndFrame() {
    if (primary_) primary_->Pump();
    if (secondary_) secondary_->Pump();
}

}  // namespace rl
