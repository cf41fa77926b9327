#pragma once
// The player's control settings as the look reads them: look speed and zoomed look speed as a factor
// of the game's own rates, and whether the vertical look is inverted. A key never written means the
// game's own setting (factor 1, not inverted).
#include <algorithm>

#include "platform/store/prefs.h"
#include "state/pref_keys.h"

namespace rl::ControlSettings {

inline constexpr int kMinPercent = 30, kMaxPercent = 300, kStepPercent = 10;

// A stored percentage as the player sees it: 100 when unset, clamped to the offered range.
inline int Percent(std::string_view key) {
    const int stored = PlayerPrefs::GetInt(key);
    return stored == 0 ? 100 : std::clamp(stored, kMinPercent, kMaxPercent);
}
inline float LookScale() {
    return static_cast<float>(Percent(keys::LookSpeed)) / 100.f;
}
inline float ZoomLookScale() {
    return static_cast<float>(Percent(keys::ZoomLookSpeed)) / 100.f;
}
inline constexpr int kMinOpacity = 20;
// The stored opacity of the hunt's buttons: 100 when unset, never so faint a button is lost.
inline int OpacityPercent() {
    const int stored = PlayerPrefs::GetInt(keys::ButtonOpacity);
    return stored == 0 ? 100 : std::clamp(stored, kMinOpacity, 100);
}
inline float ButtonAlpha() {
    return static_cast<float>(OpacityPercent()) / 100.f;
}
inline bool InvertLook() {
    return PlayerPrefs::GetInt(keys::InvertLook) == 1;
}

}  // namespace rl::ControlSettings
