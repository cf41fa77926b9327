// The cost of the GUI per frame: a busy menu (buttons, labels, a wrapped paragraph) on a scaled
// canvas, through the event passes of a tap and the paint.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/runtime.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input.h"

namespace {

struct BusyMenu : rl::Component {
    void OnGUI() override {
        using namespace rl;
        // Layout is in 1024x768 units stretched to 1920x1080: 1.875 across and about 1.41 down, so
        // a 180x60 button covers about 337x84 pixels.
        Gui::SetMatrix(glm::scale(Mat4(1), Vec3(1920.f / 1024.f, 1080.f / 768.f, 1)));
        Gui::Box({20, 20, 984, 728}, "Choose your rifle");
        for (int i = 0; i < 40; ++i) {
            // Five columns by eight rows. The last button, i = 39, starts at (800, 570) and ends
            // at y = 630, just above the paragraph at 650.
            const Rect r{40.f + static_cast<float>(i % 5) * 190.f, 80.f + static_cast<float>(i / 5) * 70.f,
                         180, 60};
            Gui::Button(r, names[i % 4]);
        }
        Gui::Label({40, 650, 900, 100},
                   "Each rifle has its own zoom, sway and reload time. Heavier calibres bring down big game "
                   "with one shot but cost more; buy them with the cash your missions pay.");
    }
    const char* names[4] = {"Buy", "Equip", "Level 12", "$ 2,500"};
};

void BM_GuiFrameBusyMenu(benchmark::State& state) {
    rl::Runtime rt;
    rl::GuiSystem::Install(rt);
    auto& input = rt.Get<rl::Input>();
    // Must agree with the 1920 and 1080 in the menu's matrix, or touches and drawing would use
    // different scales.
    input.SetScreenSize(1920, 1080);
    rt.CreateObject("menu").AddComponent<BusyMenu>();
    rt.Step(1 / 60.f);
    bool down = false;
    for (auto _ : state) {
        // Presses and releases alternate, so a full tap takes two iterations and the reported time
        // averages both kinds of frame.
        if (down)
            input.FingerUp(0);
        else
            input.FingerDown(0, {300, 300});
        down = !down;
        rt.Step(1 / 60.f);
        benchmark::DoNotOptimize(rl::Gui::FrameDrawList().vertices.data());
    }
    // Read after the loop, so it describes the last frame's draw list, not a total.
    state.counters["vertices"] = static_cast<double>(rl::Gui::FrameDrawList().vertices.size());
}
BENCHMARK(BM_GuiFrameBusyMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
