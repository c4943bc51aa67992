/*
 * Runs each avatar through three steps that must keep their order: load the hidden model and the
 * target, gather the model's renderers into the maps, then dress the target from its outfit grid.
 * start does this for the girl, then the boy, and only then adds the spin behaviour, since the
 * targets do not exist earlier. Later changes go through OnChangePeople, where nowCount picks the
 * avatar, and ChangeMesh, which both shows a variant and records it in the grid.
 */
#include "avatar/LoadAllModule.h"

#include "avatar/SpinWithMouse.h"
#include "platform/engine.h"
#include "platform/object_archive.h"
#include "platform/reflect.h"

void LoadAllModule::awake() { _instance = this; }

void LoadAllModule::start() {
  GirlAvater();
  BoyAvater();
  girlTarget->add_component<SpinWithMouse>();
  boyTarget->add_component<SpinWithMouse>();
}

void LoadAllModule::GirlAvater() {
  InstantiateGirl();
  SaveData(girlSourceTrans, girlData, girlTarget, girlSmr);
  InitAvatarGirl();
}

void LoadAllModule::BoyAvater() {
  InstantiateBoy();
  SaveData(boySourceTrans, boyData, boyTarget, boySmr);
  InitAvatarBoy();
}

namespace {

// Loads an avatar's model (hidden) and target from the data folder's archives.
void load_avatar(LoadAllModule& core, const char* model_file, const char* model_name, const char* target_file,
                 const char* target_name, eng::Ref<eng::Transform>& source, eng::Ref<eng::GameObject>& target,
                 std::vector<eng::Ref<eng::Transform>>& hips) {
  const std::string folder = eng::Application::data_path() + "/Quillmoor/abassets/";
  eng::GameObject& model = core.LoadGameObj(folder + model_file, model_name);
  source = &model.transform();
  // Hiding the model does not hide its parts from SaveData, because gather_model searches inactive
  // objects too.
  model.set_active(false);
  eng::GameObject& loaded = core.LoadGameObj(folder + target_file, target_name);
  target = &loaded;
  // Taken before SaveData hangs the part renderers under the target, so the list holds the
  // target's own transforms and not those of the parts.
  hips = avatar::active_transforms(loaded);
}

}  // namespace

void LoadAllModule::InstantiateGirl() {
  load_avatar(*this, "femalemodel.ab", "FemaleModel", "femaletarget.ab", "FemaleTarget", girlSourceTrans, girlTarget,
              girlHips);
}

void LoadAllModule::InstantiateBoy() {
  load_avatar(*this, "malemodel.ab", "MaleModel", "maletarget.ab", "MaleTarget", boySourceTrans, boyTarget, boyHips);
  // This must follow load_avatar, which lists only active transforms: with the target already
  // hidden, the boy's bone list would miss them.
  boyTarget->set_active(false);
}

// Each call reads its archive file anew, whole, and closes it.
eng::GameObject& LoadAllModule::LoadGameObj(const std::string& path, const std::string& Name) {
  return eng::load_archive_object(path, Name);
}

void LoadAllModule::SaveData(const eng::Ref<eng::Transform>& SourceTrans, avatar::RendererMap& Data,
                             const eng::Ref<eng::GameObject>& Target, avatar::PartRenderers& Smr) {
  // gather_model calls this once per renderer of the model, so the line is logged as many times as
  // the model has renderers.
  avatar::gather_model(SourceTrans, Data, Target, Smr, [] { eng::log_info("LoadAllModule", "123456"); });
}

void LoadAllModule::InitAvatarGirl() {
  // The row's texts are passed by reference and ChangeMesh records into the same grid; it writes
  // back the value the row already holds, so the loop is not disturbed.
  for (const auto& row : girlStr) ChangeMesh(row[0], row[1], girlData, girlHips, girlSmr, girlStr);
}

void LoadAllModule::InitAvatarBoy() {
  for (const auto& row : boyStr) ChangeMesh(row[0], row[1], boyData, boyHips, boySmr, boyStr);
}

void LoadAllModule::ChangeMesh(const std::string& part, const std::string& num, avatar::RendererMap& data,
                               std::vector<eng::Ref<eng::Transform>>& hips, avatar::PartRenderers& smr,
                               avatar::OutfitGrid& str) {
  // Showing comes before recording: an unknown part or variant faults here, and the grid keeps the
  // outfit that is really worn.
  avatar::show_variant(part, num, data, hips, smr, avatar::Materials::All);
  SaveData(part, num, str);
}

void LoadAllModule::SaveData(const std::string& part, const std::string& num, avatar::OutfitGrid& str) {
  avatar::record_variant(part, num, str);
}

// Reads nowCount but does not change it, so the caller sets it first: with 0 the girl and her
// panel are shown, with 1 the boy and his. Both targets and both panels must be set.
void LoadAllModule::SexChange() {
  if (nowCount != 0) {
    eng::log_info("LoadAllModule", "jdksj ");
    boyTarget->set_active(true);
    boyPanel->set_active(true);
    girlTarget->set_active(false);
    girlPanel->set_active(false);
  } else {
    girlTarget->set_active(true);
    girlPanel->set_active(true);
    boyTarget->set_active(false);
    boyPanel->set_active(false);
  }
}

// Only the avatar nowCount selects is changed; the other keeps its meshes and its grid, and so its
// outfit when it is shown again.
void LoadAllModule::OnChangePeople(std::string part, std::string num) {
  if (nowCount != 0)
    ChangeMesh(part, num, boyData, boyHips, boySmr, boyStr);
  else
    ChangeMesh(part, num, girlData, girlHips, girlSmr, girlStr);
}

ENG_REGISTER_TYPE(LoadAllModule, eng::Behaviour) {
  ENG_STATIC(_instance);
  ENG_FIELD(girlSourceTrans);
  ENG_FIELD(girlTarget);
  ENG_FIELD(girlHips);
  ENG_FIELD(boySourceTrans);
  ENG_FIELD(boyTarget);
  ENG_FIELD(boyHips);
  ENG_FIELD(nowCount);
  ENG_FIELD(girlPanel);
  ENG_FIELD(boyPanel);
  ENG_METHOD(GirlAvater);
  ENG_METHOD(BoyAvater);
  ENG_METHOD(InstantiateGirl);
  ENG_METHOD(InstantiateBoy);
  ENG_METHOD(InitAvatarGirl);
  ENG_METHOD(InitAvatarBoy);
  ENG_METHOD(SexChange);
  ENG_RECEIVER(OnChangePeople);
  register_snake_copies(type);
}
