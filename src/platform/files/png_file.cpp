/*
 * Encodes RGBA pixels as PNG in memory and then writes the bytes to a newly created file. Encoding
 * comes first, so a picture that cannot be encoded leaves no file behind.
 */
#include "platform/files/png_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <stb_image_write.h>

namespace rl {

namespace {

// stb calls this with successive pieces of the PNG; `context` is the vector they are appended to.
void Collect(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool WritePngFile(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                  std::string& error) {
    // stb is given no buffer length, so the size must match here or it would read past the end.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        error = "the picture has no pixels to write";
        return false;
    }
    std::vector<uint8_t> encoded;
    // The flip flag is global to stb, so it is set before each encoding to keep the top row first.
    stbi_flip_vertically_on_write(0);
    if (!stbi_write_png_to_func(Collect, &encoded, width, height, 4, rgba.data(), width * 4)) {
        error = "the picture could not be encoded";
        return false;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = errno == EEXIST ? "cannot write " + path + ": a file of that name is already there"
                                : "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = true;
    // write may take fewer bytes than asked, so the loop goes on from `done`; an interrupted call
    // is tried again.
    for (size_t done = 0; ok && done < encoded.size();) {
        const ssize_t n = ::write(fd, encoded.data() + done, encoded.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    // Saved now because close and unlink can overwrite errno.
    const int writeErrno = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        // A half-written picture is no use to anyone.
        ::unlink(path.c_str());
        error = "cannot write " + path + ": " + std::strerror(writeErrno ? writeErrno : errno);
        return false;
    }
    return true;
}

}  // namespace rl
