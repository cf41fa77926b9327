#pragma once
// What the game asks of the device it runs on: the busy spinner, opening a web page, sharing,
// quitting, and the product's identity. Scripts call the static functions; the state lives in the
// current runtime's Device service.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/service.h"
#include "platform/gui/gui.h"

namespace rl {

enum class SpinnerStyle { Small, Large };

struct UrlRequest {
    std::string url;
    bool accepted = false;  // only http and https pages are opened
};

struct ShareRequest {
    std::string subject, body;
};

class Device : public Service {
public:
    // The spinner turns over everything until the next scene has loaded.
    static void ShowSpinner(SpinnerStyle style);
    static void HideSpinner();
    static bool spinnerShown();

    // Opens a web page in the browser. Returns false (with a warning) for anything but http(s).
    static bool OpenUrl(std::string_view url);
    static const std::vector<UrlRequest>& requests();
    // Only the windowed runner turns this on; headless runs and tests never start a browser.
    static void SetLaunchEnabled(bool on);
    static bool launchEnabled();

    // A phone (or a browser with the Web Share API) opens its share sheet; a desktop has none, so
    // the text goes to the clipboard with a short notice saying so, or where there is no clipboard
    // either, the notice says sharing cannot be done here.
    static void Share(std::string_view subject, std::string_view body);
    static const std::vector<ShareRequest>& shares();

    // The system clipboard: only the window sets a sink, which says whether the system took the
    // text; every run keeps the last text for tests. False when the sink refused it.
    static bool CopyToClipboard(std::string_view text);
    static const std::string& clipboard();
    static void SetClipboardSink(bool (*sink)(const std::string& text));

    // A short line near the foot of the screen, over everything, for a couple of seconds (a toast).
    static void ShowNotice(std::string_view text, float seconds = kNoticeSeconds);
    static const std::string& notice();  // empty when none shows
    static constexpr float kNoticeSeconds = 2.5f;

    // The languages the system's user reads, most wanted first, as the system names them ("de_DE.UTF-8",
    // "pt-BR"): the desktop's locale, the browser's navigator.languages.
    static std::vector<std::string> SystemLocales();

    // Asks the runner to close the game after this frame.
    static void Quit();
    static bool quitRequested();

    void SceneUnloading() override { spinner_ = false; }
    void EndFrame() override;
    void PaintSpinner(GuiDrawList& list, int screenWidth, int screenHeight, float seconds) const;
    void PaintNotice(GuiDrawList& list, int screenWidth, int screenHeight, long frame) const;

private:
    static Device& Current();
    bool spinner_ = false;
    SpinnerStyle style_ = SpinnerStyle::Large;
    std::vector<UrlRequest> requests_;
    std::vector<ShareRequest> shares_;
    bool quit_ = false;
    std::string clipboard_;
    std::string notice_;
    double noticeUntil_ = 0;  // unscaled seconds
};

// The product's identity, as the store and the settings know it.
namespace AppInfo {
const std::string& productName();
const std::string& companyName();
const std::string& packageId();
void SetProductName(std::string name);
void SetCompanyName(std::string name);
void SetPackageId(std::string id);
}  // namespace AppInfo

}  // namespace rl
