#include "content/hud/hud_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/kit/paint.h"
#include "platform/gui/gui_font.h"

namespace rl::content {

namespace {
enum class Align { Left, Center, Right };

// Pictures are painted finer than the canvas so they stay crisp on large phone screens.
constexpr float kDetail = 1.5f;
constexpr float kBackdropDetail = 1.25f;

const Color kPanel{0.06f, 0.08f, 0.07f, 0.82f};
const Color kPanelLow{0.02f, 0.03f, 0.03f, 0.88f};
const Color kEdge{0.93f, 0.70f, 0.24f, 0.95f};  // amber trim
const Color kInk{0.97f, 0.95f, 0.88f, 1};
const Color kAmber{1.f, 0.76f, 0.26f, 1};
const Color kGreen{0.36f, 0.62f, 0.27f, 1};
const Color kGreenDark{0.16f, 0.32f, 0.12f, 1};
const Color kRed{0.78f, 0.18f, 0.14f, 1};
const Color kRedDark{0.38f, 0.06f, 0.05f, 1};

Color Darker(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// A picture painted in canvas units: every call scales by the picture's detail.
struct Pic {
    TexturePtr tex;
    float s;
    Pic(std::string_view name, float w, float h, float detail = kDetail)
        : tex(paint::NewTexture(static_cast<int>(std::ceil(w * detail)),
                                static_cast<int>(std::ceil(h * detail)), name)),
          s(detail) {}
    Rect R(Rect r) const { return {r.x * s, r.y * s, r.width * s, r.height * s}; }
    static Rect Grow(Rect r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
    void Round(Rect r, float radius, Color top, Color bottom) {
        const Rect px = R(r);
        const float rad = radius * s;
        paint::Fill(
            *tex, [&](Vec2 q) { return paint::Box(q, px, rad); }, paint::Vertical(px, top, bottom),
            Grow(px, 1));
    }
    void Outline(Rect r, float radius, float width, Color c) {
        const Rect px = R(r);
        const float rad = radius * s, w = width * s;
        const paint::Sdf rim = [&](Vec2 q) { return std::abs(paint::Box(q, px, rad) + w / 2) - w / 2; };
        // Only the rim can be touched: four bands along the edges, not the whole inside.
        const float band = std::max(rad, w) + 2;
        if (px.width <= 2 * band || px.height <= 2 * band) {
            paint::Fill(*tex, rim, c, Grow(px, 1));
            return;
        }
        paint::Fill(*tex, rim, c, {px.x - 1, px.y - 1, px.width + 2, band + 1});
        paint::Fill(*tex, rim, c, {px.x - 1, px.y + px.height - band, px.width + 2, band + 1});
        paint::Fill(*tex, rim, c, {px.x - 1, px.y + band, band + 1, px.height - 2 * band});
        paint::Fill(*tex, rim, c, {px.x + px.width - band, px.y + band, band + 1, px.height - 2 * band});
    }
    void Circle(Vec2 o, float r, Color c) {
        const Vec2 po = o * s;
        const float pr = r * s;
        paint::Fill(*tex, [&](Vec2 q) { return paint::Circle(q, po, pr); }, c,
                    {po.x - pr - 1, po.y - pr - 1, 2 * pr + 2, 2 * pr + 2});
    }
    void Ring(Vec2 o, float r, float w, Color c) {
        const Vec2 po = o * s;
        const float pr = r * s, hw = w * s / 2;
        paint::Fill(*tex, [&](Vec2 q) { return paint::Ring(q, po, pr, hw); }, c,
                    {po.x - pr - hw - 1, po.y - pr - hw - 1, 2 * (pr + hw) + 2, 2 * (pr + hw) + 2});
    }
    void Line(Vec2 a, Vec2 b, float w, Color c) {
        const Vec2 pa = a * s, pb = b * s;
        const float hw = w * s / 2;
        paint::Fill(*tex, [&](Vec2 q) { return paint::Segment(q, pa, pb, hw); }, c,
                    {std::min(pa.x, pb.x) - hw - 1, std::min(pa.y, pb.y) - hw - 1,
                     std::abs(pb.x - pa.x) + 2 * hw + 2, std::abs(pb.y - pa.y) + 2 * hw + 2});
    }
    // A caption in the GUI's bold face, `size` canvas units high, its middle at `midY`; `x` is its left
    // edge, centre or right edge by `align`. A dark outline keeps it readable on any background.
    // Wider than `room` canvas units (0: the picture's width), it is set smaller to fit.
    void Text(std::string_view text, float x, float midY, float size, Color c, Align align = Align::Left,
              float room = 0) {
        const float px = paint::FittedPixels(text, size * s, room * s, tex->width(),
                                             std::clamp(size * s * 0.06f, 1.f, 2.5f));
        float width = 0;
        if (const FontFace* face = GuiFonts::Face(FontStyle::Bold))
            width = GuiFonts::Layout(*face, text, std::round(px), 0).width;
        float cx = x * s;
        if (align == Align::Left) cx += width / 2;
        if (align == Align::Right) cx -= width / 2;
        paint::Text(*tex, text, {cx, midY * s}, px, c, {0, 0, 0, 0.6f}, std::clamp(px * 0.06f, 1.f, 2.5f));
    }
};

// A HUD picture, painted once a run: its name and the language of its words are its key.
TexturePtr Kept(std::string name, float w, float h, float detail, const std::function<void(Pic&)>& paint) {
    const std::string key = "hud " + std::string(CatalogueOf(CurrentLanguage()).code) + " " + name;
    return paint::Shelved(key, [&] {
        Pic p(std::move(name), w, h, detail);
        paint(p);
        return p.tex;
    });
}

// A dark glass panel with an amber trim.
void Panel(Pic& p, Rect r, float radius = 14) {
    p.Round(r, radius, kPanel, kPanelLow);
    p.Outline(r, radius, 2.5f, kEdge);
}

void ClockIcon(Pic& p, Vec2 o, float r) {
    p.Circle(o, r, {0.1f, 0.12f, 0.1f, 0.9f});
    p.Ring(o, r, 3, kAmber);
    p.Line(o, o + Vec2{0, -r * 0.65f}, 3.5f, kInk);
    p.Line(o, o + Vec2{r * 0.5f, r * 0.1f}, 3.5f, kInk);
    p.Circle(o, 3, kAmber);
}

void HeartIcon(Pic& p, Vec2 o, float size) {
    // Two lobes over a point: the union of two circles and a triangle, as one anti-aliased shape.
    const float r = size * 0.5f;
    const Vec2 a = (o + Vec2{-r * 0.48f, -r * 0.2f}) * p.s, b = (o + Vec2{r * 0.48f, -r * 0.2f}) * p.s;
    const float lobe = r * 0.55f * p.s;
    const Vec2 point[3] = {(o + Vec2{-r * 0.98f, -r * 0.02f}) * p.s, (o + Vec2{r * 0.98f, -r * 0.02f}) * p.s,
                           (o + Vec2{0, r * 0.95f}) * p.s};
    const Rect area{(o.x - r) * p.s, (o.y - r) * p.s, 2 * r * p.s, 2 * r * p.s};
    paint::Fill(
        *p.tex,
        [&](Vec2 q) {
            const float circles = std::min(paint::Circle(q, a, lobe), paint::Circle(q, b, lobe));
            return std::min(circles, paint::Polygon(q, point));
        },
        paint::Vertical(area, {0.86f, 0.16f, 0.13f, 1}, {0.61f, 0.16f, 0.13f, 1}), area);
    p.Circle(o + Vec2{-r * 0.55f, -r * 0.32f}, r * 0.16f, {1, 1, 1, 0.55f});
}

void ReticleIcon(Pic& p, Vec2 o, float r) {
    p.Ring(o, r, 3, kInk);
    p.Ring(o, r * 0.45f, 2, kAmber);
    p.Line(o + Vec2{-r * 1.25f, 0}, o + Vec2{-r * 0.3f, 0}, 3, kInk);
    p.Line(o + Vec2{r * 0.3f, 0}, o + Vec2{r * 1.25f, 0}, 3, kInk);
    p.Line(o + Vec2{0, -r * 1.25f}, o + Vec2{0, -r * 0.3f}, 3, kInk);
    p.Line(o + Vec2{0, r * 0.3f}, o + Vec2{0, r * 1.25f}, 3, kInk);
    p.Circle(o, 2.5f, kRed);
}

void RifleIcon(Pic& p, Vec2 at, float len, Color c) {
    const float t = len / 100;
    p.Line(at + Vec2{0, 0}, at + Vec2{len, 0}, 5 * t, c);                    // barrel
    p.Round({at.x + 8 * t, at.y - 12 * t, 30 * t, 9 * t}, 4 * t, c, c);      // scope
    p.Round({at.x - 30 * t, at.y - 2 * t, 42 * t, 14 * t}, 5 * t, c, c);     // stock
    p.Line(at + Vec2{-8 * t, 10 * t}, at + Vec2{-2 * t, 22 * t}, 6 * t, c);  // grip
    p.Line(at + Vec2{16 * t, -3 * t}, at + Vec2{16 * t, -8 * t}, 3 * t, c);  // scope mount
}

// A button face: `pressed` paints the face a shade darker and lower, as if pushed in.
TexturePtr ButtonFace(std::string name, float w, float h, std::string_view word, Color top, Color bottom,
                      bool pressed, float cell) {
    return Kept(std::move(name), w, h, kDetail, [&](Pic& p) {
        const float sink = pressed ? 2.f : 0.f;
        const float k = pressed ? 0.78f : 1.f;
        p.Round({2, 4, w - 4, h - 6}, h * 0.28f, {0, 0, 0, 0.45f}, {0, 0, 0, 0.45f});  // drop shadow
        p.Round({2, 1 + sink, w - 4, h - 6}, h * 0.28f, Darker(top, k), Darker(bottom, k));
        p.Outline({2, 1 + sink, w - 4, h - 6}, h * 0.28f, 2.5f, Darker(kEdge, k));
        // The gloss.
        p.Round({10, 5 + sink, w - 20, (h - 6) * 0.38f}, h * 0.2f, {1, 1, 1, 0.16f}, {1, 1, 1, 0.02f});
        p.Text(word, w / 2, (h - 6) / 2 + sink + 1, cell * 8.5f, kInk, Align::Center, w - 24);
    });
}

GuiStyle ButtonStyle(std::string_view name, float w, float h, std::string_view word, Color top, Color bottom,
                     float cell = 3.4f) {
    GuiStyle s;
    s.normal.background = ButtonFace(std::string(name), w, h, word, top, bottom, false, cell);
    s.hover.background = s.normal.background;
    s.active.background = ButtonFace(std::string(name) + "_pressed", w, h, word, top, bottom, true, cell);
    return s;
}

GuiStyle TextStyle(float size, Color c, TextAnchor anchor, bool bold = true, bool wrap = false) {
    GuiStyle s;
    s.fontSize = size;
    s.normal.textColor = s.hover.textColor = s.active.textColor = c;
    s.alignment = anchor;
    s.fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
    s.wordWrap = wrap;
    return s;
}

TexturePtr StartPanel() {
    return Kept("hud_start_panel", 500, 550, kDetail, [&](Pic& p) {
        Panel(p, {4, 4, 492, 542}, 22);
        // Title band with the word the mission starts with.
        p.Round({24, 26, 452, 86}, 14, {0.22f, 0.34f, 0.16f, 0.95f}, {0.10f, 0.18f, 0.08f, 0.95f});
        p.Outline({24, 26, 452, 86}, 14, 2, kEdge);
        ReticleIcon(p, {72, 69}, 24);
        p.Text(rl::Text(Txt::kMission), 270, 69, 56, kAmber, Align::Center, 350);
        // Rules under the title, then quiet space for the hint and the advice the HUD writes there.
        p.Line({40, 136}, {460, 136}, 2, {kEdge.r, kEdge.g, kEdge.b, 0.5f});
        p.Line({40, 420}, {460, 420}, 2, {kEdge.r, kEdge.g, kEdge.b, 0.5f});
    });
}

TexturePtr CounterPanel() {
    // Holds the countdown (top row) and the health (bottom row).
    return Kept("hud_counter_panel", 236, 170, kDetail, [&](Pic& p) {
        Panel(p, {2, 2, 232, 166}, 16);
        p.Line({16, 87}, {220, 87}, 1.5f, {kEdge.r, kEdge.g, kEdge.b, 0.45f});
        ClockIcon(p, {62, 45}, 24);
        HeartIcon(p, {44, 125}, 34);
        // The icons and the rounded ends keep their shape on a wide screen; the middle stretches.
        p.tex->slice = {.left = static_cast<int>(96 * kDetail), .right = static_cast<int>(20 * kDetail)};
    });
}

TexturePtr ShotCardPanel() {
    return Kept("hud_shot_card", 300, 128, kDetail, [&](Pic& p) {
        Panel(p, {2, 2, 296, 124}, 14);
        const int edge = static_cast<int>(18 * kDetail);
        p.tex->slice = {.left = edge, .right = edge, .top = edge, .bottom = edge};
    });
}

TexturePtr KillPanel() {
    // Holds the kill count and the target.
    return Kept("hud_kill_panel", 236, 96, kDetail, [&](Pic& p) {
        Panel(p, {2, 2, 232, 92}, 16);
        ReticleIcon(p, {52, 48}, 26);
        p.tex->slice = {.left = static_cast<int>(86 * kDetail), .right = static_cast<int>(20 * kDetail)};
    });
}

TexturePtr UpgradeHint() {
    return Kept("hud_upgrade_hint", 280, 140, kDetail, [&](Pic& p) {
        Panel(p, {3, 3, 274, 134}, 16);
        RifleIcon(p, {104, 34}, 120, kAmber);
        p.Text(rl::Text(Txt::kUpgradeYour), 140, 88, 27, kInk, Align::Center, 250);
        p.Text(rl::Text(Txt::kWeaponBang), 140, 114, 27, kAmber, Align::Center, 250);
    });
}

TexturePtr PauseBackdrop() {
    return Kept("hud_pause_backdrop", kHudW, kHudH, kBackdropDetail, [&](Pic& p) {
        p.Round({0, 0, kHudW, kHudH}, 0, {0, 0, 0, 0.62f}, {0, 0, 0, 0.78f});
        Panel(p, {kHudW / 2 - 300, 230, 600, 180}, 24);
    });
}

TexturePtr TitlePlate(std::string name, float w, float h, std::string_view word, Color top, Color bottom,
                      float cell) {
    return Kept(std::move(name), w, h, kDetail, [&](Pic& p) {
        p.Round({2, 2, w - 4, h - 4}, h * 0.3f, top, bottom);
        p.Outline({2, 2, w - 4, h - 4}, h * 0.3f, 3, kEdge);
        p.Text(word, w / 2, h / 2, cell * 9, kInk, Align::Center, w - 30);
    });
}

// A result screen: a tinted backdrop, a central board, and the captions of the number column at the
// rows where the HUD writes the numbers.
// The board runs from `left` to `right`; its top holds the title picture the HUD draws there.
TexturePtr ResultBackdrop(std::string name, Color tint, float left, float right, const float* rows,
                          const Txt* captions, int count) {
    return Kept(std::move(name), kHudW, kHudH, kBackdropDetail, [&](Pic& p) {
        p.Round({0, 0, kHudW, kHudH}, 0, {tint.r, tint.g, tint.b, 0.70f}, {0, 0, 0, 0.86f});
        const float top = kHudH / 2 - 150, bottom = rows[count - 1] + 50;
        Panel(p, {left, top, right - left, bottom - top}, 22);
        for (int i = 0; i < count; ++i) {
            const float y = rows[i];
            // A faint bar under each row joins the caption to its number.
            p.Round({left + 16, y - 6, right - left - 32, 32}, 10, {1, 1, 1, 0.07f}, {1, 1, 1, 0.03f});
            const bool last = i == count - 1;
            p.Text(rl::Text(captions[i]), kRewardColumnX - 16, y + 10, 22, last ? kAmber : kInk, Align::Right,
                   kRewardColumnX - 16 - (left + 24));
        }
        p.Line({left + 24, rows[count - 1] - 14}, {right - 24, rows[count - 1] - 14}, 2,
               {kEdge.r, kEdge.g, kEdge.b, 0.6f});
    });
}

TexturePtr PauseButtonFace(bool pressed) {
    return Kept(pressed ? "hud_pause_button_pressed" : "hud_pause_button", 108, 96, kDetail, [&](Pic& p) {
        const float k = pressed ? 0.78f : 1.f;
        p.Circle({54, 50}, 42, {0, 0, 0, 0.45f});
        p.Circle({54, 47}, 42, Darker(Color{0.20f, 0.30f, 0.16f, 0.95f}, k));
        p.Ring({54, 47}, 42, 3, Darker(kEdge, k));
        p.Round({38, 27, 11, 40}, 3, kInk, kInk);
        p.Round({59, 27, 11, 40}, 3, kInk, kInk);
    });
}

// A glow that is strongest at one edge of the picture and clears towards the other;
// `edge` picks the edge (0 left, 1 right, 2 top, 3 bottom).
TexturePtr BiteEdge(std::string_view name, int edge) {
    constexpr int kLong = 8, kDeep = 64;
    const bool side = edge < 2;
    TexturePtr t = paint::NewTexture(side ? kDeep : kLong, side ? kLong : kDeep, name);
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) {
            const int depth = side ? x : y;
            const float u = (edge == 0 || edge == 2) ? static_cast<float>(depth) / (kDeep - 1)
                                                     : 1 - static_cast<float>(depth) / (kDeep - 1);
            const float a = (1 - u) * (1 - u);  // quick to fade, so the middle of the view stays clear
            t->SetPixel(x, y, {0.85f, 0.05f, 0.03f, 0.75f * a});
        }
    return t;
}

// The HUD's pictures in steps of about one picture each, so menus can paint them a step a frame
// before a hunt needs them and entering the first hunt does not stall on painting them all at once.
constexpr std::array<void (*)(HudArt&), 32> kPaintSteps = {{
    [](HudArt& art) { art.Startbg = StartPanel(); },
    [](HudArt& art) { art.counterbg = CounterPanel(); },
    [](HudArt& art) { art.healthbg = KillPanel(); },
    [](HudArt& art) { art.upgradeweapongtexture = UpgradeHint(); },
    [](HudArt& art) { art.pausedTexture = PauseBackdrop(); },
    [](HudArt& art) {
        art.vorlan = TitlePlate("hud_paused_title", 478, 84, rl::Text(Txt::kPaused),
                                {0.22f, 0.34f, 0.16f, 0.95f}, {0.10f, 0.18f, 0.08f, 0.95f}, 6);
    },
    [](HudArt& art) {
        art.LVLCompleteTexture =
            ResultBackdrop("hud_success_backdrop", {0.10f, 0.24f, 0.08f, 1}, kHudW / 2 - 250, kHudW / 2 + 250,
                           kSuccessRows, kSuccessCaptions, 5);
    },
    [](HudArt& art) {
        art.careerCompleteTexture =
            ResultBackdrop("hud_career_success_backdrop", {0.10f, 0.24f, 0.08f, 1}, kHudW / 2 - 250,
                           kHudW / 2 + 250, kCareerSuccessRows, kCareerSuccessCaptions, 6);
    },
    [](HudArt& art) {
        // A narrower board: the upgrade button sits just right of the failure's numbers.
        art.gameoverTexture =
            ResultBackdrop("hud_failure_backdrop", {0.30f, 0.05f, 0.04f, 1}, kHudW / 2 - 200, kHudW / 2 + 200,
                           kFailureRows, kFailureCaptions, 4);
    },
    [](HudArt& art) {
        art.completedtext = TitlePlate("hud_completed_title", 471, 65, rl::Text(Txt::kMissionComplete),
                                       {0.30f, 0.50f, 0.20f, 0.97f}, {0.14f, 0.28f, 0.09f, 0.97f}, 4.4f);
    },
    [](HudArt& art) {
        art.failedtext =
            TitlePlate("hud_failed_title", 370, 60, rl::Text(Txt::kMissionFailed), kRed, kRedDark, 4);
    },
    [](HudArt& art) {
        art.startstyle =
            ButtonStyle("hud_start_button", 242, 64, rl::Text(Txt::kStart), kGreen, kGreenDark, 4.2f);
    },
    [](HudArt& art) {
        art.resumestyle =
            ButtonStyle("hud_resume_button", 200, 64, rl::Text(Txt::kResume), kGreen, kGreenDark);
    },
    [](HudArt& art) {
        art.retrystyle = ButtonStyle("hud_retry_button", 200, 64, rl::Text(Txt::kRetry),
                                     {0.80f, 0.56f, 0.16f, 1}, {0.46f, 0.28f, 0.05f, 1});
    },
    [](HudArt& art) {
        art.homestyle = ButtonStyle("hud_home_button", 200, 64, rl::Text(Txt::kHome),
                                    {0.30f, 0.36f, 0.42f, 1}, {0.14f, 0.17f, 0.21f, 1});
    },
    [](HudArt& art) {
        art.nextstyle = ButtonStyle("hud_next_button", 200, 64, rl::Text(Txt::kNext), kGreen, kGreenDark);
    },
    [](HudArt& art) {
        art.upgradebtn =
            ButtonStyle("hud_upgrade_button", 300, 150, rl::Text(Txt::kUpgrade), kRed, kRedDark, 4.2f);
    },
    [](HudArt& art) {
        {
            // The upgrade button also shows what it leads to.
            Pic face("hud_upgrade_button_rifle", 300, 150);
            for (TexturePtr* t : {&art.upgradebtn.normal.background, &art.upgradebtn.active.background}) {
                face.tex = *t;
                RifleIcon(face, {118, 28}, 100, {1, 1, 1, 0.85f});
            }
            art.upgradebtn.hover.background = art.upgradebtn.normal.background;
        }
    },
    [](HudArt& art) {
        art.pausebtn.normal.background = art.pausebtn.hover.background = PauseButtonFace(false);
    },
    [](HudArt& art) { art.pausebtn.active.background = PauseButtonFace(true); },
    [](HudArt& art) {
        // The mission text wraps inside the 500-unit start panel although its box is 600 wide.
        art.textstyle = TextStyle(24, kInk, TextAnchor::UpperLeft, true, true);
    },
    [](HudArt& art) {
        art.textstyle.padding = {20, 124, 0, 0};
    },
    [](HudArt& art) { art.Timerstyle = TextStyle(26, kInk, TextAnchor::MiddleLeft); },
    [](HudArt& art) { art.countstyle = TextStyle(36, kAmber, TextAnchor::MiddleCenter); },
    [](HudArt& art) { art.rewardstyle = TextStyle(24, kAmber, TextAnchor::MiddleLeft); },
    [](HudArt& art) {
        // Why the hunt was lost, in the gap between the failure's title and its first row.
        art.reasonstyle = TextStyle(16, {1.f, 0.62f, 0.52f, 1}, TextAnchor::MiddleCenter, true);
    },
    [](HudArt& art) { art.shotcardbg = ShotCardPanel(); },
    [](HudArt& art) { art.shotbigstyle = TextStyle(34, kAmber, TextAnchor::MiddleCenter); },
    [](HudArt& art) { art.shotlinestyle = TextStyle(18, kInk, TextAnchor::MiddleCenter, false); },
    [](HudArt& art) {
        art.replaystyle = ButtonStyle("hud_replay_button", 200, 64, rl::Text(Txt::kReplay),
                                      {0.22f, 0.46f, 0.66f, 1}, {0.09f, 0.22f, 0.36f, 1});
    },
    [](HudArt& art) {
        art.biteLeft = BiteEdge("hud_bite_left", 0);
        art.biteRight = BiteEdge("hud_bite_right", 1);
        art.biteTop = BiteEdge("hud_bite_top", 2);
        art.biteBottom = BiteEdge("hud_bite_bottom", 3);
    },
    [](HudArt& art) {
        art.savestyle = ButtonStyle("hud_save_button", 200, 64, rl::Text(Txt::kSave),
                                    {0.30f, 0.36f, 0.42f, 1}, {0.14f, 0.17f, 0.21f, 1});
    },
}};

struct HudArtPainter {
    HudArt art;
    std::size_t next = 0;
    Language language = Language::English;
    bool Step() {
        if (next == kPaintSteps.size()) return false;
        kPaintSteps[next++](art);
        return true;
    }
};

// The pictures carry words, so another language starts them over.
HudArtPainter& Painter() {
    static HudArtPainter painter;
    if (painter.language != CurrentLanguage()) {
        painter = HudArtPainter{};
        painter.language = CurrentLanguage();
    }
    return painter;
}
}  // namespace

bool PaintHudArtStep() {
    return Painter().Step();
}

const HudArt& GetHudArt() {
    HudArtPainter& painter = Painter();
    while (painter.Step()) {
    }
    return painter.art;
}

}  // namespace rl::content
