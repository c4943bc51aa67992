#pragma once
// Object archives: zip files of self-contained binary glTF assets with a manifest
// (docs/archive-format.md). Loading an asset makes its objects, skinned meshes, materials,
// colliders and clips; a damaged or hostile file raises one fault and makes nothing.
#include <filesystem>
#include <string_view>

#include "platform/game_object.h"

namespace eng {

// Opens the archive file (read whole, then closed), loads its object asset `asset` and returns a new
// object of it in the running scene, named by the asset. Any fault of the file or asset raises
// eng::Fault "archive FILE: asset NAME: what and where" (or "archive FILE: what") before anything is
// made.
GameObject& load_archive_object(const std::filesystem::path& file, std::string_view asset);

// The object template of a plain name from assets/objects/NAME.ab (the archive's asset of that
// name), read once per engine; nullptr with an error line when the file is missing or faulty, and
// for a name that is not a plain file name.
const GameObject* archive_template(std::string_view name);

}  // namespace eng
