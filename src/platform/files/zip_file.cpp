/*
 * Builds an uncompressed zip archive in memory and writes it out in one go. WriteZip appends a
 * header and the data of each file to `body` and a matching entry to `directory`, then puts an end
 * record after both that says where the directory starts. The Put helpers fix the byte order, and
 * ZipCrc32 supplies the checksum stored in both places.
 */
#include "platform/files/zip_file.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "platform/core/log.h"

namespace rl {

namespace {

// Zip numbers are little-endian: 0x0314 goes out as 14 03, whatever the machine's own order.
void Put16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
// Low half first, so 0x04034b50 becomes 50 4b 03 04, the "PK" that opens a zip.
void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// 1980-01-01 00:00 in the archive's DOS date and time: the pictures' own names say when they are.
constexpr uint32_t kDosTime = 0, kDosDate = (0 << 9) | (1 << 5) | 1;

}  // namespace

// Works byte by byte through a table built on the first call. An empty string gives 0, since the
// two inversions cancel.
uint32_t ZipCrc32(const std::string& bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            // Shifts out eight bits, applying the reflected polynomial whenever the bit that
            // leaves is 1.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Every input is read before zipPath is opened, so an unreadable file leaves an existing archive
// as it was. Once opened, an old archive is overwritten.
bool WriteZip(const std::filesystem::path& zipPath, const std::vector<std::filesystem::path>& files,
              std::string& error) {
    // Plain zip (not zip64) holds at most 65535 entries of under 4 GiB each.
    if (files.size() > 0xFFFF) {
        error = Format("{} files are too many for one archive", files.size());
        return false;
    }
    std::string body, directory;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            error = Format("cannot read {}", file.string());
            return false;
        }
        const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string name = file.filename().string();
        // The first test keeps the subtraction in the second from wrapping below zero.
        if (data.size() >= 0xFFFFFFFFu || body.size() >= 0xFFFFFFFFu - data.size()) {
            error = "the pictures are too large for one archive";
            return false;
        }
        const uint32_t crc = ZipCrc32(data), size = static_cast<uint32_t>(data.size());
        // Taken before the local header is added, because the directory entry must point at that
        // header and not at the data.
        const auto offset = static_cast<uint32_t>(body.size());
        Put32(body, 0x04034b50);  // local file header
        Put16(body, 20);          // version needed: 2.0
        Put16(body, 0x0800);      // names are UTF-8
        Put16(body, 0);           // stored
        Put16(body, kDosTime);
        Put16(body, kDosDate);
        Put32(body, crc);
        Put32(body, size);
        Put32(body, size);
        Put16(body, static_cast<uint32_t>(name.size()));
        Put16(body, 0);
        body += name;
        body += data;

        Put32(directory, 0x02014b50);  // central directory entry
        Put16(directory, 0x0314);      // made by: Unix, 2.0
        Put16(directory, 20);
        Put16(directory, 0x0800);
        Put16(directory, 0);
        Put16(directory, kDosTime);
        Put16(directory, kDosDate);
        Put32(directory, crc);
        Put32(directory, size);
        Put32(directory, size);
        Put16(directory, static_cast<uint32_t>(name.size()));
        Put16(directory, 0);               // extra
        Put16(directory, 0);               // comment
        Put16(directory, 0);               // disk
        Put16(directory, 0);               // internal attributes
        Put32(directory, 0100644u << 16);  // a plain file, rw-r--r--
        Put32(directory, offset);
        directory += name;
    }
    // The end record. The two zeros are disk numbers, and the count appears twice: entries on this
    // disk and entries in all. The directory's size and its offset follow; the offset equals
    // body.size() because the directory is written straight after the body.
    std::string end;
    Put32(end, 0x06054b50);
    Put16(end, 0);
    Put16(end, 0);
    Put16(end, static_cast<uint32_t>(files.size()));
    Put16(end, static_cast<uint32_t>(files.size()));
    Put32(end, static_cast<uint32_t>(directory.size()));
    Put32(end, static_cast<uint32_t>(body.size()));
    Put16(end, 0);

    std::ofstream out(zipPath, std::ios::binary | std::ios::trunc);
    out << body << directory << end;
    // Closing flushes the stream, so a late write error is still seen by the test below.
    out.close();
    if (!out) {
        error = Format("cannot write {}", zipPath.string());
        return false;
    }
    return true;
}

}  // namespace rl
