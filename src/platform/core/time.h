/*
 * Looks up the thread's current runtime on every call, so a runtime must exist first and no
 * reference to its clock is kept.
 */
#pragma once
// Game time as scripts read it: the current runtime's clock.
#include "platform/core/runtime.h"

namespace rl::Time {

// Narrowing from double costs precision as time grows: past 131072 seconds, neighbouring floats
// are 1/64 s apart.
inline float time() {
    return static_cast<float>(Runtime::Current().time().time);
}
inline float deltaTime() {
    return Runtime::Current().time().deltaTime;
}
inline float unscaledDeltaTime() {
    return Runtime::Current().time().unscaledDeltaTime;
}
inline float realtimeSinceStartup() {
    return static_cast<float>(Runtime::Current().time().unscaledTime);
}
inline float timeScale() {
    return Runtime::Current().time().timeScale;
}
inline void SetTimeScale(float s) {
    Runtime::Current().time().timeScale = s < 0 ? 0 : s;
}
inline float fixedDeltaTime() {
    return Runtime::Current().time().fixedDeltaTime;
}
// Negative lengths become 0, which turns fixed steps off.
inline void SetFixedDeltaTime(float s) {
    Runtime::Current().time().fixedDeltaTime = s < 0 ? 0 : s;
}
inline long frameCount() {
    return Runtime::Current().time().frameCount;
}

}  // namespace rl::Time
