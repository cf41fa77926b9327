// Pictures of the menus' notices: their words stay clear of the icons drawn beside them.
#include <gtest/gtest.h>

#include <vector>

#include "content/menus/menu_art.h"
#include "platform/render/texture.h"

namespace rl {
namespace {

bool Gold(Color c) {
    return c.r > 0.9f && c.g > 0.7f && c.g < 0.92f && c.b < 0.6f;
}

// The struck coin and the gold headline share one band of rows; the coin (x 60 to 170) must end in
// a clear gap before the headline starts, or the words run into it.
TEST(NoticeArt, NoCashHeadlineClearsTheCoin) {
    const TexturePtr picture = content::NoCashPicture();
    ASSERT_TRUE(picture);
    std::vector<bool> goldColumn(static_cast<size_t>(picture->width()), false);
    for (int x = 0; x < picture->width(); ++x)
        for (int y = 96; y < 146 && !goldColumn[static_cast<size_t>(x)]; ++y)
            goldColumn[static_cast<size_t>(x)] = Gold(picture->GetPixel(x, y));

    int x = 40;
    while (x < picture->width() && !goldColumn[static_cast<size_t>(x)]) ++x;
    ASSERT_LT(x, 100) << "the coin is drawn";
    int gapStart = -1;
    for (int empty = 0; x < picture->width(); ++x) {
        empty = goldColumn[static_cast<size_t>(x)] ? 0 : empty + 1;
        if (empty == 6) {
            gapStart = x - 5;
            break;
        }
    }
    EXPECT_GT(gapStart, 0);
    EXPECT_LT(gapStart, 180) << "the headline runs into the struck coin";
    bool headline = false;
    for (int h = gapStart; h > 0 && h < picture->width(); ++h)
        headline = headline || goldColumn[static_cast<size_t>(h)];
    EXPECT_TRUE(headline) << "the headline is drawn";
}

}  // namespace
}  // namespace rl
