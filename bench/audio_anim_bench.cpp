/*
 * Measures animation blending, sound synthesis and audio updates separately. The herd and audio
 * benchmarks each build a runtime with a zero fixed time step, fill it with objects and time whole
 * 1/60 s steps. The synthesis benchmark needs no runtime: its argument picks a name from the sound
 * list, and every iteration makes that sound anew.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "content/sounds/sounds.h"
#include "platform/audio/audio.h"
#include "platform/core/animation.h"
#include "platform/core/runtime.h"

using namespace rl;

namespace {

// A herd of animated animals, each a chain of parts with a walk and a trot blending.
void BM_AnimateHerd(benchmark::State& state) {
    Runtime rt;
    rt.time().fixedDeltaTime = 0;
    const int animals = static_cast<int>(state.range(0));
    constexpr int kParts = 16;
    auto walk = std::make_shared<AnimationClip>("walk", 1.f);
    auto trot = std::make_shared<AnimationClip>("trot", 0.6f);
    // Grows into "Bone0", "Bone0/Bone1" and so on. These paths must match the object names and
    // nesting built below, or the keys would have no bone to drive.
    std::string path;
    for (int p = 0; p < kParts; ++p) {
        if (p) path += '/';
        path += "Bone";
        path += std::to_string(p);
        // Five evenly spaced keys span each clip exactly: 4 * 0.25 is 1 s for the walk, 4 * 0.15
        // is 0.6 s for the trot.
        for (int k = 0; k <= 4; ++k) {
            walk->AddRotationKey(path, k * 0.25f, math::Euler(0, 10.f * k, 0));
            trot->AddRotationKey(path, k * 0.15f, math::Euler(5.f * k, 0, 0));
            trot->AddPositionKey(path, k * 0.15f, Vec3(0, 0.01f * k, 0));
        }
    }
    std::vector<Animation*> anims;
    for (int a = 0; a < animals; ++a) {
        auto& root = rt.CreateObject("Animal");
        Transform* parent = &root.transform();
        for (int p = 0; p < kParts; ++p)
            parent = &rt.CreateObject("Bone" + std::to_string(p), parent).transform();
        auto& anim = root.AddComponent<Animation>();
        anim.AddClip(walk);
        anim.AddClip(trot);
        anim.Play("walk");
        anims.push_back(&anim);
    }
    rt.Step(1 / 60.f);
    int frame = 0;
    for (auto _ : state) {
        // Every 30 frames, half a simulated second, each animal fades to the other clip. It
        // returns to the walk only once the trot has more than 0.99 of the weight.
        if (++frame % 30 == 0)
            for (Animation* a : anims)
                a->CrossFade(a->IsPlaying("trot") && a->State("trot").weight > 0.99f ? "walk" : "trot");
        rt.Step(1 / 60.f);
    }
    // One item is one bone in one frame, so 200 animals count 3200 items per iteration.
    state.SetItemsProcessed(state.iterations() * animals * kParts);
}
BENCHMARK(BM_AnimateHerd)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

// The cost of making each sound the first time it is asked for.
void BM_SynthesiseSound(benchmark::State& state) {
    const std::string_view name = content::SoundNames()[static_cast<size_t>(state.range(0))];
    state.SetLabel(std::string(name));
    for (auto _ : state) benchmark::DoNotOptimize(content::MakeSound(name));
}
// The range includes both ends, so the sound list needs at least 32 names; later ones are not
// timed.
BENCHMARK(BM_SynthesiseSound)->DenseRange(0, 31)->Unit(benchmark::kMillisecond);

// Sources playing and moving through the silent backend: the per-frame cost of the audio system.
void BM_AudioFrame(benchmark::State& state) {
    Runtime rt;
    rt.time().fixedDeltaTime = 0;
    InstallAudio(rt, false);
    rt.CreateObject("Ear").AddComponent<AudioListener>();
    const AudioClipPtr& clip = content::Sound("wolf_howl");
    std::vector<GameObject*> objs;
    for (int i = 0; i < 48; ++i) {
        auto& o = rt.CreateObject("Wolf");
        auto& s = o.AddComponent<AudioSource>();
        s.clip = clip;
        s.loop = true;
        s.spatialBlend = 1;
        s.Play();
        objs.push_back(&o);
    }
    float t = 0;
    for (auto _ : state) {
        t += 1 / 60.f;
        // All the sources swing together between x = -30 and 30 at z = 40, so every position
        // changes each frame.
        for (GameObject* o : objs) o->transform().SetPosition(Vec3(std::sin(t) * 30, 0, 40));
        rt.Step(1 / 60.f);
    }
}
BENCHMARK(BM_AudioFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
