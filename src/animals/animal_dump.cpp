#include "animals/animal_dump.h"

#include "animals/waypoint_animal.h"
#include "platform/state_dump.h"

namespace rl {

std::string AnimalDumpJson(Runtime& rt) {
    std::string out = "[";
    for (const auto& obj : rt.objects()) {
        if (obj->destroyed()) continue;
        for (WaypointAnimal* a : obj->GetComponents<WaypointAnimal>()) {
            const GameObject& model = a->myTransform ? *a->myTransform : a->gameObject();
            const Vec3 p = model.transform().position();
            if (out.size() > 1) out += ", ";
            out += "{\"class\": " + JsonString(a->member().className) +
                   ", \"name\": " + JsonString(model.name) + ", \"position\": [" + JsonNumber(p.x) + ", " +
                   JsonNumber(p.y) + ", " + JsonNumber(p.z) +
                   "], \"active\": " + (obj->activeInHierarchy() ? "true" : "false") +
                   ", \"alive\": " + (a->death ? "false" : "true") + "}";
        }
    }
    return out + "]";
}

void RegisterAnimalDump() {
    RegisterDumpSection("animals", AnimalDumpJson);
}

}  // namespace rl
