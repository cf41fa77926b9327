#include "content/maps/plants.h"

#include "content/menus/shapes.h"

namespace rl::content {

MeshPtr SnowPine(float height, bool far) {
    auto m = std::make_shared<Mesh>();
    const Color bark = Color::Rgb(64, 48, 36);
    const Color needles = Color::Rgb(30, 56, 44);
    const Color snow = Color::Rgb(232, 238, 246);
    if (far) {
        m->Append(shapes::Cylinder(height * 0.3f, height * 0.92f, 5, needles, 0),
                  shapes::Place({0, height * 0.1f, 0}));
        m->Append(shapes::Cylinder(height * 0.2f, height * 0.35f, 5, snow, 0),
                  shapes::Place({0, height * 0.66f, 0}));
    } else {
        m->Append(shapes::Cylinder(height * 0.035f, height * 0.3f, 5, bark));
        for (int i = 0; i < 3; ++i) {
            const float f = static_cast<float>(i);
            const float base = height * (0.14f + 0.26f * f);
            const float r = height * (0.27f - 0.06f * f);
            m->Append(shapes::Cylinder(r, height * 0.42f, 8, needles, 0), shapes::Place({0, base, 0}));
            // Snow lying on each tier.
            m->Append(shapes::Cylinder(r * 0.62f, height * 0.17f, 8, snow, 0),
                      shapes::Place({0, base + height * 0.27f, 0}));
        }
    }
    m->name = far ? "snow_pine_far" : "snow_pine";
    m->RecalculateNormals();
    return m;
}

}  // namespace rl::content
