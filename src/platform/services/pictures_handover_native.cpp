#include "platform/services/pictures_folder.h"

namespace rl {

std::string HandOverPictures(const std::filesystem::path& folder) {
    return folder.string();  // already in the player's pictures folder
}

}  // namespace rl
