/*
 * Reads a regular file into a string under a size limit, and reports the outcome as an enum. The
 * type and size are checked on the open descriptor before any reading, and the limit is applied
 * again to the bytes that arrive.
 */
#include "platform/files/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rl {

SmallFileRead ReadSmallFile(const std::string& path, size_t maxBytes, std::string& text, std::string& why) {
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = std::strerror(errno);
        return errno == ENOENT || errno == ENOTDIR ? SmallFileRead::Missing : SmallFileRead::CannotOpen;
    }
    SmallFileRead result = SmallFileRead::Ok;
    struct stat st {};
    // fstat asks about the file already open, so swapping the path after the open cannot change
    // the answer.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        result = SmallFileRead::NotRegular;
    else if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        result = SmallFileRead::TooLarge;
    char buf[65536];
    while (result == SmallFileRead::Ok) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            why = std::strerror(errno);
            result = SmallFileRead::ReadFailed;
        } else if (text.size() + static_cast<size_t>(n) > maxBytes) {
            result = SmallFileRead::TooLarge;  // it grew while being read
        } else {
            text.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    // A failure part way through leaves no partial text for the caller.
    if (result != SmallFileRead::Ok) text.clear();
    return result;
}

}  // namespace rl
