#include "content/menus/scene_parts.h"

#include <string>

#include "content/hud/hud_art.h"
#include "content/kit/shapes.h"
#include "content/menus/menu_art.h"
#include "content/menus/menu_scenes.h"
#include "content/sounds/sounds.h"
#include "menus/menu_sounds.h"
#include "platform/core/runtime.h"
#include "platform/render/render.h"
#include "state/selection_flags.h"

namespace rl::content {

namespace {
// Menus paint the hunt's HUD pictures a step a frame once their own first frames are out, so the
// first hunt of a session opens without a long stall; then the level screens' maps and the career
// screen's pictures, one a frame, so those screens open at once too (each is cached once painted).
class HudArtWarmer final : public Component {
public:
    void Update() override {
        if (++frames_ <= kSettleFrames || PaintHudArtStep()) return;
        if (nextMap_ < kAnimalFamilies.size())
            MapPicture(static_cast<int>(nextMap_++));
        else if (careerStep_ >= 0 && !PaintCareerArtStep(careerStep_++))
            careerStep_ = -1;
    }

private:
    static constexpr int kSettleFrames = 10;
    int frames_ = 0;
    size_t nextMap_ = 0;  // one map for each animal's levels
    int careerStep_ = 0;  // -1 once the career screen's pictures are all painted
};
}  // namespace

Camera& MainCamera(Runtime& rt, std::string_view name, Vec3 position, Vec3 lookAt, float fieldOfView) {
    GameObject& obj = rt.CreateObject(std::string(name));
    obj.tag = "MainCamera";
    obj.transform().SetPosition(position);
    // The position must be set first, since the direction to the target depends on it.
    obj.transform().LookAt(lookAt);
    Camera& cam = obj.AddComponent<Camera>();
    cam.fieldOfView = fieldOfView;
    cam.nearClipPlane = 0.1f;
    cam.farClipPlane = 1200;
    obj.AddComponent<AudioListener>();
    obj.AddComponent<HudArtWarmer>();
    return cam;
}

void Sun(Runtime& rt, Vec3 direction, Color color, float intensity, Color ambient) {
    GameObject& obj = rt.CreateObject("Sun");
    obj.transform().SetRotation(math::LookRotation(math::Normalized(direction)));
    Light& light = obj.AddComponent<Light>();
    light.color = color;
    light.intensity = intensity;
    // Ambient light lives in the runtime's shared settings, so a second call replaces it while
    // adding another light.
    rt.Get<RenderSettings>().ambientLight = ambient;
}

AudioSource& SoundPlayer(Runtime& rt, std::string_view name, std::string_view clip, bool loop) {
    GameObject& obj = rt.CreateObject(std::string(name));
    AudioSource& src = obj.AddComponent<AudioSource>();
    src.clip = Sound(clip);
    src.loop = loop;
    src.playOnAwake = false;
    return src;
}

MeshPtr PineMesh(float height, Color crown) {
    auto m = std::make_shared<Mesh>();
    m->Append(shapes::Cylinder(height * 0.035f, height * 0.3f, 6, Color::Rgb(70, 50, 34)));
    const Color tiers[3] = {crown, Color{crown.r * 1.1f, crown.g * 1.1f, crown.b * 1.1f, 1},
                            Color{crown.r * 1.2f, crown.g * 1.22f, crown.b * 1.2f, 1}};
    for (int i = 0; i < 3; ++i) {
        // For height 10 the tiers start at 1.8, 4.2 and 6.6 and are 4.2 tall, so each overlaps the
        // next by 1.8 and the tip ends at 10.8. The trunk, 3 tall, ends inside the lowest tier.
        const float base = height * (0.18f + 0.24f * static_cast<float>(i));
        const float r = height * (0.24f - 0.055f * static_cast<float>(i));
        m->Append(shapes::Cylinder(r, height * 0.42f, 8, tiers[i], 0), shapes::Place({0, base, 0}));
    }
    m->name = "pine";
    return m;
}

void MenuMusic(Runtime& rt) {
    GameObject& music = rt.CreateObject("BackgroundMusic");
    AudioSource& player = music.AddComponent<AudioSource>();
    player.clip = Sound("music_loop");
    player.loop = true;
    player.playOnAwake = false;
    player.volume = 0.7f;
    music.AddComponent<bgmusic>().bgmusicaud = &player;
}

}  // namespace rl::content
