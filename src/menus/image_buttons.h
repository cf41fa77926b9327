#pragma once
// The main menu's picture buttons: a flat picture on the screen that swaps to its hover picture
// while a finger is over it and acts when pressed. One implementation; each button a named class.
#include <string>

#include "platform/gui.h"
#include "platform/object.h"

namespace rl {

class AudioSource;

class ImageButton : public Component {
public:
    // Scene-assigned.
    TexturePtr normalTexture, hoverTexture;
    Ref<AudioSource> btnClick;
    Rect rect;  // canvas units
    std::string caption;
    GuiStyle captionStyle;

    const Texture* shown() const { return shown_.get(); }

    void OnEnable() override;
    void Update() override;
    void OnGUI() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDown() override;

protected:
    virtual void Act() = 0;

private:
    TexturePtr shown_;
    bool hovered_ = false;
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

class RateButton final : public ImageButton {
protected:
    void Act() override;
};

class MoreButton final : public ImageButton {
protected:
    void Act() override;
};

// Opens and closes the settings panel.
class SettingButton final : public ImageButton {
protected:
    void Act() override;
};

}  // namespace rl
