/*
 * Builds store page addresses by appending percent-encoded ids to base addresses. Current()
 * prefers links put in the slot by SetCurrent and otherwise rebuilds them from AppInfo on each
 * call; ResetToAppInfo empties the slot.
 */
#include "platform/services/store_links.h"

#include <optional>

#include "platform/services/device.h"

namespace rl {

namespace {
std::optional<StoreLinks>& Slot() {
    static std::optional<StoreLinks> links;
    return links;
}
}  // namespace

std::string UrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so bytes from 0x80 up still give table indexes of 0 to 15 below: 0xC3 becomes
    // "%C3", with 0xC3 >> 4 = 12 and 0xC3 & 15 = 3.
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

StoreLinks StoreLinks::From(std::string_view packageId, std::string_view companyName,
                            std::string_view appPageBase, std::string_view makerPageBase) {
    return {std::string(appPageBase) + UrlEncode(packageId),
            std::string(makerPageBase) + UrlEncode(companyName)};
}

StoreLinks StoreLinks::Current() {
    if (Slot()) return *Slot();
    return From(AppInfo::packageId(), AppInfo::companyName());
}

void StoreLinks::SetCurrent(StoreLinks links) {
    Slot() = std::move(links);
}

void StoreLinks::ResetToAppInfo() {
    Slot().reset();
}

}  // namespace rl
