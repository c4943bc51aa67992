#include "frontend/loadLevel.h"

#include <string>

#include "frontend/SettingKeys.h"
#include "platform/engine.h"
#include "platform/reflect.h"

void loadLevel::awake() {
  // The stored text only names a template already loaded; it never becomes a file name.
  const std::string name = keys::read(keys::kNowLevel);
  const eng::GameObject* level = eng::Engine::current().find_template(name);
  if (!level) {
    eng::log_warning("loadLevel", "no level template named \"" + name + "\": nothing created");
    return;
  }
  eng::instantiate(*level);
}

ENG_REGISTER_TYPE(loadLevel, eng::Behaviour) { register_snake_copies(type); }
