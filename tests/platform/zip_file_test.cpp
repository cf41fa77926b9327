// The zip a saved replay downloads as in the browser: read back the way an unzip tool reads it,
// from the end record through the central directory to each file's bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/files/zip_file.h"
#include "temp_folder.h"

using namespace rl;

namespace {

// Packs a few files into a zip in a temporary folder and follows the archive's own offsets and
// lengths from its end back to the contents, so a wrong number in a header breaks the walk. Get
// reads the little-endian fields from the highest byte down: the bytes 50 4b 05 06 come out as
// 0x06054b50. The other tests hold the checksum to known values and a failed write to its error
// text.
uint32_t Get(const std::string& s, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<size_t>(i)]);
    return v;
}

TEST(Zip, Crc32IsTheStandardOne) {
    EXPECT_EQ(ZipCrc32("123456789"), 0xCBF43926u);  // the published check value
    EXPECT_EQ(ZipCrc32(""), 0u);
}

TEST(Zip, EveryFileReadsBackByItsNameThroughTheCentralDirectory) {
    test::TempFolder dir;
    // Zero bytes inside, no bytes at all, and 70000 bytes, more than a 16-bit length can hold.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"frame-0001.png", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(300, '\0') + "end"},
        {"frame-0002.png", ""},
        {"frame-0003.png", std::string(70000, 'x')},
    };
    std::vector<std::filesystem::path> paths;
    for (const auto& [name, bytes] : files) {
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before WriteZip reads it.
        std::ofstream(dir / name, std::ios::binary) << bytes;
        paths.emplace_back(dir / name);
    }
    std::string error;
    ASSERT_TRUE(WriteZip(dir / "replay.zip", paths, error)) << error;
    std::ifstream in(dir / "replay.zip", std::ios::binary);
    const std::string zip((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    ASSERT_GE(zip.size(), 22u);
    const size_t end = zip.size() - 22;
    ASSERT_EQ(Get(zip, end, 4), 0x06054b50u);
    ASSERT_EQ(Get(zip, end + 10, 2), files.size());
    size_t entry = Get(zip, end + 16, 4);
    ASSERT_EQ(entry + Get(zip, end + 12, 4), end) << "the directory runs up to the end record";
    for (const auto& [name, bytes] : files) {
        ASSERT_EQ(Get(zip, entry, 4), 0x02014b50u) << name;
        EXPECT_EQ(Get(zip, entry + 10, 2), 0u) << "stored";
        const uint32_t crc = Get(zip, entry + 16, 4), size = Get(zip, entry + 24, 4);
        const uint32_t nameLength = Get(zip, entry + 28, 2), extra = Get(zip, entry + 30, 2),
                       comment = Get(zip, entry + 32, 2);
        EXPECT_EQ(zip.substr(entry + 46, nameLength), name);
        const size_t local = Get(zip, entry + 42, 4);
        ASSERT_EQ(Get(zip, local, 4), 0x04034b50u) << name;
        // A local header has 30 fixed bytes, then a name and an extra field whose lengths it
        // states itself; the directory's extra length may differ.
        const size_t data = local + 30 + Get(zip, local + 26, 2) + Get(zip, local + 28, 2);
        EXPECT_EQ(size, bytes.size()) << name;
        EXPECT_EQ(zip.substr(data, size), bytes) << name;
        EXPECT_EQ(crc, ZipCrc32(bytes)) << name;
        entry += 46 + nameLength + extra + comment;
    }
}

TEST(Zip, AMissingFileIsNamedAndNoArchiveClaimed) {
    test::TempFolder dir;
    std::string error;
    EXPECT_FALSE(WriteZip(dir / "replay.zip", {dir / "gone.png"}, error));
    EXPECT_NE(error.find("gone.png"), std::string::npos) << error;
    // With no input files to miss, only the output path can fail.
    EXPECT_FALSE(WriteZip(dir / "no-such-folder/replay.zip", {}, error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

}  // namespace
