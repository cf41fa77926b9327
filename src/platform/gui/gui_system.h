#pragma once
// The GUI service: each frame it runs the scripts' GUI pass once per pointer event (so buttons see
// presses and releases in order) and once to paint, filling Gui::FrameDrawList() in screen pixels.
// Headless runs use it unchanged, so a scripted tap presses the same buttons a player's does.
#include <functional>

#include "platform/core/service.h"
#include "platform/gui/gui_context.h"
#include "platform/gui/gui_focus.h"

namespace rl {

class Runtime;

class GuiSystem : public Service {
public:
    explicit GuiSystem(Runtime& rt) : rt_(rt) {}
    // Installs the service in `rt` and makes it the runtime's GUI driver.
    static GuiSystem& Install(Runtime& rt);

    // True while `finger` holds a GUI button down (aiming code leaves such a finger alone).
    bool FingerOnControl(int finger) const { return ctx_.hot.contains(finger); }
    // A press made in the old scene must not click a button that happens to sit in the same place,
    // and the old scene's GUI must not be drawn over the new scene's first frame.
    void SceneUnloading() override;
    // The gamepad's focus (shown once a pad is used).
    const GuiFocus& focus() const { return focus_; }
    // Where the GUI buttons of the last paint pass were drawn, screen pixels from the top-left.
    std::vector<Rect> buttonsPainted() const {
        std::vector<Rect> out;
        for (const auto& [drawn, id] : painted_) out.push_back(drawn);
        return out;
    }

private:
    std::vector<FocusTarget> Targets() const;
    void PressFocused(const std::function<void()>& pass);
    void Drive(const std::function<void()>& pass);
    void Paint(const std::function<void()>& pass);
    void PaintDevice(GuiDrawList& list) const;
    Runtime& rt_;
    GuiContext ctx_;
    GuiFocus focus_;
    // The GUI buttons of the last paint pass: where each was drawn, and which it is.
    std::vector<std::pair<Rect, GuiControlId>> painted_;
};

}  // namespace rl
