#pragma once
// A zip archive of files stored as they are (no compression: the pictures it carries are PNG, which
// is compressed already), readable by every unzip tool and file manager.
#include <filesystem>
#include <string>
#include <vector>

namespace rl {

// Writes `files` (each under its own file name) into a new archive at `zipPath`. False with `error`
// in words when a file cannot be read or the archive written.
bool WriteZip(const std::filesystem::path& zipPath, const std::vector<std::filesystem::path>& files,
              std::string& error);
// The CRC-32 a zip keeps of each file (the one of IEEE 802.3).
uint32_t ZipCrc32(const std::string& bytes);

}  // namespace rl
