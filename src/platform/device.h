#pragma once
// What the game asks of the device it runs on: the busy spinner, opening a web page, sharing,
// quitting, and the product's identity. Scripts call the static functions; the state lives in the
// current runtime's Device service.
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui.h"
#include "platform/service.h"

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

    static void Share(std::string_view subject, std::string_view body);
    static const std::vector<ShareRequest>& shares();

    // Asks the runner to close the game after this frame.
    static void Quit();
    static bool quitRequested();

    void SceneUnloading() override { spinner_ = false; }
    void PaintSpinner(GuiDrawList& list, int screenWidth, int screenHeight, float seconds) const;

private:
    static Device& Current();
    bool spinner_ = false;
    SpinnerStyle style_ = SpinnerStyle::Large;
    std::vector<UrlRequest> requests_;
    std::vector<ShareRequest> shares_;
    bool quit_ = false;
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
