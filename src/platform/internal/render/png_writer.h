#pragma once
// Writes RGBA pixels (rows from the top) as an 8-bit RGBA PNG file through libpng.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

// False with a one-line reason in `error` when the file cannot be written.
bool write_png_file(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba,
                    std::string& error);

}  // namespace eng
