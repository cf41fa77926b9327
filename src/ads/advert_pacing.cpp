/*
 * Grants an interstitial once enough hunts and enough time have both passed.
 */
#include "ads/advert_pacing.h"

namespace rl {

bool AdvertPacing::HuntLeft(double now) {
    // The count stops at 3, so hunts left too early still qualify later.
    if (hunts_ < kHuntsPerAdvert) ++hunts_;
    if (hunts_ < kHuntsPerAdvert || now - lastAt_ < kSecondsBetween) return false;
    hunts_ = 0;
    lastAt_ = now;
    return true;
}

}  // namespace rl
