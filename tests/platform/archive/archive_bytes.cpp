/*
 * Takes sample archives apart and builds changed ones in memory, so tests can damage one detail
 * and leave the rest valid. Zip entries are packed through libzip, while a binary glTF is split
 * into its JSON and binary chunk and joined again with fresh lengths. The usual path is to split,
 * edit the JSON or overwrite bytes at an element's offset, join and zip again. The functions share
 * no state, and a failure to build a zip is thrown as a runtime_error.
 */
#include "platform/archive/archive_bytes.h"

#include <cstring>
#include <fstream>
#include <map>
#include <iterator>
#include <stdexcept>

#include <zip.h>

namespace eng::test {

std::vector<uint8_t> file_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::filesystem::path sample_archive(const std::string& file) {
  return std::filesystem::path(SNIPER_SOURCE_DIR) / "data/sample/Quillmoor/abassets" / file;
}

std::vector<uint8_t> make_zip(const std::vector<ArchiveEntry>& entries, bool deflate) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  // Closing the zip gives up its reference to the target. This extra one keeps the buffer alive to
  // be read back below, and the zip_source_free at the end releases it.
  zip_source_keep(target);
  zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  if (!zip) throw std::runtime_error("zip_open_from_source");
  for (const ArchiveEntry& e : entries) {
    // The final 0 leaves ownership of the bytes with the caller. They are not copied, so the
    // entries must live until zip_close has written them.
    zip_source_t* s = zip_source_buffer(zip, e.bytes.data(), e.bytes.size(), 0);
    const zip_int64_t i = zip_file_add(zip, e.name.c_str(), s, ZIP_FL_ENC_UTF_8);
    if (i < 0) throw std::runtime_error("zip_file_add " + e.name);
    zip_set_file_compression(zip, static_cast<zip_uint64_t>(i), deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
  }
  if (zip_close(zip) != 0) throw std::runtime_error("zip_close");
  zip_source_open(target);
  zip_source_seek(target, 0, SEEK_END);
  const zip_int64_t size = zip_source_tell(target);
  zip_source_seek(target, 0, SEEK_SET);
  std::vector<uint8_t> out(static_cast<size_t>(size));
  zip_source_read(target, out.data(), out.size());
  zip_source_close(target);
  zip_source_free(target);
  zip_error_fini(&error);
  return out;
}

// Expects a whole file: a 12-byte header, then the JSON and binary chunks, each after an 8-byte
// chunk header. The JSON thus starts at 20 and the binary data at 28 plus the JSON's length.
Glb split_glb(const std::vector<uint8_t>& glb) {
  uint32_t json_length, bin_length;
  std::memcpy(&json_length, glb.data() + 12, 4);
  std::memcpy(&bin_length, glb.data() + 20 + json_length, 4);
  Glb out;
  out.doc = nlohmann::json::parse(glb.begin() + 20, glb.begin() + 20 + json_length);
  const auto bin = glb.begin() + 28 + json_length;
  out.bin.assign(bin, bin + bin_length);
  return out;
}

std::vector<uint8_t> join_glb(const Glb& glb) {
  std::string text = glb.doc.dump();
  while (text.size() % 4) text.push_back(' ');
  std::vector<uint8_t> out;
  out.reserve(28 + text.size() + glb.bin.size());
  auto u32 = [&](uint32_t v) {
    uint8_t b[4];
    std::memcpy(b, &v, 4);
    out.insert(out.end(), b, b + 4);
  };
  for (char c : {'g', 'l', 'T', 'F'}) out.push_back(static_cast<uint8_t>(c));
  u32(2);
  // 28 is the file header plus two chunk headers, 12 + 8 + 8. The text must be padded before this,
  // since its padded size is counted.
  u32(static_cast<uint32_t>(28 + text.size() + glb.bin.size()));
  u32(static_cast<uint32_t>(text.size()));
  u32(0x4E4F534A);
  out.insert(out.end(), text.begin(), text.end());
  u32(static_cast<uint32_t>(glb.bin.size()));
  u32(0x004E4942);
  out.insert(out.end(), glb.bin.begin(), glb.bin.end());
  return out;
}

size_t element_offset(const Glb& glb, int accessor, size_t i) {
  const auto& a = glb.doc["accessors"][static_cast<size_t>(accessor)];
  const auto& v = glb.doc["bufferViews"][a["bufferView"].get<size_t>()];
  static const std::map<std::string, size_t> components = {{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT4", 16}};
  const int type = a["componentType"];
  const size_t size = type == 5126 || type == 5125 ? 4 : type == 5123 || type == 5122 ? 2 : 1;
  // Elements are taken as tightly packed: element 2 of a float VEC3 lies 2 * 4 * 3 = 24 bytes past
  // both offsets. An omitted byteOffset counts as 0, and a type not in the map throws.
  return v.value("byteOffset", size_t{0}) + a.value("byteOffset", size_t{0}) + i * size * components.at(a["type"]);
}

}  // namespace eng::test
