// The settings panel's Controls page: its buttons change the look speeds in steps within their range
// and switch the inverted look, and what it sets is there after a restart.
#include <filesystem>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "menus/image_buttons.h"
#include "menus/settings_panel.h"
#include "state/control_settings.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"
#include "temp_folder.h"

namespace rl::test {
namespace {

using ControlsPage = MenuTest;

// Taps through the Controls page as a player would, then compares the values that ControlSettings
// reads back, first in the same session and again after the store is closed and reopened from its
// path. The second test skips the taps: it sets the panel's page flags directly and measures the
// drawn frame. It takes the panel's bounds from the vertices of its picture and requires each
// label's rectangle to lie within them, at three screen shapes.
TEST_F(ControlsPage, SetsTheSpeedsAndInversionAndKeepsThemAcrossARestart) {
    TempFolder dir;
    const std::string path = dir / "store.db";
    Prefs::SetCurrent(Prefs::Open(path));
    Load(scenes::Newmenu);
    Seconds(1);
    Tap(Only<SettingButton>().rect);
    ASSERT_TRUE(SettingsPanel::IsOpen());
    Tap(SettingsPanel::kControls);
    ASSERT_TRUE(Only<SettingsPanel>().controls);
    EXPECT_EQ(ControlSettings::Percent(keys::LookSpeed), 100) << "the game's own rate to begin with";
    // Three taps take the speed from 100 to 130, so one tap is worth 10 percent.
    for (int i = 0; i < 3; ++i) Tap(SettingsPanel::kLookPlus);
    // More steps down than the range holds, so the value must stop at the minimum instead of
    // passing it.
    for (int i = 0; i < 10; ++i) Tap(SettingsPanel::kZoomMinus);
    Tap(SettingsPanel::kInvertToggle);
    for (int i = 0; i < 9; ++i) Tap(SettingsPanel::kOpacityMinus);
    EXPECT_EQ(ControlSettings::OpacityPercent(), ControlSettings::kMinOpacity) << "never so faint it is lost";
    // One step up from the floor leaves a value that is neither the minimum nor a full setting,
    // which the check after the restart can recognise.
    Tap(SettingsPanel::kOpacityPlus);
    EXPECT_EQ(ControlSettings::Percent(keys::LookSpeed), 130);
    EXPECT_EQ(ControlSettings::Percent(keys::ZoomLookSpeed), ControlSettings::kMinPercent) << "never below";
    EXPECT_TRUE(ControlSettings::InvertLook());
    Tap(SettingsPanel::kControlsBack);
    EXPECT_FALSE(Only<SettingsPanel>().controls);
    EXPECT_TRUE(SettingsPanel::IsOpen());

    // The first store is let go before the same path is opened again, so the values below come
    // from the file and not from the store that wrote them.
    Prefs::SetCurrent(nullptr);
    Start();
    Prefs::SetCurrent(Prefs::Open(path));
    EXPECT_EQ(ControlSettings::Percent(keys::LookSpeed), 130);
    EXPECT_EQ(ControlSettings::Percent(keys::ZoomLookSpeed), ControlSettings::kMinPercent);
    EXPECT_TRUE(ControlSettings::InvertLook());
    EXPECT_EQ(ControlSettings::OpacityPercent(),
              ControlSettings::kMinOpacity + ControlSettings::kStepPercent);
    // Releases the store while its folder still exists; dir is destroyed when the test returns.
    Prefs::SetCurrent(nullptr);
}

// Each page's frame holds its words at every screen shape: the panel picture fills its rectangle,
// and the labels and button words are drawn inside it, on one line.
TEST_F(ControlsPage, ThePanelsFrameHoldsItsWordsAtEveryScreenShape) {
    struct Page {
        const char* name;
        bool controls, layout, display;
        std::vector<std::string> words;
    };
    const Page pages[] = {
        {"sound", false, false, false, {"Music", "Sound effects", "CLOSE", "CONTROLS", "DISPLAY"}},
        {"controls",
         true,
         false,
         false,
         {"Look speed", "Zoomed look", "Invert look", "Left-handed", "BACK", "LAYOUT"}},
        {"layout", true, true, false, {"BUTTON LAYOUT", "Fire size", "Zoom size", "RESET", "DONE"}},
        {"display", false, false, true, {"DISPLAY", "Frame rate", "60 FPS", "Resolution", "100%", "BACK"}},
    };
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}}) {
        input().SetScreenSize(w, h);
        Load(scenes::Newmenu);
        Seconds(1);
        SettingsPanel& panel = Only<SettingsPanel>();
        panel.open = true;
        for (const Page& page : pages) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << " " << page.name);
            panel.controls = page.controls;
            panel.layout = page.layout;
            panel.display = page.display;
            Frame();
            const Texture* picture = page.layout ? panel.layoutbg.get() : panel.panelbg.get();
            const Rect want = page.layout ? SettingsPanel::kLayoutBox : SettingsPanel::kPanel;
            const GuiDrawList& list = Gui::FrameDrawList();
            Vec2 lo(1e9f), hi(-1e9f);
            for (const GuiDrawCmd& cmd : list.commands)
                if (cmd.texture == picture)
                    for (uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; ++i) {
                        lo = glm::min(lo, list.vertices[list.indices[i]].position);
                        hi = glm::max(hi, list.vertices[list.indices[i]].position);
                    }
            const float sx = static_cast<float>(w) / kCanvasWidth, sy = static_cast<float>(h) / kCanvasHeight;
            EXPECT_NEAR(lo.x, want.x * sx, 1);
            EXPECT_NEAR(hi.x, (want.x + want.width) * sx, 1);
            EXPECT_NEAR(lo.y, want.y * sy, 1);
            EXPECT_NEAR(hi.y, (want.y + want.height) * sy, 1);
            for (const std::string& word : page.words) {
                int found = 0;
                for (const GuiDrawList::Text& t : list.texts) {
                    if (t.text != word) continue;
                    ++found;
                    const Rect r = t.screenRect;
                    EXPECT_TRUE(r.x >= lo.x && r.x + r.width <= hi.x && r.y >= lo.y && r.y + r.height <= hi.y)
                        << word << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
                }
                EXPECT_EQ(found, 1) << word << ": drawn whole, on one line";
            }
        }
        panel.open = false;
        Frame();
    }
}

}  // namespace
}  // namespace rl::test
