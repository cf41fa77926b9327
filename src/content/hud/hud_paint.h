#pragma once
// Painting helpers for the HUD's procedural pictures: anti-aliased shapes blended over a Texture, and
// captions in the blocky font. Coordinates are pixels of the picture, y down from the top.
#include <functional>
#include <string_view>

#include "platform/math.h"
#include "platform/texture.h"

namespace rl::content::paint {

enum class Align { Left, Center, Right };

// Blends `c` over the pixel with the given coverage (0..1).
void Blend(Texture& t, int x, int y, Color c, float coverage = 1);

// Fills the pixels where `distance` (negative inside, in pixels) says the shape is, colouring each
// with `shade` (given the pixel's place 0..1 down the bounding box).
void Shape(Texture& t, Rect bounds, const std::function<float(float x, float y)>& distance,
           const std::function<Color(float v)>& shade);

void FillRect(Texture& t, Rect r, Color c);
void RoundRect(Texture& t, Rect r, float radius, Color top, Color bottom);
void RoundRectOutline(Texture& t, Rect r, float radius, float width, Color c);
void Circle(Texture& t, Vec2 centre, float radius, Color c);
void Ring(Texture& t, Vec2 centre, float radius, float width, Color c);
void Line(Texture& t, Vec2 a, Vec2 b, float width, Color c);

// A caption in the blocky font with `cell` pixels per font cell; `y` is the top of the letters.
// A soft shadow under the letters keeps them readable on any background. Returns the width drawn.
float Text(Texture& t, std::string_view text, float x, float y, float cell, Color c,
           Align align = Align::Left, bool shadow = true);
float TextWidth(std::string_view text, float cell);

}  // namespace rl::content::paint
