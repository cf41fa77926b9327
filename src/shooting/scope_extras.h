#pragma once
// Small pieces that dress the shooting: a stand-alone crosshair, the clink and dust of a falling
// casing, a practice target that stands itself up again, the night-vision filter, a zone that
// darkens sky, sun and fog, a companion for short-lived effects and a self-removal timer.
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/runtime.h"
#include "platform/render/render.h"
#include "platform/render/texture.h"

namespace rl {

class Crosshair : public Component {
public:
    TexturePtr CrosshairImg;
    // The picture at its own size in the middle of the screen, at 0.8 opacity.
    static void DrawCentred(const Texture& picture);
    void OnGUI() override;
};

class ShellDrop : public Component {
public:
    Ref<AudioSource> audiosource;
    Prefab ParticleHit;
    std::vector<AudioClipPtr> Sounds;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision&) override;
};

class DummyTarget : public Component {
public:
    Ref<GameObject> Target;
    Vec3 positionTemp{0};
    Quat rotationTemp = math::Identity();
    float timeTemp = 0;
    bool hited = false;

    void Start() override;
    void Update() override;
};

class NightVision : public Component {
public:
    std::string shader = "Image Effects/Night Vision";
    Color luminence{0.1f, 0.95f, 0.2f, 1};
    float noiseFactor = 0.005f;
    Ref<ImageEffect> mat;

    void Start() override;
    void Update() override;
};

class AtmoXfade : public Component {
public:
    enum FadeState { FadeDark = 0, FadeBright = 1 };
    static constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color kBlack{0, 0, 0, 1};

    bool skyMat = true;  // the scene's sky takes the tint
    Color skyBright = kGrey, skyDark = kBlack;
    Ref<Light> dirLight;
    Color lightBright = kGrey, lightDark = kBlack;
    float minLightIntensity = 0.2f, maxLightIntensity = 0.85f;
    float curIntensity = 0;
    bool useRenderFog = true;
    Color fogBright = kGrey, fogDark = kBlack;
    float minFog = 0.004f, maxFog = 0.02f;
    FadeState fadeState = FadeBright;
    float fadeTime = 80;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine Fade(FadeState towards);
};

class ParticleSetting : public Component {
public:
    float LightIntensityMult = -0.5f;
    float LifeTime = 1;
    bool RandomRotation = false;
    Vec3 PositionOffset{0};
    float Grow = 0;  // how much larger it is at the end of its life than at the start (a puff spreading)
    Prefab SpawnEnd;
    float timetemp = 0;

    void Start() override;
    void Update() override;
};

class destroyThisTimed : public Component {
public:
    float destroyTime = 5;
    void Start() override;
};

}  // namespace rl
