// Archive assets become scene objects: a template hierarchy built from the checked asset, and the
// loading calls of platform/object_archive.h over it.
#include <fmt/format.h>

#include "platform/animation.h"
#include "platform/collider.h"
#include "platform/object_archive.h"
#include "platform/skinned_mesh_renderer.h"
#include "platform/internal/archive/object_asset.h"
#include "platform/internal/files.h"
#include "platform/internal/world.h"

namespace eng {

namespace {

// Only the fields that the chosen shape uses are set on the component. Each case must also point
// `added` at its component, because the trigger flag that all shapes share is set once, after the
// switch.
void add_collider(GameObject& object, const AssetCollider& c) {
  Collider* added = nullptr;
  switch (c.shape) {
    case AssetCollider::Shape::Capsule: {
      auto& capsule = object.add_component<CapsuleCollider>();
      capsule.set_radius(c.radius);
      capsule.set_height(c.height);
      capsule.set_direction(c.direction);
      capsule.set_center(c.center);
      added = &capsule;
      break;
    }
    case AssetCollider::Shape::Box: {
      auto& box = object.add_component<BoxCollider>();
      box.set_size(c.size);
      box.set_center(c.center);
      added = &box;
      break;
    }
    case AssetCollider::Shape::Sphere: {
      auto& sphere = object.add_component<SphereCollider>();
      sphere.set_radius(c.radius);
      sphere.set_center(c.center);
      added = &sphere;
      break;
    }
  }
  added->set_trigger(c.trigger);
}

// Serves the asset's own object and its nodes alike. The values are local ones, so the object must
// already hang under its parent, as it does when build_template calls this right after
// create_object.
void apply_node(GameObject& object, const AssetNode& node) {
  object.transform().set_local_position(node.position);
  object.transform().set_local_rotation(node.rotation);
  object.transform().set_local_scale(node.scale);
  object.set_active(node.active);
  object.set_tag(node.tag);
  object.set_layer(node.layer);
  if (node.collider) add_collider(object, *node.collider);
}

// The asset as a template: its object, then the nodes depth first, then renderers (whose bones may
// be any node) and clips.
GameObject& build_template(World& world, const ObjectAsset& asset) {
  GameObject& root = world.create_object(asset.name, nullptr, true);
  apply_node(root, asset.root);
  // Maps asset slots to scene objects. Renderers name their bones by slot, so this table is what
  // turns a bone number into a Transform.
  std::vector<GameObject*> objects(asset.nodes.size(), nullptr);
  // The lambda takes itself as its first argument because a lambda cannot otherwise name itself to
  // recurse. Children are created only after their parent, whose transform they need.
  auto build = [&](auto& self, int slot, Transform& parent) -> void {
    const AssetNode& node = asset.nodes[static_cast<size_t>(slot)];
    GameObject& object = world.create_object(node.name, &parent, true);
    objects[static_cast<size_t>(slot)] = &object;
    apply_node(object, node);
    for (int child : node.children) self(self, child, object.transform());
  };
  for (int slot : asset.root.children) build(build, slot, root.transform());
  // A second pass, since a renderer in slot 0 may use bones in slots 1 and 2, whose objects do not
  // exist yet while slot 0 is being built.
  for (size_t slot = 0; slot < asset.nodes.size(); ++slot) {
    const int index = asset.nodes[slot].renderer;
    // A negative index marks a node without a renderer.
    if (index < 0) continue;
    const AssetRenderer& r = asset.renderers[static_cast<size_t>(index)];
    auto& smr = objects[slot]->add_component<SkinnedMeshRenderer>();
    smr.shared_mesh = ResourceRef<Mesh>(r.mesh->name, r.mesh);
    for (const auto& m : r.materials) smr.materials.emplace_back(m->name, m);
    for (int bone : r.bones) smr.bones.emplace_back(&objects[static_cast<size_t>(bone)]->transform());
    if (r.root_bone >= 0) smr.root_bone = &objects[static_cast<size_t>(r.root_bone)]->transform();
  }
  // Materials carry only a texture's name, so the textures have to be registered under their names
  // here. An entry can be null, as the list is indexed by image number.
  for (const auto& texture : asset.textures)
    if (texture) world.resources().add<Texture>(texture->name, texture);
  // The component sits on the asset's object because the curve paths start below it.
  if (!asset.clips.empty()) {
    auto& animation = root.add_component<Animation>();
    for (const auto& clip : asset.clips) animation.clips.emplace_back(clip->name, clip);
  }
  return root;
}

// The archive file read whole (within the size cap) and closed before it is parsed.
ObjectArchive read_archive_file(const std::filesystem::path& file) {
  const ArchiveLimits limits;
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) fault(fmt::format("archive {}: cannot be read", file.string()));
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (size > limits.file_bytes) fault(fmt::format("archive {}: {} bytes, over the cap of {}", file.string(), size, limits.file_bytes));
  std::vector<uint8_t> bytes(size);
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) fault(fmt::format("archive {}: cannot be read", file.string()));
  const size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  // A short read is refused, as when the file shrinks after its size was taken.
  if (got != size) fault(fmt::format("archive {}: {} of {} bytes read", file.string(), got, size));
  return read_object_archive(bytes, file.string(), limits);
}

// The result points into the archive, so the archive must outlive its use. An unknown name faults.
const ObjectAsset& asset_of(const ObjectArchive& archive, const std::filesystem::path& file, std::string_view name) {
  const ObjectAsset* asset = archive.find(name);
  if (!asset) fault(fmt::format("archive {}: no asset \"{}\"", file.string(), name));
  return *asset;
}

// Templates of assets/objects, by name, for the engine's life.
class ArchiveTemplates final : public WorldService {
 public:
  explicit ArchiveTemplates(World& world) : world_(world) {}

  // The entry goes in as null before the file is tried, so a missing or broken archive also counts
  // as an answer: later calls return null without touching the disk or logging again.
  const GameObject* find(std::string_view name) {
    if (!plain_file_name(name)) return nullptr;
    auto [it, added] = templates_.try_emplace(std::string(name), nullptr);
    if (!added) return it->second;
    // The name serves twice: "crate" reads objects/crate.ab and then picks the asset "crate"
    // inside it.
    const auto file = world_.options().assets_dir / "objects" / (std::string(name) + ".ab");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    try {
      const ObjectArchive archive = read_archive_file(file);
      it->second = &build_template(world_, asset_of(archive, file, name));
    } catch (const Fault& f) {
      world_.log().error("Resources", f.what());
    }
    return it->second;
  }

 private:
  World& world_;
  std::unordered_map<std::string, const GameObject*> templates_;
};

ENG_REGISTER_SERVICE(ArchiveTemplates);

}  // namespace

// Nothing is cached: each call reads and parses the file again. The template is only a means to
// get the copy.
GameObject& load_archive_object(const std::filesystem::path& file, std::string_view asset) {
  World& world = current_world();
  const ObjectArchive archive = read_archive_file(file);
  GameObject& made = build_template(world, asset_of(archive, file, asset));
  GameObject& copy = world.instantiate(made, nullptr, nullptr, nullptr);
  copy.set_name(std::string(asset));
  // Only after instantiate has made the copy, since the template is its source.
  world.discard_template(made);
  return copy;
}

// Null when the name is refused, the file is absent or reading it faulted.
const GameObject* archive_template(std::string_view name) {
  return current_world().service<ArchiveTemplates>().find(name);
}

}  // namespace eng
