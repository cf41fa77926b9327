// The night-vision button shows goggles a hunter wears (it turns the view green and does not
// magnify): a mount above the tubes, a strap out to the sides, green lenses that light when pressed.
#include <gtest/gtest.h>

#include "content/maps/night_vision.h"
#include "platform/render/texture.h"

namespace rl {
namespace {

TEST(NightVisionArt, TheButtonShowsHeadMountedGoggles) {
    const GuiStyle style = content::NightVisionButtonStyle();
    const Texture& off = *style.normal.background;
    const Texture& on = *style.active.background;
    ASSERT_EQ(off.width(), 128);
    const struct {
        const char* part;
        int x, y;
    } solid[] = {
        {"the head mount above the tubes", 64, 16},
        {"the mount's arm down to the bridge", 64, 36},
        {"the strap at the left", 10, 74},
        {"the strap at the right", 117, 74},
    };
    for (const auto& s : solid) EXPECT_GT(off.GetPixel(s.x, s.y).a, 0.9f) << s.part;
    // Clear above the strap at the sides: no binocular body spanning the picture.
    for (int x : {12, 116}) EXPECT_LT(off.GetPixel(x, 40).a, 0.1f) << x;
    for (int x : {42, 86}) {
        const Color dim = off.GetPixel(x, 78), lit = on.GetPixel(x, 78);
        EXPECT_GT(dim.g, dim.r + 0.15f) << "green glass";
        EXPECT_GT(lit.g, dim.g + 0.25f) << "the lens lights when pressed";
    }
}

}  // namespace
}  // namespace rl
