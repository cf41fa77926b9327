/*
 * Paints the house adverts' pictures in code and pairs each with its text. HouseAdverts sets up
 * five landscapes and passes them to GroundAdvert or RifleAdvert, which paint a new texture only
 * when none is shelved under that name; Designed then gives some of the finished cards another
 * layout. The painters work from back to front with distance functions that are negative inside a
 * shape, so each later fill covers what lies under it. The texts are not shelved with the pictures
 * but looked up on every call.
 */
#include "content/ads/advert_art.h"

#include <array>
#include <cmath>
#include <string>

#include "content/kit/paint.h"
#include "menus/shop_figures.h"
#include "platform/text/text.h"

namespace rl::content {

using namespace paint;

namespace {

// The painters write their coordinates as plain pixels of this canvas, so changing the size alone
// would not rescale the scenery or the rifle.
constexpr int kW = 512, kH = 288;

// HouseAdverts fills this by position, and `moon` and `snow` are neighbouring bools: swapping them
// still compiles but gives another scene. Without the moon, PaintGround draws a low sun instead.
struct Ground {
    Color skyTop, skyBottom, far, near, ground;
    bool moon;
    bool snow;
    // Used as it is for the far ridge and the pines' heights, and as seed + 3 for the near ridge,
    // so the two ridges differ.
    int seed;
};

// A ridge line across the picture: its height (pixels from the top) at x.
float Ridge(float x, float base, float amplitude, int seed) {
    // y grows downwards, so subtracting the noise lifts the ridge above `base`. At 0.006 a pixel,
    // the 512 pixels span about 3 units of noise, which makes a few broad hills.
    return base - amplitude * Fbm({x * 0.006f, static_cast<float>(seed) * 0.37f}, 4, seed);
}

void PaintGround(Texture& t, const Ground& g) {
    const Rect all{0, 0, kW, kH};
    // A distance of -1 everywhere counts every pixel as inside, so this fills the whole canvas
    // with sky.
    Fill(
        t, [](Vec2) { return -1.f; }, Vertical(all, g.skyTop, g.skyBottom));
    if (g.moon) {
        // A Shadow in a light colour serves as the glow. It goes down before the disc, or it would
        // tint the disc too.
        Shadow(
            t,
            [](Vec2 q) {
                return Circle(q, {388, 62}, 20);
            },
            Color{1, 1, 0.9f, 0.5f}, 18);
        Fill(
            t,
            [](Vec2 q) {
                return Circle(q, {388, 62}, 20);
            },
            Color::Rgb(246, 244, 226));
    } else {
        // The sun sits low, at y = 150, so the far ridge painted next hides whatever part of it
        // the hills reach.
        Shadow(
            t,
            [](Vec2 q) {
                return Circle(q, {120, 150}, 26);
            },
            Color{1, 0.8f, 0.5f, 0.6f}, 30);
        Fill(
            t,
            [](Vec2 q) {
                return Circle(q, {120, 150}, 22);
            },
            Color::Rgb(255, 224, 170));
    }
    // Ridge minus y is negative below the line, so all from the ridge down to the bottom edge is
    // filled.
    Fill(
        t, [&](Vec2 q) { return Ridge(q.x, 190, 90, g.seed) - q.y; }, g.far);
    // Pines along the near ridge.
    const std::function<float(Vec2)> pines = [&](Vec2 q) {
        // Each pixel tests only the tree of its own 22-pixel cell: x = 30 falls in the cell from
        // 22 to 44, with its tree at 33. That works because a tree is 20 pixels wide and never
        // crosses into the next cell.
        const float cell = 22;
        const float cx = std::floor(q.x / cell) * cell + cell * 0.5f;
        // The foot is 4 pixels below the near ridge at the tree's middle, with the same arguments
        // as the ridge fill below. That fill comes after the pines and buries their feet; change
        // one and the other must follow.
        const float foot = Ridge(cx, 236, 60, g.seed + 3) + 4;
        const float height = 34 + 26 * Noise({cx * 0.05f, 1.f}, g.seed);
        const std::array<Vec2, 3> tree{Vec2(cx - 10, foot), Vec2(cx + 10, foot), Vec2(cx, foot - height)};
        return Polygon(q, tree);
    };
    Fill(t, pines, Scale(g.near, 0.8f));
    Fill(
        t, [&](Vec2 q) { return Ridge(q.x, 236, 60, g.seed + 3) - q.y; }, g.near);
    // The ground's edge waves between y = 256 and 268, and its gradient runs from 250 to the
    // bottom edge at 288.
    Fill(
        t, [&](Vec2 q) { return 262 + 6 * std::sin(q.x * 0.01f) - q.y; },
        Vertical({0, 250, kW, 38}, g.ground, Scale(g.ground, 0.7f)));
    // A band 5 pixels thick along the near ridge, from 0.5 above its line to 4.5 below, so the
    // snow lies on the slope rather than floating over it.
    if (g.snow)
        Fill(
            t, [&](Vec2 q) { return std::abs(Ridge(q.x, 236, 60, g.seed + 3) + 2 - q.y) - 2.5f; },
            Color{1, 1, 1, 0.7f});
}

// A scoped rifle lying across the picture, lit from above.
void PaintRifle(Texture& t, Color wood, Color steel) {
    // The smallest of several distances is their union: a pixel is inside when it is inside any
    // one part. The last number of each Segment is its radius in pixels.
    auto body = [](Vec2 q) {
        float d = Segment(q, {96, 170}, {478, 150}, 5);           // barrel
        d = std::min(d, Segment(q, {200, 134}, {330, 128}, 11));  // scope tube
        d = std::min(d, Segment(q, {186, 134}, {206, 133}, 16));  // eyepiece
        d = std::min(d, Segment(q, {322, 129}, {346, 127}, 15));  // objective
        d = std::min(d, Segment(q, {240, 140}, {244, 158}, 4));   // mount
        d = std::min(d, Segment(q, {290, 137}, {292, 156}, 4));
        return d;
    };
    auto stock = [](Vec2 q) {
        const std::array<Vec2, 7> s{Vec2(40, 168),  Vec2(270, 160), Vec2(300, 174), Vec2(240, 182),
                                    Vec2(170, 188), Vec2(120, 214), Vec2(34, 204)};
        return std::min(Polygon(q, s), Segment(q, {230, 182}, {224, 206}, 8));  // grip
    };
    // Taking 2 from the distance grows the outline by 2 pixels, so the shadow shows round the
    // rifle before its blur is counted. The stock comes next and the metal last, over the wood
    // where they overlap.
    Shadow(
        t, [&](Vec2 q) { return std::min(body(q), stock(q)) - 2; }, Color{0, 0, 0, 0.6f}, 10);
    Fill(t, stock, Vertical({30, 158, 280, 60}, Scale(wood, 1.25f), Scale(wood, 0.7f)));
    Fill(t, body, Vertical({90, 120, 400, 60}, Scale(steel, 1.4f), Scale(steel, 0.6f)));
    Fill(
        t,
        [](Vec2 q) {
            return Segment(q, {206, 128}, {322, 123}, 2);
        },
        Color{1, 1, 1, 0.35f});  // glint
}

// The pictures carry no words: each is painted once a run, in any language.
AdCreative GroundAdvert(std::string_view name, const Ground& g, std::string line) {
    // The name is the picture's key, so two adverts of one name would share a picture. The lambda
    // refers to the caller's Ground and must not outlive this call.
    auto t = Shelved(std::string(name), [&] {
        auto pic = NewTexture(kW, kH, name);
        PaintGround(*pic, g);
        return pic;
    });
    return {.picture = t, .line = std::move(line)};
}

AdCreative RifleAdvert(int rifle, const Ground& g, Color wood, Color steel) {
    const RifleRow& entry = Rifle(rifle);
    // The key holds the rifle's number only, not the ground or colours, so a rifle should appear
    // with one setting.
    const std::string name = "advert rifle " + std::to_string(rifle);
    auto t = Shelved(name, [&] {
        auto pic = NewTexture(kW, kH, name);
        PaintGround(*pic, g);
        // Dims the landscape by a quarter; it must come before PaintRifle, or it would dim the
        // rifle as well.
        Fill(
            *pic, [](Vec2) { return -1.f; }, Color{0, 0, 0, 0.25f});
        PaintRifle(*pic, wood, steel);
        return pic;
    });
    std::string line = rl::Text(
        Txt::kAdvertRifle,
        {{"number", Number(rifle)}, {"zoom", menus::ZoomOf(entry)}, {"power", menus::PowerOf(entry)}});
    return {.picture = t, .line = std::move(line)};
}

// A card of another design, in its own colour.
AdCreative Designed(AdCreative c, AdDesign design, std::string headline, std::string action, Color accent) {
    // Replaces the layout fields and leaves the picture and line alone. The accent's alpha is
    // forced to 1 whatever the caller passes.
    c.design = design;
    c.headline = std::move(headline);
    c.action = std::move(action);
    c.accent = {accent.r, accent.g, accent.b, 1};
    return c;
}

}  // namespace

// Returns four landscape cards and two rifle cards, the first and last in the default design. The
// snow ground serves both its own card and rifle 3, under separate picture names.
std::vector<AdCreative> HouseAdverts() {
    const Ground snow{Color::Rgb(120, 156, 196),
                      Color::Rgb(214, 226, 236),
                      Color::Rgb(160, 176, 196),
                      Color::Rgb(70, 92, 96),
                      Color::Rgb(236, 240, 246),
                      false,
                      true,
                      37};
    const Ground night{Color::Rgb(8, 14, 34),
                       Color::Rgb(34, 52, 74),
                       Color::Rgb(26, 38, 52),
                       Color::Rgb(12, 20, 22),
                       Color::Rgb(20, 28, 26),
                       true,
                       false,
                       11};
    const Ground dusk{Color::Rgb(52, 56, 112),
                      Color::Rgb(246, 150, 86),
                      Color::Rgb(96, 72, 98),
                      Color::Rgb(36, 48, 40),
                      Color::Rgb(60, 56, 46),
                      false,
                      false,
                      23};
    const Ground lake{Color::Rgb(150, 170, 206),
                      Color::Rgb(250, 206, 160),
                      Color::Rgb(120, 132, 150),
                      Color::Rgb(52, 76, 62),
                      Color::Rgb(70, 104, 132),
                      false,
                      false,
                      41};
    const Ground meadow{Color::Rgb(96, 150, 214),
                        Color::Rgb(204, 226, 240),
                        Color::Rgb(110, 140, 118),
                        Color::Rgb(58, 94, 48),
                        Color::Rgb(112, 146, 70),
                        false,
                        false,
                        53};
    // Three designs among six cards, so one interstitial seldom looks like the one before.
    return {
        GroundAdvert("advert snow", snow, std::string(rl::Text(Txt::kAdvertSnow))),
        Designed(RifleAdvert(7, dusk, Color::Rgb(120, 74, 40), Color::Rgb(70, 74, 80)), AdDesign::Split,
                 rl::Text(Txt::kAdvertRifleTitle, {{"number", Number(7)}}),
                 std::string(rl::Text(Txt::kToTheShop)), Color::Rgb(236, 168, 72)),
        Designed(GroundAdvert("advert night", night, std::string(rl::Text(Txt::kAdvertNight))),
                 AdDesign::Poster, std::string(rl::Text(Txt::kAdvertNightTitle)),
                 std::string(rl::Text(Txt::kPlayNow)), Color::Rgb(120, 214, 120)),
        Designed(GroundAdvert("advert lake", lake, std::string(rl::Text(Txt::kAdvertLake))), AdDesign::Split,
                 std::string(rl::Text(Txt::kAdvertLakeTitle)), std::string(rl::Text(Txt::kPlayNow)),
                 Color::Rgb(122, 190, 236)),
        Designed(RifleAdvert(3, snow, Color::Rgb(150, 96, 50), Color::Rgb(60, 62, 66)), AdDesign::Poster,
                 std::string(rl::Text(Txt::kAdvertScopeTitle)), std::string(rl::Text(Txt::kToTheShop)),
                 Color::Rgb(242, 200, 92)),
        GroundAdvert("advert career", meadow, std::string(rl::Text(Txt::kAdvertCareer))),
    };
}

}  // namespace rl::content
