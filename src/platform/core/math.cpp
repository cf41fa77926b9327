/*
 * Implements the rotation, angle, vector and smoothing helpers declared in the header. Public
 * angles are in degrees and become radians only around the trigonometric calls. The helpers keep
 * no state, so SmoothDamp leaves its velocity with the caller. Near-zero vectors and tiny rounding
 * errors are handled before they reach a division or an inverse cosine.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>

namespace rl::math {

Quat Euler(float pitchDeg, float yawDeg, float rollDeg) {
    // Most turns are about one axis (an animal's heading, the rifle's pitch); a zero angle is the
    // identity, so it costs neither a sine nor a product.
    Quat q = yawDeg != 0 ? glm::angleAxis(yawDeg * kDeg2Rad, kUp) : Identity();
    // Multiplying on the right makes the later factors act first on a vector, which gives roll,
    // pitch, yaw.
    if (pitchDeg != 0) q = q * glm::angleAxis(pitchDeg * kDeg2Rad, kRight);
    if (rollDeg != 0) q = q * glm::angleAxis(rollDeg * kDeg2Rad, kForward);
    return q;
}

static float Wrap360(float deg) {
    float w = std::fmod(deg, 360.f);
    if (w < 0) w += 360.f;
    // Rounding can leave a tiny negative angle: -0.0001 wraps to 359.9999, which should read as 0.
    if (w >= 359.9995f) w = 0;
    return w;
}

Vec3 EulerAngles(const Quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));  // m[col][row]
    // Column 2 is the rotated forward axis, and its y is minus the sine of the pitch. The clamp
    // keeps rounding from pushing asin out of its domain.
    const float sx = std::clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // looking straight up or down: fold roll into yaw
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quat AngleAxis(float deg, Vec3 axis) {
    const float len = glm::length(axis);
    if (len < 1e-8f) return Identity();
    return glm::angleAxis(deg * kDeg2Rad, axis / len);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-8f) return Identity();
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // With up parallel to forward the cross product vanishes, so another axis stands in: world up,
    // or world forward when f itself is nearly vertical.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float Angle(const Quat& a, const Quat& b) {
    // A quaternion and its negation are the same rotation, hence the absolute value.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
    return d > 0.999999f ? 0.f : 2.f * std::acos(d) * kRad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDeg) {
    const float angle = Angle(from, to);
    // Also keeps the division below from dividing by zero. With 90 degrees to go and maxDeg 30,
    // the slerp takes a third of the way.
    if (angle <= 0) return to;
    return glm::normalize(glm::slerp(from, to, std::min(1.f, maxDeg / angle)));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDelta) {
    const Vec3 d = to - from;
    const float len = glm::length(d);
    if (len <= maxDelta || len == 0) return to;
    return from + d / len * maxDelta;
}

float MoveTowards(float from, float to, float maxDelta) {
    if (std::abs(to - from) <= maxDelta) return to;
    return from + (to > from ? maxDelta : -maxDelta);
}

float Clamp(float v, float lo, float hi) {
    return std::max(lo, std::min(hi, v));
}
float Clamp01(float v) {
    return Clamp(v, 0.f, 1.f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
float InverseLerp(float a, float b, float v) {
    return a == b ? 0.f : Clamp01((v - a) / (b - a));
}
float Repeat(float t, float length) {
    // Floor rounds down, so negatives wrap upwards: -340 over 360 gives 20. Length must not be
    // zero.
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the difference 340 becomes -20; the result lies above -180 and up to 180.
    float d = Repeat(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    return d;
}

float SmoothStep(float edge0, float edge1, float v) {
    const float t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

// Critically damped spring step. Pass the same velocity variable on every call, as it carries the
// motion between them.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    // Polynomial approximation of exp(-x), which stays stable for large steps.
    const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Going from 0 to 10, an out of 10.2 has overshot, so it lands on the target with zero
    // velocity.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

float Distance(Vec3 a, Vec3 b) {
    return glm::length(a - b);
}
float Magnitude(Vec3 v) {
    return glm::length(v);
}
Vec3 Normalized(Vec3 v) {
    const float len = glm::length(v);
    return len > 1e-8f ? v / len : Vec3(0);
}

float VecAngle(Vec3 from, Vec3 to) {
    const float d = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (d < 1e-12f) return 0;
    return std::acos(std::clamp(glm::dot(from, to) / d, -1.f, 1.f)) * kRad2Deg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float a = VecAngle(from, to);
    // Positive when the turn is about the axis: forward to right about up is +90.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -a : a;
}

}  // namespace rl::math
