/*
 * Draws the settings panel in immediate mode: each GUI pass reads the stored settings, draws one
 * page from them and writes back what was pressed. The flags open, controls, display and layout
 * choose the page, with the sound page as the one shown when no other is set. PercentRow and
 * Toggle are the shared rows; they report a press and leave the storing to their caller. The
 * layout page replaces the panel altogether and adds a drag, the one gesture that lasts over
 * several passes, held in grab_.
 */
#include "menus/settings_panel.h"

#include <algorithm>
#include <array>
#include <string>

#include "menus/menu_services.h"
#include "menus/menu_sounds.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "shooting/breath_control.h"
#include "state/control_settings.h"
#include "state/display_settings.h"
#include "state/fitted_text.h"
#include "state/language_choice.h"
#include "state/pref_keys.h"
#include "state/virtual_canvas.h"

namespace rl {

namespace {
// Off has its own number because an unset key reads 0: MenuScript::OnEnable turns 0 into 1, so a
// switch stored as 0 would come back on at the next visit.
constexpr int kOn = 1, kOff = 2;
// The menu's pictures carry painted words, so a new language reloads the menu; the panel opens again
// on the reloaded menu, where the player pressed.
bool g_reopen = false;
}  // namespace

void SettingsPanel::Start() {
    // g_reopen lives outside the component, so it survives the reload that replaces the panel. It
    // is used up here, so later visits start closed.
    if (g_reopen) open = true;
    g_reopen = false;
}

SettingsPanel* SettingsPanel::Find() {
    return World().FindObjectOfType<SettingsPanel>();
}

bool SettingsPanel::IsOpen() {
    const SettingsPanel* p = Find();
    return p && p->open;
}

// Asks for all three flags, as layout means something only on the controls page of an open panel.
bool SettingsPanel::Editing() {
    const SettingsPanel* p = Find();
    return p && p->open && p->controls && p->layout;
}

// The back key's single step, called from MenuScript::Update. It leaves the layout page first;
// from the controls or display page it closes the whole panel, unlike their drawn Back buttons,
// which return to the sound page.
void SettingsPanel::Back() {
    if (layout)
        layout = false;
    else
        open = false;
}

void SettingsPanel::Click() const {
    if (menus::SoundEffectsOn()) menus::PlayClick(btnClick);
}

void SettingsPanel::OnGUI() {
    if (!open) {
        // Done on every closed pass, so it holds whichever way the panel was closed.
        controls = layout = display = false;  // it opens on the sound switches
        grab_.reset();
        return;
    }
    VirtualCanvas canvas;
    if (controls && layout) {
        DrawLayout();
        return;
    }
    // Reached on every page but the layout one, so a drag cut short by leaving that page is not
    // taken up again on return.
    grab_.reset();
    Gui::DrawTexture(kPanel, panelbg.get());
    if (controls)
        DrawControls();
    else if (display)
        DrawDisplay();
    else
        DrawSound();
}

// Draws label, minus, figure and plus, and returns the new percent without storing it. The caller
// compares it with row.percent to know whether to save.
int SettingsPanel::PercentRow(const Row& row) {
    Gui::Label({kLabelX, row.minus.y, kLabelWidth, row.minus.height}, row.label, RowLabel());
    GuiStyle figure = labelstyle;
    figure.wordWrap = false;
    figure.alignment = TextAnchor::MiddleCenter;
    const Rect minus = row.minus, plus = row.plus;
    // The figure's box is the gap between the two buttons, so it stays centred wherever they are
    // placed.
    Gui::Label({minus.x + minus.width, minus.y, plus.x - minus.x - minus.width, minus.height},
               Text(Txt::kPercent, {{"value", Number(row.percent)}}), figure);
    int next = row.percent;
    // Both ends are clamped: at 95 with a step of 10 and a top of 100, plus gives 100, and another
    // press gives 100 again, which neither clicks nor saves.
    if (Gui::Button(minus, "-", offstyle)) next = std::max(row.low, row.percent - row.step);
    if (Gui::Button(plus, "+", offstyle)) next = std::min(row.high, row.percent + row.step);
    if (next != row.percent) Click();
    return next;
}

GuiStyle SettingsPanel::RowLabel() const {
    GuiStyle style = labelstyle;
    style.fontSize = kRowFontSize;
    style.wordWrap = false;
    return style;
}

// True only on the pass of the press. The value itself is not changed here: the caller stores the
// opposite of what it passed in.
bool SettingsPanel::Toggle(std::string_view label, Rect button, bool on) {
    Gui::Label({kLabelX, button.y, kLabelWidth, button.height}, label, RowLabel());
    if (!Gui::Button(button, Text(on ? Txt::kOn : Txt::kOff), on ? onstyle : offstyle)) return false;
    Click();
    return true;
}

void SettingsPanel::DrawControls() {
    Gui::Label({kPanel.x, kPanel.y + 24, kPanel.width, 60}, Text(Txt::kControls), titlestyle);
    constexpr int kStep = ControlSettings::kStepPercent;
    // Rebuilt from the stored values on each pass, so a change shows its new figure on the next
    // one. The key travels with its row to tell the loop below where to save.
    const struct {
        std::string_view key;
        Row row;
    } rows[] = {
        {keys::LookSpeed,
         {Text(Txt::kLookSpeed), ControlSettings::Percent(keys::LookSpeed), kLookMinus, kLookPlus,
          ControlSettings::kMinPercent, ControlSettings::kMaxPercent, kStep}},
        {keys::ZoomLookSpeed,
         {Text(Txt::kZoomedLook), ControlSettings::Percent(keys::ZoomLookSpeed), kZoomMinus, kZoomPlus,
          ControlSettings::kMinPercent, ControlSettings::kMaxPercent, kStep}},
        {keys::ButtonOpacity,
         {Text(Txt::kButtons), ControlSettings::OpacityPercent(), kOpacityMinus, kOpacityPlus,
          ControlSettings::kMinOpacity, 100, kStep}},
    };
    // Saving only on a difference avoids a preference write on every GUI pass.
    for (const auto& [key, row] : rows)
        if (const int next = PercentRow(row); next != row.percent) PlayerPrefs::SetInt(key, next);
    // This setting is stored as 0 or 1, not as the 1 and 2 of the music and effects switches.
    const bool inverted = ControlSettings::InvertLook();
    if (Toggle(Text(Txt::kInvertLook), kInvertToggle, inverted))
        PlayerPrefs::SetInt(keys::InvertLook, inverted ? 0 : 1);
    const bool leftHanded = ButtonLayout::LeftHanded();
    if (Toggle(Text(Txt::kLeftHanded), kLeftHandToggle, leftHanded)) ButtonLayout::SetLeftHanded(!leftHanded);
    if (Gui::Button(kControlsBack, Text(Txt::kBack), closestyle)) {
        controls = false;
        Click();
    }
    if (Gui::Button(kLayout, Text(Txt::kLayout), widestyle)) {
        layout = true;
        Click();
    }
}

void SettingsPanel::DrawDisplay() {
    using namespace DisplaySettings;
    Gui::Label({kPanel.x, kPanel.y + 24, kPanel.width, 60}, Text(Txt::kDisplay), titlestyle);
    const FrameRate rate = Rate();
    // The words are made before the button is tested, so after a press the new rate appears on the
    // next pass.
    const std::string shown =
        rate == FrameRate::Display
            ? std::string(Text(Txt::kMaxRate))
            : Text(Txt::kFramesPerSecond, {{"value", Number(rate == FrameRate::Thirty ? 30 : 60)}});
    Gui::Label({kLabelX, kFrameRateButton.y, kLabelWidth, kFrameRateButton.height}, Text(Txt::kFrameRate),
               RowLabel());
    if (Gui::Button(kFrameRateButton, shown, offstyle)) {
        SetRate(NextRate(rate));
        Click();
    }
    const int scale = RenderScalePercent(World().Get<Input>().pixelDensity());
    const int next = PercentRow(
        {Text(Txt::kResolution), scale, kScaleMinus, kScalePlus, kMinScale, kMaxScale, kScaleStep});
    if (next != scale) SetRenderScalePercent(next);
    GuiStyle hint = labelstyle;
    hint.fontSize = 20;
    hint.alignment = TextAnchor::MiddleCenter;
    Gui::Label(kDisplayHintBox, Text(Txt::kDisplayHint), hint);
    if (Gui::Button(kControlsBack, Text(Txt::kBack), closestyle)) {
        display = false;
        Click();
    }
}

void SettingsPanel::DrawLayout() {
    using ButtonLayout::Control;
    GuiStyle dim;
    dim.backgroundColor = kDim;
    Gui::Box({0, 0, kCanvasWidth, kCanvasHeight}, "", dim);
    // The hunt's own HUD items, lightly shaded, so the player sees why a button dropped on one of them
    // moves beside it.
    GuiStyle kept;
    kept.backgroundColor = kKeptShade;
    GuiStyle keptName = labelstyle;
    keptName.fontSize = 16;
    keptName.wordWrap = false;
    keptName.alignment = TextAnchor::MiddleCenter;
    const std::vector<ButtonLayout::KeptItem> items =
        ButtonLayout::KeptClearItems(ButtonLayout::LeftHanded());
    for (const ButtonLayout::KeptItem& item : items) Gui::Box(item.place, "", kept);
    // Each named once (the levels' night-vision buttons share a corner), at a size its box holds.
    std::vector<std::string_view> named;
    // A second loop, so that no shade is drawn over a name already written.
    for (const ButtonLayout::KeptItem& item : items) {
        if (std::find(named.begin(), named.end(), item.name) != named.end()) continue;
        named.push_back(item.name);
        const std::array<std::string, 1> words{std::string(item.name)};
        Gui::Label(item.place, words[0], FittedStyle(keptName, words, item.place.width - 8));
    }
    Gui::DrawTexture(kLayoutBox, layoutbg.get());
    Gui::Label({kLayoutBox.x, kLayoutBox.y + 18, kLayoutBox.width, 50}, Text(Txt::kButtonLayout), titlestyle);
    GuiStyle hint = labelstyle;
    hint.fontSize = 22;
    hint.alignment = TextAnchor::MiddleCenter;
    Gui::Label({kLayoutBox.x, kLayoutBox.y + 70, kLayoutBox.width, 36}, Text(Txt::kDragToPlace), hint);
    const struct {
        Control control;
        Row row;
    } sizes[] = {
        {Control::Fire,
         {Text(Txt::kFireSize), ButtonLayout::SizePercent(Control::Fire), kFireSizeMinus, kFireSizePlus,
          ButtonLayout::kMinSize, ButtonLayout::kMaxSize, ButtonLayout::kSizeStep}},
        {Control::Zoom,
         {Text(Txt::kZoomSize), ButtonLayout::SizePercent(Control::Zoom), kZoomSizeMinus, kZoomSizePlus,
          ButtonLayout::kMinSize, ButtonLayout::kMaxSize, ButtonLayout::kSizeStep}},
    };
    // Sizes and Reset are handled before Shown is asked for the places below, so the buttons are
    // drawn and hit-tested with the new layout in the same pass.
    for (const auto& [control, row] : sizes)
        if (const int next = PercentRow(row); next != row.percent) ButtonLayout::Resize(control, next);
    if (Gui::Button(kLayoutReset, Text(Txt::kReset), widestyle)) {
        ButtonLayout::Reset();
        Click();
    }
    if (Gui::Button(kLayoutDone, Text(Txt::kDone), closestyle)) {
        layout = false;
        Click();
    }
    // The hunt's buttons come last, over the box, so a press on one of them is theirs alone; at the
    // player's opacity, as the hunt shows them.
    const Rect fire = ButtonLayout::Shown(Control::Fire), zoom = ButtonLayout::Shown(Control::Zoom);
    const Rect breath = ButtonLayout::BreathShown();
    // The player's opacity multiplies the alpha already in force, and the old colour is put back
    // so that later controls are not faded too.
    const Color was = Gui::color();
    Gui::SetColor({was.r, was.g, was.b, was.a * ControlSettings::ButtonAlpha()});
    // The results of these three buttons are dropped: here they are pictures to drag, and
    // DragButtons reads the pointer events itself.
    Gui::Button(zoom, "", zoomstyle);
    Gui::Button(breath, BreathControl::BreathLabel(), breathstyle);
    Gui::Button(fire, "", firestyle);
    Gui::SetColor(was);
    DragButtons(fire, zoom, breath);
}

// A press records the control, the finger and the offset from finger to button centre, so the
// button does not jump under the finger. With the centre at (900, 600) and a press at (890, 610)
// the offset is (10, -10); dragging to (700, 500) then asks for a centre of (710, 490).
void SettingsPanel::DragButtons(Rect fire, Rect zoom, Rect breath) {
    using ButtonLayout::Control;
    const GuiEvent& e = Gui::current();
    const Vec2 at = e.mousePosition;
    switch (e.type) {
        case GuiEventType::MouseDown:
            // One drag at a time: a second finger cannot take over while the first holds a button.
            if (grab_) break;
            // Fire is drawn on top; HOLD moves with the zoom button it sits beside.
            if (fire.Contains(at))
                grab_ = Grab{Control::Fire, e.finger, ButtonLayout::Centre(fire) - at};
            else if (zoom.Contains(at) || breath.Contains(at))
                grab_ = Grab{Control::Zoom, e.finger, ButtonLayout::Centre(zoom) - at};
            break;
        case GuiEventType::MouseDrag:
        case GuiEventType::MouseUp:
            // Movement of any other finger is ignored, as is a drag that began off the buttons.
            if (!grab_ || grab_->finger != e.finger) break;
            // Runs for the release as well, so the last place is where the finger lifted.
            ButtonLayout::Place(grab_->control, at + grab_->offset);
            if (e.type == GuiEventType::MouseUp) grab_.reset();
            break;
        default:
            break;
    }
}

void SettingsPanel::DrawSound() {
    Gui::Label({kPanel.x, kPanel.y + 24, kPanel.width, 60}, Text(Txt::kSettings), titlestyle);

    // An unset 0 counts as on here, whereas SoundEffectsOn takes it as off.
    const bool musicOn = PlayerPrefs::GetInt(keys::Music) != kOff;
    // On one line: text keeps its shape, so on a wide screen its box is narrower than the canvas's.
    GuiStyle label = labelstyle;
    label.wordWrap = false;
    // Set smaller where the longer label would reach its switch (a 4:3 screen gives text the least room).
    const std::array<std::string, 3> labels{std::string(Text(Txt::kMusic)),
                                            std::string(Text(Txt::kSoundEffects)),
                                            std::string(Text(Txt::kLanguage))};
    // The room is what lies between the labels' left edge at 322 and the switch, less a gap of 20.
    // All three labels are fitted together so they share one size.
    label = FittedStyle(label, labels, kMusicToggle.x - 322 - 20);
    Gui::Label({322, kMusicToggle.y, 220, kMusicToggle.height}, labels[0], label);
    if (Gui::Button(kMusicToggle, Text(musicOn ? Txt::kOn : Txt::kOff), musicOn ? onstyle : offstyle)) {
        // Storing is enough, since bgmusic::Update reads the key every frame and starts or stops
        // the player.
        PlayerPrefs::SetInt(keys::Music, musicOn ? kOff : kOn);
        Click();
    }

    const bool effectsOn = menus::SoundEffectsOn();
    Gui::Label({322, kEffectsToggle.y, 220, kEffectsToggle.height}, labels[1], label);
    if (Gui::Button(kEffectsToggle, Text(effectsOn ? Txt::kOn : Txt::kOff), effectsOn ? onstyle : offstyle)) {
        PlayerPrefs::SetInt(keys::FX, effectsOn ? kOff : kOn);
        // The lake's ambience follows the switch at once, not only on the next visit.
        for (waterSound* w : World().FindObjectsOfType<waterSound>()) w->Apply();
        // Click reads the value just stored, so switching effects on is heard and switching them
        // off is silent.
        Click();
    }

    Gui::Label({322, kLanguageButton.y, 220, kLanguageButton.height}, labels[2], label);
    // The language's own name; a long one is set smaller or wrapped to fit the switch.
    if (Gui::Button(kLanguageButton, CatalogueOf(CurrentLanguage()).name, offstyle)) {
        // The language is chosen and the reopen flag raised before the load, since the reloaded
        // menu's Start reads that flag.
        ChooseLanguage(NextLanguage(CurrentLanguage()));
        Click();
        g_reopen = true;
        World().LoadScene(World().activeSceneName());
    }

    if (Gui::Button(kClose, Text(Txt::kClose), closestyle)) {
        open = false;
        Click();
    }
    // The pages' words at one size, clear of the buttons' rounded ends (a 4:3 screen gives them the
    // least room).
    const std::array<std::string, 2> pages{std::string(Text(Txt::kControls)),
                                           std::string(Text(Txt::kDisplay))};
    // Both words are measured against kControls, so kDisplay must be at least as wide for its word
    // to fit.
    const GuiStyle page = FittedStyle(widestyle, pages, kControls.width - 2 * kWordRoom);
    if (Gui::Button(kControls, pages[0], page)) {
        // The page for this pass is already picked in OnGUI, so the controls appear on the next
        // one. Both flags are down whenever this page is drawn, so the two are not raised by
        // separate visits.
        controls = true;
        Click();
    }
    if (Gui::Button(kDisplay, pages[1], page)) {
        display = true;
        Click();
    }
}

}  // namespace rl
