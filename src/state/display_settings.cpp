/*
 * Keeps the frame-rate and render-scale choices in the store and turns them into the figures the
 * game draws by. The setters write codes or clamped percentages, and the getters read the store
 * afresh at each call, so a change counts from the next call. FramesPerSecond combines the stored
 * rate with the moment it is given.
 */
#include "state/display_settings.h"

#include <algorithm>

#include "platform/store/prefs.h"
#include "state/pref_keys.h"

namespace rl::DisplaySettings {

namespace {
constexpr int kStoredDisplayRate = -1;
}

FrameRate Rate() {
    switch (PlayerPrefs::GetInt(keys::FrameRate)) {
        case 30:
            return FrameRate::Thirty;
        case kStoredDisplayRate:
            return FrameRate::Display;
        default:  // never written, 60, or a value no settings page wrote
            return FrameRate::Sixty;
    }
}

void SetRate(FrameRate rate) {
    const int stored = rate == FrameRate::Thirty ? 30 : rate == FrameRate::Sixty ? 60 : kStoredDisplayRate;
    PlayerPrefs::SetInt(keys::FrameRate, stored);
}

FrameRate NextRate(FrameRate rate) {
    switch (rate) {
        case FrameRate::Thirty:
            return FrameRate::Sixty;
        case FrameRate::Sixty:
            return FrameRate::Display;
        case FrameRate::Display:
            break;
    }
    return FrameRate::Thirty;
}

int FramesPerSecond(const Moment& moment) {
    if (!moment.inView) return kAwayFramesPerSecond;
    const FrameRate rate = Rate();
    const int chosen = rate == FrameRate::Thirty ? 30 : rate == FrameRate::Sixty ? 60 : 0;
    // Zero, for the display's own rate, must be singled out below: std::min(0, 30) would give 0
    // and lift the menu cap.
    if (moment.hunt || moment.touching) return chosen;
    return chosen == 0 ? kMenuFramesPerSecond : std::min(chosen, kMenuFramesPerSecond);
}

int RenderScalePercent(float pixelDensity) {
    const int stored = PlayerPrefs::GetInt(keys::RenderScale);
    // An unset scale on a screen of density 3 gives 75, at density 1 it gives 100.
    if (stored == 0) return pixelDensity >= kDenseScreen ? kDenseScale : kMaxScale;
    return std::clamp(stored, kMinScale, kMaxScale);
}

void SetRenderScalePercent(int percent) {
    PlayerPrefs::SetInt(keys::RenderScale, std::clamp(percent, kMinScale, kMaxScale));
}

}  // namespace rl::DisplaySettings
