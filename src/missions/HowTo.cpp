/*
 * Looks the camera up once at start, steps its preset on a key press and draws the resulting name
 * under the help text. Without a camera the key does nothing and the text still appears.
 */
#include "missions/HowTo.h"

#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "platform/reflect.h"

void HowTo::start() { actioncam = eng::Engine::current().find_object_of_type<AS_ActionCamera>(); }

void HowTo::update() {
  if (!actioncam || !eng::Engine::current().input().key_down(eng::Key::F)) return;
  AS_ActionCamera& camera = *actioncam;
  camera.PresetIndex += 1;
  presetname = "Preset " + std::to_string(camera.PresetIndex);
  // With three presets, presses from -1 give 0, 1 and 2; the next reaches 3, past the end, and
  // returns to -1, which stands for the random choice.
  if (camera.PresetIndex >= static_cast<int>(camera.ActionPresets.size())) {
    camera.PresetIndex = -1;
    presetname = "Random Presets";
  }
}

void HowTo::on_gui() {
  eng::Gui::box({20, 20, 300, 170},
                "\n  How to play\n\n   - Shoot :Left Mouse\n   - Zoom :Right Mouse\n   - Zoom Scale:Scroll Mouse\n"
                "   - Keep Breath :Hold Left Shift\n   - Switch Guns :Q \n   - Change Bullet Action :F \n     " +
                    presetname);
}

ENG_REGISTER_TYPE(HowTo, eng::Behaviour) {
  ENG_FIELD(actioncam);
  ENG_FIELD(presetname);
  register_snake_copies(type);
}
