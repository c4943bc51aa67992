/*
 * Turns a model that carries many skinned renderers, one per variant of each part, into an outfit
 * on a separate target skeleton. gather_model sorts those renderers into a map and makes one part
 * renderer per part; show_variant then copies a chosen source renderer's mesh and materials onto
 * it and swaps the bones for the target's own. show_variant therefore needs the maps gather_model
 * filled, and faults when the part or variant is not in them. copy_part uses neither map.
 */
#include "avatar/AvatarParts.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/fault.h"

namespace avatar {

std::pair<std::string, std::string> part_and_variant(const std::string& name) {
  const size_t dash = name.find('-');
  if (dash == std::string::npos) eng::fault("renderer '" + name + "': no '-' between part and variant");
  const size_t end = name.find('-', dash + 1);
  // In "hair-2-x" the dashes are at 4 and 6, so the variant is the 6 - 4 - 1 = 1 character from
  // position 5, "2".
  return {name.substr(0, dash), name.substr(dash + 1, end == std::string::npos ? std::string::npos : end - dash - 1)};
}

void gather_model(const eng::Ref<eng::Transform>& source, RendererMap& data, const eng::Ref<eng::GameObject>& target,
                  PartRenderers& smr, void (*on_renderer)()) {
  data.clear();
  smr.clear();
  if (!source) return;
  for (eng::SkinnedMeshRenderer* r : source->game_object().get_components_in_children<eng::SkinnedMeshRenderer>(true)) {
    const auto [part, variant] = part_and_variant(r->name());
    // The first variant met of a part makes the renderer that the part's later variants share, so
    // `data` and `smr` hold the same parts.
    if (!data.contains(part)) {
      eng::GameObject& holder = eng::Engine::current().create_object(part, &target->transform());
      smr[part] = &holder.add_component<eng::SkinnedMeshRenderer>();
      data[part] = {};
    }
    on_renderer();
    // emplace leaves an existing entry alone and returns false, so a duplicate is noticed instead
    // of replacing the first renderer.
    if (!data[part].emplace(variant, r).second)
      eng::fault("a second renderer of part '" + part + "' variant '" + variant + "'");
  }
}

eng::SkinnedMeshRenderer& source_renderer(const RendererMap& data, const std::string& part, const std::string& num) {
  auto p = data.find(part);
  if (p == data.end()) eng::fault("the model has no part '" + part + "'");
  auto v = p->second.find(num);
  if (v == p->second.end()) eng::fault("the model has no variant '" + num + "' of part '" + part + "'");
  return *v->second;
}

namespace {

// The bones of `source` found by name among `hips` (the first of each name), in order; a bone that
// `hips` lacks is left out, so the list can be shorter than the source's.
std::vector<eng::Ref<eng::Transform>> bound_bones(const eng::SkinnedMeshRenderer& source,
                                                  const std::vector<eng::Ref<eng::Transform>>& hips) {
  std::vector<eng::Ref<eng::Transform>> bones;
  for (const eng::Ref<eng::Transform>& bone : source.bones) {
    const std::string& name = bone->name();
    for (const eng::Ref<eng::Transform>& h : hips)
      if (h && h->name() == name) {
        bones.push_back(h);
        break;
      }
  }
  return bones;
}

eng::SkinnedMeshRenderer& part_renderer(const PartRenderers& smr, const std::string& part) {
  auto it = smr.find(part);
  if (it == smr.end()) eng::fault("no part renderer for '" + part + "'");
  return *it->second;
}

}  // namespace

void show_variant(const std::string& part, const std::string& num, const RendererMap& data,
                  const std::vector<eng::Ref<eng::Transform>>& hips, const PartRenderers& smr, Materials materials) {
  const eng::SkinnedMeshRenderer& source = source_renderer(data, part, num);
  eng::SkinnedMeshRenderer& shown = part_renderer(smr, part);
  shown.bones = bound_bones(source, hips);
  // The minimum keeps the count at 0 for a source without materials, so the range below stays
  // inside the list.
  const size_t count = materials == Materials::All ? source.materials.size() : std::min<size_t>(1, source.materials.size());
  shown.materials.assign(source.materials.begin(), source.materials.begin() + static_cast<long>(count));
  shown.shared_mesh = source.shared_mesh;
}

void record_variant(const std::string& part, const std::string& num, OutfitGrid& str) {
  // `num` may be this row's own text, as when a viewer dresses an avatar from its grid; the row
  // then keeps its value. A part found in no row changes nothing.
  for (auto& row : str)
    if (row[0] == part) row[1] = num;
}

eng::GameObject& copy_part(const std::string& name, eng::Transform* parent, const eng::SkinnedMeshRenderer& source) {
  eng::GameObject& part = eng::Engine::current().create_object(name, parent);
  auto& renderer = part.add_component<eng::SkinnedMeshRenderer>();
  // The bones stay the source's own, not matched by name as in show_variant, so the copy follows
  // the source's skeleton.
  renderer.bones = source.bones;
  renderer.shared_mesh = source.shared_mesh;
  renderer.materials.assign(source.materials.begin(), source.materials.begin() + (source.materials.empty() ? 0 : 1));
  return renderer.game_object();
}

std::vector<eng::Ref<eng::Transform>> active_transforms(eng::GameObject& root) {
  std::vector<eng::Ref<eng::Transform>> out;
  for (eng::Transform* t : root.get_components_in_children<eng::Transform>()) out.emplace_back(t);
  return out;
}

}  // namespace avatar
