// An archive whole: the zip container, its manifest, then every asset the manifest names.
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/fault.h"
#include "platform/internal/archive/object_asset.h"

namespace eng {

namespace {

using nlohmann::json;

// Builds an ObjectArchive from zip bytes in three stages: read_zip_entries unpacks the container
// into memory, read_manifest checks the manifest against those entries, and read_glb_asset reads
// the file of each listed asset. A Fault from any stage is caught and raised again with the
// archive's label in front, and for an asset also its name and file. One bad asset therefore fails
// the whole archive, and a partial one is not returned.
struct ManifestAsset {
  std::string name;
  std::string file;
};

std::vector<ManifestAsset> read_manifest(const std::vector<ArchiveEntry>& entries) {
  auto it = std::find_if(entries.begin(), entries.end(), [](const ArchiveEntry& e) { return e.name == "manifest.json"; });
  if (it == entries.end()) fault("no manifest.json");
  // With exceptions turned off, a syntax error gives a discarded value; that is not an object, so
  // the next check reports it.
  const json doc = json::parse(it->bytes.begin(), it->bytes.end(), nullptr, false);
  if (!doc.is_object()) fault("manifest.json: not a JSON object");
  if (!doc.contains("format") || doc["format"] != "object-archive") fault("manifest.json: \"format\" is not \"object-archive\"");
  // The integer test also turns away 1.0, which would compare equal to 1 below.
  if (!doc.contains("version") || !doc["version"].is_number_integer()) fault("manifest.json: no \"version\"");
  if (doc["version"] != 1) fault(fmt::format("manifest.json: version {} (only 1)", doc["version"].dump()));
  if (!doc.contains("assets") || !doc["assets"].is_array()) fault("manifest.json: \"assets\" is not a list");
  std::vector<ManifestAsset> out;
  std::set<std::string> names;
  for (size_t i = 0; i < doc["assets"].size(); ++i) {
    const json& a = doc["assets"][i];
    if (!a.is_object() || !a.contains("name") || !a["name"].is_string() || !a.contains("file") || !a["file"].is_string())
      fault(fmt::format("manifest.json: assets {} needs a \"name\" and a \"file\"", i));
    ManifestAsset m{a["name"].get<std::string>(), a["file"].get<std::string>()};
    if (m.name.empty()) fault(fmt::format("manifest.json: assets {} has an empty name", i));
    // Names must be unique because find stops at the first match. Two assets may still share one
    // file.
    if (!names.insert(m.name).second) fault(fmt::format("manifest.json: two assets named \"{}\"", m.name));
    if (std::none_of(entries.begin(), entries.end(), [&](const ArchiveEntry& e) { return e.name == m.file; }))
      fault(fmt::format("manifest.json: asset \"{}\": no entry \"{}\"", m.name, m.file));
    out.push_back(std::move(m));
  }
  return out;
}

}  // namespace

// The pointer leads into assets, so it holds only while that vector is neither changed nor
// destroyed.
const ObjectAsset* ObjectArchive::find(std::string_view name) const {
  for (const ObjectAsset& a : assets)
    if (a.name == name) return &a;
  return nullptr;
}

ObjectArchive read_object_archive(std::span<const uint8_t> zip, const std::string& label, const ArchiveLimits& limits) {
  std::vector<ArchiveEntry> entries;
  std::vector<ManifestAsset> manifest;
  try {
    entries = read_zip_entries(zip, limits);
    manifest = read_manifest(entries);
  } catch (const Fault& f) {
    fault(fmt::format("archive {}: {}", label, f.what()));
  }
  ObjectArchive archive;
  for (const ManifestAsset& m : manifest) {
    // The search cannot end at entries.end(): read_manifest has already matched every m.file to an
    // entry.
    const auto& entry = *std::find_if(entries.begin(), entries.end(), [&](const ArchiveEntry& e) { return e.name == m.file; });
    try {
      archive.assets.push_back(read_glb_asset(entry.bytes, m.name, limits));
    } catch (const Fault& f) {
      fault(fmt::format("archive {}: asset {}: {} in {}", label, m.name, f.what(), m.file));
    }
  }
  return archive;
}

}  // namespace eng
