/*
 * Dresses avatars made from the engine's object templates instead of archive files. An avatar's
 * steps depend on each other: instantiate the hidden model and the target, gather the renderers
 * into the maps, then apply each row of the outfit grid; start runs them for the girl. Every
 * change of mesh shows a variant with its first material only and then records it in the grid.
 * nowCount decides which avatar is shown and which one OnChangePeople dresses.
 */
#include "avatar/LoadModules.h"

#include "platform/engine.h"
#include "platform/fault.h"
#include "platform/reflect.h"

namespace {

// The rotation (x 0, y 180, z 0, w 0) normalised: a half turn about the vertical axis.
const eng::Quat kHalfTurn = glm::normalize(eng::Quat(0, 0, 180, 0));

// Turns a failed lookup into a fault that names the resource, so callers get a reference they need
// not test. The template itself is const; the scene gets what eng::instantiate makes from it.
const eng::GameObject& resource_template(const std::string& name) {
  const eng::GameObject* found = eng::Engine::current().find_template(name);
  if (!found) eng::fault("no object template resource \"" + name + "\"");
  return *found;
}

}  // namespace

void LoadModules::awake() { _instance = this; }

void LoadModules::start() {
  GirlAvatar();
  SaveDateGirl(girlSourceTrans, girlData, gilrTarget, girlSmr);
  InitAvatarGirl();
}

void LoadModules::GirlAvatar() {
  eng::GameObject& model = eng::instantiate(resource_template("FemaleModel"), {0, 0, 0}, kHalfTurn);
  girlSourceTrans = &model.transform();
  model.set_active(false);
  eng::GameObject& target = eng::instantiate(resource_template("FemaleTarget"), {0, 0, 0}, kHalfTurn);
  gilrTarget = &target;
  // The list is taken while the target is active and before SaveDateGirl adds part renderers under
  // it, so it holds the skeleton the variants are bound to and none of the part objects.
  girlHips = avatar::active_transforms(target);
}

void LoadModules::BoyAvatar() {
  // No rotation is given here, unlike for the target. The model is hidden at once and show_variant
  // binds to the target's bones, so the model's own placement does not show.
  eng::GameObject& model = eng::instantiate(resource_template("MaleModel"));
  boySourceTrans = &model.transform();
  model.set_active(false);
  eng::GameObject& target = eng::instantiate(resource_template("MaleTarget"), {0, 0, 0}, kHalfTurn);
  boyTarget = &target;
  boyHips = avatar::active_transforms(target);
}

void LoadModules::SaveDateGirl(const eng::Ref<eng::Transform>& SourceTrans, avatar::RendererMap& Data,
                               const eng::Ref<eng::GameObject>& Target, avatar::PartRenderers& Smr) {
  // gather_model calls its callback without testing it for null, so an empty function is passed
  // where nothing is to be logged.
  avatar::gather_model(SourceTrans, Data, Target, Smr, [] {});
}

void LoadModules::SaveDateBoy(const eng::Ref<eng::Transform>& SourceTrans, avatar::RendererMap& Data,
                              const eng::Ref<eng::GameObject>& Target, avatar::PartRenderers& Smr) {
  avatar::gather_model(SourceTrans, Data, Target, Smr, [] {});
}

void LoadModules::InitAvatarGirl() {
  // Each row is both the request and the place it is recorded, so applying the grid leaves its
  // contents as they were. A row naming a part or variant the model lacks faults and stops the
  // loop.
  for (const auto& row : girlStr) ChangeMeshGirl(row[0], row[1], girlData, girlHips, girlSmr, girlStr);
}

void LoadModules::InitAvatarBoy() {
  // The boy's maps must have been filled by BoyAvatar and SaveDateBoy before this, or the first
  // row faults in the lookup.
  for (const auto& row : BoyStr) ChangeMeshBoy(row[0], row[1], boyData, boyHips, boysmr, BoyStr);
}

void LoadModules::ChangeMeshGirl(const std::string& part, const std::string& num, avatar::RendererMap& data,
                                 std::vector<eng::Ref<eng::Transform>>& hips, avatar::PartRenderers& smr,
                                 avatar::OutfitGrid& str) {
  avatar::show_variant(part, num, data, hips, smr, avatar::Materials::First);
  SaveDate(part, num, str);
}

void LoadModules::ChangeMeshBoy(const std::string& part, const std::string& num, avatar::RendererMap& data,
                                std::vector<eng::Ref<eng::Transform>>& hips, avatar::PartRenderers& smr,
                                avatar::OutfitGrid& str) {
  // This lookup faults on an unknown part or variant before the shown mesh or the grid is touched.
  eng::log_info("LoadModules", to_string(avatar::source_renderer(data, part, num)));
  avatar::show_variant(part, num, data, hips, smr, avatar::Materials::First);
  SaveDateBoy(part, num, str);
}

void LoadModules::SaveDate(const std::string& part, const std::string& num, avatar::OutfitGrid& str) {
  avatar::record_variant(part, num, str);
}

void LoadModules::SaveDateBoy(const std::string& part, const std::string& num, avatar::OutfitGrid& str) {
  avatar::record_variant(part, num, str);
}

void LoadModules::SexChange() {
  // Each pair gets opposite values from the same test, so exactly one target and one panel are
  // left active: 0 gives the girl, 1 the boy.
  boyTarget->set_active(nowCount != 0);
  gilrTarget->set_active(nowCount == 0);
  BoyPanle->set_active(nowCount != 0);
  GirlPanle->set_active(nowCount == 0);
}

void LoadModules::OnChangePeople(std::string part, std::string num) {
  eng::log_info("LoadModules", "ashdi");
  // Meshes change only for the values 0 and 1. The two tests cannot both hold, as long as the
  // first call leaves nowCount alone, which ChangeMeshGirl does.
  if (nowCount == 0) ChangeMeshGirl(part, num, girlData, girlHips, girlSmr, girlStr);
  if (nowCount == 1) {
    ChangeMeshBoy(part, num, boyData, boyHips, boysmr, BoyStr);
    // The same part and variant were just found by ChangeMeshBoy, so this lookup does not fault.
    // It logs the source renderer's name, such as "hair-2", not that of the part renderer.
    eng::log_info("LoadModules", avatar::source_renderer(boyData, part, num).name());
  }
}

ENG_REGISTER_TYPE(LoadModules, eng::Behaviour) {
  ENG_FIELD(GirlPanle);
  ENG_FIELD(BoyPanle);
  ENG_STATIC(_instance);
  ENG_FIELD(girlSourceTrans);
  ENG_FIELD(girlHips);
  ENG_FIELD(gilrTarget);
  ENG_FIELD(boySourceTrans);
  ENG_FIELD(boyTarget);
  ENG_FIELD(boyHips);
  ENG_FIELD(nowCount);
  ENG_METHOD(GirlAvatar);
  ENG_METHOD(BoyAvatar);
  ENG_METHOD(InitAvatarGirl);
  ENG_METHOD(InitAvatarBoy);
  ENG_METHOD(SexChange);
  ENG_RECEIVER(OnChangePeople);
}
