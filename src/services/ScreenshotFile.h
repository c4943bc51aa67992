#pragma once
// The screenshot file of a share: named by the game's clock in the data folder, written whole or
// not at all.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The data folder joined with the local time as "yyyy-MM-dd-HHmmss.png".
std::filesystem::path screenshot_path();
// Makes the folder when missing, writes a temporary file beside `file` and renames it over `file`,
// so a failed write leaves no half-written picture. The reason on failure, else empty.
std::string write_replacing(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);
