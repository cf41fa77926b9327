#pragma once
// The house adverts' cards, drawn by the game over everything else: a full-screen interstitial that
// can be closed after 2 s, a rewarded video (an animated card with a countdown; closing it early
// forfeits the reward) and a banner strip at the top centre. While a card shows it takes every touch
// and key, so nothing of the game beneath reacts. One card at a time.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/service.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"

namespace rl {

// How a card is laid out: the picture over the whole screen with its line on a band at the foot; a
// poster (headline, the picture framed on the card's colour, the line and a call to action); or the
// picture on the left and a panel of the card's colour on the right.
enum class AdDesign { Scene, Poster, Split };

// One of the game's own adverts: a picture (a rifle, a hunting ground), a line about it and the card's
// design. Poster and split cards also carry a headline and a call to action in their own colour.
struct AdCreative {
    TexturePtr picture;
    std::string line;
    AdDesign design = AdDesign::Scene;
    std::string headline{};
    std::string action{};
    Vec4 accent{1, 0.78f, 0.28f, 1};
};

class AdvertScreen : public Service, public InputGrab {
public:
    enum class Card { None, Interstitial, RewardedVideo };
    static constexpr float kCloseAfter = 2;    // seconds before an interstitial can be closed
    static constexpr float kVideoSeconds = 5;  // length of a rewarded video

    // Where the pictures come from (the game's content code); asked once per runtime, when the first
    // card shows. Without a source the cards are plain.
    using CreativeSource = std::vector<AdCreative> (*)();
    static void SetCreatives(CreativeSource source);

    struct Events {
        std::function<void()> completed = {};  // a rewarded video was watched to the end
        std::function<void()> clicked = {};    // a tap on the card away from its close button
        std::function<void()> closed = {};     // either way
    };
    // False, changing nothing, while a card shows already.
    bool Show(Card card, Events events);
    void ShowBanner();
    void HideBanner();

    Card card() const { return card_; }
    bool showing() const { return card_ != Card::None; }
    bool bannerShown() const { return banner_; }
    float shownFor() const;  // unscaled seconds since the card came up
    bool closable() const;
    bool watched() const { return watched_; }
    const AdCreative* creative() const;  // the picture shown now; null with no card or no pictures

    // In screen pixels, for a screen of `w` x `h`.
    static Rect CloseRect(int w, int h);
    static Rect BannerRect(int w, int h);

    void Grabbed(const std::vector<PointerEvent>& events, const std::vector<std::string>& keysDown) override;
    void BeginFrame() override;
    void EndFrame() override;
    void Paint(GuiDrawList& list, int w, int h, long frame) const;

private:
    void Close();
    void PaintCard(GuiDrawList& list, int w, int h, long frame) const;
    // The design's picture, words and call to action, under the marks every card carries.
    void PaintDesign(GuiDrawList& list, const AdCreative& pick, float w, float h, long frame) const;
    void PaintBanner(GuiDrawList& list, int w, int h, long frame) const;
    const std::vector<AdCreative>& creatives();

    Card card_ = Card::None;
    Events events_;
    double openedAt_ = 0;
    bool watched_ = false;
    bool banner_ = false;
    size_t next_ = 0, shown_ = 0;  // creatives: the next to show, the one showing
    bool loadedCreatives_ = false;
    std::vector<AdCreative> creatives_;
    std::vector<std::function<void()>> due_;  // the card's events of this frame, run at its end
    int pressedFinger_ = -1;
    bool pressedOnClose_ = false;
};

}  // namespace rl
