/*
 * Pins down the conventions of the rotation and angle helpers: degrees, axis directions, wrapping,
 * clamping and the results for degenerate input. Rotations are compared by the angle between them,
 * because different Euler angles, or a quaternion and its negation, can describe the same
 * rotation.
 */
#include <gtest/gtest.h>

#include "platform/core/math.h"

using namespace rl;
using namespace rl::math;

namespace {

// Compares each component with an absolute tolerance. A failure is reported at these lines, not at
// the caller's.
void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Math, EulerRoundTripsAndWrapsToZeroTo360) {
    struct Case {
        Vec3 in, out;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{10, 20, 30}, {10, 20, 30}},     {{-30, 370, 0}, {330, 10, 0}},
        {{45, -90, -15}, {45, 270, 345}}, {{-80, 179, 60}, {280, 179, 60}}, {{0, 720, 0}, {0, 0, 0}},
        {{89, 45, 0}, {89, 45, 0}},       {{0, -0.0001f, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vec3 e = EulerAngles(Euler(c.in));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.f);
            EXPECT_LT(e[i], 360.f);
            // DeltaAngle treats 359.9999 and 0 as neighbours, which the tiny negative yaw needs.
            // The strict bound above matters for the same input, since a small enough negative
            // plus 360 rounds to 360 itself.
            EXPECT_NEAR(DeltaAngle(c.out[i], e[i]), 0.f, 1e-2f) << c.in.x << "," << c.in.y << "," << c.in.z;
        }
        // Whatever angles come back, they make the same rotation.
        EXPECT_NEAR(Angle(Euler(e), Euler(c.in)), 0.f, 0.05f);
    }
    // Straight down: roll folds into yaw, the rotation is kept.
    const Quat down = Euler(90, 30, 20);
    // Here yaw and roll turn about the same line, so the angles are not unique and only the
    // rotations can be compared.
    EXPECT_NEAR(Angle(Euler(EulerAngles(down)), down), 0.f, 0.05f);
}

TEST(Math, EulerAxesFollowTheEngineConvention) {
    ExpectNear(Euler(0, 90, 0) * kForward, kRight);  // yaw right
    ExpectNear(Euler(90, 0, 0) * kForward, -kUp);    // pitch down
    ExpectNear(Euler(0, 0, 90) * kRight, kUp);       // roll
    ExpectNear(AngleAxis(90, kUp) * kForward, kRight);
    // The axis has length 5, so it must be normalised before use; the zero axis below has no
    // direction and gives the identity.
    ExpectNear(AngleAxis(180, {0, 0, 5}) * kRight, -kRight);
    EXPECT_EQ(AngleAxis(45, Vec3(0)), Identity());
}

TEST(Math, LookRotationPointsForwardAndKeepsUp) {
    const Vec3 dirs[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {-4, -1, 0.5f}, {0, 1, 0}, {0, -3, 0}};
    for (Vec3 d : dirs) {
        const Quat q = LookRotation(d);
        ExpectNear(q * kForward, glm::normalize(d));
        const Vec3 up = q * kUp;
        EXPECT_NEAR(glm::dot(up, glm::normalize(d)), 0.f, 1e-4f);
        // For a nearly vertical direction the default up is almost parallel to it, so which way
        // the result's up leans is left open.
        if (std::abs(glm::normalize(d).y) < 0.99f) {
            EXPECT_GT(up.y, 0.f);
        }
        EXPECT_NEAR(glm::length(q), 1.f, 1e-5f);
    }
    // A given up is honoured: looking ahead with the head tilted to the right.
    ExpectNear(LookRotation(kForward, kRight) * kUp, kRight);
    EXPECT_EQ(LookRotation(Vec3(0)), Identity());
}

TEST(Math, SlerpEndsAndClamps) {
    const Quat a = Euler(0, 10, 0), b = Euler(0, 100, 0);
    EXPECT_NEAR(Angle(Slerp(a, b, 0), a), 0.f, 1e-2f);
    EXPECT_NEAR(Angle(Slerp(a, b, 1), b), 0.f, 1e-2f);
    EXPECT_NEAR(Angle(Slerp(a, b, 0.5f), Euler(0, 55, 0)), 0.f, 1e-2f);
    EXPECT_NEAR(Angle(Slerp(a, b, 2), b), 0.f, 1e-2f);
    EXPECT_NEAR(Angle(Slerp(a, b, -1), a), 0.f, 1e-2f);
    // The short way round, even when the quaternions sit on opposite hemispheres.
    EXPECT_NEAR(Angle(Slerp(a, -b, 0.5f), Euler(0, 55, 0)), 0.f, 1e-2f);
    // The two are 90 degrees apart, so a limit of 30 stops at yaw 10 + 30 = 40.
    EXPECT_NEAR(Angle(RotateTowards(a, b, 30), Euler(0, 40, 0)), 0.f, 1e-2f);
}

TEST(Math, MoveTowardsAndDeltaAngle) {
    EXPECT_FLOAT_EQ(MoveTowards(0.f, 10.f, 3.f), 3.f);
    EXPECT_FLOAT_EQ(MoveTowards(0.f, -10.f, 3.f), -3.f);
    EXPECT_FLOAT_EQ(MoveTowards(9.f, 10.f, 3.f), 10.f);  // never overshoots
    // The distance is 5, so a step of 2.5 goes halfway. The last case below has zero distance and
    // must not divide by it.
    ExpectNear(MoveTowards(Vec3(0), Vec3(3, 4, 0), 2.5f), {1.5f, 2, 0});
    ExpectNear(MoveTowards(Vec3(1), Vec3(1.1f), 5), Vec3(1.1f));
    ExpectNear(MoveTowards(Vec3(2), Vec3(2), 1), Vec3(2));

    struct Case {
        float from, to, delta;
    };
    // Results lie above -180 and up to 180 inclusive: 190 becomes -170, while exactly 180 stays
    // positive.
    const Case cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, 190, -170},
                          {0, -190, 170}, {720, 0, 0},   {-45, 45, 90}, {90, 90 + 3600, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(DeltaAngle(c.from, c.to), c.delta, 1e-3f) << c.from << "->" << c.to;
    // The short way from 350 to 10 is +20, so halfway is 360; the result is not wrapped back to 0.
    EXPECT_NEAR(LerpAngle(350, 10, 0.5f), 360, 1e-3f);
    EXPECT_NEAR(Repeat(-1, 360), 359, 1e-4f);
}

}  // namespace
