#include "state/button_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "state/hud_places.h"
#include "state/level_table.h"
#include "state/pref_keys.h"

namespace rl::ButtonLayout {

namespace {

struct ControlKeys {
    std::string_view x, y, size;
    Rect home;
};

const ControlKeys& KeysOf(Control c) {
    static constexpr ControlKeys kFire{keys::FireButtonX, keys::FireButtonY, keys::FireButtonSize, kFireHome};
    static constexpr ControlKeys kZoom{keys::ZoomButtonX, keys::ZoomButtonY, keys::ZoomButtonSize, kZoomHome};
    return c == Control::Fire ? kFire : kZoom;
}

Rect Sized(Rect home, int percent) {
    const float s = static_cast<float>(percent) / 100.f;
    return {0, 0, home.width * s, home.height * s};
}

Rect At(Rect sized, Vec2 centre) {
    return {centre.x - sized.width / 2, centre.y - sized.height / 2, sized.width, sized.height};
}

int ToUnits(float at, float extent) {
    return std::clamp(static_cast<int>(std::lround(at / extent * kPlaceUnits)), 1, kPlaceUnits);
}
float FromUnits(int units, float extent) {
    return static_cast<float>(units) / kPlaceUnits * extent;
}

// A stored centre, or the home one while the key was never written (0 is no centre a button
// wholly on the canvas can have).
float StoredCentre(std::string_view key, float home, float extent) {
    const int stored = PlayerPrefs::GetInt(key);
    return stored == 0 ? home : FromUnits(stored, extent);
}

bool CoversCentre(Rect a, Rect b) {
    return a.Contains(Centre(b)) || b.Contains(Centre(a));
}

Placement With(Placement p, Control c, Rect r) {
    (c == Control::Fire ? p.fire : p.zoom) = r;
    return p;
}

void Store(Control c, Rect r) {
    const ControlKeys& k = KeysOf(c);
    const Vec2 centre = Centre(r);
    PlayerPrefs::SetInt(k.x, ToUnits(centre.x, kCanvasW));
    PlayerPrefs::SetInt(k.y, ToUnits(centre.y, kCanvasH));
}

// A place as it reads back once stored, so what is checked is what the hunt will use.
Rect Rounded(Rect r) {
    const Vec2 centre = Centre(r);
    return ClampToCanvas(At(r, {FromUnits(ToUnits(centre.x, kCanvasW), kCanvasW),
                                FromUnits(ToUnits(centre.y, kCanvasH), kCanvasH)}));
}

bool Overlaps(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Whether control `c` at right-handed `r` shows clear of the HUD items `kept` (the current hand's);
// the zoom button brings its HOLD button along.
bool ClearOfHud(Control c, Rect r, bool leftHanded, const std::vector<Rect>& kept) {
    const auto shown = [&](Rect placed) { return leftHanded ? Mirror(placed) : placed; };
    if (!ClearOf(shown(r), kept)) return false;
    return c != Control::Zoom || ClearOf(shown(BreathBeside(r)), kept);
}

// The nearest place to `wanted` (right-handed) that is on the canvas, clear of the other buttons'
// centres and of the HUD items kept clear: rings of growing radius round the wanted centre, the first
// clear place wins.
Rect ResolveAmong(Control c, Rect wanted, const Placement& others, bool left, const std::vector<Rect>& kept) {
    constexpr int kDirections = 16;
    constexpr float kRingStep = 4;
    for (float radius = 0; radius <= kCanvasW + kCanvasH; radius += kRingStep)
        for (int i = 0; i < (radius == 0 ? 1 : kDirections); ++i) {
            const float a = static_cast<float>(i) / kDirections * 2 * std::numbers::pi_v<float>;
            const Vec2 centre = Centre(wanted) + Vec2(std::cos(a), std::sin(a)) * radius;
            const Rect r = Rounded(ClampToCanvas(At(wanted, centre)));
            if (ClearOfEachOther(With(others, c, r)) && ClearOfHud(c, r, left, kept)) return r;
        }
    return ClampToCanvas(wanted);  // not reached: the canvas has room for both at their largest
}

Rect Resolve(Control c, Rect wanted) {
    const bool left = LeftHanded();
    return ResolveAmong(c, wanted, Placed(), left, KeptClear(left));
}

// The places as the keys hold them, only kept on the canvas.
Rect StoredPlace(Control c) {
    const ControlKeys& k = KeysOf(c);
    const Vec2 home = Centre(k.home);
    const Vec2 centre{StoredCentre(k.x, home.x, kCanvasW), StoredCentre(k.y, home.y, kCanvasH)};
    return ClampToCanvas(At(Sized(k.home, SizePercent(c)), centre));
}

// The stored places made sound as they are read: a store written by an older layout editor (or by
// hand) may hold a button over the pause button or over the other button's centre, and the hunt must
// never take a press there for the wrong thing. The fire button is settled first, then the zoom
// button against it. Settling is worked out once for each set of stored values.
Placement Settled() {
    struct Read {
        std::array<int32_t, 7> keys{};
        Placement placed;
        bool valid = false;
    };
    static Read last;
    const std::array<int32_t, 7> now{
        PlayerPrefs::GetInt(keys::FireButtonX),    PlayerPrefs::GetInt(keys::FireButtonY),
        PlayerPrefs::GetInt(keys::FireButtonSize), PlayerPrefs::GetInt(keys::ZoomButtonX),
        PlayerPrefs::GetInt(keys::ZoomButtonY),    PlayerPrefs::GetInt(keys::ZoomButtonSize),
        PlayerPrefs::GetInt(keys::LeftHanded)};
    if (last.valid && last.keys == now) return last.placed;
    Placement p{StoredPlace(Control::Fire), StoredPlace(Control::Zoom)};
    const bool left = now[6] == 1;
    const std::vector<Rect> kept = KeptClear(left);
    if (!ClearOfHud(Control::Fire, p.fire, left, kept))
        p.fire = ResolveAmong(Control::Fire, p.fire, p, left, kept);
    if (!ClearOfHud(Control::Zoom, p.zoom, left, kept) || !ClearOfEachOther(p))
        p.zoom = ResolveAmong(Control::Zoom, p.zoom, p, left, kept);
    last = {now, p, true};
    return p;
}

}  // namespace

bool LeftHanded() {
    return PlayerPrefs::GetInt(keys::LeftHanded) == 1;
}

void SetLeftHanded(bool on) {
    PlayerPrefs::SetInt(keys::LeftHanded, on ? 1 : 0);
    const std::vector<Rect> kept = KeptClear(on);
    for (Control c : {Control::Fire, Control::Zoom})
        if (const Rect r = Placed(c); !ClearOfHud(c, r, on, kept)) Store(c, Resolve(c, r));
}

Rect NightButtonFor(Rect button, bool leftHanded) {
    if (!leftHanded) return button;
    return {kLeftHandNightX, kLeftHandNightFoot - button.height, button.width, button.height};
}

std::vector<KeptItem> KeptClearItems(bool leftHanded) {
    using namespace HudPlaces;
    std::vector<KeptItem> kept;
    for (const auto& [r, name] : {std::pair{kClockPanel, Txt::kClock}, std::pair{kCounterPanel, Txt::kKills},
                                  std::pair{kPauseButton, Txt::kPause}, std::pair{kShotCard, Txt::kShotCard},
                                  std::pair{kShotReplay, Txt::kReplay}, std::pair{kShotSave, Txt::kSave}})
        kept.push_back({FromHudCanvas(r), Text(name)});
    kept.push_back({kRangeReadout, Text(Txt::kRange)});
    kept.push_back({kZoomReadout, Text(Txt::kZoom)});
    const std::string_view kNight = Text(Txt::kNightVision);
    kept.push_back({NightButtonFor(kNightButton, leftHanded), kNight});
    for (const auto levels : {FamilyLevels(), CareerLevels()})
        for (const LevelRecord& level : levels)
            if (level.nightButton.width > 0)
                kept.push_back({NightButtonFor(level.nightButton, leftHanded), kNight});
    return kept;
}

std::vector<Rect> KeptClear(bool leftHanded) {
    std::vector<Rect> kept;
    for (const KeptItem& item : KeptClearItems(leftHanded)) kept.push_back(item.place);
    return kept;
}

bool ClearOf(Rect shown, const std::vector<Rect>& kept) {
    for (const Rect& k : kept)
        if (Overlaps(shown, k)) return false;
    return true;
}

int SizePercent(Control c) {
    const int stored = PlayerPrefs::GetInt(KeysOf(c).size);
    return stored == 0 ? 100 : std::clamp(stored, kMinSize, kMaxSize);
}

Rect ClampToCanvas(Rect r) {
    r.x = std::clamp(r.x, 0.f, kCanvasW - r.width);
    r.y = std::clamp(r.y, 0.f, kCanvasH - r.height);
    return r;
}

Rect Placed(Control c) {
    const Placement p = Settled();
    return c == Control::Fire ? p.fire : p.zoom;
}

Placement Placed() {
    return Settled();
}

Rect BreathBeside(Rect zoom) {
    const float s = zoom.width / kZoomHome.width;
    const Vec2 offset = (Centre(kBreathHome) - Centre(kZoomHome)) * s;
    const Vec2 centre = Centre(zoom);
    const float side = centre.x <= kCanvasW / 2 ? 1.f : -1.f;
    const Rect sized{0, 0, kBreathHome.width * s, kBreathHome.height * s};
    return ClampToCanvas(At(sized, centre + Vec2(offset.x * side, offset.y)));
}

Rect Mirror(Rect r) {
    return {kCanvasW - r.x - r.width, r.y, r.width, r.height};
}

Rect Shown(Control c) {
    const Rect r = Placed(c);
    return LeftHanded() ? Mirror(r) : r;
}

Rect BreathShown() {
    const Rect r = BreathBeside(Placed(Control::Zoom));
    return LeftHanded() ? Mirror(r) : r;
}

bool ClearOfEachOther(const Placement& p) {
    return !CoversCentre(p.fire, p.zoom) && !CoversCentre(p.fire, BreathBeside(p.zoom));
}

void Place(Control c, Vec2 shownCentre) {
    const Vec2 centre = LeftHanded() ? Vec2(kCanvasW - shownCentre.x, shownCentre.y) : shownCentre;
    Store(c, Resolve(c, At(Placed(c), centre)));
}

void Resize(Control c, int percent) {
    const Vec2 centre = Centre(Placed(c));
    PlayerPrefs::SetInt(KeysOf(c).size, std::clamp(percent, kMinSize, kMaxSize));
    // Growing keeps the centre where it was, unless the canvas edge or another button is in the way.
    const Rect grown = At(Sized(KeysOf(c).home, SizePercent(c)), centre);
    if (const Rect resolved = Resolve(c, grown); resolved != Placed(c)) Store(c, resolved);
}

void Reset() {
    for (Control c : {Control::Fire, Control::Zoom}) {
        const ControlKeys& k = KeysOf(c);
        for (std::string_view key : {k.x, k.y, k.size}) PlayerPrefs::SetInt(key, 0);
    }
}

}  // namespace rl::ButtonLayout
