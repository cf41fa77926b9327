#include "content/maps/routes.h"

#include <cmath>

namespace rl::content {

namespace {

Vec2 Rotate(Vec2 v, float deg) {
    const float r = deg * math::kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

Vec3 At(Vec2 p, float height = 0) {
    return {p.x, height, p.y};
}

}  // namespace

std::vector<Vec3> Loop(Vec2 centre, Vec2 half, float turnDeg, float height) {
    const Vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    std::vector<Vec3> out;
    for (Vec2 c : corners) out.push_back(At(centre + Rotate(c, turnDeg), height));
    return out;
}

std::vector<Vec3> Charge(Vec2 from, Vec2 stand, float side, int count, float shortBy) {
    std::vector<Vec3> points;
    const Vec2 along = stand - from;
    const float length = glm::length(along);
    const Vec2 across = glm::normalize(Vec2(-along.y, along.x));
    for (int k = 1; k <= count; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(count);
        const float reach = t * (1 - shortBy / length);
        const float swing = (k % 2 ? 1.f : -1.f) * side * 12 * (1 - t * 0.7f);
        points.push_back(At(from + along * reach + across * swing));
    }
    return points;
}

std::vector<Vec3> Flight(Vec2 from, Vec2 refuge, float side) {
    const Vec2 along = refuge - from;
    const Vec2 across = glm::normalize(Vec2(-along.y, along.x)) * side;
    return {At(from + along * 0.35f + across * 14.f), At(from + along * 0.7f + across * 6.f),
            At(refuge + across * 8.f)};
}

std::vector<Vec3> Circuit(Vec2 centre, float radius, float height, float swell, float phaseDeg) {
    std::vector<Vec3> out;
    for (int k = 0; k < 4; ++k) {
        const float a = (phaseDeg + 90.f * static_cast<float>(k)) * math::kDeg2Rad;
        out.push_back(
            At(centre + Vec2(std::cos(a), std::sin(a)) * radius, height + (k % 2 ? swell : -swell)));
    }
    return out;
}

}  // namespace rl::content
