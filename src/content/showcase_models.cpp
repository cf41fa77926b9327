#include "content/showcase_models.h"

#include "content/animals/animal_models.h"

#include <string>

#include "platform/render.h"
#include "platform/runtime.h"

namespace rl::content {

GameObject& AnimalShowcaseModel(Runtime& rt, std::string_view name) {
    if (AnimalKind kind; AnimalKindFromName(name, kind)) return BuildAnimalModel(rt, kind, name);
    GameObject& obj = rt.CreateObject(std::string(name));
    obj.AddComponent<MeshRenderer>(AnimalShowcaseMesh(name), Material{});
    return obj;
}

GameObject& RifleShowcaseModel(Runtime& rt, int number) {
    GameObject& obj = rt.CreateObject("Gun" + std::to_string(number));
    obj.AddComponent<MeshRenderer>(RifleShowcaseMesh(number), Material{});
    return obj;
}

}  // namespace rl::content
