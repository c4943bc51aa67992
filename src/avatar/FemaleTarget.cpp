/*
 * Builds avatar parts straight from the objects held in its fields, with no variant lookup or bone
 * matching. Both part methods end in avatar::copy_part and differ in the parent they pass, so
 * start needs both fields set.
 */
#include "avatar/FemaleTarget.h"

#include "avatar/AvatarParts.h"
#include "avatar/XmlManager.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "platform/skinned_mesh_renderer.h"

void FemaleTarget::start() {
  eng::log_info("FemaleTarget", "shipped data: " + eng::Application::shipped_data_path());
  for (const EyeData& eye : XmlManager::Instance().GetEyeDatas()) eng::log_info("FemaleTarget", "name = " + eye.Name);
  OnChangeAvatar();
  OnChangeParts("hair", hairobj);
}

void FemaleTarget::OnChangeAvatar() { avatar::copy_part("eye", nullptr, eyeobj->require_component<eng::SkinnedMeshRenderer>()); }

// Each call adds a new object and leaves earlier ones of the same name in place.
void FemaleTarget::OnChangeParts(const std::string& name, const eng::Ref<eng::GameObject>& target) {
  avatar::copy_part(name, &transform(), target->require_component<eng::SkinnedMeshRenderer>());
}

ENG_REGISTER_TYPE(FemaleTarget, eng::Behaviour) {
  ENG_FIELD(eyeobj);
  ENG_FIELD(hairobj);
  ENG_METHOD(OnChangeAvatar);
  register_snake_copies(type);
}
