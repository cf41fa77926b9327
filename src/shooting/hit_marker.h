#pragma once
// The hit marker: for a moment after a bullet strikes a hit zone, four short ticks round the middle
// of the view where the reticle is (red for a head), so the hunter sees the shot went home before the
// animal falls. Real time, so slow motion does not stretch it.
#include "platform/core/object.h"
#include "platform/gui/gui.h"

namespace rl {

class HitMarker : public Component {
public:
    float showFor = 0.35f;  // seconds of real time

    bool showing() const;
    bool head() const { return head_; }

    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    int seen_ = 0;  // strikes noted when last looked
    float until_ = -1;
    bool head_ = false;
};

}  // namespace rl
