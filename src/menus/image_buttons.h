#pragma once
// The main menu's picture buttons: a flat picture on the screen that swaps to its hover picture
// while a finger is over it and acts when pressed. Each sits on an object with a ScreenPicture,
// which reports the finger. One implementation; each button a named class.
#include "platform/core/object.h"
#include "platform/render/texture.h"

namespace rl {

class AudioSource;

class ImageButton : public Component {
public:
    // Scene-assigned.
    TexturePtr normalTexture, hoverTexture;
    Ref<AudioSource> btnClick;
    Rect rect;  // where it sits on the virtual canvas; kept in place whatever the screen size

    const Texture* shown() const;

    void OnEnable() override;
    void Update() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDown() override;

protected:
    virtual void Act() = 0;

private:
    void Show(const TexturePtr& picture);
};

// Opens the animal categories.
class PlayButton final : public ImageButton {
public:
    void Start() override;

protected:
    void Act() override;
};

// Opens the weapon shop.
class WeaponButton final : public ImageButton {
protected:
    void Act() override;
};

// Opens the career screen.
class CareerButton final : public ImageButton {
protected:
    void Act() override;
};

// Opens the hunting journal.
class JournalButton final : public ImageButton {
protected:
    void Act() override;
};

class RateButton final : public ImageButton {
protected:
    void Act() override;
};

class MoreButton final : public ImageButton {
protected:
    void Act() override;
};

// Shares the game: asks the share operations on the adverts' object ("AD_Prefeb").
class ShareButton final : public ImageButton {
protected:
    void Act() override;
};

// Opens and closes the settings panel.
class SettingButton final : public ImageButton {
protected:
    void Act() override;
};

}  // namespace rl
