/*
 * Builds a JSON array with one entry per animal controller, found by walking the runtime's
 * objects, and registers that builder as a dump section.
 */
#include "animals/animal_dump.h"

#include "animals/animal_core.h"
#include "platform/core/state_dump.h"

namespace rl {

std::string AnimalDumpJson(Runtime& rt) {
    std::string out = "[";
    for (const auto& obj : rt.objects()) {
        // A destroyed object can still be in the list, so it is passed over here.
        if (obj->destroyed()) continue;
        for (AnimalBehaviour* a : obj->GetComponents<AnimalBehaviour>()) {
            // Name and position come from the model, or from the controller's own object when it
            // has none; "active" below is always the controller's object.
            const GameObject& model = a->model() ? *a->model() : a->gameObject();
            const Vec3 p = model.transform().position();
            // Longer than the opening bracket means an entry is already there, so the comma falls
            // only between entries.
            if (out.size() > 1) out += ", ";
            out += "{\"class\": " + JsonString(a->className()) + ", \"name\": " + JsonString(model.name) +
                   ", \"position\": [" + JsonNumber(p.x) + ", " + JsonNumber(p.y) + ", " + JsonNumber(p.z) +
                   "], \"active\": " + (obj->activeInHierarchy() ? "true" : "false") +
                   ", \"alive\": " + (a->death() ? "false" : "true") +
                   ", \"state\": " + JsonString(StateName(a->state())) + "}";
        }
    }
    return out + "]";
}

void RegisterAnimalDump() {
    RegisterDumpSection("animals", AnimalDumpJson);
}

}  // namespace rl
