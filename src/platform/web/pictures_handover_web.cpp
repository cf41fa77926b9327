// A saved replay leaves the browser build as one zip download of its pictures: the page's files
// live only as long as the tab.
#include <emscripten.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/log.h"
#include "platform/files/zip_file.h"
#include "platform/services/pictures_folder.h"

namespace {

// slice copies the bytes out of the program's memory, so the caller may free its string as soon as
// this returns. The blob's URL is kept for 60000 ms because the browser may still be reading it
// after the click.
EM_JS(void, DownloadBytes, (const char* bytes, int size, const char* name), {
    var blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {
        type:
            "application/zip"
    });
    var url = URL.createObjectURL(blob);
    var a = document.createElement("a");
    a.href = url;
    a.download = UTF8ToString(name);
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(
        function() { URL.revokeObjectURL(url); }, 60000);
});

}  // namespace

namespace rl {

std::string HandOverPictures(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec)) files.push_back(entry.path());
    // A directory is listed in no particular order; sorting by path sets the order of the pictures
    // in the zip.
    std::sort(files.begin(), files.end());
    const std::string name = folder.filename().string() + ".zip";
    // The zip goes beside the folder, not into it: "a/run" is packed as "a/run.zip".
    const std::filesystem::path zip = folder.parent_path() / name;
    std::string error;
    if (!WriteZip(zip, files, error)) {
        Log::Warn("the replay's pictures could not be packed for download ({})", error);
        // Returning here keeps the pictures, and the caller gets the folder's path instead of the
        // download's name.
        return folder.string();
    }
    std::ifstream in(zip, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DownloadBytes(bytes.data(), static_cast<int>(bytes.size()), name.c_str());
    std::filesystem::remove_all(folder, ec);
    std::filesystem::remove(zip, ec);
    return "your downloads, as " + name;
}

}  // namespace rl
