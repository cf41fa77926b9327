#pragma once
// The kit's painter of pictures (menus, HUD, adverts) and its noise, which the ground, the plants and
// the rocks read too: shapes given as signed distances (negative inside, in pixels), filled with
// anti-aliased edges and blended over what is there.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/gui/gui.h"
#include "platform/render/texture.h"

namespace rl::content::paint {

using Sdf = std::function<float(Vec2)>;
using Shade = std::function<Color(Vec2)>;

// Fills where `shape` is inside, within `area` (pixels; an empty area means the whole picture).
void Fill(Texture& t, const Sdf& shape, const Shade& shade, Rect area = {});
void Fill(Texture& t, const Sdf& shape, Color c, Rect area = {});
// A soft shadow: `shape` blurred by `softness` pixels.
void Shadow(Texture& t, const Sdf& shape, Color c, float softness, Rect area = {});

float Box(Vec2 p, Rect r, float radius = 0);
float Circle(Vec2 p, Vec2 centre, float radius);
float Ring(Vec2 p, Vec2 centre, float radius, float halfWidth);
float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth);
float Polygon(Vec2 p, std::span<const Vec2> points);  // any simple polygon

Color Mix(Color a, Color b, float t);
Color Scale(Color c, float k);  // brighter (k > 1) or darker, alpha kept
// Vertical gradient from `top` to `bottom` across `r`.
Shade Vertical(Rect r, Color top, Color bottom);

// Smooth value noise in 0..1 and its fractal sum, deterministic for a seed.
float Noise(Vec2 p, int seed);
float Fbm(Vec2 p, int octaves, int seed);

// Text in the GUI's bold face, centred on `centre`, `px` pixels high, with an outline; a "\n" starts a
// line. Words wider than `maxWidth` pixels (0: the picture less a small margin) are set smaller to fit,
// since a picture cannot grow round a longer word in another language.
void Text(Texture& t, std::string_view text, Vec2 centre, float px, Color fill, Color outline = {0, 0, 0, 0},
          float outlineWidth = 0, float maxWidth = 0);
// The size `px` becomes for `text` to fit in `maxWidth` pixels (of a picture `pictureWidth` wide, when 0).
float FittedPixels(std::string_view text, float px, float maxWidth, int pictureWidth, float outlineWidth = 0);

// A run that shows no pictures (a headless one) skips the painting: pictures keep their sizes and
// names and stay clear. Off unless asked for.
void SkipPainting(bool skip);
bool PaintingSkipped();

// A new picture of `w` x `h` pixels, transparent, with a name for the state dump.
TexturePtr NewTexture(int w, int h, std::string_view name);

// The picture `paint` makes, or the same picture read back from the run's shelf when another process
// painted it first (platform/files/picture_shelf.h). `key` names all the picture depends on, its
// language included. A run that skips painting neither reads nor keeps anything.
TexturePtr Shelved(const std::string& key, const std::function<TexturePtr()>& paint);

}  // namespace rl::content::paint
