/*
 * Feeds the touch buttons and the zoom slider to the current rifle. update reads and writes the
 * zoom state on the Gun of RT_GunScript, but fires and toggles zoom through GunHanddle, so both
 * must lead to the same rifle. GunHanddle::follow_current_gun keeps RT_GunScript in step after a
 * switch.
 */
#include "player/FPSInputControllerMobile.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/touch_controls.h"
#include "platform/ui_graphics.h"
#include "player/FPSController.h"
#include "player/Gun.h"
#include "player/GunHanddle.h"
#include "player/TouchScreenVal.h"

namespace {
// Switches just the image; the slider's object stays active, and update goes on reading its value
// while it is hidden.
void show_slider(eng::Scrollbar& slider, bool visible) {
  if (auto* image = slider.game_object().get_component<eng::Image>()) image->set_enabled(visible);
}
}  // namespace

void FPSInputControllerMobile::awake() {
  // The rig carries both input behaviours; the phone build on a touch screen uses this one.
  if (!eng::Application::touch_screen()) set_enabled(false);
  gunHanddle = game_object().get_component<GunHanddle>();
  FPSmotor = game_object().get_component<FPSController>();
}

void FPSInputControllerMobile::start() {
  show_slider(*zoom, false);
  ScrollHandle->set_active(false);
  eng::Time::set_time_scale(1);
}

// Each band includes its lower bound and leaves out its upper one, except the last, which includes
// 1: 0.2 gives 1, 0.5 gives 2 and 1 gives 4.
int FPSInputControllerMobile::ZoomStep(float v) {
  if (v >= 0 && v < 0.2f) return 0;
  if (v >= 0.2f && v < 0.4f) return 1;
  if (v >= 0.4f && v < 0.6f) return 2;
  if (v >= 0.6f && v < 0.8f) return 3;
  if (v >= 0.8f && v <= 1) return 4;
  return -1;  // also a value that is not a number
}

void FPSInputControllerMobile::update() {
  Gun& gun = RT_GunScript->require_component<Gun>();
  ScrollHandle->set_active(gun.Zooming);
  show_slider(*zoom, gun.Zooming);
  const eng::InputState& input = eng::Engine::current().input();
  if (input.key_down(eng::Key::Z)) gun.Zooming = true;
  if (eng::TouchControls::button_down("Zoom")) gunHanddle->Zoom();
  if (eng::TouchControls::button_up("Fire")) gunHanddle->Shoot();
  FPSmotor->Jump(input.button("Jump"));
  const int step = ZoomStep(zoom->value());
  if (step < 0) {
    eng::log_info("FPSInputControllerMobile", "WTH...!!");
    // IndexZoom keeps its last value when the slider gives no valid step.
    return;
  }
  // A rifle with fewer zoom steps than the slider's five gets its last one.
  const int steps = static_cast<int>(gun.ZoomFOVLists.size());
  // With three zoom steps, a slider at 0.9 asks for step 4 and gets 2; an empty list gives 0. This
  // runs on each update that gets this far, so it replaces a step set by ZoomToggle or ZoomDelta.
  gun.IndexZoom = steps > 0 ? std::min(step, steps - 1) : 0;
}

void FPSInputControllerMobile::on_gui() {
  if (touchZoom) touchZoom->Draw();
}

ENG_REGISTER_TYPE(FPSInputControllerMobile, eng::Behaviour) {
  ENG_FIELD(touchZoom);
  ENG_FIELD(RT_GunScript);
  ENG_FIELD(zoom);
  ENG_FIELD(ScrollHandle);
  register_snake_copies(type);
}
