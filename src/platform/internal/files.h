#pragma once
// Reading the engine's data files: scenes, templates, clips, meshes, materials, input scripts.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// Data files are regular files of at most this size: a device, a pipe or a folder would be read
// until memory runs out, and no scene, clip or script comes near it.
constexpr std::uintmax_t kMaxDataFileBytes = std::uintmax_t{64} << 20;

// Objects and arrays nest at most this deep in a data file: far beyond any scene, and shallow enough
// that the readers, which walk documents recursively, never run out of stack.
constexpr int kMaxJsonDepth = 64;

// The whole file as text; nothing, with the reason in `error`, when it is not a regular file of at
// most kMaxDataFileBytes or cannot be read.
std::optional<std::string> read_text_file(const std::filesystem::path& file, std::string& error);

// The JSON document of `text`; nothing, with "line L, column C: reason" in `error`, for a syntax
// error, a number outside the double range or nesting deeper than kMaxJsonDepth. Never throws.
std::optional<nlohmann::json> parse_json(std::string_view text, std::string& error);

// read_text_file, then parse_json; `error` is "cannot be read: ..." or "malformed JSON (line L,
// column C: reason)".
std::optional<nlohmann::json> read_json_file(const std::filesystem::path& file, std::string& error);

// A JSON value as error lines show it: its compact text, cut after kQuotedLength bytes with the full
// length added; invalid UTF-8 in strings is replaced, so showing a value never throws.
std::string json_excerpt(const nlohmann::json& value);

// A name that stands for one file inside a data folder: not empty, no folder separators and not
// starting with '.', so that no name reaches outside its folder or a hidden file.
bool plain_file_name(std::string_view name);

}  // namespace eng
