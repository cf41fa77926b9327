// Every screen a player meets, at a 16:9, a 4:3 and a 20:9 screen: each dialog's buttons and words lie
// inside the dialog as it is drawn, and everything lies inside the screen. The screens are opened
// with taps at 1280 x 720, then drawn at each size in turn.
#include <algorithm>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "menu_fixture.h"
#include "menus/career_screen.h"
#include "menus/gun_select.h"
#include "menus/image_buttons.h"
#include "menus/menu_script.h"
#include "menus/settings_panel.h"
#include "state/button_layout.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

namespace rl::test {
namespace {

// Each test opens a screen with taps at the default size, then names what it expects by texture or
// by words. ExpectFits redraws that open screen at each of these sizes and measures the frame's
// draw list, so the checks see where things were really painted rather than where a layout
// rectangle says they should be. Tap positions are meant for the default size, so whatever changes
// the size puts it back and draws a frame before the next tap.
constexpr struct { int w, h; } kScreens[] = {{1280, 720}, {1024, 768}, {2400, 1080}};

// What was drawn: a picture (by the texture it was drawn with) or a text (by its words).
using Drawing = std::variant<const Texture*, std::string>;

// One panel and what must lie inside it. With `inside` empty, only the panel itself is checked:
// that it is drawn and on screen.
struct Fit {
    Drawing panel;
    std::vector<Drawing> inside;
};

class ScreenFit : public MenuTest {
protected:
    // Screen bounds of everything drawn with `what` this frame; empty when nothing was.
    static Rect Bounds(const Drawing& what) {
        // This is the draw list of the last frame, so a Frame() has to run between a change of
        // size or state and a call to Bounds.
        const GuiDrawList& list = Gui::FrameDrawList();
        // The corners start inside out, so the first point found replaces both. If nothing matches
        // they stay that way, which is how the end of the method recognises an empty result.
        Vec2 lo{1e9f}, hi{-1e9f};
        // Words must match a whole drawn text exactly, including spaces and thousands separators.
        // If the same words are drawn twice, the result is one rectangle around both.
        if (const auto* text = std::get_if<std::string>(&what)) {
            for (const auto& t : list.texts)
                if (t.text == *text) {
                    lo = glm::min(lo, Vec2(t.screenRect.x, t.screenRect.y));
                    hi = glm::max(
                        hi, Vec2(t.screenRect.x + t.screenRect.width, t.screenRect.y + t.screenRect.height));
                }
        } else {
            // Each command draws a range of the shared index list, so the corners are found
            // through the indices. Every command using the texture is merged: two widgets with the
            // same picture give one rectangle spanning both.
            for (const GuiDrawCmd& cmd : list.commands) {
                if (cmd.texture != std::get<const Texture*>(what)) continue;
                for (uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; ++i) {
                    const Vec2 p = list.vertices[list.indices[i]].position;
                    lo = glm::min(lo, p);
                    hi = glm::max(hi, p);
                }
            }
        }
        // The empty result has width 0, which callers test for to tell "not drawn" from "drawn in
        // the wrong place".
        if (lo.x > hi.x) return {};
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    static std::string Name(const Drawing& what) {
        if (const auto* text = std::get_if<std::string>(&what)) return "\"" + *text + "\"";
        return "picture " + std::get<const Texture*>(what)->name;
    }
    // A positive margin shrinks `outer` on all four sides. With an outer x of 100, a width of 200
    // and a margin of 4, the inner rectangle must stay between 104 and 296. With margin 0,
    // touching edges count as inside.
    static bool Within(Rect inner, Rect outer, float margin) {
        return inner.x >= outer.x + margin && inner.y >= outer.y + margin &&
               inner.x + inner.width <= outer.x + outer.width - margin &&
               inner.y + inner.height <= outer.y + outer.height - margin;
    }
    // At each screen size: every fit holds with a few pixels to spare, and everything is on screen.
    void ExpectFits(const std::vector<Fit>& fits) {
        for (const auto& screen : kScreens) {
            SCOPED_TRACE(std::to_string(screen.w) + " x " + std::to_string(screen.h));
            input().SetScreenSize(screen.w, screen.h);
            Frame();
            const Rect whole{0, 0, static_cast<float>(screen.w), static_cast<float>(screen.h)};
            for (const Fit& fit : fits) {
                const Rect panel = Bounds(fit.panel);
                // This comes first because an empty rectangle at 0,0 would pass the on-screen
                // check below.
                ASSERT_GT(panel.width, 0) << Name(fit.panel) << " is drawn";
                EXPECT_TRUE(Within(panel, whole, 0)) << Name(fit.panel) << " is on screen";
                for (const Drawing& what : fit.inside) {
                    const Rect r = Bounds(what);
                    ASSERT_GT(r.width, 0) << Name(what) << " is drawn";
                    // The 4 is in pixels of the current screen and does not scale, so the same gap
                    // is asked for at 1024 wide as at 2400.
                    EXPECT_TRUE(Within(r, panel, 4)) << Name(what) << " lies inside " << Name(fit.panel);
                }
            }
        }
        // Later taps, and later calls to Bounds in the same test, rely on the default size being
        // back and drawn.
        input().SetScreenSize(kScreenW, kScreenH);
        Frame();
    }
    // A Drawing holds a bare pointer and does not keep the texture alive, so use it while the
    // screen it came from is loaded.
    static Drawing Picture(const TexturePtr& t) { return t.get(); }
    // A button is recognised by its normal background, so it is found only when it is drawn with
    // that texture.
    static Drawing Picture(const GuiStyle& s) { return s.normal.background.get(); }
};

TEST_F(ScreenFit, TheExitDialogHoldsRateAndQuit) {
    Load(scenes::Newmenu);
    Seconds(2.5f);
    input().KeyDown("back");
    Frame();
    input().KeyUp("back");
    Frame();
    const MenuScript& menu = Only<MenuScript>();
    // Checked before any measuring, so that a dialog that failed to open is not reported as a
    // layout fault.
    ASSERT_TRUE(menu.exitdialogue);
    ExpectFits({{Picture(menu.exitbg), {Picture(menu.yesstyle), Picture(menu.nostyle)}}});
}

TEST_F(ScreenFit, TheMainMenuShowsTheBalanceInItsPill) {
    PlayerPrefs::SetInt(keys::Earnings, 600);
    Load(scenes::Newmenu);
    Seconds(2.5f);
    const MenuScript& menu = Only<MenuScript>();
    ExpectFits({{Picture(menu.balance.panel), {std::string("600")}}});
}

TEST_F(ScreenFit, TheShopKeepsItsStatsAndALargeBalanceInsideTheirPanels) {
    PlayerPrefs::SetInt(keys::Earnings, 100000);
    Load(scenes::GunSelection);
    Gun_Select& shop = Only<Gun_Select>();
    // The labels keep their trailing space because the match is exact. "2 x" and "1 Bullet" belong
    // to the first rifle, the one shown on entry.
    const Fit stats{Picture(shop.DescriptionBG),
                    {std::string("Zoom : "), std::string("Power : "), std::string("Capacity : "),
                     std::string("Stability : "), std::string("2 x"), std::string("1 Bullet")}};
    ExpectFits({stats, {Picture(shop.balance.panel), {std::string("100,000")}}});
    // k is the rifle each tap should reach: six taps on the right arrow go from rifle 1 to rifle
    // 7, whose two-digit values are longer than the first rifle's.
    for (int k = 2; k <= 7; ++k) Tap({944, 384, 53, 71});
    ASSERT_EQ(shop.no, 7);
    ExpectFits({{Picture(shop.DescriptionBG), {std::string("12 x"), std::string("10 Bullets")}}});
}

TEST_F(ScreenFit, TheShopsNoticeHoldsItsCloseAndWhatIsMissingOverAWholeStatPanel) {
    PlayerPrefs::SetInt(keys::Earnings, 1500);
    Load(scenes::GunSelection);
    Gun_Select& shop = Only<Gun_Select>();
    Tap({944, 384, 53, 71});
    Tap({744, 688, 192, 68});
    ASSERT_TRUE(shop.nocashbox);
    // The second rifle costs 4,000, so 1,500 in hand leaves 2,500 missing. The stat panel is
    // measured too, because it must still be drawn complete while the notice is up. Bounds reads
    // what was drawn and cannot tell whether something else covers it.
    ExpectFits(
        {{Picture(shop.nocashbg), {Picture(shop.closestyle), std::string("You need 2,500 more cash.")}},
         {Picture(shop.DescriptionBG), {std::string("Capacity : "), std::string("2 Bullets")}}});
}

TEST_F(ScreenFit, TheCareerCentresItsTitleAndItsNoticeHoldsItsWords) {
    PlayerPrefs::SetInt(keys::LastLevel, 3);
    PlayerPrefs::SetInt(keys::Earnings, 300);
    Load(scenes::Career);
    SelectLevelScript& career = Only<SelectLevelScript>();
    // The cash has its coins beside it, on screen.
    ExpectFits({{Picture(career.balance.panel), {std::string("300")}}, {Picture(career.balance.icon), {}}});
    // Centring is not a Fit, so this loop sets the sizes itself. The title's middle must be within
    // 2 pixels of 640, 512 and 1200 in turn; a title that is not drawn measures as 0 and fails.
    for (const auto& screen : kScreens) {
        input().SetScreenSize(screen.w, screen.h);
        Frame();
        const Rect title = Bounds(std::string("Select Level"));
        EXPECT_NEAR(title.x + title.width / 2, screen.w / 2.f, 2) << screen.w << " x " << screen.h;
    }
    input().SetScreenSize(kScreenW, kScreenH);
    Frame();

    // Level 2 costs 1,000, so trying to open it with 300 brings up the notice asking for 700 more.
    Tap(SelectLevelScript::PinRect(2));
    Tap(SelectLevelScript::kActionButton);
    ASSERT_TRUE(career.nocashbox);
    ExpectFits({{Picture(career.nocashbg),
                 {Picture(career.closestyle), std::string("You have insufficient cash."),
                  std::string("You need 700 more cash to unlock level 2.")}}});
    // The words stand in the middle of the notice, not against its left side.
    const Rect notice = Bounds(Picture(career.nocashbg)),
               words = Bounds(std::string("You have insufficient cash."));
    EXPECT_NEAR(words.x + words.width / 2, notice.x + notice.width / 2, 2);
}

TEST_F(ScreenFit, SettingsLabelsKeepClearOfTheirSwitchesAndTheLayoutEditorNamesItsBoxes) {
    Load(scenes::Newmenu);
    Seconds(2.5f);
    Tap(Object("SettingButton").GetComponent<ImageButton>()->rect);
    SettingsPanel& panel = Only<SettingsPanel>();
    ASSERT_TRUE(panel.open);
    for (const auto& screen : kScreens) {
        SCOPED_TRACE(std::to_string(screen.w) + " x " + std::to_string(screen.h));
        input().SetScreenSize(screen.w, screen.h);
        Frame();
        // Every switch drawn in its "on" look shares this texture, so the merged rectangle's left
        // edge serves both labels. If none is drawn the edge is 0 and the comparison below fails.
        const float toggleLeft = Bounds(Picture(panel.onstyle)).x;
        for (const char* label : {"Music", "Sound effects"}) {
            const Rect words = Bounds(std::string(label));
            EXPECT_LE(words.x + words.width, toggleLeft - 8) << label;
        }
    }
    input().SetScreenSize(kScreenW, kScreenH);
    Frame();

    Tap(SettingsPanel::kControls);
    Tap(SettingsPanel::kLayout);
    ASSERT_TRUE(panel.layout);
    for (const auto& screen : kScreens) {
        SCOPED_TRACE(std::to_string(screen.w) + " x " + std::to_string(screen.h));
        input().SetScreenSize(screen.w, screen.h);
        Frame();
        // Places are in canvas units and the canvas is stretched over the screen, so each axis has
        // its own scale.
        const float sx = screen.w / kCanvasWidth, sy = screen.h / kCanvasHeight;
        for (const ButtonLayout::KeptItem& item : ButtonLayout::KeptClearItems(false)) {
            const Rect box{item.place.x * sx, item.place.y * sy, item.place.width * sx,
                           item.place.height * sy};
            // Were a name written in two boxes, the merged rectangle would span both and fit in
            // neither, so this also catches repeated names.
            const Rect name = Bounds(std::string(item.name));
            ASSERT_GT(name.width, 0) << item.name;
            // Each name is written once, on one of its boxes.
            if (Within(name, box, 0)) continue;
            // Several items may share a name. When the words are not in this item's own box, it is
            // enough that they lie in the box of another item with the same name.
            bool onOne = false;
            for (const ButtonLayout::KeptItem& other : ButtonLayout::KeptClearItems(false))
                onOne |= other.name == item.name && Within(name,
                                                           {other.place.x * sx, other.place.y * sy,
                                                            other.place.width * sx, other.place.height * sy},
                                                           0);
            EXPECT_TRUE(onOne) << item.name;
        }
    }
}

}  // namespace
}  // namespace rl::test
