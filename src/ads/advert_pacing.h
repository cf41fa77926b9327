#pragma once
// When the hunts' interstitial may come up. Never over a result screen: only as the player leaves a
// hunt that has ended, at most once in every three hunts, and never within three minutes of the last
// one (nor of the start of play, so a first few quick hunts see none).
namespace rl {

class AdvertPacing {
public:
    static constexpr int kHuntsPerAdvert = 3;
    static constexpr double kSecondsBetween = 180;  // unscaled

    // Play starts at `now` (unscaled seconds).
    explicit AdvertPacing(double now = 0) : lastAt_(now) {}

    // The player leaves an ended hunt at `now`: true when an interstitial is due now, which from then
    // on counts as the last one.
    bool HuntLeft(double now);

    int huntsSinceAdvert() const { return hunts_; }

private:
    int hunts_ = 0;
    double lastAt_;
};

}  // namespace rl
