#pragma once
// Reading a small file that something outside the game put there (a config, a script): only a
// regular file is read, and only up to a size, so a pipe, a device or a huge file can neither hold
// the game nor fill its memory.
#include <cstddef>
#include <string>

namespace rl {

enum class SmallFileRead {
    Ok,
    Missing,     // nothing of that name
    CannotOpen,  // no permission, say: `why` says why
    NotRegular,  // a pipe, a device, a folder
    TooLarge,    // more than the bound
    ReadFailed,  // `why` says why
};

// The whole of `path` into `text`. The open never blocks (a pipe with no writer is refused, not
// waited on).
SmallFileRead ReadSmallFile(const std::string& path, size_t maxBytes, std::string& text, std::string& why);

}  // namespace rl
