#pragma once
// Where a player's pictures go on a desktop: the pictures folder named in the user-dirs config
// ($XDG_CONFIG_HOME/user-dirs.dirs, else ~/.config/user-dirs.dirs), else ~/Pictures.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rl {

// Empty when HOME is not set (and the config names no absolute folder).
std::filesystem::path PicturesFolder();

// A name that is safe as one file or folder name: letters, digits, spaces, '-' and '_' stay, any
// other byte (dots and slashes among them) becomes '_'; no leading or trailing space, at most 80
// bytes, never empty.
std::string SafeFileName(std::string_view name);

// Makes a new folder for `name` (made safe) inside `parent`, making `parent` first when it is
// missing. An existing folder is never reused: "name 2", "name 3"... are tried instead. False with
// `error` in words when nothing can be made there.
bool MakeFreshFolder(const std::filesystem::path& parent, std::string_view name, std::filesystem::path& made,
                     std::string& error);

// Undoes a save that failed part-way: removes `files` (the ones it wrote) and then `folder`, if
// nothing else was put in it meanwhile.
void RemoveFailedSave(const std::filesystem::path& folder, const std::vector<std::string>& files);

// Hands a folder of new pictures over to the player and says where they now are, for a notice: on the
// desktop the folder stays where it is; the browser build's files vanish with the tab, so there the
// pictures become one zip the browser downloads (pictures_handover_native.cpp, web/).
std::string HandOverPictures(const std::filesystem::path& folder);

}  // namespace rl
