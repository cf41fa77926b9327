/*
 * Measures frame times by moving a camera along a set path through a built scene in a real window.
 * Each full pass pumps events, places the camera, steps the runtime and renders; after the warm-up
 * its timings and counts go into vectors, from which the printed figures are worked out. The
 * runtime moves by 1/60 s a frame whatever the clock says, so the step length does not depend on
 * the machine's speed.
 */
#include "app/render_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/render/render.h"
#include "platform/render/render_bench_scene.h"
#include "platform/render/window.h"

namespace rl {

namespace {
using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}
}  // namespace

int RunRenderBench(const RenderBenchOptions& o) {
    std::string error;
    WindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.vsync = o.vsync;
    wo.title = "Ridgeline bench";
    auto window = Window::Open(wo, error);
    if (!window) {
        std::fprintf(stderr, "ridgeline --bench: %s\n", error.c_str());
        return 2;
    }
    Runtime rt;
    Input& input = rt.Get<Input>();
    input.SetScreenSize(window->width(), window->height());
    const BenchScene scene = BuildBenchScene(rt);
    // At least one frame keeps the division by `frames` below valid. The warm-up comes on top: 600
    // frames get 30 more, fewer than 10 get none.
    const int frames = std::max(1, o.frames);
    const int warmup = std::min(30, frames / 10);

    std::vector<double> frameMs, ownMs, stepMs, planMs, renderMs;
    std::vector<int> tris, draws;
    Clock::time_point last = Clock::now();
    for (int i = 0; i < frames + warmup; ++i) {
        if (!window->PumpEvents(input)) break;
        const Clock::time_point t0 = Clock::now();
        // The camera holds the start of the path during warm-up. With 600 frames the measured
        // passes run from 0 to 599/600.
        const BenchPose pose = BenchPoseAt(
            *scene.field, static_cast<float>(std::max(0, i - warmup)) / static_cast<float>(frames));
        scene.camera->transform().SetPosition(pose.position);
        scene.camera->transform().SetRotation(pose.rotation);
        scene.camera->fieldOfView = pose.fieldOfView;
        rt.Step(1.f / 60.f);
        const Clock::time_point t1 = Clock::now();
        window->Render(rt);
        const Clock::time_point now = Clock::now();
        if (i >= warmup) {
            const RenderStats& s = rt.Get<RenderStats>();
            // Counted from the end of the previous render, so it takes in the event pump, which
            // `t1 - t0` leaves out.
            frameMs.push_back(Ms(now - last));
            stepMs.push_back(Ms(t1 - t0));
            renderMs.push_back(s.cpuMilliseconds);
            planMs.push_back(s.planMilliseconds);
            // Summed frame by frame, so its median need not equal the step and planning medians
            // added together.
            ownMs.push_back(Ms(t1 - t0) + s.planMilliseconds);
            tris.push_back(s.triangles);
            draws.push_back(s.drawCalls);
        }
        last = now;
    }
    // A failed save is reported, but the figures are still printed and the result stays 0.
    if (!o.screenshot.empty() && !window->SaveScreenshot(o.screenshot, error))
        std::fprintf(stderr, "ridgeline --bench: %s\n", error.c_str());
    window->PumpEvents(input);  // presents the last frame

    auto maxOf = [](const std::vector<int>& v) {
        return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
    };
    auto mean = [](const std::vector<int>& v) {
        double s = 0;
        for (int x : v) s += x;
        return v.empty() ? 0.0 : s / static_cast<double>(v.size());
    };
    std::printf("render bench: %d frames at %d x %d, vsync %s\n", static_cast<int>(frameMs.size()),
                window->width(), window->height(), window->vsync() ? "on" : "off");
    std::printf("frame time      median %.2f ms   p99 %.2f ms   max %.2f ms\n", Percentile(frameMs, 0.5),
                Percentile(frameMs, 0.99), Percentile(frameMs, 1.0));
    std::printf(
        "own cpu time    median %.2f ms   p99 %.2f ms   (frame step %.2f ms + draw planning %.2f ms)\n",
        Percentile(ownMs, 0.5), Percentile(ownMs, 0.99), Percentile(stepMs, 0.5), Percentile(planMs, 0.5));
    // The software GL shades vertices inside the draw calls, so submission is mostly driver time.
    std::printf("gl submission   median %.2f ms   p99 %.2f ms   (planning included)\n",
                Percentile(renderMs, 0.5), Percentile(renderMs, 0.99));
    std::printf("triangles       mean %.0f   max %d\n", mean(tris), maxOf(tris));
    std::printf("draw calls      mean %.1f   max %d\n", mean(draws), maxOf(draws));
    return 0;
}

}  // namespace rl
