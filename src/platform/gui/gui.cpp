/*
 * Turns immediate-mode calls into button answers and draw-list entries, according to the pass
 * being run. The Gui calls share one GuiContext, chosen by SetActiveGuiContext and reset by
 * BeginPass, which carries the event, matrix, tint, depth and a draw list per depth. A press pass
 * records which button claims the finger, a release pass answers true where `hot` names that same
 * button, and a repaint pass draws. This needs a script to place its buttons alike from pass to
 * pass, since a button is known by its screen rectangle and its turn among equal ones.
 */
#include "platform/gui/gui.h"

#include <algorithm>
#include <cmath>

#include "platform/core/runtime.h"
#include "platform/gui/gui_context.h"
#include "platform/gui/gui_font.h"
#include "platform/input/input.h"

namespace rl {

namespace {

// Not owned: whoever sets it must keep the context alive until it is replaced or set to null.
GuiContext* g_active = nullptr;

// Outside the GUI service's passes the calls still work (matrix, colour) but draw nothing.
GuiContext& Ctx() {
    // A Layout event makes buttons answer false and the drawing calls return early. Being static,
    // it keeps a matrix or colour set outside a pass.
    static GuiContext idle = [] {
        GuiContext c;
        c.event.type = GuiEventType::Layout;
        return c;
    }();
    return g_active ? *g_active : idle;
}

constexpr float kDefaultFontSize = 16;

float FontSizeOf(const GuiStyle& s) {
    return s.fontSize > 0 ? s.fontSize : kDefaultFontSize;
}

// Padding larger than the rectangle gives an empty area, not a negative size.
Rect Inset(Rect r, const RectOffset& o) {
    return {r.x + o.left, r.y + o.top, std::max(0.f, r.width - o.left - o.right),
            std::max(0.f, r.height - o.top - o.bottom)};
}

// A flat panel with a one-pixel rim, for the built-in styles.
TexturePtr Panel(Color fill, Color rim) {
    auto t = std::make_shared<Texture>(8, 8, fill);
    for (int i = 0; i < 8; ++i) {
        t->SetPixel(i, 0, rim);
        t->SetPixel(i, 7, rim);
        t->SetPixel(0, i, rim);
        t->SetPixel(7, i, rim);
    }
    t->name = "gui panel";
    // Without smoothing, the one-pixel rim does not blur into the fill when the small picture is
    // stretched.
    t->filterLinear = false;
    return t;
}

enum class ControlState { Normal, Hover, Active };

const GuiStyleState& StateOf(const GuiStyle& s, ControlState st) {
    switch (st) {
        case ControlState::Hover:
            return s.hover;
        case ControlState::Active:
            return s.active;
        default:
            return s.normal;
    }
}

Vec2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// A picture or box over the whole safe area is a backdrop: it goes on under the notch and the rounded
// corners to the screen's edges, as only buttons and readouts keep clear of them.
Rect Backdrop(const GuiContext& c, Rect r) {
    // Compares in screen pixels, with half a pixel of slack for rounding through the matrix, then
    // takes the grown rectangle back to GUI units because the callers apply the matrix again.
    const Rect safe = Screen::safeArea();
    const Vec2 screen = ScreenSize();
    if (safe.width >= screen.x && safe.height >= screen.y) return r;
    const Rect on = GuiPaint::ScreenBounds(c.matrix, r);
    constexpr float kSlack = 0.5f;
    if (on.x > safe.x + kSlack || on.y > safe.y + kSlack || on.x + on.width < safe.x + safe.width - kSlack ||
        on.y + on.height < safe.y + safe.height - kSlack)
        return r;
    // Edges are only pushed outwards. On a screen 1000 wide with a safe area from 40 to 960, a
    // picture over 40 to 960 grows to 0 to 1000, while one already reaching from -20 to 1020 keeps
    // its width.
    const Vec2 lo = c.ToGui({std::min(on.x, 0.f), std::min(on.y, 0.f)});
    const Vec2 hi = c.ToGui({std::max(on.x + on.width, screen.x), std::max(on.y + on.height, screen.y)});
    // A matrix that flips an axis swaps the two corners, hence the min and abs.
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
}

// Returns where on screen (pixels) the control's background was drawn.
Rect DrawControl(GuiContext& c, Rect r, std::string_view text, const Texture* picture, const GuiStyle& style,
                 ControlState st) {
    GuiDrawList& list = c.layers[c.depth];
    // Drawn in its rectangle's own proportions; the press still counts anywhere in `r`.
    const Rect whole = r;
    r = GuiPaint::Upright(c.matrix, r, ScreenSize());
    const GuiStyleState& state = StateOf(style, st);
    if (style.backgroundColor.a > 0)
        GuiPaint::Quad(list, c.matrix, r, nullptr, {0, 0}, {1, 1},
                       GuiPaint::Tinted(style.backgroundColor, c.tint));
    // A state without its own picture shows the normal one, so a pressed button never vanishes.
    const Texture* background = state.background ? state.background.get() : style.normal.background.get();
    // Stands for a nine-sliced or missing background; the whole-picture branch replaces it with
    // the fitted rectangle.
    Rect drawn = GuiPaint::ScreenBounds(c.matrix, r);
    if (background) {
        const RectOffset& b = style.border;
        if (b.left + b.right + b.top + b.bottom > 0) {
            GuiPaint::NineSlice(list, c.matrix, r, *background, b, GuiPaint::Tinted({}, c.tint));
        } else {
            // A whole picture (a round button) keeps the shape it was painted in, as large as its
            // rectangle allows (as a screen picture in the same place is).
            const Rect at = GuiPaint::UprightOnScreen(
                GuiPaint::ScreenBounds(c.matrix, whole),
                {static_cast<float>(background->width()), static_cast<float>(background->height())},
                ScreenSize());
            // `at` is already in screen pixels, so these corners go in without the matrix.
            const Vec2 p[4] = {{at.x, at.y},
                               {at.x + at.width, at.y},
                               {at.x + at.width, at.y + at.height},
                               {at.x, at.y + at.height}};
            GuiPaint::Corners(list, p, background, {0, 0}, {1, 1}, GuiPaint::Tinted({}, c.tint));
            drawn = at;
        }
    }

    const Rect content = Inset(r, style.padding);
    if (picture && picture->width() > 0 && picture->height() > 0) {
        // Pictures shrink to fit the content area but never grow past their own size.
        const float pw = static_cast<float>(picture->width()), ph = static_cast<float>(picture->height());
        // A 200 by 100 picture in a 100 by 80 area gets min(1, 0.5, 0.8) = 0.5 and is drawn 100 by
        // 50.
        const float f = std::min({1.f, content.width / pw, content.height / ph});
        const float w = pw * f, h = ph * f;
        // TextAnchor runs row by row in threes, so a % 3 is the column and a / 3 the row, each
        // counting halves of the spare room. MiddleRight is 5: column 2 puts the picture at the
        // right edge, row 1 centres it vertically. Reordering the enum would break this.
        const int a = static_cast<int>(style.alignment);
        const Rect at{content.x + (content.width - w) * 0.5f * static_cast<float>(a % 3),
                      content.y + (content.height - h) * 0.5f * static_cast<float>(a / 3), w, h};
        GuiPaint::Quad(list, c.matrix, at, picture, {0, 0}, {1, 1}, GuiPaint::Tinted({}, c.tint));
    }
    if (!text.empty()) {
        // Unlike the background, the text colour has no fallback to the normal state: a style that
        // sets only the normal colour shows white text when hovered or pressed.
        const GuiPaint::TextStyle ts{FontSizeOf(style), style.fontStyle, style.alignment, style.wordWrap};
        GuiPaint::Text(list, c.matrix, content, text, ts, GuiPaint::Tinted(state.textColor, c.tint), c.frame);
    }
    return drawn;
}

bool Inside(const GuiContext& c, Rect r, Vec2 screen) {
    return r.Contains(c.ToGui(screen));
}

// Runs in each kind of pass and branches on the event; true can come only from a MouseUp pass.
bool DoButton(Rect r, std::string_view text, const Texture* picture, const GuiStyle& style) {
    GuiContext& c = Ctx();
    const Rect onScreen = GuiPaint::ScreenBounds(c.matrix, r);
    // The number counts equal rectangles seen earlier in this pass, so two buttons on the same
    // spot get 0 and 1. It has to be taken before the push below, or the button would count
    // itself.
    const GuiControlId id{
        onScreen, static_cast<int>(std::count(c.buttonsThisPass.begin(), c.buttonsThisPass.end(), onScreen))};
    c.buttonsThisPass.push_back(onScreen);
    switch (c.event.type) {
        // A press is not reported, only claimed. A later button may still take the claim over, so
        // it is settled only once the whole pass has run.
        case GuiEventType::MouseDown:
            // Later calls at the same depth are drawn over earlier ones, so they win the press.
            if (c.hasPointer && r.Contains(c.event.mousePosition) && (!c.claim || c.depth <= c.claim->depth))
                c.claim = GuiContext::Claim{id, c.depth};
            return false;
        case GuiEventType::MouseUp: {
            // The release must come from the finger that holds this button and land on it, so
            // sliding off before lifting cancels the click.
            const auto hot = c.hot.find(c.event.finger);
            return hot != c.hot.end() && hot->second == id && c.hasPointer &&
                   r.Contains(c.event.mousePosition);
        }
        case GuiEventType::Repaint: {
            // Focus alone shows as hover. A finger holding this button makes it active, one merely
            // over it gives hover, and the check for Normal stops a second finger from turning
            // active back into hover.
            ControlState st = c.focused && *c.focused == id ? ControlState::Hover : ControlState::Normal;
            for (const auto& [finger, px] : c.fingers) {
                if (!Inside(c, r, px)) continue;
                const auto hot = c.hot.find(finger);
                if (hot != c.hot.end() && hot->second == id)
                    st = ControlState::Active;
                else if (st == ControlState::Normal)
                    st = ControlState::Hover;
            }
            // Keeps the area the background really took, which can differ from `r` once the
            // picture has been fitted.
            c.buttonsDrawn.push_back(DrawControl(c, r, text, picture, style, st));
            return false;
        }
        default:
            return false;
    }
}

// Only a control without text may grow into a backdrop; one with text keeps its rectangle, so its
// words stay where the script put them.
void DoStatic(Rect r, std::string_view text, const Texture* picture, const GuiStyle& style) {
    GuiContext& c = Ctx();
    if (c.event.type == GuiEventType::Repaint)
        DrawControl(c, text.empty() ? Backdrop(c, r) : r, text, picture, style, ControlState::Normal);
}

}  // namespace

// Has to run before a pass's GUI calls: it clears what the last pass gathered and sets the matrix
// back to identity, so GUI units equal pixels until SetMatrix. `hot`, `fingers` and `focused` are
// left alone, since a press must be remembered until its release.
void GuiContext::BeginPass(GuiEventType type, int finger, Vec2 screen, bool pointer) {
    event.type = type;
    event.finger = finger;
    eventScreen = screen;
    hasPointer = pointer;
    matrix = inverse = Mat4(1);
    event.mousePosition = screen;
    tint = Color{};
    depth = 0;
    buttonsThisPass.clear();
    buttonsDrawn.clear();
    claim.reset();
}

// Takes the point at z = 0 and does not divide by w, so it suits matrices that move, scale or
// turn, not perspective ones. It relies on `inverse` being kept in step with `matrix`.
Vec2 GuiContext::ToGui(Vec2 screen) const {
    const Vec4 v = inverse * Vec4(screen.x, screen.y, 0, 1);
    return {v.x, v.y};
}

// Takes effect for the next call; null sends calls back to the idle context.
void SetActiveGuiContext(GuiContext* c) {
    g_active = c;
}

namespace Gui {

const GuiStyle& DefaultButton() {
    // Built on first use and then shared. The reference stays valid afterwards, as the default
    // arguments of the drawing calls need.
    static const GuiStyle s = [] {
        GuiStyle g;
        g.normal.background = Panel(Color::Rgb(72, 72, 76, 230), Color::Rgb(120, 120, 126));
        g.hover.background = Panel(Color::Rgb(92, 92, 98, 235), Color::Rgb(150, 150, 156));
        g.active.background = Panel(Color::Rgb(48, 48, 52, 240), Color::Rgb(170, 170, 176));
        g.active.textColor = Color{0.85f, 0.85f, 0.85f, 1};
        g.alignment = TextAnchor::MiddleCenter;
        g.padding = {6, 6, 3, 3};
        // Two of the panel's 8 pixels on each side keep the rim out of the stretched part, leaving
        // a 4 by 4 middle.
        g.border = {2, 2, 2, 2};
        return g;
    }();
    return s;
}

const GuiStyle& DefaultLabel() {
    static const GuiStyle s = [] {
        GuiStyle g;
        g.wordWrap = true;
        g.padding = {2, 2, 2, 2};
        return g;
    }();
    return s;
}

const GuiStyle& DefaultBox() {
    static const GuiStyle s = [] {
        GuiStyle g;
        g.normal.background = Panel(Color::Rgb(20, 20, 22, 200), Color::Rgb(70, 70, 74, 220));
        // One texture serves all three states, so a button given this style looks the same when
        // pressed, apart from its text colour.
        g.hover.background = g.active.background = g.normal.background;
        g.alignment = TextAnchor::UpperCenter;
        g.padding = {4, 4, 4, 4};
        g.border = {2, 2, 2, 2};
        return g;
    }();
    return s;
}

bool Button(Rect r, std::string_view text, const GuiStyle& style) {
    return DoButton(r, text, nullptr, style);
}
bool Button(Rect r, const Texture* picture, const GuiStyle& style) {
    return DoButton(r, {}, picture, style);
}
void Label(Rect r, std::string_view text, const GuiStyle& style) {
    DoStatic(r, text, nullptr, style);
}
void Label(Rect r, const Texture* picture, const GuiStyle& style) {
    DoStatic(r, {}, picture, style);
}
void Box(Rect r, std::string_view text, const GuiStyle& style) {
    DoStatic(r, text, nullptr, style);
}
void Box(Rect r, const Texture* picture, const GuiStyle& style) {
    DoStatic(r, {}, picture, style);
}

// A picture with slice margins is drawn as nine pieces when stretched; otherwise one quad is
// drawn, with the mode changing either the rectangle (fit) or the texture coordinates (crop).
void DrawTexture(Rect r, const Texture* picture, ScaleMode mode) {
    GuiContext& c = Ctx();
    if (c.event.type != GuiEventType::Repaint || !picture || picture->width() <= 0 || picture->height() <= 0)
        return;
    r = Backdrop(c, r);
    const Texture::Slice& sl = picture->slice;
    if (mode == ScaleMode::StretchToFill && sl.left + sl.right + sl.top + sl.bottom > 0) {
        // A panel fills its whole rectangle; its edges keep the shape they were painted in, at the
        // smaller of the screen's two scales.
        const Rect screen = GuiPaint::ScreenBounds(c.matrix, r);
        const float tw = static_cast<float>(picture->width()), th = static_cast<float>(picture->height());
        // Screen pixels per picture pixel at the smaller scale (the picture is painted to its rectangle).
        const float k = std::min(screen.width / r.width, screen.height / r.height) * r.width / tw;
        // For a rectangle of 200 by 100 units over 400 by 300 pixels and a picture 100 texels
        // wide, k is min(2, 3) * 200 / 100 = 4, so a 10-texel slice becomes a 40-pixel margin on
        // any side.
        float margin[4] = {sl.left * k, sl.right * k, sl.top * k, sl.bottom * k};
        if (margin[0] + margin[1] > screen.width)
            for (int i : {0, 1}) margin[i] *= screen.width / (margin[0] + margin[1]);
        if (margin[2] + margin[3] > screen.height)
            for (int i : {2, 3}) margin[i] *= screen.height / (margin[2] + margin[3]);
        const float xs[4] = {screen.x, screen.x + margin[0], screen.x + screen.width - margin[1],
                             screen.x + screen.width};
        const float ys[4] = {screen.y, screen.y + margin[2], screen.y + screen.height - margin[3],
                             screen.y + screen.height};
        const float us[4] = {0, sl.left / tw, 1 - sl.right / tw, 1};
        const float vs[4] = {0, sl.top / th, 1 - sl.bottom / th, 1};
        // The pieces are already in screen pixels, so they are drawn with the identity matrix
        // instead of the GUI one.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                GuiPaint::Quad(c.layers[c.depth], Mat4(1),
                               {xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]}, picture, {us[x], vs[y]},
                               {us[x + 1], vs[y + 1]}, GuiPaint::Tinted({}, c.tint));
        return;
    }
    const float aspect = static_cast<float>(picture->width()) / static_cast<float>(picture->height());
    // A rectangle without height takes the picture's own aspect, which avoids dividing by zero.
    const float rectAspect = r.height > 0 ? r.width / r.height : aspect;
    r = GuiPaint::Upright(c.matrix, r, ScreenSize());
    Vec2 uv0{0, 0}, uv1{1, 1};
    if (mode == ScaleMode::ScaleToFit) {
        // A square picture in a 200 by 100 rectangle compares 2 > 1: its width becomes 100 and it
        // moves right by 50 to stay centred.
        if (rectAspect > aspect) {
            const float w = r.height * aspect;
            r = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
        } else {
            const float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
        }
    } else if (mode == ScaleMode::ScaleAndCrop) {
        // For the same square picture, keep is 1 / 2, so v runs from 0.25 to 0.75 and the middle
        // half fills the rectangle.
        if (rectAspect > aspect) {
            const float keep = aspect / rectAspect;  // fraction of the picture's height shown
            uv0.y = (1 - keep) * 0.5f;
            uv1.y = 1 - uv0.y;
        } else {
            const float keep = rectAspect / aspect;
            uv0.x = (1 - keep) * 0.5f;
            uv1.x = 1 - uv0.x;
        }
    }
    GuiPaint::Quad(c.layers[c.depth], c.matrix, r, picture, uv0, uv1, GuiPaint::Tinted({}, c.tint));
}

const GuiEvent& current() {
    return Ctx().event;
}
Mat4 matrix() {
    return Ctx().matrix;
}

// Keeps the matrix, its inverse and the mouse position in step; otherwise hit tests would still
// use the old units. The position is worked out from the raw screen point, so repeated changes do
// not add up. `m` must be invertible.
void SetMatrix(const Mat4& m) {
    GuiContext& c = Ctx();
    c.matrix = m;
    c.inverse = glm::inverse(m);
    c.event.mousePosition = c.ToGui(c.eventScreen);
}

Color color() {
    return Ctx().tint;
}
// Replaces the tint instead of multiplying into it, and holds for later calls until BeginPass
// resets it.
void SetColor(Color col) {
    Ctx().tint = col;
}
int depth() {
    return Ctx().depth;
}
// Chooses the layer for later calls and also their rank when several buttons lie under one press.
void SetDepth(int d) {
    Ctx().depth = d;
}

// Lays the text out with wrap width 0, which means no wrapping, even for a style that wraps.
// Without a font only the padding is returned.
Vec2 CalcSize(std::string_view text, const GuiStyle& style) {
    const Vec2 pad{style.padding.left + style.padding.right, style.padding.top + style.padding.bottom};
    const FontFace* face = GuiFonts::Face(style.fontStyle);
    if (!face) return pad;
    const TextLayout layout = GuiFonts::Layout(*face, text, FontSizeOf(style), 0);
    return pad + Vec2(layout.width, layout.height());
}

float CalcHeight(std::string_view text, float width, const GuiStyle& style) {
    const float pad = style.padding.top + style.padding.bottom;
    const FontFace* face = GuiFonts::Face(style.fontStyle);
    if (!face) return pad;
    // Held at 1 or more because 0 would turn wrapping off: with 4 units of padding, a width of 3
    // would otherwise give -1.
    const float wrap = style.wordWrap ? std::max(1.f, width - style.padding.left - style.padding.right) : 0.f;
    return pad + GuiFonts::Layout(*face, text, FontSizeOf(style), wrap).height();
}

}  // namespace Gui

namespace Screen {
// Without a current runtime the sizes and the safe area are all zero, and Backdrop then returns
// its rectangle unchanged.
int width() {
    return Runtime::HasCurrent() ? Runtime::Current().Get<Input>().screenWidth() : 0;
}
int height() {
    return Runtime::HasCurrent() ? Runtime::Current().Get<Input>().screenHeight() : 0;
}
Rect safeArea() {
    return Runtime::HasCurrent() ? Runtime::Current().Get<Input>().safeArea() : Rect{0, 0, 0, 0};
}
}  // namespace Screen

}  // namespace rl
