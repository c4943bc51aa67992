#pragma once
// What the two viewer cores share: an avatar's renderers by part and variant, its part renderers,
// its outfit grid, and the steps both run on them (gathering a model, rebinding bones by name).
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/skinned_mesh_renderer.h"

namespace avatar {

using RendererMap = std::map<std::string, std::map<std::string, eng::Ref<eng::SkinnedMeshRenderer>>>;
using PartRenderers = std::map<std::string, eng::Ref<eng::SkinnedMeshRenderer>>;
// Per row the part name and the variant shown.
using OutfitGrid = std::array<std::array<std::string, 2>, 6>;

// The part and variant of a model renderer's object name, "hair-2": the text before the first '-'
// and the text up to any second '-'. A name without '-' faults.
std::pair<std::string, std::string> part_and_variant(const std::string& name);

// Clears `data` and `smr`, then, when the model is there, enters every skinned renderer of its
// hierarchy (inactive ones too, in hierarchy order) by part and variant, and makes one part renderer
// under `target` for each part in the order they are first named. `on_renderer` runs once per model
// renderer, before it is entered. A second renderer of one part and variant faults.
void gather_model(const eng::Ref<eng::Transform>& source, RendererMap& data, const eng::Ref<eng::GameObject>& target,
                  PartRenderers& smr, void (*on_renderer)());

// The renderer of a part and variant; a part or variant the model does not hold faults.
eng::SkinnedMeshRenderer& source_renderer(const RendererMap& data, const std::string& part, const std::string& num);

// Shows variant `num` of `part` on the part's renderer: the source's bones found among `hips`, its
// materials (all, or only the first) and its shared mesh.
enum class Materials { All, First };
void show_variant(const std::string& part, const std::string& num, const RendererMap& data,
                  const std::vector<eng::Ref<eng::Transform>>& hips, const PartRenderers& smr, Materials materials);

// Records `num` in every grid row of `part`.
void record_variant(const std::string& part, const std::string& num, OutfitGrid& str);

// A new object `name` under `parent` (at the top of the scene when none) with a skinned renderer
// given the source's bones, shared mesh and first material.
eng::GameObject& copy_part(const std::string& name, eng::Transform* parent, const eng::SkinnedMeshRenderer& source);

// Every active transform of an object's hierarchy, the object included, in hierarchy order.
std::vector<eng::Ref<eng::Transform>> active_transforms(eng::GameObject& root);

}  // namespace avatar
