// ridgeline_icons FOLDER: writes the game's icons at the sizes phones ask for, drawn by the game's
// own art code, for the browser build's manifest (the build runs it).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/menus/app_icon.h"
#include "platform/files/png_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ridgeline_icons FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    struct Icon {
        int size;
        bool maskable;
        const char* name;
    };
    for (const Icon& icon : {Icon{180, false, "icon-180.png"}, Icon{192, false, "icon-192.png"},
                             Icon{512, false, "icon-512.png"}, Icon{512, true, "icon-maskable-512.png"}}) {
        const rl::TexturePtr picture = rl::content::AppIcon(icon.size, icon.maskable);
        const size_t bytes = static_cast<size_t>(icon.size) * static_cast<size_t>(icon.size) * 4;
        const std::vector<uint8_t> rgba(picture->data(), picture->data() + bytes);
        // The folder is this program's own output: a rebuild replaces the icons of the last one, which
        // the PNG writer would otherwise leave rather than overwrite.
        const std::filesystem::path file = folder / icon.name;
        std::filesystem::remove(file, ec);
        std::string error;
        if (!rl::WritePngFile(file.string(), icon.size, icon.size, rgba, error)) {
            std::fprintf(stderr, "ridgeline_icons: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
