#pragma once
// The map scenes built from definitions, by scene name.
#include <optional>
#include <span>
#include <string_view>

#include "content/maps/map_def.h"

namespace rl::content {

using MapMaker = MapDef (*)();

struct MapRow {
    std::string_view scene;
    MapMaker make;
};

std::span<const MapRow> MapCatalogue();
// The definition of a map scene; none for a scene that has none yet.
std::optional<MapDef> MapOf(std::string_view scene);

}  // namespace rl::content
