#pragma once
// Test helpers that take the sample archives apart and put damaged ones together: zip entries in
// and out (through libzip), and a binary glTF's JSON and binary chunks.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/internal/archive/object_asset.h"

namespace eng::test {

std::vector<uint8_t> file_bytes(const std::filesystem::path& file);
void write_bytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);
std::filesystem::path sample_archive(const std::string& file);  // data/sample/Quillmoor/abassets/FILE

// A zip of these entries in order, deflated (or stored).
std::vector<uint8_t> make_zip(const std::vector<ArchiveEntry>& entries, bool deflate = true);

struct Glb {
  nlohmann::json doc;
  std::vector<uint8_t> bin;
};
Glb split_glb(const std::vector<uint8_t>& glb);
std::vector<uint8_t> join_glb(const Glb& glb);
// The byte offset in the binary chunk of element `i` of accessor `accessor`.
size_t element_offset(const Glb& glb, int accessor, size_t i);

}  // namespace eng::test
