#pragma once
// Being bitten shows: a red glow along the edge of the screen on the side the bite comes from (the
// top edge for a biter in front, the bottom edge for one behind), fading within a moment of the
// last bite. It lies over the scope and under every readout and control. The health panel's pulse
// and the biter's snarl go with it (the HUD and the animal).
#include "platform/core/object.h"
#include "platform/gui/gui.h"
#include "platform/render/texture.h"

namespace rl {

class BiteWarning : public Component {
public:
    enum class Side { None, Left, Right, Front, Behind };
    // Pictures of the glow for each edge: opaque at the screen's edge, clear towards the middle.
    TexturePtr left, right, top, bottom;
    // How far in from its edge the glow reaches, as a share of the screen's height on every edge, so
    // the sides read as strong as the top and bottom on a wide screen too.
    static constexpr float kReach = 0.16f;

    // The side of the view a bite from `from` comes from, for an eye at `eye` looking along `forward`.
    static Side SideOf(Vec3 eye, Vec3 forward, Vec3 from);
    // The side shown now; None while no bite is fresh or no view is on.
    Side Shown() const;

    void OnGUI() override;
};

}  // namespace rl
