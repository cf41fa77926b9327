#pragma once
// The full-screen loading picture, shown from the frame after a button asks for the next scene
// until that scene replaces this one.
#include "platform/core/object.h"
#include "platform/render/texture.h"

namespace rl {

class LoadingImage : public Component {
public:
    // Shared by every instance, so a button of one object can raise the picture of another.
    static inline bool loadingstart = false;

    TexturePtr picture;  // scene-assigned

    bool visible() const { return visible_; }

    void OnEnable() override;
    void Update() override;
    void OnGUI() override;

private:
    bool visible_ = false;
};

}  // namespace rl
