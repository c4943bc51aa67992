#pragma once
// Scratch files of the fuzz targets: one private folder per process, emptied between inputs.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace eng::fuzz {

// The process's scratch folder, made on first use.
const std::filesystem::path& scratch_dir();

// Writes `bytes` to `file`, replacing it.
void write_file(const std::filesystem::path& file, std::string_view bytes);

// Removes everything inside `folder`.
void empty_folder(const std::filesystem::path& folder);

inline std::string_view as_text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace eng::fuzz
