#pragma once
// Pictures painted once for all the processes of one run. The test suite starts a process per test,
// and each would paint the same menu and HUD art again, which is most of the suite's time. With
// RIDGELINE_PICTURE_SHELF naming a folder, the first process to paint a picture keeps it there under
// its key and the others read it back, pixel for pixel. Without the variable (the game, a test binary
// started by hand) nothing is kept or read. The folder belongs to one run (scripts/run-tests.sh makes
// it and removes it), so a kept picture never outlives the code that painted it.
#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace rl::PictureShelf {

// Whether this process has a shelf.
bool Open();
// Puts the shelf in `folder` instead of the variable's (an empty one closes it): tests use their own.
void UseFolder(std::string folder);
// The picture kept under `key`, or null when there is none or its file is not one this shelf wrote
// whole for that key.
TexturePtr Find(std::string_view key);
// Keeps `picture` under `key` for the other processes. A picture that cannot be written is only
// painted again by them.
void Keep(std::string_view key, const Texture& picture);

}  // namespace rl::PictureShelf
