// Where saved pictures go and how they are written: the pictures folder from the user-dirs config or
// the home folder, names made safe from whatever they are built of, a fresh folder per save, never
// an existing file replaced, and a folder that cannot be made reported in words.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>

#include "platform/files/png_file.h"
#include "platform/services/pictures_folder.h"
#include "temp_folder.h"

namespace rl::test {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the length of a scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PicturesFolder, ComesFromTheUserDirsConfigOrTheHomeFolder) {
    TempFolder home;
    struct Case {
        const char* config;  // the user-dirs file's text; null: no file
        std::string expected;
    };
    const std::string pictures = home / "Pictures";
    for (const Case& c : {
             Case{nullptr, pictures},
             Case{"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home / "Bilder"},
             Case{"# comment\n  XDG_PICTURES_DIR=\"/srv/shots/\"  \n", "/srv/shots"},
             Case{"XDG_PICTURES_DIR=\"$HOME/\"\n", pictures},      // the home folder itself: turned off
             Case{"XDG_PICTURES_DIR=\"Pictures\"\n", pictures},    // relative: not a form the file allows
             Case{"XDG_PICTURES_DIR=$HOME/Unquoted\n", pictures},  // unquoted: not a form the file allows
             Case{"XDG_PICTURES_DIR=\"$HOMEWARD/x\"\n", pictures},
         }) {
        SCOPED_TRACE(c.config ? c.config : "no config");
        const std::string config = home / "config";
        fs::remove_all(config);
        if (c.config) {
            fs::create_directories(config);
            WriteText(config + "/user-dirs.dirs", c.config);
        }
        ScopedEnv h("HOME", home.path()), x("XDG_CONFIG_HOME", config);
        EXPECT_EQ(PicturesFolder(), fs::path(c.expected));
    }
    // Without XDG_CONFIG_HOME the config lives in ~/.config.
    fs::create_directories(home / ".config");
    WriteText(home / ".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    ScopedEnv h("HOME", home.path()), x("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(PicturesFolder(), fs::path(home / "Fotos"));
    ScopedEnv none("HOME", std::nullopt);
    EXPECT_TRUE(PicturesFolder().empty());
}

// A user-dirs file that is no small regular file (a pipe with no writer, a folder, a huge file) is
// ignored with one warning: a pipe never holds the game.
TEST(PicturesFolder, AUserDirsFileThatIsNoSmallRegularFileIsIgnored) {
    TempFolder home;
    const std::string config = home / "config";
    const std::string file = config + "/user-dirs.dirs";
    ScopedEnv h("HOME", home.path()), x("XDG_CONFIG_HOME", config);
    testing::internal::CaptureStderr();
    for (const char* kind : {"pipe", "folder", "huge"}) {
        SCOPED_TRACE(kind);
        fs::remove_all(config);
        fs::create_directories(config);
        const std::string_view k = kind;
        if (k == "pipe") {
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        } else if (k == "folder") {
            fs::create_directories(file);
        } else {
            WriteText(file, "XDG_PICTURES_DIR=\"$HOME/Big\"\n" + std::string(200000, '#'));
        }
        auto found = std::async(std::launch::async, [] { return PicturesFolder(); });
        if (found.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "reading the pipe blocked";
            const int fd = ::open(file.c_str(), O_WRONLY);  // lets the stuck read end
            ::close(fd);
        }
        EXPECT_EQ(found.get(), home / "Pictures");
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("warning"), err.rfind("warning")) << err;
    EXPECT_NE(err.find("user-dirs.dirs' is ignored"), std::string::npos) << err;
}

TEST(PicturesFolder, NamesAreMadeSafe) {
    struct Case {
        std::string in, out;
    };
    for (const Case& c : {
             Case{"Ridgeline replay 2026-12-24 05-40-12 Stag Level6",
                  "Ridgeline replay 2026-12-24 05-40-12 Stag Level6"},
             Case{"../../etc/passwd", "______etc_passwd"},
             Case{"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
             Case{" .hidden. ", "_hidden_"},
             Case{"", "_"},
             Case{"  ", "_"},
             Case{"..", "__"},
             Case{"Hirsch \xc3\xa4", "Hirsch __"},
             Case{std::string("nul\0byte", 8), "nul_byte"},
             Case{std::string(200, 'x'), std::string(80, 'x')},
         }) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(SafeFileName(c.in), c.out);
    }
}

TEST(PicturesFolder, EachSaveGetsAFreshFolderAndAnUnmakeableOneIsReported) {
    TempFolder tmp;
    const fs::path parent = fs::path(tmp.path()) / "missing" / "Pictures";
    fs::path a, b, c;
    std::string error;
    ASSERT_TRUE(MakeFreshFolder(parent, "Shot/1", a, error)) << error;
    EXPECT_EQ(a, parent / "Shot_1") << "the missing folders are made, the name made safe";
    ASSERT_TRUE(MakeFreshFolder(parent, "Shot/1", b, error)) << error;
    ASSERT_TRUE(MakeFreshFolder(parent, "Shot/1", c, error)) << error;
    EXPECT_EQ(b, parent / "Shot_1 2");
    EXPECT_EQ(c, parent / "Shot_1 3");
    EXPECT_TRUE(fs::is_directory(a) && fs::is_directory(b) && fs::is_directory(c));

    // A file where the pictures folder should be: nothing can be made there, whoever runs it.
    WriteText(tmp / "Pictures", "not a folder");
    fs::path made;
    EXPECT_FALSE(MakeFreshFolder(tmp / "Pictures", "Shot", made, error));
    EXPECT_EQ(error.rfind("cannot make the folder " + tmp / "Pictures", 0), 0u) << error;
    EXPECT_FALSE(MakeFreshFolder(tmp / "Pictures/below", "Shot", made, error));
    EXPECT_FALSE(MakeFreshFolder("", "Shot", made, error));
    EXPECT_EQ(error, "there is no pictures folder (HOME is not set)");
    EXPECT_EQ(ReadText(tmp / "Pictures"), "not a folder");
}

TEST(PngFile, AKnownPictureReadsBackPixelForPixelAndNoFileIsReplaced) {
    TempFolder tmp;
    // 3 x 2: red, green, blue over white, grey, half-clear black (written opaque as given).
    const std::vector<uint8_t> rgba = {255, 0,   0,   255, 0,   255, 0,   255, 0, 0, 255, 255,
                                       255, 255, 255, 255, 128, 128, 128, 255, 0, 0, 0,   128};
    const std::string path = tmp / "frame-0001.png";
    std::string error;
    ASSERT_TRUE(WritePngFile(path, 3, 2, rgba, error)) << error;
    int w = 0, h = 0, comp = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &comp, 4);
    ASSERT_TRUE(data);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(std::vector<uint8_t>(data, data + rgba.size()), rgba) << "top row first";
    stbi_image_free(data);

    const std::string before = ReadText(path);
    EXPECT_FALSE(WritePngFile(path, 1, 1, {0, 0, 0, 255}, error));
    EXPECT_NE(error.find("already there"), std::string::npos) << error;
    EXPECT_EQ(ReadText(path), before);
    // A link planted where a picture goes is not followed.
    fs::create_symlink(tmp / "elsewhere.png", tmp / "frame-0002.png");
    EXPECT_FALSE(WritePngFile(tmp / "frame-0002.png", 1, 1, {0, 0, 0, 255}, error));
    EXPECT_FALSE(fs::exists(tmp / "elsewhere.png"));
    EXPECT_FALSE(WritePngFile(tmp / "no/such/folder.png", 1, 1, {0, 0, 0, 255}, error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    EXPECT_FALSE(WritePngFile(tmp / "short.png", 2, 2, {0, 0, 0, 255}, error));
    EXPECT_FALSE(fs::exists(tmp / "short.png"));
}

}  // namespace
}  // namespace rl::test
