// The control settings scale the look: the look speed and the zoomed look speed multiply the rifle's
// own rates (exactly 1 when never set), inverted look turns a drag up into a look down.
#include "state/control_settings.h"
#include "shooting_fixture.h"

namespace rl::test {
namespace {

using ControlSettingsTest = ShootingTest;

// Samples the rifle's unzoomed and zoomed rates before any setting is written here, then expects
// each case to be a factor of those numbers.
TEST_F(ControlSettingsTest, TheStoredSpeedsAndInversionReachTheLookRate) {
    struct Case {
        int look, zoomLook, invert;
        bool zoomed;
        float factor;  // of the rifle's own rate
        float ySign;
    };
    Player(1);
    const float unzoomed = gun().MouseSensitive;
    // Zoom() toggles, so the second call brings the view back down, and the 60 frames after each
    // let the change settle.
    holder().Zoom();
    Frames(60);
    const float zoomedRate = gun().MouseSensitiveZoom;
    holder().Zoom();
    Frames(60);
    // Stored speeds read as percent: 150 gives 1.5 and 40 gives 0.4. Zero counts as unset and
    // gives 1, while 5000 is held to 3 and -20 to 0.3. The 150/40 zoomed case expects 0.4, so the
    // two speeds do not multiply together.
    for (const Case c : {Case{0, 0, 0, false, 1, 1}, Case{0, 0, 0, true, 1, 1},
                         Case{150, 0, 0, false, 1.5f, 1}, Case{150, 40, 1, true, 0.4f, -1},
                         Case{5000, 0, 1, false, 3, -1}, Case{-20, 0, 0, false, 0.3f, 1}}) {
        SCOPED_TRACE(testing::Message() << c.look << " " << c.zoomLook << " " << c.invert << " " << c.zoomed);
        PlayerPrefs::SetInt(keys::LookSpeed, c.look);
        PlayerPrefs::SetInt(keys::ZoomLookSpeed, c.zoomLook);
        PlayerPrefs::SetInt(keys::InvertLook, c.invert);
        // Called only when the state differs, since a needless toggle would leave the wrong view.
        if (gun().Zooming != c.zoomed) holder().Zoom();
        Frames(60);
        const float own = c.zoomed ? zoomedRate : unzoomed;
        EXPECT_FLOAT_EQ(look().sensitivityXMult, own * c.factor);
        EXPECT_FLOAT_EQ(look().sensitivityYMult, own * c.factor * c.ySign);
    }
}

TEST_F(ControlSettingsTest, TheButtonsTakeTheStoredOpacity) {
    Player(1);
    const float own = fireButton().color.a;
    for (const auto& [stored, alpha] : {std::pair{0, 1.f}, std::pair{50, 0.5f}, std::pair{5, 0.2f}}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetInt(keys::ButtonOpacity, stored);
        Frame();
        // The base alpha is read once, so the scaling must not pile up: after 50, a stored 5 gives
        // 0.2 of the original, not 0.2 of the half.
        EXPECT_FLOAT_EQ(fireButton().color.a, own * alpha);
    }
}

TEST_F(ControlSettingsTest, AnInvertedLookTurnsADragUpIntoALookDown) {
    for (int invert : {0, 1}) {
        SCOPED_TRACE(invert);
        PlayerPrefs::SetInt(keys::InvertLook, invert);
        if (player) rt.Destroy(*player);
        Player(1);
        const float before = look().rotationY;
        Down(0, {300, 500});
        Frame();
        for (int i = 1; i <= 10; ++i) {
            // Touch y grows downwards, so going from 500 to 420 is a drag up.
            Move(0, {300, 500 - 8.f * static_cast<float>(i)});
            Frame();
        }
        Up(0);
        Frame();
        const float turned = look().rotationY - before;
        // Without this bound a view that never moved would pass the inverted case, because zero is
        // not greater than zero.
        EXPECT_GT(std::abs(turned), 0.5f);
        EXPECT_EQ(turned > 0, invert == 0) << "a drag up raises the view unless inverted";
    }
}

}  // namespace
}  // namespace rl::test
