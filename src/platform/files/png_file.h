#pragma once
// Writing a picture as a new PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace rl {

// `rgba` holds width x height pixels, top row first, 4 bytes each. The file must not exist yet: an
// existing file (or a link) is never replaced. False with `error` in words when it cannot be written.
bool WritePngFile(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                  std::string& error);

}  // namespace rl
