#pragma once
// 3D math in the engine's convention: +Y up, +Z forward, +X right (left-handed), angles in degrees
// where scripts see them. Rotations are plain quaternions; only the renderer cares about handedness.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace rl {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static Color Rgb(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

namespace math {

inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;
inline constexpr Vec3 kUp{0, 1, 0}, kForward{0, 0, 1}, kRight{1, 0, 0};

inline Quat Identity() {
    return Quat(1, 0, 0, 0);
}
// Yaw about up, pitch about right, roll about forward: applied roll first, then pitch, then yaw.
Quat Euler(float pitchDeg, float yawDeg, float rollDeg);
inline Quat Euler(Vec3 deg) {
    return Euler(deg.x, deg.y, deg.z);
}
// The inverse of Euler, each angle wrapped to 0..360.
Vec3 EulerAngles(const Quat& q);
Quat AngleAxis(float deg, Vec3 axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDeg);
float Angle(const Quat& a, const Quat& b);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDelta);
float MoveTowards(float from, float to, float maxDelta);
float Lerp(float a, float b, float t);  // t clamped to 0..1
Vec3 Lerp(Vec3 a, Vec3 b, float t);     // t clamped to 0..1
float InverseLerp(float a, float b, float v);
float Clamp(float v, float lo, float hi);
float Clamp01(float v);
// 0 below edge0, 1 above edge1, and an S-curve between them.
float SmoothStep(float edge0, float edge1, float v);
float Repeat(float t, float length);
float DeltaAngle(float from, float to);  // shortest signed difference in degrees
float LerpAngle(float a, float b, float t);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
float Distance(Vec3 a, Vec3 b);
float Magnitude(Vec3 v);
Vec3 Normalized(Vec3 v);  // zero stays zero
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
float VecAngle(Vec3 from, Vec3 to);  // degrees, 0..180

// Cash and counters stop at the 32-bit limits instead of wrapping round.
constexpr int Saturate(long long v) {
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int>(v);
}
constexpr void CountUp(int& counter) {
    if (counter < INT32_MAX) ++counter;
}

}  // namespace math
}  // namespace rl
