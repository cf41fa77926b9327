#pragma once
// Outside text read strictly: numbers are plain decimals inside a range, and text quoted back in an
// error is short and safe to print.
#include <string>
#include <string_view>

namespace rl {

// A plain decimal (digits, an optional fraction and exponent) within [lo, hi]: never hex, inf, nan or
// a value out of range.
bool ParseNumberIn(std::string_view text, double lo, double hi, double& out);
// `text` in single quotes, at most 80 characters of it, every byte outside printable ASCII as \xNN.
std::string QuoteForError(std::string_view text);

}  // namespace rl
