#pragma once
// A small blocky font of our own (5 x 7 cells) for captions painted into pictures: the HUD's titles,
// button words and result-screen column captions. Capital letters, digits and a little punctuation;
// lower-case letters draw as capitals.
#include <array>
#include <cstdint>
#include <string_view>

namespace rl::content {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

// Rows from the top; bit 4 is the leftmost cell. Unknown characters give an empty cell.
const std::array<uint8_t, kGlyphHeight>& Glyph(char c);

// Width in cells of a line of text (one blank cell between characters).
int TextCells(std::string_view text);

}  // namespace rl::content
