#pragma once
// Where Rate and More lead: the game's own store page and its maker's page. Built from the app's
// package identifier and company name; a build for another store replaces the bases.
#include <string>
#include <string_view>

namespace rl {

struct StoreLinks {
    std::string appPage;
    std::string makerPage;

    static constexpr std::string_view kAppPageBase = "https://store.example/apps/details?id=";
    static constexpr std::string_view kMakerPageBase = "https://store.example/apps/developer?id=";

    // The bases followed by the package identifier, respectively the company name (URL-encoded).
    static StoreLinks From(std::string_view packageId, std::string_view companyName,
                           std::string_view appPageBase = kAppPageBase,
                           std::string_view makerPageBase = kMakerPageBase);

    // The links the screens open: built from the app's information unless a build set its own.
    static StoreLinks Current();
    static void SetCurrent(StoreLinks links);
    static void ResetToAppInfo();
};

// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

}  // namespace rl
