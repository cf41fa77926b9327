/*
 * Keeps the game's requests to the device as state and turns that state into browser launches,
 * clipboard text and overlay drawing. The static calls find the current runtime's Device through
 * Current(), so spinner, notice, request lists and quit flag belong to one runtime, while the
 * launch switch, the clipboard sink and the AppInfo names are shared by the whole process. Web
 * addresses are checked and recorded before the backend is reached. Sharing falls back from the
 * share sheet to the clipboard and reports through a notice, which EndFrame later clears and
 * PaintNotice draws until then.
 */
#include "platform/services/device.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/gui/gui_context.h"
#include "platform/gui/gui_font.h"
#include "platform/services/device_backend.h"
#include "platform/text/text.h"

namespace rl {

namespace {

// Off until SetLaunchEnabled turns it on; it gates both the browser and the share sheet.
std::atomic<bool> g_launch{false};
// Null means no system clipboard is attached, which CopyToClipboard counts as success.
bool (*g_clipboardSink)(const std::string&) = nullptr;

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
               // tolower is undefined for negative values other than EOF, so a plain char has to
               // pass through unsigned char first.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// A web address the browser may open: http(s), a host, and no spaces or control characters.
bool IsWebUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and fall under 0x20;
        // the cast lets it through, so only spaces, control characters and DEL are refused.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

}  // namespace

Device& Device::Current() {
    return Runtime::Current().Get<Device>();
}

void Device::ShowSpinner(SpinnerStyle style) {
    Device& d = Current();
    d.spinner_ = true;
    d.style_ = style;
}
void Device::HideSpinner() {
    Current().spinner_ = false;
}
bool Device::spinnerShown() {
    return Current().spinner_;
}

bool Device::OpenUrl(std::string_view url) {
    Device& d = Current();
    const bool ok = IsWebUrl(url);
    // Refused addresses are recorded too, and the flag tells only that the check passed, not that
    // a browser started.
    d.requests_.push_back({std::string(url), ok});
    if (!ok) {
        Log::Warn("not opening '{}': only web pages (http:// or https://, a host, no spaces) can be opened",
                  url);
        return false;
    }
    if (g_launch)
        device_backend::OpenPage(std::string(url));
    else
        Log::Info("open page {} (the browser is not started in this run)", url);
    return true;
}

const std::vector<UrlRequest>& Device::requests() {
    return Current().requests_;
}
void Device::SetLaunchEnabled(bool on) {
    g_launch = on;
}
bool Device::launchEnabled() {
    return g_launch;
}

void Device::Share(std::string_view subject, std::string_view body) {
    Current().shares_.push_back({std::string(subject), std::string(body)});
    // The && keeps the backend from being called while launching is off, so such runs go on to the
    // clipboard.
    if (g_launch && device_backend::ShareSheet(std::string(subject), std::string(body))) return;
    if (CopyToClipboard(std::string(subject) + "\n" + std::string(body)))
        ShowNotice(Text(Txt::kCopiedToShare));
    else
        ShowNotice(Text(Txt::kNoWayToShare));
}

bool Device::CopyToClipboard(std::string_view text) {
    Device& d = Current();
    d.clipboard_ = std::string(text);
    // The text is stored before the sink is asked, so clipboard() returns it even after a refusal.
    return !g_clipboardSink || g_clipboardSink(d.clipboard_);
}
const std::string& Device::clipboard() {
    return Current().clipboard_;
}
void Device::SetClipboardSink(bool (*sink)(const std::string&)) {
    g_clipboardSink = sink;
}

void Device::ShowNotice(std::string_view text, float seconds) {
    Device& d = Current();
    d.notice_ = std::string(text);
    // A new notice replaces the one showing and restarts its time; a negative duration counts as
    // zero, so the next EndFrame clears it.
    d.noticeUntil_ = Runtime::Current().time().unscaledTime + std::max(0.f, seconds);
}
const std::string& Device::notice() {
    return Current().notice_;
}

void Device::EndFrame() {
    if (!notice_.empty() && Runtime::Current().time().unscaledTime >= noticeUntil_) notice_.clear();
}

void Device::PaintNotice(GuiDrawList& list, int w, int h, long frame) const {
    if (notice_.empty()) return;
    // Sized by the screen's height, so the line reads the same on any shape of screen.
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // A screen 1000 pixels high gives 32-pixel text; the floor of 14 takes over below about 438.
    const float px = std::max(14.f, fh * 0.032f);
    GuiPaint::TextStyle style;
    style.fontSize = px;
    style.alignment = TextAnchor::MiddleCenter;
    style.wordWrap = true;
    // A long notice (a saved replay's folder path) wraps onto more lines rather than running off
    // the screen's sides; the box grows upwards and downwards round its middle.
    const float most = fw * 0.9f - px * 2;
    // A rough size for when no font face is found: 0.6 of the font size per byte, on one line.
    float textWidth = px * 0.6f * static_cast<float>(notice_.size()), textHeight = px;
    if (const FontFace* face = GuiFonts::Face(style.fontStyle)) {
        const TextLayout laid = GuiFonts::Layout(*face, notice_, px, most);
        textWidth = laid.width + 1;  // the lines fit again when laid out at this width
        textHeight = laid.height();
    }
    textWidth = std::min(most, textWidth);
    const float height = std::max(px * 2, textHeight + px);
    // The box is centred across the screen and its middle stays at 70% of the height, with px of
    // padding on either side of the text.
    const Rect box{(fw - textWidth) / 2 - px, fh * 0.7f - height / 2, textWidth + px * 2, height};
    const Mat4 identity(1);
    GuiPaint::Quad(list, identity, box, nullptr, {0, 0}, {1, 1}, {0.06f, 0.06f, 0.05f, 0.85f});
    GuiPaint::Text(list, identity, {box.x + px, box.y, textWidth, box.height}, notice_, style,
                   {1, 0.96f, 0.88f, 1}, frame);
}
const std::vector<ShareRequest>& Device::shares() {
    return Current().shares_;
}

std::vector<std::string> Device::SystemLocales() {
    return device_backend::SystemLocales();
}

void Device::Quit() {
    Current().quit_ = true;
}
bool Device::quitRequested() {
    return Current().quit_;
}

void Device::PaintSpinner(GuiDrawList& list, int w, int h, float seconds) const {
    if (!spinner_) return;
    constexpr int kSpokes = 12;
    const float side = static_cast<float>(std::min(w, h));
    const float radius = side * (style_ == SpinnerStyle::Large ? 0.06f : 0.03f);
    const Vec2 centre{static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f};
    const float length = radius * 0.55f, thickness = std::max(2.f, radius * 0.16f);
    // The bright spoke steps round once a second, the way phone spinners tick.
    const int lead = static_cast<int>(std::floor(seconds * kSpokes)) % kSpokes;
    for (int i = 0; i < kSpokes; ++i) {
        const float angle = static_cast<float>(i) * (2 * 3.14159265f / kSpokes);
        // Screen y grows downwards, so the negated cosine puts spoke 0 at the top and later spokes
        // follow clockwise.
        const Vec2 dir{std::sin(angle), -std::cos(angle)}, side2{-dir.y, dir.x};
        const Vec2 inner = centre + dir * (radius - length), outer = centre + dir * radius;
        const Vec2 half = side2 * (thickness * 0.5f);
        const Vec2 p[4] = {inner - half, outer - half, outer + half, inner + half};
        // Counts the steps since the bright spoke passed this one; adding kSpokes keeps the
        // remainder from going negative. With lead 2 and spoke 11 the age is 3 and alpha 0.8125;
        // the oldest spoke, age 11, still has 0.3125.
        const int age = (lead - i + kSpokes) % kSpokes;
        const float alpha = 1.f - 0.75f * static_cast<float>(age) / kSpokes;
        GuiPaint::Corners(list, p, nullptr, {0, 0}, {1, 1}, {1, 1, 1, alpha});
    }
}

namespace AppInfo {
namespace {
struct Info {
    std::string productName = "Ridgeline";
    std::string companyName = "Ridgeline Games";
    std::string packageId = "com.ridgeline.hunt";
};
// Built on first use, so the names are ready even for a caller running during static
// initialisation. The getters return references into it, so a reference kept by a caller shows
// later changes.
Info& Get() {
    static Info info;
    return info;
}
}  // namespace
const std::string& productName() {
    return Get().productName;
}
const std::string& companyName() {
    return Get().companyName;
}
const std::string& packageId() {
    return Get().packageId;
}
void SetProductName(std::string name) {
    Get().productName = std::move(name);
}
void SetCompanyName(std::string name) {
    Get().companyName = std::move(name);
}
void SetPackageId(std::string id) {
    Get().packageId = std::move(id);
}
}  // namespace AppInfo

}  // namespace rl
