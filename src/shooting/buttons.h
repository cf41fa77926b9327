#pragma once
// Small members of the touch controls' family: a named picture button that forwards "Fire" or
// "Zoom" to the rifle holder, the multi-touch switch and an orbiting showcase camera.
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/gui/screen_elements.h"

namespace rl {

class GunHanddle;

class Buttons : public Component {
public:
    std::vector<TexturePtr> btn_Textures;  // 0: released, 1: pressed
    Ref<ScreenPicture> btn_GUITexture;
    std::string btn_Name;  // "Fire" or "Zoom"
    Ref<GunHanddle> action;

    void Start() override;
    void Update() override;
};

class mobilebuttons : public Component {
public:
    bool forMobile = false;
    void Start() override;
};

class Cameramove_New : public Component {
public:
    static inline Ref<GameObject> target;  // the orbited object: the one tagged "0"
    float distance = 6;
    float x = 0;  // orbit angle in degrees

    void Start() override;
    void Update() override;
};

}  // namespace rl
