// A gamepad in the menus and the hunt's screens: the focus shows once the pad is used, moves with
// the d-pad or the left stick, A presses the focused button, B goes back where a screen has a back,
// and a pad unplugged mid-hunt pauses it.
#include "menus/menu_fixture.h"
#include "menus/menu_script.h"
#include "menus/settings_panel.h"
#include "platform/gui/gui_system.h"
#include "platform/gui/screen_elements.h"
#include "state/button_layout.h"
#include "state/level_start.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

namespace rl::test {
namespace {

class PadMenus : public MenuTest {
protected:
    static constexpr int kPad = 2;
    void SetUp() override {
        MenuTest::SetUp();
        input().PadAdded(kPad);
    }
    void Press(PadButton b) {
        input().PadButtonDown(kPad, b);
        Frame();
        input().PadButtonUp(kPad, b);
        Frame();
    }
    const GuiFocus& focus() { return rt->TryGet<GuiSystem>()->focus(); }
    // The main menu, its focus walked by d-pad to the settings (gear) button.
    void FocusTheSettingsButton() {
        Load(scenes::Newmenu);
        Seconds(2);
        for (PadButton b : {PadButton::DpadDown, PadButton::DpadDown, PadButton::DpadDown,
                            PadButton::DpadDown, PadButton::DpadRight})
            Press(b);
    }
    // The picture button the focus rests on, by its object's name ("" for a GUI button or none).
    std::string Focused() {
        if (!focus().shown()) return "";
        const auto& f = *focus().focus();
        return f.picture ? f.picture->gameObject().name : "gui";
    }
    // The ring's colour drawn this frame.
    bool RingDrawn() {
        for (const GuiVertex& v : Gui::FrameDrawList().vertices)
            if (v.color == Vec4(1.f, 0.78f, 0.15f, 1.f)) return true;
        return false;
    }
};

TEST_F(PadMenus, TheFocusShowsOnFirstUseMovesByDpadOrStickAndATheButton) {
    Load(scenes::Newmenu);
    Seconds(2);  // the buttons slide in
    EXPECT_FALSE(focus().shown()) << "no focus before the pad is used";
    EXPECT_FALSE(RingDrawn());
    Press(PadButton::DpadDown);
    EXPECT_EQ(Focused(), "PlayButton") << "the first press shows the first button in reading order";
    EXPECT_TRUE(RingDrawn());
    struct Step {
        PadButton press;
        std::string_view focused;
    };
    for (const Step s : {Step{PadButton::DpadDown, "WeaponButton"}, Step{PadButton::DpadDown, "CareerButton"},
                         Step{PadButton::DpadUp, "WeaponButton"},
                         Step{PadButton::DpadLeft, "WeaponButton"}}) {  // nothing lies that way
        Press(s.press);
        EXPECT_EQ(Focused(), s.focused) << static_cast<int>(s.press);
    }
    // The left stick moves it too, one step a push.
    input().PadAxisMotion(kPad, PadAxis::LeftY, 0.9f);
    Frame(20);
    EXPECT_EQ(Focused(), "CareerButton");
    input().PadAxisMotion(kPad, PadAxis::LeftY, 0);
    Frame();
    // Held, a way walks on after a pause: up twice from the career button within a second.
    input().PadButtonDown(kPad, PadButton::DpadUp);
    Frame();
    EXPECT_EQ(Focused(), "WeaponButton");
    Seconds(GuiFocus::kRepeatDelay - 0.1f);
    EXPECT_EQ(Focused(), "WeaponButton") << "not before the pause";
    Seconds(0.2f);
    EXPECT_EQ(Focused(), "PlayButton");
    input().PadButtonUp(kPad, PadButton::DpadUp);
    Frame();
    Press(PadButton::DpadDown);
    Press(PadButton::DpadDown);
    ASSERT_EQ(Focused(), "CareerButton");
    // A touch anywhere hides it; the next pad press shows it where it was.
    Tap({500, 300, 10, 10});
    EXPECT_FALSE(focus().shown());
    Press(PadButton::DpadUp);
    EXPECT_EQ(Focused(), "CareerButton");
    Press(PadButton::A);
    Seconds(1);
    EXPECT_EQ(scene(), scenes::Career);
}

TEST_F(PadMenus, APressesAFocusedGuiButtonAndNothingElse) {
    PlayerPrefs::SetInt(keys::FX, 2);  // no click sound: the play button loads at once
    Load(scenes::Newmenu);
    Seconds(2);
    Press(PadButton::DpadDown);
    Press(PadButton::DpadRight);  // from the hunt button across to the play button
    ASSERT_EQ(Focused(), "gui");
    const Rect at = focus().focus()->screenRect;
    EXPECT_GT(at.x, kScreenW / 2.f);
    const int loads = rt->scenesLoaded();
    Press(PadButton::X);
    Press(PadButton::Y);
    EXPECT_EQ(rt->scenesLoaded(), loads) << "only A presses";
    Press(PadButton::A);
    Frame(3);
    EXPECT_EQ(scene(), scenes::LevelSelection);
}

TEST_F(PadMenus, APanelOrPageThatAOpensTakesTheFocus) {
    FocusTheSettingsButton();
    ASSERT_EQ(Focused(), "SettingButton");
    Press(PadButton::A);  // the settings panel opens over the menu
    ASSERT_EQ(Focused(), "gui");
    const Rect music = focus().focus()->screenRect;
    EXPECT_LT(music.y, kScreenH / 2.f) << "on the panel's first button (music), not left on the gear";
    const int before = PlayerPrefs::GetInt(keys::Music);
    Press(PadButton::A);
    EXPECT_NE(PlayerPrefs::GetInt(keys::Music), before) << "A switched the music";
    EXPECT_EQ(focus().focus()->screenRect, music) << "a press that opens nothing leaves the focus";
    // The Controls page: its first button takes the focus, and its Back gives it to Controls again.
    // Down past the effects and language rows to Display, then left to Controls beside it.
    Press(PadButton::DpadDown);
    Press(PadButton::DpadDown);
    Press(PadButton::DpadDown);
    Press(PadButton::DpadLeft);
    const Rect controls = focus().focus()->screenRect;
    EXPECT_LT(controls.x, music.x - music.width) << "on the Controls button";
    EXPECT_GT(controls.y, music.y);
    Press(PadButton::A);
    ASSERT_NE(focus().focus()->screenRect, controls);
    EXPECT_LT(focus().focus()->screenRect.y, controls.y) << "on the page's first button, high on the page";
    Press(PadButton::B);  // the back key closes the panel, page and all
    EXPECT_FALSE(SettingsPanel::IsOpen());
    EXPECT_EQ(Focused(), "SettingButton") << "back on the button that opened it";
}

// While the panel is open the focus walks only its own buttons: the d-pad never takes it down onto the
// menu's buttons behind the panel (the gear among them, whose press would close the panel), on the
// sound page, the Controls page or in the layout editor.
TEST_F(PadMenus, TheFocusStaysOnTheOpenPanelsButtons) {
    FocusTheSettingsButton();
    ASSERT_EQ(Focused(), "SettingButton");
    Press(PadButton::A);
    SettingsPanel& panel = *SettingsPanel::Find();
    const struct {
        const char* page;
        bool controls, layout;
    } pages[] = {{"sound", false, false}, {"controls", true, false}, {"layout editor", true, true}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        panel.open = true;
        panel.controls = p.controls;
        panel.layout = p.layout;
        for (PadButton b : {PadButton::DpadDown, PadButton::DpadLeft})
            for (int i = 0; i < 8; ++i) {
                Press(b);
                EXPECT_EQ(Focused(), "gui");
            }
    }
}

// In the layout editor A on a size's minus makes a button smaller each press: the resized button is
// not a newly opened one, so the focus stays on the minus for the next press.
TEST_F(PadMenus, ASizeButtonInTheLayoutEditorKeepsTheFocusPressAfterPress) {
    FocusTheSettingsButton();
    Press(PadButton::A);
    SettingsPanel& panel = *SettingsPanel::Find();
    panel.controls = panel.layout = true;
    Frame();
    Press(PadButton::DpadLeft);  // the focus slid from the music switch to the fire size's plus
    for (const ButtonLayout::Control c : {ButtonLayout::Control::Fire, ButtonLayout::Control::Zoom}) {
        const bool fire = c == ButtonLayout::Control::Fire;
        SCOPED_TRACE(fire ? "fire size" : "zoom size");
        if (!fire) Press(PadButton::DpadDown);  // from the fire size's minus to the zoom size's
        ASSERT_EQ(Focused(), "gui");
        const Rect minus = focus().focus()->screenRect;
        const int before = ButtonLayout::SizePercent(c);
        for (int i = 1; i <= 3; ++i) {
            Press(PadButton::A);
            EXPECT_EQ(ButtonLayout::SizePercent(c), before - i * ButtonLayout::kSizeStep);
            EXPECT_EQ(focus().focus()->screenRect, minus) << "press " << i;
        }
    }
}

TEST_F(PadMenus, BIsTheBackKeyOnEveryScreenWithABack) {
    const struct {
        std::string_view from;
        int selectedAnimal;
        float wait;  // the back button's own wait before the load
        std::string_view to;
    } cases[] = {
        {scenes::AnimalSelection, 0, 0, scenes::Newmenu},
        {scenes::LevelSelection, 2, 1, scenes::AnimalSelection},
        {scenes::GunSelection, 0, 0.4f, scenes::Newmenu},
        {scenes::Journal, 0, 0, scenes::Newmenu},
        {scenes::Career, 0, 1, scenes::Newmenu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        PlayerPrefs::SetInt(keys::SelectedAnimal, c.selectedAnimal);
        Load(c.from);
        Press(PadButton::B);
        Seconds(c.wait + 0.1f);
        EXPECT_EQ(scene(), c.to);
    }
    // On the main menu it asks about leaving, and a second B takes the question back.
    Load(scenes::Newmenu);
    Press(PadButton::B);
    EXPECT_TRUE(Only<MenuScript>().exitdialogue);
    Press(PadButton::B);
    EXPECT_FALSE(Only<MenuScript>().exitdialogue);
}

TEST_F(PadMenus, AStartsTheHuntBPausesAndAnUnpluggedPadPausesIt) {
    StartFirstLevelOn(scenes::Level1);
    Load(scenes::Level1);
    ASSERT_TRUE(Only<GUI_Controller>().start) << "the start panel shows";
    Press(PadButton::DpadDown);
    ASSERT_TRUE(focus().shown());
    Press(PadButton::A);
    Seconds(1);
    ASSERT_FALSE(GUI_Controller::gameover) << "the hunt runs";
    // Aiming and firing hide the focus: the ring does not sit over the hunt.
    input().PadAxisMotion(kPad, PadAxis::RightX, 1);
    Frame();
    input().PadAxisMotion(kPad, PadAxis::RightX, 0);
    Frame();
    EXPECT_FALSE(focus().shown());
    for (PadButton b : {PadButton::B, PadButton::Start}) {
        SCOPED_TRACE(static_cast<int>(b));
        Press(b);
        EXPECT_TRUE(GUI_ControllerState::pause);
        Press(b);
        EXPECT_FALSE(GUI_ControllerState::pause);
    }
    // Unplugged with the trigger held: paused, and nothing stays pulled.
    input().PadAxisMotion(kPad, PadAxis::RightTrigger, 1);
    Frame();
    input().PadRemoved(kPad);
    Frame();
    EXPECT_TRUE(GUI_ControllerState::pause);
    EXPECT_FALSE(input().GetPadButton(PadButton::RightTrigger));
    // Plugged in again the hunt stays paused until the player resumes it.
    input().PadAdded(kPad);
    Frame(10);
    EXPECT_TRUE(GUI_ControllerState::pause);
    Press(PadButton::DpadDown);
    Press(PadButton::A);  // the first button in reading order of the pause screen
    Frame(2);
    EXPECT_FALSE(GUI_ControllerState::pause) << "resumed";
}

// A pad unplugged while a replay holds the hunt still (only the holder runs then) still pauses the
// hunt once it runs again: the player comes back to a paused hunt, not a running one.
TEST_F(PadMenus, APadUnpluggedDuringAReplayPausesTheHuntAfterIt) {
    struct Holder : Component, HeldFrames {
        void HeldStep(float) override {}
        void HeldGui() override {}
    };
    StartFirstLevelOn(scenes::Level1);
    Load(scenes::Level1);
    Press(PadButton::DpadDown);
    Press(PadButton::A);
    Seconds(1);
    ASSERT_FALSE(GUI_Controller::gameover) << "the hunt runs";
    GameObject& replay = rt->CreateObject("replay");
    rt->Hold(replay.AddComponent<Holder>(), replay);
    Frame();
    input().PadRemoved(kPad);
    Frame(3);
    rt->Release();
    Frame(2);
    EXPECT_TRUE(GUI_ControllerState::pause);
}

}  // namespace
}  // namespace rl::test
