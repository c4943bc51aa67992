// Meshes, materials, textures, sprites and fonts of one engine, made by name when first asked for.

#include "platform/internal/files.h"
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/material.h"
#include "platform/mesh.h"
#include "platform/reflect.h"
#include "platform/internal/json_color.h"
#include "platform/internal/world.h"

namespace eng {

namespace {

using nlohmann::json;

// A name that can be a file stem: no folders, nothing hidden.
const std::set<std::string> kMaterialKeys = {"color", "texture", "transparent", "unlit", "double_sided"};

// One material entry; an error names the key.
std::string read_material(const std::string& name, const json& entry, Material& m) {
  if (!entry.is_object()) return "expected an object";
  m.name = name;
  // Keys that are absent leave m's defaults in place. The first bad key ends the read with m
  // partly filled, so the caller has to discard m when an error comes back.
  for (const auto& [key, value] : entry.items()) {
    // This check has to come before the branches: the last one takes whatever is left as a boolean
    // and ends at double_sided. A new key that is not a boolean needs its own branch as well as an
    // entry in the set.
    if (!kMaterialKeys.contains(key)) return fmt::format("unknown key \"{}\"", key);
    if (key == "color") {
      auto c = parse_color(value);
      if (!c) return fmt::format("color: expected \"#RRGGBB\" or 3 or 4 numbers, got {}", json_excerpt(value));
      m.color = *c;
    } else if (key == "texture") {
      if (!value.is_string()) return fmt::format("texture: expected a name, got {}", json_excerpt(value));
      m.texture = value.get<std::string>();
    } else {
      if (!value.is_boolean()) return fmt::format("{}: expected true or false, got {}", key, json_excerpt(value));
      (key == "transparent" ? m.transparent : key == "unlit" ? m.unlit : m.double_sided) = value.get<bool>();
    }
  }
  return "";
}

// Installs one loader per resource type in the world's library, then adds the materials up front.
// The loaders for meshes, textures and sprites capture this, so the service has to live for as
// long as they can be called.
class MediaResources final : public WorldService {
 public:
  explicit MediaResources(World& world) : world_(world) {
    ResourceLibrary& r = world.resources();
    r.set_loader<Mesh>([this](std::string_view name) { return load_mesh(name); });
    r.set_loader<Texture>([this](std::string_view name) { return load_texture(name); });
    // A sprite covers the whole texture of the same name: 64 x 32 pixels give the rect {0, 0, 64,
    // 32}. The texture is requested through the library, and load_texture answers a missing file
    // with the checker, so such a sprite shows the checker too.
    r.set_loader<Sprite>([this](std::string_view name) -> std::shared_ptr<const Sprite> {
      auto texture = world_.resources().find<Texture>(name);
      if (!texture) return nullptr;
      auto sprite = std::make_shared<Sprite>();
      sprite->name = std::string(name);
      sprite->texture = texture;
      sprite->rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
      return sprite;
    });
    // A font is just its name here; no file is looked for, and an empty name gives null.
    r.set_loader<Font>([](std::string_view name) -> std::shared_ptr<const Font> {
      return name.empty() ? nullptr : std::make_shared<Font>(Font{std::string(name)});
    });
    // Added before materials.json is read, so "Default" exists even when that file is absent or
    // rejected.
    auto fallback = std::make_shared<Material>();
    fallback->name = "Default";
    r.add<Material>("Default", fallback);
    load_materials(world.options().scenes_dir / "materials.json");
  }

 private:
  std::shared_ptr<const Mesh> load_mesh(std::string_view name) {
    // Built-in shapes come first, so a file named Cube.obj is not reached.
    if (auto mesh = builtin_mesh(name)) return std::make_shared<Mesh>(std::move(*mesh));
    // The name becomes part of a path, so it is checked before the path is built.
    if (!plain_file_name(name)) return nullptr;
    auto file = world_.options().assets_dir / "meshes" / (std::string(name) + ".obj");
    std::error_code ec;
    // With the error_code overload a file system failure counts as "no file" instead of throwing.
    // No mesh stands in: the result is null, without a log line.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    MeshRead read = read_obj_file(file);
    if (!read.mesh) world_.log().error("Resources", read.error);
    return read.mesh;
  }

  // A missing or damaged file gets the checker, with a warning or an error line.
  std::shared_ptr<const Texture> load_texture(std::string_view name) {
    // A name that cannot be a file name gives null; the checker is kept for plain names whose file
    // is missing or damaged.
    if (!plain_file_name(name)) return nullptr;
    auto file = world_.options().assets_dir / "textures" / (std::string(name) + ".png");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      world_.log().warning("Resources", fmt::format("no texture file {}; a checker stands in", file.string()));
      return placeholder_texture(std::string(name));
    }
    TextureRead read = read_png_file(file);
    if (read.texture) return read.texture;
    world_.log().error("Resources", read.error + "; a checker stands in");
    return placeholder_texture(std::string(name));
  }

  // The file is optional, so its absence is not logged. A file of the wrong shape is rejected
  // whole, while a bad entry costs just that one material.
  void load_materials(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    std::string error;
    const std::optional<json> parsed = read_json_file(file, error);
    if (!parsed) {
      world_.log().error("Resources", fmt::format("{}: {}", file.string(), error));
      return;
    }
    const json& doc = *parsed;
    // The order matters: operator[] on a const json object requires the key to exist, so contains
    // has to be tested first.
    if (!doc.is_object() || !doc.contains("materials") || !doc["materials"].is_object()) {
      world_.log().error("Resources", fmt::format("{}: expected {{\"materials\": {{name: material}}}}", file.string()));
      return;
    }
    for (const auto& [name, entry] : doc["materials"].items()) {
      // A fresh material per entry keeps values from a rejected one out of the next.
      auto m = std::make_shared<Material>();
      if (std::string error = read_material(name, entry, *m); !error.empty()) {
        world_.log().error("Resources", fmt::format("{}: material '{}': {}; skipped", file.string(), name, error));
        continue;
      }
      world_.resources().add<Material>(name, m);
    }
  }

  World& world_;
};

ENG_REGISTER_SERVICE(MediaResources);

}  // namespace

}  // namespace eng
