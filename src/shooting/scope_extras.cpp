/*
 * Holds independent scene components that share little beyond two blending helpers and the
 * engine's clock. Most keep their starting state in Start and compare against it in Update, while
 * the zone is driven by trigger events that start a coroutine. Several waits run on game time, so
 * slow motion stretches them unless the code scales them itself.
 */
#include "shooting/scope_extras.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/gui/gui.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace rl {

namespace {
constexpr float kDustLife = 3;

Color Blend(Color a, Color b, float t) {
    t = math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
float SmoothStep(float from, float to, float t) {
    t = math::Clamp01(t);
    return from + (to - from) * (t * t * (3 - 2 * t));
}
}  // namespace

// ---- crosshair ----

void Crosshair::DrawCentred(const Texture& picture) {
    const float w = static_cast<float>(picture.width()), h = static_cast<float>(picture.height());
    Gui::SetColor({1, 1, 1, 0.8f});
    Gui::DrawTexture(Rect{(Screen::width() - w) / 2, (Screen::height() - h) / 2, w, h}, &picture);
    // The GUI colour is shared state, so it goes back to opaque white, or later drawing would
    // inherit the 0.8 opacity.
    Gui::SetColor({1, 1, 1, 1});
}

void Crosshair::OnGUI() {
    if (CrosshairImg) DrawCentred(*CrosshairImg);
}

// ---- falling casing ----

void ShellDrop::Start() {
    if (auto* src = GetComponent<AudioSource>(); src && !Sounds.empty()) audiosource = src;
}

void ShellDrop::Update() {
    // Pitch follows the time scale, so at a scale of 0.2 the clink plays at a fifth of its normal
    // pitch.
    if (audiosource && !Sounds.empty()) audiosource->pitch = Time::timeScale();
}

void ShellDrop::OnCollisionEnter(const Collision&) {
    // The integer Range leaves out its upper bound, so the index stays inside Sounds; the empty
    // check must come first because an empty list has no valid index.
    if (audiosource && !Sounds.empty())
        audiosource->PlayOneShot(
            Sounds[static_cast<size_t>(Random::Range(0, static_cast<int>(Sounds.size())))]);
    if (ParticleHit) {
        GameObject& dust = World().Instantiate(ParticleHit, transform().position(), transform().rotation());
        World().Destroy(dust, kDustLife);
    }
}

// ---- practice target ----

void DummyTarget::Start() {
    if (Target) {
        positionTemp = Target->transform().position();
        rotationTemp = Target->transform().rotation();
    }
    timeTemp = Time::time();
}

void DummyTarget::Update() {
    if (!Target) return;
    Transform& t = Target->transform();
    if (!hited) {
        // Only a change of rotation counts as a hit. A target that is pushed without turning does
        // not start the wait.
        if (math::Angle(t.rotation(), rotationTemp) > 0.01f) {
            hited = true;
            timeTemp = Time::time();
        }
        return;
    }
    // Slow motion shortens the wait in game time, so the target stands up after the same real time.
    if (Time::time() > timeTemp + Time::timeScale() * 5) {
        // At a time scale of 0.2 the wait is 1 second of game time, which lasts 5 real seconds.
        // The scale is read afresh each frame, so a change during the wait moves the deadline.
        t.SetPosition(positionTemp);
        t.SetRotation(rotationTemp);
        // Without clearing both velocities the body would carry on with the motion of its fall and
        // tip over again from the restored pose.
        if (auto* rb = Target->GetComponent<Rigidbody>()) {
            rb->SetVelocity(Vec3(0));
            rb->SetAngularVelocity(Vec3(0));
        }
        hited = false;
    }
}

// ---- night vision ----

void NightVision::Start() {
    // An unknown effect name leaves mat as it was, and Update does nothing while mat is null.
    if (!ImageEffect::Known(shader)) {
        Log::Warn("NightVision on '{}': no image effect named '{}'", name(), shader);
        return;
    }
    mat = GetComponent<ImageEffect>();
    if (!mat) mat = &gameObject().AddComponent<ImageEffect>(shader);
    mat->shader = shader;
    mat->SetFloat("lum", luminence.g);
    mat->SetFloat("noiseFactor", noiseFactor);
}

void NightVision::Update() {
    if (mat) mat->SetFloat("time", std::sin(Time::time() * Time::deltaTime()));
}

// ---- dark zone ----

void AtmoXfade::Start() {
    RenderSettings& rs = World().Get<RenderSettings>();
    if (skyMat) rs.skybox.SetColor("_Tint", skyBright);
    if (dirLight) dirLight->color = lightBright;
    rs.fog = useRenderFog;
    if (useRenderFog) rs.fogColor = fogBright;
    curIntensity = maxLightIntensity;
}

void AtmoXfade::OnTriggerEnter(Collider& other) {
    // The player is recognised by the name of the collider's shared material, not by a tag, so
    // renaming that material stops the zone from reacting.
    if (other.sharedMaterialName != "Player") return;
    fadeState = FadeDark;
    World().StartCoroutine(*this, Fade(FadeDark));
}

void AtmoXfade::OnTriggerExit(Collider& other) {
    if (other.sharedMaterialName != "Player") return;
    fadeState = FadeBright;
    World().StartCoroutine(*this, Fade(FadeBright));
}

// Runs one step per frame until the intensity reaches its goal or fadeState turns the other way,
// which is how a new fade ends the one before it. Values are blended from where they stand now,
// not from a saved start, so a reversal has no jump.
Routine AtmoXfade::Fade(FadeState towards) {
    const bool dark = towards == FadeDark;
    float t = 0.00001f;
    while (fadeState == towards &&
           (dark ? curIntensity > minLightIntensity : curIntensity < maxLightIntensity)) {
        RenderSettings& rs = World().Get<RenderSettings>();
        if (skyMat)
            rs.skybox.SetColor("_Tint", Blend(rs.skybox.GetColor("_Tint"), dark ? skyDark : skyBright, t));
        if (dirLight) {
            dirLight->color = Blend(dirLight->color, dark ? lightDark : lightBright, t);
            // Taken before the light is stepped, so the loop condition tests the intensity the
            // light had at the start of the frame.
            curIntensity = dirLight->intensity;
            dirLight->intensity = SmoothStep(curIntensity, dark ? minLightIntensity : maxLightIntensity, t);
        } else {
            curIntensity = SmoothStep(curIntensity, dark ? minLightIntensity : maxLightIntensity, t);
        }
        if (useRenderFog) {
            rs.fogColor = Blend(rs.fogColor, dark ? fogDark : fogBright, t);
            rs.fogDensity = SmoothStep(rs.fogDensity, dark ? maxFog : minFog, t);
        }
        co_await NextFrame();
        // With fadeTime at 80, t reaches 0.1 after 8 seconds. As the blends build on each other,
        // the colours are close to their goal long before t reaches 1.
        t += Time::deltaTime() / fadeTime;
    }
}

// ---- short-lived effects ----

void ParticleSetting::Start() {
    timetemp = Time::time();
    transform().Translate(PositionOffset, Space::World);
    if (RandomRotation) transform().SetRotation(Random::rotation());
}

void ParticleSetting::Update() {
    if (Time::time() > timetemp + LifeTime) {
        if (SpawnEnd) World().Instantiate(SpawnEnd, transform().position(), transform().rotation());
        World().Destroy(gameObject());
        return;
    }
    if (auto* light = GetComponent<Light>()) light->intensity += LightIntensityMult * Time::deltaTime();
    // Replaces the object's own scale rather than multiplying it: with Grow at 2 the scale runs
    // from 1 through 2 at half life to 3. The LifeTime test avoids a division by zero.
    if (Grow != 0 && LifeTime > 0)
        transform().localScale = Vec3(1 + Grow * math::Clamp01((Time::time() - timetemp) / LifeTime));
}

void destroyThisTimed::Start() {
    World().Destroy(gameObject(), destroyTime);
}

}  // namespace rl
