/*
 * Polls keyboard and mouse once a frame and turns the readings into calls: look, walk, jump and
 * speed go to the FPSController, weapon actions to the GunHanddle. awake fetches both from its own
 * object and update uses them without a null test, so that object must carry both.
 */
#include "player/FPSInputController.h"

#include "platform/engine.h"
#include "platform/input.h"
#include "player/FPSController.h"
#include "player/GunHanddle.h"
#include "player/MouseLock.h"

using eng::Key;

void FPSInputController::awake() {
  // The rig carries both input behaviours; the desktop build uses this one.
  if (eng::Application::touch_screen()) set_enabled(false);
  gunHanddle = game_object().get_component<GunHanddle>();
  FPSmotor = game_object().get_component<FPSController>();
}

void FPSInputController::start() {
  eng::Application::set_target_frame_rate(60);
  MouseLock::SetMouseLocked(true);
}

void FPSInputController::update() {
  const eng::InputState& input = eng::Engine::current().input();
  FPSController& look = *FPSmotor;
  look.Aim({input.axis(eng::Axis::MouseX), input.axis(eng::Axis::MouseY)});
  look.Move({input.axis(eng::Axis::Horizontal), 0, input.axis(eng::Axis::Vertical)});
  look.Jump(input.button("Jump"));
  const bool running = input.key(Key::LeftShift);
  if (running) look.Boost(1.7f);
  // The 1 goes out on each frame and the 0 follows it while LeftShift is held, so 0 is the last
  // value a running frame sends.
  look.Holdbreath(1);
  if (running) look.Holdbreath(0);

  GunHanddle& guns = *gunHanddle;
  // Fire1 is read as held, not as pressed, so Shoot is called on each frame of a long press; the
  // rifle's own state and FireRate decide when a shot leaves.
  if (input.button("Fire1")) guns.Shoot();
  if (input.button_down("Fire2")) guns.Zoom();
  const float wheel = input.axis(eng::Axis::MouseScrollWheel);
  if (wheel < 0) guns.ZoomAdjust(-1);
  if (wheel > 0) guns.ZoomAdjust(1);
  if (input.key_down(Key::R)) guns.Reload();
  if (input.key_down(Key::Q)) guns.SwitchGun();
  if (input.key_down(Key::Z)) guns.OffsetAdjust({0, -1});
  if (input.key_down(Key::X)) guns.OffsetAdjust({0, 1});
  if (input.key_down(Key::C)) guns.OffsetAdjust({-1, 0});
  if (input.key_down(Key::V)) guns.OffsetAdjust({1, 0});
}

ENG_REGISTER_TYPE(FPSInputController, eng::Behaviour) { register_snake_copies(type); }
