// The shelf where the processes of one test run keep the pictures they paint for each other: a
// picture read back is the one painted, to the pixel, and a file the shelf did not write whole for
// that key is never taken for a picture.
#include "platform/files/picture_shelf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "content/kit/paint.h"
#include "temp_folder.h"

namespace rl::test {
namespace {

class Shelf : public ::testing::Test {
protected:
    void SetUp() override { PictureShelf::UseFolder(folder.path()); }
    // The shelf's folder and the skip switch are set for the whole process, so both are put back
    // here; otherwise they would carry over into later tests, after this fixture's folder is gone.
    void TearDown() override {
        PictureShelf::UseFolder("");
        content::paint::SkipPainting(false);
    }
    // The directory is listed in no particular order, so a caller cannot tell files apart by
    // position.
    std::vector<std::string> Files() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            files.push_back(entry.path().string());
        return files;
    }
    // A picture with every channel at work: a gradient with soft edges, sampling flags and a slice.
    static Texture Painted(int w, int h) {
        auto t = content::paint::NewTexture(w, h, "framed panel " + std::to_string(w));
        content::paint::Fill(
            *t,
            [&](Vec2 q) {
                return content::paint::Box(q, {2, 3, w - 4.f, h - 5.f}, 6);
            },
            content::paint::Vertical({0, 0, float(w), float(h)}, {0.9f, 0.2f, 0.1f, 0.7f},
                                     {0.1f, 0.3f, 0.8f, 1}));
        t->filterLinear = false;
        t->repeat = true;
        // Four different widths, so sides swapped on the way to the file or back would show.
        t->slice = {.left = 5, .right = 6, .top = 7, .bottom = 8};
        return *t;
    }
    static void ExpectSame(const Texture& kept, const Texture& painted) {
        EXPECT_EQ(kept.name, painted.name);
        // A wrong size ends the comparison here, before memcmp could read past the end of a
        // smaller picture.
        ASSERT_EQ(kept.width(), painted.width());
        ASSERT_EQ(kept.height(), painted.height());
        EXPECT_EQ(kept.filterLinear, painted.filterLinear);
        EXPECT_EQ(kept.repeat, painted.repeat);
        EXPECT_EQ(kept.mipmaps, painted.mipmaps);
        EXPECT_EQ(kept.slice.left, painted.slice.left);
        EXPECT_EQ(kept.slice.right, painted.slice.right);
        EXPECT_EQ(kept.slice.top, painted.slice.top);
        EXPECT_EQ(kept.slice.bottom, painted.slice.bottom);
        const size_t bytes = static_cast<size_t>(painted.width()) * static_cast<size_t>(painted.height()) * 4;
        // A 0 x 0 picture has nothing to compare, and its data pointer may be null, which memcmp
        // does not allow even for length 0.
        EXPECT_TRUE(bytes == 0 || std::memcmp(kept.data(), painted.data(), bytes) == 0);
    }
    TempFolder folder;
};

TEST_F(Shelf, APictureComesBackAsItWasPaintedUnderItsOwnKeyOnly) {
    for (const auto& [w, h] : {std::pair{37, 21}, std::pair{1, 1}, std::pair{0, 0}}) {
        const Texture painted = Painted(w, h);
        const std::string key = "en panel " + std::to_string(w);
        PictureShelf::Keep(key, painted);
        const TexturePtr kept = PictureShelf::Find(key);
        ASSERT_NE(kept, nullptr) << key;
        ExpectSame(*kept, painted);
        EXPECT_EQ(PictureShelf::Find("fr panel " + std::to_string(w)), nullptr) << "another language's";
    }
}

TEST_F(Shelf, AFileNotWrittenWholeForItsKeyIsPaintedAgain) {
    // Both pictures have 144 pixels and both keys five letters, so the other file is whole and
    // nearly the same length; the key is what has to give it away.
    const Texture painted = Painted(16, 9), other = Painted(9, 16);
    PictureShelf::Keep("other", other);
    // Read while this is the only file, so the first entry must be the other picture's; the
    // panel's file is later found as the one that differs.
    const std::string otherFile = Files().at(0);
    PictureShelf::Keep("panel", painted);
    std::string file;
    for (const std::string& f : Files())
        if (f != otherFile) file = f;
    const std::string whole = ReadText(file);
    struct Damage {
        const char* what;
        std::string bytes;
    };
    std::string hugeSize = whole;
    // Where the size stands in the file, past the key and the name: 8 + 4 + 5 + 4 + 15 = 36. This
    // mirrors the shelf's file layout and has to change with it, or the damage lands elsewhere.
    const size_t sizeAt = 8 + 4 + std::string("panel").size() + 4 + painted.name.size();
    // At 4 bytes a pixel, this many pixels already come to 2^32 bytes, more than 32 bits can hold.
    const int32_t huge = 1 << 30;
    std::memcpy(hugeSize.data() + sizeAt, &huge, sizeof huge);
    const std::vector<Damage> damages{
        {"cut short in its pixels", whole.substr(0, whole.size() - 5)},
        {"cut short in its header", whole.substr(0, 10)},
        {"empty", ""},
        {"with bytes after its pixels", whole + "x"},
        {"of another key", ReadText(otherFile)},
        {"of another kind", "P6\n16 9\n255\n" + std::string(16 * 9 * 3, '\x7f')},
        {"claiming a picture larger than any", hugeSize},
    };
    // Each round damages the same file anew. Find has to refuse it, Shelved has to call the
    // painter once, and the last Find shows that the fresh picture took the damaged one's place.
    for (const Damage& d : damages) {
        WriteText(file, d.bytes);
        EXPECT_EQ(PictureShelf::Find("panel"), nullptr) << d.what;
        int paints = 0;
        const TexturePtr t = content::paint::Shelved("panel", [&] {
            ++paints;
            return std::make_shared<Texture>(painted);
        });
        EXPECT_EQ(paints, 1) << d.what;
        ExpectSame(*t, painted);
        ASSERT_NE(PictureShelf::Find("panel"), nullptr) << "painted again and kept whole, " << d.what;
    }
}

TEST_F(Shelf, AShelvedPictureIsPaintedOnceAndARunThatSkipsPaintingKeepsNone) {
    int paints = 0;
    auto paint = [&] {
        ++paints;
        return std::make_shared<Texture>(Painted(12, 12));
    };
    const TexturePtr first = content::paint::Shelved("button", paint);
    const TexturePtr second = content::paint::Shelved("button", paint);
    EXPECT_EQ(paints, 1);
    ExpectSame(*second, *first);

    // While painting is skipped the shelf is neither filled nor used: "clear button" is painted
    // but not kept, and "button" is painted although a picture is kept for it, which takes the
    // count from 1 to 3.
    content::paint::SkipPainting(true);
    content::paint::Shelved("clear button", paint);
    content::paint::Shelved("button", paint);
    EXPECT_EQ(paints, 3) << "a headless run paints its own clear pictures";
    EXPECT_EQ(PictureShelf::Find("clear button"), nullptr);
}

}  // namespace
}  // namespace rl::test
