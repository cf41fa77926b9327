#pragma once
// The scope's rangefinder: while the rifle is zoomed, the distance to whatever a bullet would strike
// under the reticle, read along the view on the bullet's layers and shown at the scope's lower edge,
// with the scope's zoom step across the lower post from it.
#include <string>

#include "platform/core/object.h"
#include "platform/gui/gui.h"
#include "state/hud_places.h"

namespace rl {

class Rangefinder : public Component {
public:
    float MaxRange = 2500;  // as far as the main view draws
    float originalWidth = 1024, originalHeight = 768;
    GuiStyle rangestyle;  // assigned in the scene

    float range = -1;         // metres to what lies under the reticle; below 0 when nothing is in reach
    float magnification = 1;  // of the scope's step while measuring
    bool measuring = false;

    void Update() override;
    void OnGUI() override;

    // "148 m", or "- - - m" when nothing is in reach.
    static std::string RangeText(float metres);
    // "6x", "3.5x": the step's magnification to a tenth, whole figures without one.
    static std::string ZoomText(float magnification);
    // Where the reading sits on the 1024 x 768 canvas: beside the scope's lower post.
    static constexpr Rect kReadout = HudPlaces::kRangeReadout;
    static constexpr Rect kZoomReadout = HudPlaces::kZoomReadout;
};

}  // namespace rl
