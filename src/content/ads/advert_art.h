#pragma once
// The house adverts' pictures: the game's hunting grounds and its rifles, painted in the menus'
// style, each with its line.
#include <vector>

#include "platform/services/advert_screen.h"

namespace rl::content {

std::vector<AdCreative> HouseAdverts();

}  // namespace rl::content
