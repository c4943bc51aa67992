#pragma once
// Reading the engine's data files: scenes, templates, clips, meshes, materials, input scripts.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The whole file as text; nothing when it cannot be opened.
std::optional<std::string> read_text_file(const std::filesystem::path& file);

// A name that stands for one file inside a data folder: not empty, no folder separators and not
// starting with '.', so that no name reaches outside its folder or a hidden file.
bool plain_file_name(std::string_view name);

}  // namespace eng
