// The player's button layout in the hunt: a touch fires, zooms and holds the breath where the
// buttons are seen, a button stays wholly on screen at every screen shape, no dropped button covers
// another's centre, and the left-handed layout mirrors the buttons and moves the look pad.
#include "state/button_layout.h"
#include "shooting/breath_control.h"
#include "shooting_fixture.h"
#include "state/hud_places.h"
#include "state/level_table.h"

namespace rl::test {
namespace {

using ButtonLayout::Control;

// The tests place buttons in canvas units and touch them in window pixels, so a button counts as
// working only when a touch on its converted centre has the expected effect. Each helper runs its
// own frames. Settle() must come between two touches whose results are compared, because the fired
// mark and the zoom outlast the touch that caused them.
class ButtonLayoutTest : public ShootingTest {
protected:
    // The centre of a canvas rectangle in window pixels (top-left origin) on the current screen.
    Vec2 WindowPx(Rect canvas) {
        // Each axis is scaled by its own ratio, so a centre halfway across the canvas lands
        // halfway across the window whatever the screen's shape.
        const Vec2 c = ButtonLayout::Centre(canvas);
        return {c.x / ButtonLayout::kCanvasW * static_cast<float>(input().screenWidth()),
                c.y / ButtonLayout::kCanvasH * static_cast<float>(input().screenHeight())};
    }
    // Press and release each get a frame of their own, so the game sees the finger down before it
    // sees it gone. Callers read the result after the release.
    void Touch(Vec2 px) {
        Down(5, px);
        Frame();
        Up(5);
        Frame();
    }
    // The mark is static and still reads true after the finger has lifted, so it belongs to no
    // single player object and has to be cleared by hand before the next check.
    bool Fired() const { return FPSInputController::firestatus; }
    // Fresh hunt state for the next touch: rifle ready, nothing fired, unzoomed.
    void Settle() {
        Frames(150);  // the bolt cycles
        // Zoom() is used here to leave the scope, so it is called only while zoomed; otherwise the
        // next touch on the zoom button could not be told from this call.
        if (gun().Zooming) holder().Zoom();
        Frames(30);
        FPSInputController::firestatus = false;
    }
    // A drag of `dx` pixels across, starting at `at`; returns the yaw it turned the view by.
    float DragYaw(Vec2 at, float dx) {
        // The yaw is read before the finger goes down and again ten frames after it lifts, so the
        // result covers the whole gesture. The fired mark is left alone, which lets a caller ask
        // afterwards whether the drag also fired.
        const float before = look().rotationX;
        Down(6, at);
        Frame();
        for (int i = 1; i <= 10; ++i) {
            // Ten equal steps, one a frame: a drag of 40 moves 4 pixels at a time and ends exactly
            // 40 from its start.
            Move(6, at + Vec2(dx * static_cast<float>(i) / 10, 0));
            Frame();
        }
        Up(6);
        Frames(10);
        return look().rotationX - before;
    }
};

// Edges count as inside, so a button pushed flush against the screen's border passes.
bool Inside(Rect inner, Rect outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

TEST_F(ButtonLayoutTest, AButtonPushedOffTheEdgeStaysWhollyOnScreenAndWorksAtEveryShape) {
    struct Case {
        Vec2 wanted;  // canvas centre asked for
        int size;
    };
    // Two centres far outside the canvas and two exactly on its corners, with sizes from 60 to 160
    // percent, so both the pull back from afar and the half-button overhang at a corner are
    // covered.
    const Case cases[] = {{{-400, -400}, 160}, {{5000, 5000}, 160}, {{0, 768}, 60}, {{1024, 0}, 130}};
    Player(1);
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}}) {
        input().SetScreenSize(w, h);
        const Rect screen{0, 0, static_cast<float>(w), static_cast<float>(h)};
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << " at " << c.wanted.x << "," << c.wanted.y);
            ButtonLayout::Resize(Control::Fire, c.size);
            ButtonLayout::Place(Control::Fire, c.wanted);
            // The zoom button gets the same x but the height flipped: for a wanted centre of
            // (-400, -400) it is sent to (-400, 1168). The two buttons thus head for different
            // corners and do not compete for one.
            ButtonLayout::Place(Control::Zoom, {c.wanted.x, 768 - c.wanted.y});
            // The fire button's pixelInset is read below, so a frame must run after the layout
            // changes.
            Frame();
            EXPECT_TRUE(Inside(fireButton().pixelInset, screen));
            for (Rect r : {ButtonLayout::Shown(Control::Zoom), ButtonLayout::BreathShown()})
                EXPECT_TRUE(Inside(r, {0, 0, ButtonLayout::kCanvasW, ButtonLayout::kCanvasH}));
            // Size is a percentage of the home width, and the canvas is scaled by the window's
            // width alone: at 160 percent on a 2400 wide screen the button is 1.6 * 2400 / 1024 =
            // 3.75 times its home width in pixels.
            EXPECT_FLOAT_EQ(fireButton().pixelInset.width,
                            ButtonLayout::kFireHome.width * c.size / 100.f * static_cast<float>(w) / 1024.f);
            const Rect px = fireButton().pixelInset;
            // pixelInset counts y from the bottom while touches count from the top, so y is
            // flipped. On a 720 high screen an inset at y 20 with height 100 is touched at 720 -
            // 20 - 50 = 650.
            Touch({px.x + px.width / 2, static_cast<float>(h) - px.y - px.height / 2});
            EXPECT_TRUE(Fired()) << "the touch lands where the button is seen";
            Settle();
        }
    }
    // Stored figures from outside the offered range are read back inside it.
    PlayerPrefs::SetInt(keys::FireButtonX, 99999);
    PlayerPrefs::SetInt(keys::FireButtonY, -5);
    PlayerPrefs::SetInt(keys::FireButtonSize, 900);
    const Rect r = ButtonLayout::Shown(Control::Fire);
    EXPECT_EQ(ButtonLayout::SizePercent(Control::Fire), ButtonLayout::kMaxSize);
    EXPECT_TRUE(Inside(r, {0, 0, ButtonLayout::kCanvasW, ButtonLayout::kCanvasH}));
}

TEST_F(ButtonLayoutTest, ADroppedOrGrownButtonNeverCoversAnothersCentre) {
    struct Case {
        const char* name;
        Control moved;
        Vec2 onto;  // canvas centre asked for
        int fireSize, zoomSize;
    };
    const Vec2 zoomHome = ButtonLayout::Centre(ButtonLayout::kZoomHome);
    const Vec2 breathHome = ButtonLayout::Centre(ButtonLayout::kBreathHome);
    const Vec2 fireHome = ButtonLayout::Centre(ButtonLayout::kFireHome);
    // The last two cases ask for 160 percent, where the buttons need the most room between them.
    // The other three drop one button right onto another's home at normal size.
    const Case cases[] = {
        {"fire onto zoom", Control::Fire, zoomHome, 100, 100},
        {"fire onto HOLD", Control::Fire, breathHome, 100, 100},
        {"zoom onto fire", Control::Zoom, fireHome, 100, 100},
        {"zoom beside fire, both largest", Control::Zoom, fireHome - Vec2(150, 0), 160, 160},
        {"fire grown over zoom", Control::Fire, zoomHome + Vec2(110, -150), 160, 160},
    };
    Player(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonLayout::Reset();
        // The button is dropped before either one grows, so the spacing must hold for the final
        // sizes and not just for those in force at the drop.
        ButtonLayout::Place(c.moved, c.onto);
        ButtonLayout::Resize(Control::Fire, c.fireSize);
        ButtonLayout::Resize(Control::Zoom, c.zoomSize);
        const ButtonLayout::Placement p = ButtonLayout::Placed();
        EXPECT_TRUE(ButtonLayout::ClearOfEachOther(p));
        // Only the moved button is measured, centre to centre in canvas units. The limit stops a
        // layout from passing by throwing the button to a far corner.
        EXPECT_LT(glm::length(ButtonLayout::Centre(ButtonLayout::Placed(c.moved)) - c.onto), 260)
            << "pushed only as far as it must be";
        Frame();
        // Zoom is tried first and leaves the rifle zoomed; Settle() then unzooms it, without which
        // the later check that firing does not zoom would fail.
        Touch(WindowPx(ButtonLayout::Shown(Control::Zoom)));
        EXPECT_TRUE(gun().Zooming);
        EXPECT_FALSE(Fired()) << "the zoom button's centre is not on the fire button";
        Settle();
        Touch(WindowPx(ButtonLayout::Shown(Control::Fire)));
        EXPECT_TRUE(Fired());
        EXPECT_FALSE(gun().Zooming) << "the fire button's centre is not on the zoom button";
        Settle();
    }
}

// How far apart two canvas rectangles are (0 when they touch or overlap).
float Gap(Rect a, Rect b) {
    // The result is the larger of the two axis gaps, not the diagonal: rectangles 30 apart across
    // and 40 apart down give 40, not 50. Overlap on one axis makes that axis count 0.
    const float dx = std::max({0.f, a.x - (b.x + b.width), b.x - (a.x + a.width)});
    const float dy = std::max({0.f, a.y - (b.y + b.height), b.y - (a.y + a.height)});
    return std::max(dx, dy);
}

// Ten items, two buttons and two hands make forty drops, each from a fresh layout so that no
// earlier drop shifts a later one.
TEST_F(ButtonLayoutTest, AButtonDroppedOnAHudItemLandsBesideItInEitherHand) {
    using namespace HudPlaces;
    const LevelRecord* ownNight = nullptr;  // a level whose night-vision button has its own shape
    for (const LevelRecord& level : FamilyLevels())
        if (level.nightButton.width > 0) ownNight = &level;
    // The item table below dereferences this pointer, so the test must stop here if no level has
    // such a button.
    ASSERT_NE(ownNight, nullptr);
    struct Item {
        const char* name;
        Rect right;  // where it shows right-handed; the night-vision buttons move with the hand
        bool night;
    };
    // Places given in the HUD's own canvas go through FromHudCanvas; the night-vision buttons and
    // the two readouts are used as they are. All of them are then compared in button canvas units.
    const Item items[] = {
        {"pause", FromHudCanvas(kPauseButton), false},
        {"night vision", kNightButton, true},
        {"a level's own night vision", ownNight->nightButton, true},
        {"REPLAY", FromHudCanvas(kShotReplay), false},
        {"SAVE", FromHudCanvas(kShotSave), false},
        {"clock and health", FromHudCanvas(kClockPanel), false},
        {"kill counter", FromHudCanvas(kCounterPanel), false},
        {"shot card", FromHudCanvas(kShotCard), false},
        {"rangefinder", kRangeReadout, false},
        {"zoom step", kZoomReadout, false},
    };
    for (const bool left : {false, true})
        for (const Item& item : items)
            for (const Control c : {Control::Fire, Control::Zoom}) {
                SCOPED_TRACE(testing::Message() << item.name << (c == Control::Fire ? " fire" : " zoom")
                                                << (left ? " left-handed" : ""));
                ButtonLayout::Reset();
                ButtonLayout::SetLeftHanded(left);
                // Only the night-vision buttons change place with the hand; for the other items
                // the same rectangle serves both rounds.
                const Rect at = item.night ? ButtonLayout::NightButtonFor(item.right, left) : item.right;
                ButtonLayout::Place(c, ButtonLayout::Centre(at));
                const Rect shown = ButtonLayout::Shown(c);
                const std::vector<Rect> kept = ButtonLayout::KeptClear(left);
                EXPECT_TRUE(ButtonLayout::ClearOf(shown, kept));
                EXPECT_TRUE(ButtonLayout::ClearOf(ButtonLayout::BreathShown(), kept)) << "HOLD comes along";
                EXPECT_TRUE(ButtonLayout::ClearOfEachOther(ButtonLayout::Placed()));
                // Where its neighbours leave no room right beside it, no farther than the button's
                // own size (with HOLD, which comes along with the zoom button).
                const Rect hold = ButtonLayout::BreathShown();
                // The zoom button may have to leave space for HOLD between itself and the item.
                // With zoom 100 wide, HOLD 80 wide and 10 between them, the allowed reach is 190,
                // unless the zoom button's height is larger still.
                const float reach = c == Control::Fire
                                        ? std::max(shown.width, shown.height)
                                        : std::max(shown.height, Gap(shown, hold) + shown.width + hold.width);
                EXPECT_LT(Gap(shown, at), reach) << "beside it, not across the screen";
            }
    // The own layout is clear of them all, in either hand, so nobody's buttons move.
    ButtonLayout::Reset();
    for (const bool left : {false, true}) {
        ButtonLayout::SetLeftHanded(left);
        for (Rect r : {ButtonLayout::Shown(Control::Fire), ButtonLayout::Shown(Control::Zoom),
                       ButtonLayout::BreathShown()})
            EXPECT_TRUE(ButtonLayout::ClearOf(r, ButtonLayout::KeptClear(left)));
        // Placed() answers in right-handed terms whichever hand is set, while Shown() gives the
        // place on screen. That is why the homes compare equal in both rounds.
        EXPECT_EQ(ButtonLayout::Placed(Control::Fire), ButtonLayout::kFireHome);
        EXPECT_EQ(ButtonLayout::Placed(Control::Zoom), ButtonLayout::kZoomHome);
    }
    // A button placed clear in one hand that would cover an item in the other moves off it with the
    // switch: right-handed where the left hand's night-vision button shows mirrored.
    ButtonLayout::SetLeftHanded(false);
    // This is the left hand's night-vision place. A button at its mirror image is clear of it now,
    // but the switch of hand would carry the button straight onto it.
    const Rect night = ButtonLayout::NightButtonFor(kNightButton, true);
    const Vec2 mirrored = ButtonLayout::Centre(ButtonLayout::Mirror(night));
    ButtonLayout::Place(Control::Fire, mirrored);
    // A precondition: the button must really rest at the mirrored spot. Had it been pushed aside
    // already, the switch below would prove nothing.
    ASSERT_LT(glm::length(ButtonLayout::Centre(ButtonLayout::Shown(Control::Fire)) - mirrored), 1);
    ButtonLayout::SetLeftHanded(true);
    EXPECT_TRUE(ButtonLayout::ClearOf(ButtonLayout::Shown(Control::Fire), ButtonLayout::KeptClear(true)));
    // Moved off, but by less than 12 canvas units, so the switch disturbs the player's choice as
    // little as it can.
    EXPECT_LT(Gap(ButtonLayout::Shown(Control::Fire), night), 12);
}

TEST_F(ButtonLayoutTest, HoldFollowsTheZoomButton) {
    // x 700 is right of the canvas middle at 512, which decides the side HOLD takes.
    ButtonLayout::Place(Control::Zoom, {700, 420});
    ButtonLayout::Resize(Control::Zoom, 150);
    Player(1);
    auto& breath = *player->GetComponent<BreathControl>();
    const Rect hold = ButtonLayout::BreathShown();
    const Rect zoom = ButtonLayout::Shown(Control::Zoom);
    EXPECT_LT(hold.x + hold.width, zoom.x) << "right of the middle, it sits on the zoom button's left";
    // HOLD has no size of its own here: the zoom button's 150 percent makes it 1.5 times its home
    // width as well.
    EXPECT_FLOAT_EQ(hold.width, ButtonLayout::kBreathHome.width * 1.5f);
    Touch(WindowPx(zoom));
    ASSERT_TRUE(gun().Zooming);
    // The home place is pressed first and must do nothing, which shows that HOLD has moved and did
    // not leave a second active spot behind. Both presses are made while zoomed.
    for (const auto& [at, holds] : {std::pair{ButtonLayout::kBreathHome, false}, std::pair{hold, true}}) {
        Down(4, WindowPx(at));
        Frames(10);
        EXPECT_EQ(breath.phase == BreathControl::Phase::Holding, holds);
        Up(4);
        // The long pause after release keeps the first press from affecting the second.
        Frames(200);
    }
}

TEST_F(ButtonLayoutTest, AFireButtonPlacedOverTheLookPadDoesNotNudgeTheAim) {
    ButtonLayout::Place(Control::Fire, {300, 400});  // in the left half, the look pad
    Player(1);
    const Vec2 fire = WindowPx(ButtonLayout::Shown(Control::Fire));
    // The finger goes from 20 pixels left of the centre to 20 right of it, so the touch begins on
    // the button and must stay the button's for the whole drag.
    EXPECT_NEAR(DragYaw(fire - Vec2(20, 0), 40), 0, 0.01f) << "a finger sliding about on the button";
    EXPECT_TRUE(Fired());
    Settle();
    // The same 40 pixel drag, started 150 pixels below the button's centre, is the counterpart: it
    // turns the view and must not fire.
    EXPECT_GT(DragYaw(fire + Vec2(0, 150), 40), 1) << "the rest of the pad still looks";
    EXPECT_FALSE(Fired());
}

TEST_F(ButtonLayoutTest, LeftHandedMirrorsTheButtonsAndTakesTheLookPadRight) {
    // The first round mirrors the home place, the second a button put at x 400, expected at 1024 -
    // 400 = 624. Mirroring changes x only, so y stays 400.
    for (const auto& [placed, fireAt] :
         {std::pair{false, Vec2(81, 667)}, std::pair{true, Vec2(1024 - 400, 400)}}) {
        SCOPED_TRACE(placed ? "a custom placement, mirrored" : "the own places, mirrored");
        ButtonLayout::Reset();
        ButtonLayout::SetLeftHanded(false);
        if (placed) ButtonLayout::Place(Control::Fire, {400, 400});
        ButtonLayout::SetLeftHanded(true);
        // The second round still has the first round's player, which must go before a new one is
        // built under the changed layout.
        if (player) rt.Destroy(*player);
        Player(1);
        EXPECT_LT(glm::length(ButtonLayout::Centre(ButtonLayout::Shown(Control::Fire)) - fireAt), 0.2f)
            << "kept to a tenth of a canvas unit";
        // Mirroring the shown place again gives the right-handed spot: a centre at x 81 goes back
        // to 943.
        Touch(WindowPx(ButtonLayout::Mirror(ButtonLayout::Shown(Control::Fire))));
        EXPECT_FALSE(Fired()) << "nothing fires where the right-handed button would be";
        Touch(WindowPx(ButtonLayout::Shown(Control::Fire)));
        EXPECT_TRUE(Fired()) << "a touch on the left fires";
        Settle();
        Touch(WindowPx(ButtonLayout::Shown(Control::Zoom)));
        EXPECT_TRUE(gun().Zooming) << "the zoom button sits at the lower right";
        Settle();
        // These drags are in window pixels, not canvas units. Settle() has already unzoomed the
        // rifle, so both measure the plain view.
        EXPECT_GT(DragYaw({1100, 150}, 60), 2) << "a drag on the right turns the view";
        EXPECT_NEAR(DragYaw({300, 300}, 60), 0, 0.01f) << "the left half is not the look pad";
    }
}

}  // namespace
}  // namespace rl::test
