/*
 * Paints shapes into a texture one pixel at a time. ForArea walks the pixel centres of an area, a
 * signed distance function tells how far each lies from the shape's edge, Fill or Shadow turns
 * that into coverage, and Blend lays the colour over the old pixel. The shape functions return
 * such distances, and the gradient and noise helpers supply colours and variation. One
 * process-wide flag turns painting off: Fill and Shadow then leave the texture alone, and Shelved
 * goes round the shelf.
 */
#include "content/kit/paint.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/files/picture_shelf.h"

namespace rl::content::paint {

namespace {

// Atomic, so one thread may set it while others paint. Fill and Shadow read it once at their
// start, so work already under way runs to its end.
std::atomic<bool> skipping{false};

void Blend(Texture& t, int x, int y, Color c, float coverage) {
    const float a = c.a * coverage;
    if (a <= 0) return;
    // Most of a picture is painted solid or onto clear ground: nothing of the old pixel shows.
    if (a >= 1) {
        t.SetPixel(x, y, {c.r, c.g, c.b, 1});
        return;
    }
    const Color d = t.GetPixel(x, y);
    // Over clear ground the formula below comes to the same, outA = a and the new colour
    // unchanged, so its division is saved.
    if (d.a <= 0) {
        t.SetPixel(x, y, {c.r, c.g, c.b, a});
        return;
    }
    // Colours are not premultiplied, so the weighted sum is divided by the new alpha. With a = 0.5
    // over d.a = 0.5, outA is 0.75 and the new colour counts for 0.5 / 0.75, two thirds.
    const float outA = a + d.a * (1 - a);
    if (outA <= 0) return;
    auto ch = [&](float s, float dst) { return (s * a + dst * d.a * (1 - a)) / outA; };
    t.SetPixel(x, y, {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), outA});
}

template <class Cover>
void ForArea(Texture& t, Rect area, const Cover& cover) {
    if (area.width <= 0 || area.height <= 0)
        area = {0, 0, static_cast<float>(t.width()), static_cast<float>(t.height())};
    // Rounded outwards to take in partly covered pixels, then cut to the picture so `cover` gets
    // no coordinate outside it. An x of 2.3 and width of 4 visit columns 2 to 6.
    const int x0 = std::max(0, static_cast<int>(std::floor(area.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(area.y)));
    const int x1 = std::min(t.width(), static_cast<int>(std::ceil(area.x + area.width)));
    const int y1 = std::min(t.height(), static_cast<int>(std::ceil(area.y + area.height)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            cover(x, y, Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
}

float Hash(int x, int y, int seed) {
    // Unsigned arithmetic wraps on overflow, so negative cells and large products are well
    // defined.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // 24 bits are the most a float holds exactly; the result runs from 0 to 1, both included.
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

}  // namespace

void SkipPainting(bool skip) {
    skipping = skip;
}

bool PaintingSkipped() {
    return skipping;
}

void Fill(Texture& t, const Sdf& shape, const Shade& shade, Rect area) {
    if (skipping) return;
    ForArea(t, area, [&](int x, int y, Vec2 p) {
        // The edge is a ramp one pixel wide: a centre on the edge gets 0.5, one 0.2 inside gets
        // 0.7. This holds only if `shape` returns true pixel distances; a scaled one blurs or
        // hardens the edge.
        const float coverage = std::clamp(0.5f - shape(p), 0.f, 1.f);
        if (coverage > 0) Blend(t, x, y, shade(p), coverage);
    });
    t.MarkChanged();
}

void Fill(Texture& t, const Sdf& shape, Color c, Rect area) {
    Fill(
        t, shape, [c](Vec2) { return c; }, area);
}

void Shadow(Texture& t, const Sdf& shape, Color c, float softness, Rect area) {
    if (skipping) return;
    ForArea(t, area, [&](int x, int y, Vec2 p) {
        const float d = shape(p);
        // With softness 8 the coverage is 1 up to 2 pixels inside the edge and 0 from 6 outside;
        // squaring it thins the outer part. Softness divides, so it must be above zero.
        const float coverage = 1 - std::clamp((d + softness * 0.25f) / softness, 0.f, 1.f);
        if (coverage > 0) Blend(t, x, y, c, coverage * coverage);
    });
    t.MarkChanged();
}

float Box(Vec2 p, Rect r, float radius) {
    const Vec2 half(r.width * 0.5f, r.height * 0.5f);
    const Vec2 centre(r.x + half.x, r.y + half.y);
    radius = std::min({radius, half.x, half.y});
    // Symmetry folds the box into one quadrant; q is measured from the centre of the rounded
    // corner. Outside, the length term counts; inside, the larger of the two negative sides does.
    const Vec2 q = glm::abs(p - centre) - half + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

float Circle(Vec2 p, Vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float Ring(Vec2 p, Vec2 centre, float radius, float halfWidth) {
    return std::abs(glm::length(p - centre) - radius) - halfWidth;
}

float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
    const Vec2 pa = p - a, ba = b - a;
    // Clamping to the segment gives it round ends. The small floor lets a segment of no length
    // become a disc.
    const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.f, 1.f);
    return glm::length(pa - ba * h) - halfWidth;
}

// Keeps the squared distance to the nearest edge and takes one root at the end. The sign flips at
// each edge crossed on one side of the point, so either winding works. At least one point is
// needed.
float Polygon(Vec2 p, std::span<const Vec2> v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vec2 e = v[j] - v[i], w = p - v[i];
        const Vec2 b = w - e * std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-6f), 0.f, 1.f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Scale(Color c, float k) {
    return {std::clamp(c.r * k, 0.f, 1.f), std::clamp(c.g * k, 0.f, 1.f), std::clamp(c.b * k, 0.f, 1.f), c.a};
}

Shade Vertical(Rect r, Color top, Color bottom) {
    // Captures by value, so the shade may outlive the call's arguments.
    return [=](Vec2 p) { return Mix(top, bottom, (p.y - r.y) / std::max(r.height, 1.f)); };
}

float Noise(Vec2 p, int seed) {
    const int xi = static_cast<int>(std::floor(p.x)), yi = static_cast<int>(std::floor(p.y));
    const float fx = p.x - static_cast<float>(xi), fy = p.y - static_cast<float>(yi);
    // The smoothed weights have no slope at the cell borders, so no creases show there.
    const float u = fx * fx * (3 - 2 * fx), v = fy * fy * (3 - 2 * fy);
    const float a = Hash(xi, yi, seed), b = Hash(xi + 1, yi, seed);
    const float c = Hash(xi, yi + 1, seed), d = Hash(xi + 1, yi + 1, seed);
    return (a + (b - a) * u) + ((c + (d - c) * u) - (a + (b - a) * u)) * v;
}

float Fbm(Vec2 p, int octaves, int seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += Noise(p, seed + i * 17) * amp;
        norm += amp;
        p *= 2.03f;
        amp *= 0.5f;
    }
    // Dividing by the summed weights (0.875 for three octaves) keeps the result in 0..1; at least
    // one octave is needed.
    return sum / norm;
}

TexturePtr NewTexture(int w, int h, std::string_view name) {
    auto t = std::make_shared<Texture>(w, h);
    t->name = std::string(name);
    return t;
}

TexturePtr Shelved(const std::string& key, const std::function<TexturePtr()>& paint) {
    if (skipping || !PictureShelf::Open()) return paint();
    if (TexturePtr kept = PictureShelf::Find(key)) return kept;
    TexturePtr painted = paint();
    // A null picture is returned but not kept.
    if (painted) PictureShelf::Keep(key, *painted);
    return painted;
}

}  // namespace rl::content::paint
