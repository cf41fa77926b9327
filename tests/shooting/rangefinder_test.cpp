// The rangefinder reads the distance to the target under the reticle while zoomed, from the eye to
// the struck face, and nothing when the view is not zoomed or nothing lies within reach.
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/rifles/scope_steps.h"
#include "shooting/rangefinder.h"
#include "shooting_fixture.h"

namespace rl::test {
namespace {

class RangefinderTest : public ShootingTest {
protected:
    Rangefinder& finder() { return *player->GetComponent<Rangefinder>(); }
    bool Drawn(std::string_view text) {
        const auto& texts = Gui::FrameDrawList().texts;
        return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; });
    }
};

TEST_F(RangefinderTest, ReadsTheTargetUnderTheReticleWhileZoomed) {
    Player(1);
    struct Case {
        Vec3 at;
        float size;
        const char* text;
    };
    for (const Case c : {Case{{0, 1.6f, 48.5f}, 1, "48 m"}, Case{{30, 4, 240}, 2, "241 m"},
                         Case{{-80, 3, 600}, 6, "602 m"}}) {
        SCOPED_TRACE(c.text);
        GameObject& t = Target("Stag", c.at, Vec3(c.size));
        AimAt(c.at);
        if (!gun().Zooming) holder().Zoom();
        Frames(3);
        const Vec3 eye = mainCamera().transform().position();
        const Vec3 d = glm::normalize(c.at - eye);
        const float toFace = (c.at.z - c.size / 2 - eye.z) / d.z;  // along the view to the box's near face
        EXPECT_TRUE(finder().measuring);
        EXPECT_NEAR(finder().range, toFace, 0.3f);
        EXPECT_TRUE(Drawn(c.text));
        EXPECT_TRUE(Drawn(Rangefinder::ZoomText(gun().Magnification())));
        rt.Destroy(t);
        Frame();
    }
}

// The scope shows its step beside the range: each press of the zoom button that brings the scope up
// shows the step it brought, as the rifle's fields of view against the open view make it.
TEST_F(RangefinderTest, ShowsTheZoomStepBesideTheRange) {
    constexpr int kRifle = 7;
    Player(kRifle);
    const std::vector<float>& list = gun().ZoomFOVLists;
    const auto figure = [&](size_t step) {
        return std::tan(gun().fovTemp / 2 * math::kDeg2Rad) / std::tan(list[step] / 2 * math::kDeg2Rad);
    };
    controls().PressZoom();  // up, at step 3
    Frames(2);
    EXPECT_NEAR(finder().magnification, figure(3), 1e-3f);
    EXPECT_TRUE(Drawn(Rangefinder::ZoomText(figure(3))));
    controls().PressZoom();  // down, step 4
    controls().PressZoom();  // up at step 4: the rifle's full magnification
    Frames(2);
    EXPECT_NEAR(finder().magnification, Rifle(kRifle).magnification, 1e-3f);
    EXPECT_TRUE(Drawn(Rangefinder::ZoomText(Rifle(kRifle).magnification)));
    struct Case {
        float magnification;
        const char* text;
    };
    for (const Case c : {Case{6, "6x"}, Case{3.5f, "3.5x"}, Case{2.3333f, "2.3x"}, Case{11.97f, "12x"}})
        EXPECT_EQ(Rangefinder::ZoomText(c.magnification), c.text);
}

TEST_F(RangefinderTest, ShowsNothingUnzoomedAndDashesWhenNothingIsInReach) {
    Player(1);
    Target("Stag", {0, 1.6f, 40});
    AimAt({0, 1.6f, 40});
    Frames(2);
    EXPECT_FALSE(finder().measuring);
    EXPECT_LT(finder().range, 0);
    EXPECT_FALSE(Drawn("40 m"));
    look().rotationYtemp = 40;  // at the sky
    holder().Zoom();
    Frames(3);
    EXPECT_TRUE(finder().measuring);
    EXPECT_LT(finder().range, 0);
    EXPECT_TRUE(Drawn("- - - m"));
    for (bool* screen : {&GUI_Controller::pause, &GUI_Controller::missionsuccess}) {
        *screen = true;
        Frames(2);
        EXPECT_FALSE(finder().measuring) << "not over the pause or a result screen";
        EXPECT_FALSE(Drawn("- - - m"));
        *screen = false;
    }
}

}  // namespace
}  // namespace rl::test
