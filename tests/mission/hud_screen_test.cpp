// What the HUD puts on the screen: the start panel, the running counts, the result columns, and the
// virtual canvas that fits it all to the display.
#include <algorithm>
#include <string>
#include <utility>

#include "test_map.h"

#include "content/hud/hud_art.h"
#include "state/virtual_canvas.h"

namespace rl::test {
namespace {

class HudScreen : public Hunt {
protected:
    const GuiDrawList::Text* Drawn(std::string_view words) const {
        for (const auto& t : Gui::FrameDrawList().texts)
            if (t.text == words) return &t;
        return nullptr;
    }
    static float CentreX(const GuiDrawList::Text& t) { return t.screenRect.x + t.screenRect.width / 2; }
    static float CentreY(const GuiDrawList::Text& t) { return t.screenRect.y + t.screenRect.height / 2; }
};

TEST_F(HudScreen, StartPanelShowsTheMissionAndNothingElse) {
    Select(2, 30, "Hunt Two Stag's by sniper gun.");
    Load(scenes::Level5);
    rt.Step(kFrame);
    const auto* hint = Drawn("Hunt Two Stag's by sniper gun.");
    ASSERT_NE(hint, nullptr);
    // The panel keeps its shape on this wider screen (the smaller scale, down, both ways), centred in
    // its rectangle, and its words keep their spot on it: past the panel's edge and the padding.
    const float s = kScreenH / 728.f;
    const float panelLeft = (500 * 1.25f - 500 * s) / 2;
    EXPECT_NEAR(hint->screenRect.x, panelLeft + (15 + hud().textstyle.padding.left) * s, 0.5f);
    EXPECT_NE(Drawn("Upgrade your weapon for better\nperformance."), nullptr);
    // On every screen's shape both texts break where their words say and nowhere else, and stay on
    // the panel.
    GuiStyle unwrapped = hud().textstyle;
    unwrapped.wordWrap = false;
    for (const auto& [w, h] : {std::pair{1024, 768}, {1280, 720}, {2400, 1080}}) {
        rt.Get<Input>().SetScreenSize(w, h);
        rt.Step(kFrame);
        const float even = std::min(w / 1024.f, h / 728.f);
        const float panelRight = (500 * w / 1024.f + 500 * even) / 2;
        for (const char* words :
             {"Hunt Two Stag's by sniper gun.", "Upgrade your weapon for better\nperformance."}) {
            const auto* drawn = Drawn(words);
            ASSERT_NE(drawn, nullptr) << words;
            EXPECT_NEAR(drawn->screenRect.height, Gui::CalcSize(words, unwrapped).y * even, 3)
                << words << " at " << w << "x" << h;
            EXPECT_LT(drawn->screenRect.x + drawn->screenRect.width, panelRight)
                << words << " at " << w << "x" << h;
        }
    }
    rt.Get<Input>().SetScreenSize(kScreenW, kScreenH);
    rt.Step(kFrame);
    EXPECT_EQ(Drawn("100 / 100"), nullptr);  // the running HUD waits for the start
    Tap(hud_buttons::kStart);
    EXPECT_TRUE(Gui::FrameDrawList().texts.empty());  // between the press and the hunt nothing shows
}

// Where a picture was drawn this frame, in screen pixels: left, top, right, bottom.
Vec4 DrawnAt(const Texture* picture) {
    const GuiDrawList& list = Gui::FrameDrawList();
    Vec4 at{1e9f, 1e9f, -1e9f, -1e9f};
    for (const GuiDrawCmd& cmd : list.commands) {
        if (cmd.texture != picture) continue;
        for (uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; ++i) {
            const Vec2 p = list.vertices[list.indices[i]].position;
            at = {std::min(at.x, p.x), std::min(at.y, p.y), std::max(at.z, p.x), std::max(at.w, p.y)};
        }
    }
    return at;
}

TEST_F(HudScreen, TheUpgradeButtonStandsClearOfTheFailureBoardOnEveryScreensShape) {
    Select(1, 2);
    Load(scenes::Level5);
    Begin();
    ASSERT_TRUE(RunUntil([] { return GUI_Controller::missionfailed; }, 5));
    for (const auto& [w, h] : {std::pair{1024, 768}, {1280, 720}, {2400, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        rt.Get<Input>().SetScreenSize(w, h);
        rt.Step(kFrame);
        // The board is painted on the backdrop, which covers the screen, from the HUD's middle to 200
        // units right of it.
        const Vec4 backdrop = DrawnAt(hud().gameoverTexture.get());
        const float boardRight = backdrop.x + (backdrop.z - backdrop.x) * (1024 / 2.f + 200) / 1024;
        const Vec4 button = DrawnAt(hud().upgradebtn.normal.background.get());
        ASSERT_LT(button.x, button.z) << "no upgrade button drawn";
        EXPECT_GT(button.x, boardRight);
        EXPECT_LE(button.z, static_cast<float>(w));
    }
    rt.Get<Input>().SetScreenSize(kScreenW, kScreenH);
}

TEST_F(HudScreen, RunningHudShowsTimeHealthAndEveryKill) {
    Select(2, 30);
    Load(scenes::Level5);
    Begin();
    DragonCounter::killedanimals = 1;
    DragonCounter::headshoots = 1;
    PlayerHealth::playerhealth = 97.5f;
    rt.Step(kFrame);
    EXPECT_NE(Drawn("30"), nullptr);
    EXPECT_NE(Drawn("98 / 100"), nullptr);  // whole points, rounded up
    const auto* kills = Drawn("2");
    ASSERT_NE(kills, nullptr);
    EXPECT_NEAR(CentreX(*kills), (1024 / 2 + 280 + 25) * 1.25f, 1);  // centred in its 50-unit box
    EXPECT_NE(Drawn("/"), nullptr);
}

TEST_F(HudScreen, ResultNumbersSitBesideThePaintedCaptions) {
    PlayerPrefs::SetInt(keys::Earnings, 600);
    Select(1, 30);
    Load(scenes::Level5);
    Begin();
    DragonCounter::headshoots = 1;
    ASSERT_TRUE(RunUntil([] { return !GUI_Controller::adstatus; }, 3));
    rt.Step(kFrame);
    const float sy = kScreenH / 728.f;
    const auto* balance = Drawn(std::to_string(hud().earn));
    ASSERT_NE(balance, nullptr);
    // Right of the caption's end on the backdrop (which covers the screen), close beside it.
    const float captionEnd = (content::kRewardColumnX - 16) * 1.25f;
    EXPECT_GT(balance->screenRect.x, captionEnd + 8);
    EXPECT_LT(balance->screenRect.x, captionEnd + 45);
    EXPECT_NEAR(CentreY(*balance), (content::kSuccessRows[4] + 10) * sy, 1);
    const auto* head = Drawn("50");
    ASSERT_NE(head, nullptr);
    EXPECT_NEAR(CentreY(*head), (content::kSuccessRows[0] + 10) * sy, 1);
}

// One line under "MISSION FAILED" says why: the clock, or the animal whose bite took the last of the
// hunter's health. The first failure's reason stands, as the failure itself does.
TEST_F(HudScreen, TheFailureScreenSaysWhyTheHuntWasLost) {
    const struct {
        const char* biter;  // null: nobody bites, the clock runs out
        const char* line;
    } cases[] = {
        {nullptr, "OUT OF TIME"},
        {"Wolf_Controller", "KILLED BY A WOLF"},
        {"LionController", "KILLED BY A LION"},
        {"Bear_Controller_Snow", "KILLED BY A BEAR"},
        {"BearEnemy1", "KILLED BY A BEAR"},
        {"", "YOUR HEALTH RAN OUT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Select(2, 3);
        Load(scenes::Level4);
        Begin();
        if (c.biter) {
            animal("Wolf").controllerClass = c.biter;
            animal("Wolf").biting = true;
            animal("Wolf").bite = 50;
        }
        ASSERT_TRUE(RunUntil([] { return GUI_Controller::missionfailed; }, 5));
        Run(4);  // the clock runs out as well: the first reason stands
        const auto* line = Drawn(c.line);
        ASSERT_NE(line, nullptr);
        const float sy = kScreenH / 728.f;
        EXPECT_NEAR(CentreX(*line), 512 * 1.25f, 1) << "centred under the title";
        EXPECT_GT(line->screenRect.y, (728 / 2 - 71 - 1) * sy) << "below the title's picture";
        EXPECT_LT(line->screenRect.y + line->screenRect.height, (content::kFailureRows[0] + 1) * sy);
    }
}

TEST_F(HudScreen, CanvasScalesToA2048By1536Display) {
    rt.Get<Input>().SetScreenSize(2048, 1536);
    Load(scenes::Level5);
    rt.Step(kFrame);
    EXPECT_EQ(hud().scale, Vec3(2, 1536 / 728.f, 1));  // the HUD's own canvas is 728 high
    const Mat4 before = Gui::matrix();
    {
        VirtualCanvas screen;  // every other screen: 1024 x 768
        EXPECT_EQ(screen.scale(), Vec3(2, 2, 1));
        EXPECT_EQ(Gui::matrix()[0][0], 2);
        EXPECT_EQ(Gui::matrix()[1][1], 2);
        EXPECT_EQ(Gui::matrix()[3], Vec4(0, 0, 0, 1));  // no translation
    }
    EXPECT_EQ(Gui::matrix(), before);
    EXPECT_EQ(CanvasScale(1280, 720, kCanvasWidth, kHudCanvasHeight), Vec3(1.25f, 720 / 728.f, 1));
}

TEST(HudArt, ResultCaptionsArePaintedLeftOfTheirRows) {
    const content::HudArt& art = content::GetHudArt();
    const Texture& success = *art.LVLCompleteTexture;
    const float s = success.width() / content::kHudW;
    auto inkInRow = [&](const Texture& t, float rowY) {
        // Bright caption pixels between the board's left edge and the number column, on the row.
        int bright = 0;
        for (int y = static_cast<int>((rowY + 2) * s); y < static_cast<int>((rowY + 18) * s); ++y)
            for (int x = static_cast<int>(300 * s); x < static_cast<int>((content::kRewardColumnX - 8) * s);
                 ++x) {
                const Color c = t.GetPixel(x, y);
                bright += c.r + c.g + c.b > 1.8f;
            }
        return bright;
    };
    for (float row : content::kSuccessRows) EXPECT_GT(inkInRow(success, row), 50) << row;
    for (float row : content::kCareerSuccessRows)
        EXPECT_GT(inkInRow(*art.careerCompleteTexture, row), 50) << "career " << row;
    for (float row : content::kFailureRows) EXPECT_GT(inkInRow(*art.gameoverTexture, row), 50) << row;
    EXPECT_EQ(inkInRow(*art.gameoverTexture, content::kSuccessRows[4]), 0);  // four rows on a failure
}

}  // namespace
}  // namespace rl::test
