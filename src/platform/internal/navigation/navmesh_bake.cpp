/*
 * Saves a navmesh's tile data to disk and reads it back only if it still fits the geometry and
 * settings at hand. The key from navmesh_key goes into the header on writing and is compared on
 * reading, so both sides must compute it from the same input. Reading tests the header first, then
 * the size and checksum of the data, and leaves Detour's own checks to load_navmesh. Nothing is
 * kept between calls; a failure comes back as text.
 */
#include "platform/internal/navigation/navmesh_bake.h"

#include <DetourNavMesh.h>

#include <cstring>
#include <fstream>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "platform/internal/files.h"

namespace eng::nav {

namespace {

// Raised when the file's layout or what the builder makes of the same input changes.
constexpr uint32_t kFormatVersion = 1;
constexpr char kMagic[4] = {'S', 'N', 'A', 'V'};

// The header goes to and from the file as raw memory, so it must hold no padding: 4 + 4 + 8 + 8 +
// 8 = 32 bytes.
static_assert(std::is_trivially_copyable_v<BakedNavMeshHeader> && sizeof(BakedNavMeshHeader) == 32);

// FNV-1a, 64 bits: stable across runs and machines of one byte order.
class Hash {
 public:
  void bytes(const void* data, size_t size) {
    for (const auto* p = static_cast<const unsigned char*>(data); size > 0; --size, ++p) h_ = (h_ ^ *p) * kPrime;
  }
  template <class T>
  void value(const T& v) {
    // Hashes the stored bytes, not the value: 0.0f and -0.0f compare equal but give different
    // keys.
    static_assert(std::is_trivially_copyable_v<T>);
    bytes(&v, sizeof v);
  }
  uint64_t get() const { return h_; }

 private:
  static constexpr uint64_t kPrime = 1099511628211ull;
  uint64_t h_ = 14695981039346656037ull;
};

uint64_t data_hash(std::span<const unsigned char> data) {
  Hash h;
  h.bytes(data.data(), data.size());
  return h.get();
}

// The extension is appended, not replaced, so a dot in the name survives: "a.b" becomes
// "a.b.navmesh".
std::filesystem::path file_of(const std::filesystem::path& dir, std::string_view scene) {
  return dir / (std::string(scene) + ".navmesh");
}

}  // namespace

NavMeshKey navmesh_key(std::span<const Vec3> vertices, std::span<const uint32_t> indices,
                       const NavBuildSettings& settings) {
  Hash h;
  h.value(kFormatVersion);
  h.value(DT_NAVMESH_VERSION);
  // Listed field by field: a new setting that shapes the mesh must be added here, or a bake made
  // with its old value would still match.
  for (float v : {settings.agent_radius, settings.agent_height, settings.max_climb, settings.max_slope,
                  settings.cell_size, settings.cell_height, settings.min_region_area, settings.max_edge_length,
                  settings.max_edge_error})
    h.value(v);
  // The counts mark where each array ends, so bytes moved from one array to the other change the
  // key.
  h.value(vertices.size());
  h.bytes(vertices.data(), vertices.size_bytes());
  h.value(indices.size());
  h.bytes(indices.data(), indices.size_bytes());
  return h.get();
}

bool write_baked_navmesh(const std::filesystem::path& dir, std::string_view scene, NavMeshKey key,
                         std::span<const unsigned char> data, std::string& error) {
  if (!plain_file_name(scene)) {
    error = fmt::format("the scene name \"{}\" cannot name a file", scene);
    return false;
  }
  BakedNavMeshHeader header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.format = kFormatVersion;
  header.key = key;
  header.data_size = data.size();
  header.data_hash = data_hash(data);

  const std::filesystem::path file = file_of(dir, scene);
  std::filesystem::path partial = file;
  partial += ".partial";
  std::error_code ec;
  // The result is not tested here: without the directory the stream fails to open, and the flush
  // below reports it.
  std::filesystem::create_directories(dir, ec);
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // Flushing brings out errors in buffered writes before the rename; the scope then closes the
    // file.
    if (!out.flush()) {
      error = fmt::format("{}: cannot be written", partial.string());
      return false;
    }
  }
  // Replaces the scene's earlier bake, if there is one.
  std::filesystem::rename(partial, file, ec);
  if (ec) {
    error = fmt::format("{}: cannot be written: {}", file.string(), ec.message());
    return false;
  }
  return true;
}

NavMeshPtr read_baked_navmesh(const std::filesystem::path& dir, std::string_view scene, NavMeshKey key,
                              std::string& why) {
  const std::filesystem::path file = file_of(dir, scene);
  std::string unreadable;
  // A name that cannot name a file is never looked up and counts as a missing bake.
  const std::optional<std::string> bytes = plain_file_name(scene) ? read_text_file(file, unreadable) : std::nullopt;
  if (!bytes) {
    why = fmt::format("there is no baked navigation mesh {}", file.string());
    return nullptr;
  }
  auto damaged = [&](std::string_view what) {
    why = fmt::format("the baked navigation mesh {} is damaged ({})", file.string(), what);
    return nullptr;
  };
  BakedNavMeshHeader header;
  if (bytes->size() < sizeof header) return damaged("shorter than its header");
  std::memcpy(&header, bytes->data(), sizeof header);
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.format != kFormatVersion)
    return damaged("not a baked navigation mesh of this engine's format");
  // Tested before size and checksum, so a stale file is reported as stale and not as damaged.
  if (header.key != key) {
    why = fmt::format("the baked navigation mesh {} was made from other geometry or build settings", file.string());
    return nullptr;
  }
  const std::span<const unsigned char> data(reinterpret_cast<const unsigned char*>(bytes->data()) + sizeof header,
                                            bytes->size() - sizeof header);
  if (header.data_size != data.size())
    return damaged(fmt::format("{} bytes of tile data where its header says {}", data.size(), header.data_size));
  if (header.data_hash != data_hash(data)) return damaged("its tile data does not match its checksum");
  std::string error;
  // load_navmesh copies the data, so `bytes` may go when this returns.
  NavMeshPtr mesh = load_navmesh(data, error);
  if (!mesh) return damaged(error);
  return mesh;
}

}  // namespace eng::nav
