#include "content/showcase_models.h"

#include "content/animals/animal_models.h"
#include "content/rifles/rifle_models.h"

#include <algorithm>
#include <string>

#include "platform/core/runtime.h"
#include "platform/render/render.h"
#include "state/rifle_table.h"

namespace rl::content {

GameObject& AnimalShowcaseModel(Runtime& rt, std::string_view name) {
    if (AnimalKind kind; AnimalKindFromName(name, kind)) return BuildAnimalModel(rt, kind, name);
    GameObject& obj = rt.CreateObject(std::string(name));
    obj.AddComponent<MeshRenderer>(AnimalShowcaseMesh(name), Material{});
    return obj;
}

GameObject& RifleShowcaseModel(Runtime& rt, int number) {
    // The hunt's own rifle, on the scene's layer, sized like the stand and turning about its middle.
    GameObject& obj = rt.CreateObject("Gun" + std::to_string(number));
    GameObject& model = BuildRifleModel(rt, number, &obj.transform(), 0);
    const Bounds body = RifleMeshes(number).body->bounds();
    const float length = std::max(body.max.z - body.min.z, 0.01f);
    const float scale = Rifle(number).standLength / length;
    model.transform().localScale = Vec3(scale);
    // Hung from its top edge, so a tall scope stays clear of the name banner above the stand.
    model.transform().localPosition = -Vec3(body.center().x, body.max.y, body.center().z) * scale;
    return obj;
}

}  // namespace rl::content
