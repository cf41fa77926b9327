/*
 * Places pictures and texts on the screen in pixels and checks hits, pointer events and drawing
 * order, then tries the device services: spinner, notices, links, sharing and quitting. In the
 * first fixture each picture carries a probe writing to one shared log, so a test moves a finger,
 * steps a frame and compares the log with the expected order. Insets are counted from the bottom
 * while fingers and drawn vertices are counted from the top, so expectations convert between the
 * two. The device tests read back what Device recorded, such as its requests, shares and current
 * notice.
 */
#include <string>
#include <vector>

#include "gui_fixture.h"
#include "platform/gui/screen_elements.h"
#include "platform/services/device.h"

using namespace rl;
using rl::test::GuiFixture;

namespace {

// The handlers use `log` without a null check, so it must be set before a pointer event arrives;
// Picture sets it as soon as the probe is added.
struct PointerProbe : Component {
    std::vector<std::string>* log = nullptr;
    void OnMouseDown() override { log->push_back(name() + ".down"); }
    void OnMouseEnter() override { log->push_back(name() + ".enter"); }
    void OnMouseExit() override { log->push_back(name() + ".exit"); }
};

class ScreenElements : public GuiFixture {
protected:
    // Pixel insets are measured from the bottom-left; fingers from the top-left.
    ScreenPicture& Picture(const char* name, Rect inset, float z = 0) {
        auto& obj = rt.CreateObject(name);
        obj.transform().localPosition.z = z;
        auto& p = obj.AddComponent<ScreenPicture>();
        p.texture = std::make_shared<Texture>(8, 8, Color{1, 1, 1, 1});
        p.pixelInset = inset;
        obj.AddComponent<PointerProbe>().log = &log;
        return p;
    }
    // Holds only for the 720 pixel high screen that SetUp chooses: a point 60 above the bottom
    // becomes 660 from the top.
    Vec2 FromTop(Vec2 fromBottom) { return {fromBottom.x, 720 - fromBottom.y}; }
    std::vector<std::string> log;
};

TEST_F(ScreenElements, HitTestUsesBottomLeftPixels) {
    ScreenPicture& p = Picture("trigger", {100, 50, 64, 64});
    EXPECT_TRUE(p.HitTest({100, 50}));
    // The inset runs from x = 100 up to but not including 100 + 64 = 164, so 163 hits and 164
    // misses; 49 lies just under its lower edge at 50.
    EXPECT_TRUE(p.HitTest({163, 113}));
    EXPECT_FALSE(p.HitTest({164, 60}));
    EXPECT_FALSE(p.HitTest({120, 49}));
}

TEST_F(ScreenElements, FingersSendDownEnterAndExitToTheTopmostPicture) {
    // Both pictures contain (120, 60), so the larger z has to decide that "zoom" gets the finger.
    Picture("back", {0, 0, 400, 400}, 0);
    Picture("zoom", {100, 50, 64, 64}, 1);
    Frame();
    input().FingerDown(0, FromTop({120, 60}));
    Frame();
    EXPECT_EQ(rt.Get<ScreenLayer>().PictureUnder(0), rt.Find("zoom")->GetComponent<ScreenPicture>());
    // (300, 300) has left "zoom" but is still inside "back", while (900, 300) is outside both.
    input().FingerMove(0, FromTop({300, 300}));
    Frame();
    input().FingerMove(0, FromTop({900, 300}));
    Frame();
    EXPECT_EQ(rt.Get<ScreenLayer>().PictureUnder(0), nullptr);
    // "back" gets an enter but no down, because the finger was already pressed when it slid there.
    EXPECT_EQ(log,
              (std::vector<std::string>{"zoom.enter", "zoom.down", "zoom.exit", "back.enter", "back.exit"}));
    log.clear();
    input().FingerUp(0);
    // This finger goes down and up before a single frame is stepped, and the picture must still
    // get its enter, down and exit. Finger 0 was over no picture when lifted, so it adds nothing
    // to the log.
    input().FingerDown(1, FromTop({300, 300}));
    input().FingerUp(1);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"back.enter", "back.down", "back.exit"}));
}

TEST_F(ScreenElements, HiddenPicturesNeitherDrawNorCatchFingers) {
    ScreenPicture& p = Picture("zoom", {100, 50, 64, 64});
    // Two ways of hiding are tried in turn: first the component is disabled on an active object,
    // later the component is enabled again but its object is inactive.
    p.SetEnabled(false);
    Frame();
    input().FingerDown(0, FromTop({120, 60}));
    Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(drawn().commands.empty());
    input().FingerUp(0);
    p.SetEnabled(true);
    p.gameObject().SetActive(false);
    Frame();
    EXPECT_TRUE(drawn().commands.empty());
}

TEST_F(ScreenElements, DrawnUnderTheGuiInScreenPixels) {
    ScreenPicture& p = Picture("zoom", {100, 50, 64, 64});
    auto& label = rt.CreateObject("cash").AddComponent<ScreenText>();
    label.text = "$120";
    label.position = {1270, 710};
    label.anchor = TextAnchor::UpperRight;
    Texture overlay(4, 4);
    script->draw = [&] {
        Gui::SetDepth(10);  // even a deep GUI layer lies over the screen elements
        Gui::DrawTexture({0, 0, 50, 50}, &overlay);
    };
    Frame();
    // At least one command each for the picture, the text and the overlay. Commands are in drawing
    // order, so the front one lies lowest and the back one on top.
    ASSERT_GE(drawn().commands.size(), 3u);
    EXPECT_EQ(drawn().commands.front().texture, p.texture.get());
    EXPECT_EQ(drawn().commands.back().texture, &overlay);
    // The picture's top edge is 50 + 64 = 114 above the bottom, which puts the first vertex at 606
    // from the top.
    EXPECT_EQ(drawn().vertices[0].position, Vec2(100, 720 - 114));
    ASSERT_EQ(drawn().texts.size(), 1u);
    const Rect& r = drawn().texts[0].screenRect;
    EXPECT_NEAR(r.x + r.width, 1270, 0.01) << "anchored by its upper-right corner";
    // The text's position is also counted from the bottom: 720 - 710 = 10 from the top.
    EXPECT_NEAR(r.y, 10, 0.01);
}

class DeviceServices : public GuiFixture {};

TEST_F(DeviceServices, SpinnerTurnsOverEverythingUntilTheNextSceneLoads) {
    rt.AddScene("Menu", [](Runtime& r) { r.CreateObject("menu"); });
    EXPECT_FALSE(Device::spinnerShown());
    Device::ShowSpinner(SpinnerStyle::Large);
    Frame();
    ASSERT_FALSE(drawn().vertices.empty());
    const Vec2 first = drawn().vertices[0].position;
    const Vec4 firstColour = drawn().vertices[0].color;
    // The quads stay where they are while the spinner turns, so the movement can be seen only in
    // the vertex colours after a few frames.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(drawn().vertices[0].position, first);
    EXPECT_NE(drawn().vertices[0].color, firstColour) << "it turns";
    EXPECT_TRUE(Device::spinnerShown());
    rt.LoadScene("Menu");
    // The spinner must be gone as soon as the load returns; the frame after it then confirms that
    // nothing is drawn, as the new scene's one object is empty.
    EXPECT_FALSE(Device::spinnerShown());
    Frame();
    EXPECT_TRUE(drawn().vertices.empty());
}

// A notice as long as a saved replay's folder path is read whole: every word on screen and on its
// dark backdrop, at each screen shape.
TEST_F(DeviceServices, ALongNoticeWrapsInsideTheScreenOnItsBackdrop) {
    const std::string longNotice =
        "Replay not saved: cannot write /home/player/Pictures/Ridgeline replay 2026-12-24 06-52-44 Stag "
        "Level6/frame-0003.png: No space left on device";
    const struct {
        int w, h;
        std::string text;
    } cases[] = {
        {1024, 768, longNotice}, {1280, 720, longNotice}, {2400, 1080, longNotice}, {1024, 768, "+100 cash"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + c.text);
        input().SetScreenSize(c.w, c.h);
        Device::ShowNotice(c.text);
        Frame();
        const GuiDrawList& list = drawn();
        const GuiDrawList::Text* text = nullptr;
        for (const auto& t : list.texts)
            if (t.text == c.text) text = &t;
        ASSERT_TRUE(text);
        const Rect r = text->screenRect;
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.x + r.width, static_cast<float>(c.w));
        EXPECT_GT(r.height, 0);
        // The backdrop is the one solid quad drawn.
        Vec2 low(1e9f), high(-1e9f);
        // The bounds start inside out, so the first vertex sets both corners. If no untextured
        // command were drawn they would stay that way and the comparisons below would fail.
        for (const GuiDrawCmd& cmd : list.commands) {
            if (cmd.texture) continue;
            for (uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; ++i) {
                low = glm::min(low, list.vertices[list.indices[i]].position);
                high = glm::max(high, list.vertices[list.indices[i]].position);
            }
        }
        EXPECT_LE(low.x, r.x);
        EXPECT_LE(low.y, r.y);
        EXPECT_GE(high.x, r.x + r.width);
        EXPECT_GE(high.y, r.y + r.height);
    }
}

TEST_F(DeviceServices, OpenUrlAcceptsOnlyWebPagesAndNeverLaunchesHere) {
    // An ASSERT, so that the test ends here, before a URL is tried, if launching is enabled.
    ASSERT_FALSE(Device::launchEnabled());
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {{"https://ridgeline.example/more", true},
                          {"HTTP://ridgeline.example", true},
                          {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false},
                          {"https://", false},
                          {"https://ridge line.example", false},
                          {"market://details?id=com.ridgeline.hunt", false}};
    for (const Case& c : cases) EXPECT_EQ(Device::OpenUrl(c.url), c.accepted) << c.url;
    // Refused addresses are recorded as well as accepted ones, in the order they were asked for.
    ASSERT_EQ(Device::requests().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Device::requests()[i].url, cases[i].url);
        EXPECT_EQ(Device::requests()[i].accepted, cases[i].accepted);
    }
}

// Where the device has no share sheet the text goes to the clipboard, and where the clipboard
// refuses it too the notice says sharing cannot be done rather than claim a copy.
TEST_F(DeviceServices, ShareFallsBackToTheClipboardThenToANotice) {
    Device::Share("Ridgeline", "first");
    // The title and the body reach the clipboard joined by a newline.
    EXPECT_EQ(Device::clipboard(), "Ridgeline\nfirst");
    EXPECT_NE(Device::notice().find("Copied to the clipboard"), std::string::npos) << Device::notice();
    // Returning false plays a clipboard that refuses the text; the sink is dropped again right
    // after the one call that needs it.
    Device::SetClipboardSink([](const std::string&) { return false; });
    Device::Share("Ridgeline", "second");
    Device::SetClipboardSink(nullptr);
    EXPECT_EQ(Device::notice().find("Copied"), std::string::npos) << Device::notice();
    EXPECT_NE(Device::notice().find("no way to share"), std::string::npos) << Device::notice();
    // Both shares are recorded, whichever fallback they ended in.
    EXPECT_EQ(Device::shares().size(), 2u);
}

TEST_F(DeviceServices, ShareQuitAndAppInfo) {
    Device::Share("Ridgeline", "I bagged a stag");
    ASSERT_EQ(Device::shares().size(), 1u);
    EXPECT_EQ(Device::shares()[0].body, "I bagged a stag");
    EXPECT_FALSE(Device::quitRequested());
    // Quit has to return and leave just a request behind, since the test carries on after it.
    Device::Quit();
    EXPECT_TRUE(Device::quitRequested());
    EXPECT_EQ(AppInfo::productName(), "Ridgeline");
    EXPECT_EQ(AppInfo::companyName(), "Ridgeline Games");
    EXPECT_EQ(AppInfo::packageId(), "com.ridgeline.hunt");
}

}  // namespace
