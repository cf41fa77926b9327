/*
 * Pairs scene names with the functions that make their map definitions, so a lookup builds only
 * the definition it was asked for.
 */
#include "content/maps/map_catalogue.h"

#include <array>

#include "content/maps/high_snow/high_snow_map.h"
#include "content/maps/lake/lake_map.h"
#include "content/maps/meadow/meadow_map.h"
#include "content/maps/night_meadow/night_meadow_map.h"
#include "content/maps/night_woods/night_woods_map.h"
#include "content/maps/plain/plain_map.h"
#include "content/maps/snow/snow_map.h"
#include "content/maps/woods/woods_map.h"
#include "state/scene_catalogue.h"

namespace rl::content {

namespace {

// A new map needs the 8 raised along with its row; a size larger than the rows would leave an
// empty name with a null maker.
constexpr std::array<MapRow, 8> kMaps{{
    {scenes::Level1, NightWoodsMap},
    {scenes::Level2, NightMeadowMap},
    {scenes::Level3, LakeMap},
    {scenes::Level4, WoodsMap},
    {scenes::Level5, MeadowMap},
    {scenes::Level6, SnowMap},
    {scenes::Level8, PlainMap},
    {scenes::Level9, HighSnowMap},
}};

}  // namespace

std::span<const MapRow> MapCatalogue() {
    return kMaps;
}

// Each call makes the definition afresh and hands it over by value.
std::optional<MapDef> MapOf(std::string_view scene) {
    for (const MapRow& row : kMaps)
        if (row.scene == scene) return row.make();
    return std::nullopt;
}

}  // namespace rl::content
