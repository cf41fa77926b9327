// The layout editor behind the Controls page: the hunt's buttons dragged to place and sized by
// touch, kept across a restart and found there by a finger in a real hunt; RESET puts back the own
// places; the left-handed switch; nothing beneath a dragged button takes its press.
#include <cmath>
#include <filesystem>

#include "equip_rifle.h"
#include "levels/level_setup.h"
#include "menu_fixture.h"
#include "menus/image_buttons.h"
#include "menus/settings_panel.h"
#include "shooting/fps_input_controller.h"
#include "shooting/gun.h"
#include "shooting/gun_handdle.h"
#include "state/button_layout.h"
#include "state/hud_places.h"
#include "state/level_start.h"
#include "state/level_table.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"
#include "temp_folder.h"

namespace rl::test {
namespace {

using ButtonLayout::Control;

class LayoutEditor : public MenuTest {
protected:
    void OpenEditor() {
        Load(scenes::Newmenu);
        Seconds(1);
        Tap(Only<SettingButton>().rect);
        Tap(SettingsPanel::kControls);
        Tap(SettingsPanel::kLayout);
        ASSERT_TRUE(Only<SettingsPanel>().layout);
    }
    // A finger pressed at one canvas point, slid in steps to another and lifted there.
    void Drag(Vec2 from, Vec2 to) {
        input().FingerDown(0, Pixels(from));
        Frame();
        for (int i = 1; i <= 8; ++i) {
            input().FingerMove(0, Pixels(from + (to - from) * (static_cast<float>(i) / 8)));
            Frame();
        }
        input().FingerUp(0);
        Frame();
    }
    static float Off(Vec2 a, Vec2 b) { return glm::length(a - b); }
    void Back() {
        input().KeyDown("back");
        Frame();
        input().KeyUp("back");
        Frame();
    }

    // The hunt of a level (stag level 1 unless told) with its start panel pressed through, by touch.
    void StartHunt(const LevelRecord& level = *FamilyLevelOf(keys::Staglevel1)) {
        EquipBoughtRifle(level.rifle);
        StartLevelSelection(level);
        Load(level.scene);
        Seconds(0.5f);
        const GUI_Controller& hud = Only<GUI_Controller>();
        const Vec2 start = Centre(hud.StartButtonRect());
        input().FingerDown(0,
                           {start.x * kScreenW / hud.originalWidth, start.y * kScreenH / hud.originalHeight});
        Frame();
        input().FingerUp(0);
        Seconds(1);
        ASSERT_FALSE(hud.start);
        ASSERT_FALSE(GUI_Controller::gameover);
        gun_ = Only<GunHanddle>().CurrentGun.get();
        ASSERT_NE(gun_, nullptr);
    }
    // A touch on the hunt's controls canvas; what it did.
    struct Outcome {
        bool fired, zoomed;
    };
    Outcome TouchHunt(Vec2 canvas) {
        FPSInputController::firestatus = false;
        const bool zoomedBefore = gun_->Zooming;
        Tap({canvas.x, canvas.y, 0, 0});
        const Outcome o{FPSInputController::firestatus, gun_->Zooming != zoomedBefore};
        Seconds(2.5f);  // the bolt cycles
        if (gun_->Zooming) Only<GunHanddle>().Zoom();
        Seconds(0.5f);
        return o;
    }
    Gun* gun_ = nullptr;
};

TEST_F(LayoutEditor, DraggedAndSizedButtonsAreKeptAndFoundByAFingerInTheHunt) {
    TempFolder dir;
    const std::string path = dir / "store.db";
    Prefs::SetCurrent(Prefs::Open(path));
    OpenEditor();
    // Clear of the HUD items in either hand (placed buttons keep off them) and of the editor's buttons.
    const Vec2 fireTo{400, 330}, zoomTo{380, 580};
    Drag(Centre(ButtonLayout::kFireHome), fireTo);
    // The zoom button is taken by its HOLD button too, which follows it.
    Drag(Centre(ButtonLayout::kBreathHome),
         zoomTo + (Centre(ButtonLayout::kBreathHome) - Centre(ButtonLayout::kZoomHome)));
    for (int i = 0; i < 3; ++i) Tap(SettingsPanel::kFireSizePlus);
    for (int i = 0; i < 9; ++i) Tap(SettingsPanel::kZoomSizeMinus);
    EXPECT_TRUE(Only<SettingsPanel>().layout) << "a drag that ends anywhere does not close the editor";
    Tap(SettingsPanel::kLayoutDone);
    EXPECT_FALSE(Only<SettingsPanel>().layout);
    EXPECT_TRUE(Only<SettingsPanel>().controls);
    Tap(SettingsPanel::kLeftHandToggle);
    Tap(SettingsPanel::kLeftHandToggle);  // and back off

    Prefs::SetCurrent(nullptr);
    Start();
    Prefs::SetCurrent(Prefs::Open(path));
    EXPECT_LT(Off(Centre(ButtonLayout::Shown(Control::Fire)), fireTo), 3);
    EXPECT_LT(Off(Centre(ButtonLayout::Shown(Control::Zoom)), zoomTo), 3);
    EXPECT_EQ(ButtonLayout::SizePercent(Control::Fire), 130);
    EXPECT_EQ(ButtonLayout::SizePercent(Control::Zoom), ButtonLayout::kMinSize) << "never below";
    EXPECT_FALSE(ButtonLayout::LeftHanded());
    EXPECT_FLOAT_EQ(ButtonLayout::Shown(Control::Fire).width, ButtonLayout::kFireHome.width * 1.3f);

    ASSERT_NO_FATAL_FAILURE(StartHunt());
    struct Case {
        const char* where;
        Vec2 at;
        Outcome want;
    };
    const Rect fire = ButtonLayout::Shown(Control::Fire);
    const Case cases[] = {
        {"the fire button's own place", Centre(ButtonLayout::kFireHome), {false, false}},
        {"the zoom button's own place", Centre(ButtonLayout::kZoomHome), {false, false}},
        {"the placed fire button", fireTo, {true, false}},
        {"the grown fire button's edge", {fire.x + fire.width - 4, fire.y + fire.height - 4}, {true, false}},
        {"the placed zoom button", zoomTo, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const Outcome o = TouchHunt(c.at);
        EXPECT_EQ(o.fired, c.want.fired);
        EXPECT_EQ(o.zoomed, c.want.zoomed);
    }
    Prefs::SetCurrent(nullptr);
}

TEST_F(LayoutEditor, ButtonsDroppedOnThePauseAndNightButtonsLandBesideThemAndBothStillWork) {
    const LevelRecord& level = *FamilyLevelOf(keys::Boarlevel6);  // a night hunt with goggles
    const Rect pause = HudPlaces::FromHudCanvas(HudPlaces::kPauseButton), night = level.nightButton;
    ASSERT_GT(night.width, 0);
    OpenEditor();
    Drag(Centre(ButtonLayout::kFireHome), Centre(pause));
    Drag(Centre(ButtonLayout::kBreathHome),
         Centre(night) + (Centre(ButtonLayout::kBreathHome) - Centre(ButtonLayout::kZoomHome)));
    const std::vector<Rect> kept = ButtonLayout::KeptClear(false);
    const Rect fire = ButtonLayout::Shown(Control::Fire), zoom = ButtonLayout::Shown(Control::Zoom);
    for (Rect r : {fire, zoom, ButtonLayout::BreathShown()}) EXPECT_TRUE(ButtonLayout::ClearOf(r, kept));
    // Pushed only as far as the neighbouring items make it (the counter, the goggles under pause).
    EXPECT_LT(Off(Centre(fire), Centre(pause)), 260) << "moved beside the pause button";
    EXPECT_LT(Off(Centre(zoom), Centre(night)), 260) << "moved beside the night-vision button";
    Tap(SettingsPanel::kLayoutDone);

    ASSERT_NO_FATAL_FAILURE(StartHunt(level));
    const LevelSetup& setup = Only<LevelSetup>();
    Outcome o = TouchHunt(Centre(night));
    EXPECT_TRUE(setup.nightmode) << "the goggles go on";
    EXPECT_FALSE(o.fired || o.zoomed);
    o = TouchHunt(Centre(fire));
    EXPECT_TRUE(o.fired && !o.zoomed) << "the moved fire button fires";
    o = TouchHunt(Centre(zoom));
    EXPECT_TRUE(o.zoomed && !o.fired) << "the moved zoom button zooms";
    FPSInputController::firestatus = false;
    Tap({Centre(pause).x, Centre(pause).y, 0, 0});
    EXPECT_TRUE(GUI_Controller::pause) << "the pause button pauses";
    EXPECT_FALSE(FPSInputController::firestatus);
}

// Stored places are settled as they are read, not only when a button is moved: a store from an
// older layout editor with the fire button over the pause button, and the zoom button over the fire
// button's centre, hunts with each button beside what it covered, FIRE firing and pause pausing.
TEST_F(LayoutEditor, StoredPlacesOverThePauseButtonOrEachOtherAreSettledWhenRead) {
    const Rect pause = HudPlaces::FromHudCanvas(HudPlaces::kPauseButton);
    const Vec2 at = Centre(pause);
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left ? "left-handed" : "right-handed");
        const Vec2 stored = left ? Vec2(ButtonLayout::kCanvasW - at.x, at.y) : at;
        auto units = [](float v, float extent) {
            return static_cast<int>(std::lround(v / extent * ButtonLayout::kPlaceUnits));
        };
        PlayerPrefs::SetInt(keys::LeftHanded, left ? 1 : 0);
        PlayerPrefs::SetInt(keys::FireButtonX, units(stored.x, ButtonLayout::kCanvasW));
        PlayerPrefs::SetInt(keys::FireButtonY, units(stored.y, ButtonLayout::kCanvasH));
        PlayerPrefs::SetInt(keys::ZoomButtonX, units(stored.x, ButtonLayout::kCanvasW));
        PlayerPrefs::SetInt(keys::ZoomButtonY, units(stored.y, ButtonLayout::kCanvasH));
        const std::vector<Rect> kept = ButtonLayout::KeptClear(left);
        const Rect fire = ButtonLayout::Shown(Control::Fire), zoom = ButtonLayout::Shown(Control::Zoom);
        for (Rect r : {fire, zoom, ButtonLayout::BreathShown()}) EXPECT_TRUE(ButtonLayout::ClearOf(r, kept));
        EXPECT_TRUE(ButtonLayout::ClearOfEachOther(ButtonLayout::Placed()));
        EXPECT_LT(Off(Centre(fire), at), 260) << "beside the pause button, not across the screen";

        ASSERT_NO_FATAL_FAILURE(StartHunt());
        Outcome o = TouchHunt(Centre(fire));
        EXPECT_TRUE(o.fired && !o.zoomed) << "FIRE fires";
        EXPECT_FALSE(GUI_Controller::pause) << "and does not pause";
        o = TouchHunt(Centre(zoom));
        EXPECT_TRUE(o.zoomed && !o.fired) << "the zoom button zooms";
        Tap({at.x, at.y, 0, 0});
        EXPECT_TRUE(GUI_Controller::pause) << "the pause button pauses";
        EXPECT_FALSE(FPSInputController::firestatus);
    }
}

TEST_F(LayoutEditor, ResetPutsBackTheOwnPlacesAndSizes) {
    OpenEditor();
    Drag(Centre(ButtonLayout::kFireHome), {500, 120});
    Drag(Centre(ButtonLayout::kZoomHome), {200, 300});
    Tap(SettingsPanel::kFireSizeMinus);
    Tap(SettingsPanel::kZoomSizePlus);
    ASSERT_NE(ButtonLayout::Shown(Control::Fire), ButtonLayout::kFireHome);
    Tap(SettingsPanel::kLayoutReset);
    EXPECT_EQ(ButtonLayout::Shown(Control::Fire), ButtonLayout::kFireHome);
    EXPECT_EQ(ButtonLayout::Shown(Control::Zoom), ButtonLayout::kZoomHome);
    EXPECT_EQ(ButtonLayout::BreathShown(), ButtonLayout::kBreathHome);
    for (std::string_view k : {keys::FireButtonX, keys::FireButtonY, keys::FireButtonSize, keys::ZoomButtonX,
                               keys::ZoomButtonY, keys::ZoomButtonSize})
        EXPECT_EQ(PlayerPrefs::GetInt(k), 0) << k << ": as if never set";
    EXPECT_TRUE(Only<SettingsPanel>().layout);
}

TEST_F(LayoutEditor, LeftHandedTheEditorShowsAndStoresTheMirroredLayout) {
    Load(scenes::Newmenu);
    Seconds(1);
    Tap(Only<SettingButton>().rect);
    Tap(SettingsPanel::kControls);
    Tap(SettingsPanel::kLeftHandToggle);
    ASSERT_TRUE(ButtonLayout::LeftHanded());
    Tap(SettingsPanel::kLayout);
    // The fire button is seen, and taken, at the lower left.
    const Vec2 seen = Centre(ButtonLayout::Mirror(ButtonLayout::kFireHome));
    Drag(seen, {400, 400});
    EXPECT_LT(Off(Centre(ButtonLayout::Shown(Control::Fire)), {400, 400}), 1);
    EXPECT_LT(Off(Centre(ButtonLayout::Placed(Control::Fire)), {1024 - 400, 400}), 1)
        << "kept right-handed, so the switch off brings it to the mirror place";
}

TEST_F(LayoutEditor, NothingUnderADraggedButtonTakesItsPressAndBackLeavesTheEditor) {
    OpenEditor();
    // HOLD's right edge lies over the main menu's settings button, whose press would close the panel.
    const Rect gear = Only<SettingButton>().rect;
    const Rect hold = ButtonLayout::kBreathHome;
    const Vec2 both{(gear.x + hold.x + hold.width) / 2, gear.y + 20};
    ASSERT_TRUE(hold.Contains(both) && gear.Contains(both));
    Drag(both, both + Vec2(300, -200));
    EXPECT_TRUE(SettingsPanel::IsOpen());
    EXPECT_TRUE(Only<SettingsPanel>().layout);
    EXPECT_LT(
        Off(Centre(ButtonLayout::Shown(Control::Zoom)), Centre(ButtonLayout::kZoomHome) + Vec2(300, -200)),
        1);
    // A button dropped over DONE: a press there is the button's, the editor stays.
    Drag(Centre(ButtonLayout::kFireHome), Centre(SettingsPanel::kLayoutDone));
    Tap(SettingsPanel::kLayoutDone);
    EXPECT_TRUE(Only<SettingsPanel>().layout);
    Back();
    EXPECT_FALSE(Only<SettingsPanel>().layout) << "the back key leaves the editor first";
    EXPECT_TRUE(SettingsPanel::IsOpen());
    Back();
    EXPECT_FALSE(SettingsPanel::IsOpen());
}

}  // namespace
}  // namespace rl::test
