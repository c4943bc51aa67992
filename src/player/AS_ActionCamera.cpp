/*
 * Runs the bullet-time view: presets hand over a target, a place, a duration and a time scale.
 * ActionBullet opens an action through setTarget and CameraActive, which saves and disables the
 * cameras it finds; ClearTarget ends it through CameraRestore. update eases the clock and checks
 * for expiry, while fixed_update moves the camera and tests for walls. Durations are in real time,
 * so slowing the clock does not stretch them.
 */
#include "player/AS_ActionCamera.h"

#include <algorithm>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/reflect.h"
#include "player/AS_ActionPreset.h"
#include "player/AS_Bullet.h"
#include "player/AS_BulletHiter.h"

using eng::Vec3;

float AS_ActionCamera::real_now() { return static_cast<float>(eng::Time::real_time_since_startup()); }

void AS_ActionCamera::start() {
  for (auto& preset : ActionPresets)
    if (preset) preset->Initialize();
  MainCamera = game_object().get_component<eng::Camera>();
  // The resting field of view, which ClearTarget and ResetFOV return to.
  if (MainCamera) fovTemp = MainCamera->field_of_view;
  // The engine's configured step, not the current one: a scene that starts while an earlier slow
  // motion has the step shrunk would otherwise keep the shrunken step as its normal speed.
  initialFixedTimeStep = eng::Time::configured_fixed_delta_time();
  cameraPosition = transform().position();
  // Each mission scene has one bullet-time camera: the follow view's bullet count starts here.
  AS_Bullet::golicounter = 0;
}

void AS_ActionCamera::update() {
  TimeUpdate();
  // Holds in every frame after an action's time has run out, so the resting camera clears every
  // frame and fields a preset sets outside an action last one frame.
  if (real_now() >= timeTemp + TimeDuration) ClearTarget();
  if (cameraTemp) {
    // Cameras that other code enables during an action go off again.
    for (auto& camera : cams)
      if (camera && camera.get() != MainCamera.get()) camera->set_enabled(false);
  }
  if (MainCamera && SpotLight) SpotLight->set_enabled(MainCamera->enabled());
}

void AS_ActionCamera::fixed_update() {
  // The order matters: cameraUpdate ends by resetting lengthCast to its full length, and
  // cameraCollision then shortens it for the next step if a wall is in the way.
  cameraUpdate();
  cameraCollision();
}

// TimeUpdate no longer runs on a disabled camera, so the clock is reset at once instead of eased.
void AS_ActionCamera::on_disable() {
  // The step differs from the normal one exactly while this camera's easing has time slowed.
  if (!timeSetByASK && eng::Time::fixed_delta_time() == initialFixedTimeStep) return;
  timeSetByASK = false;
  timeScaleTarget = 1;
  eng::Time::set_time_scale(1);
  eng::Time::set_fixed_delta_time(initialFixedTimeStep);
}

AS_ActionPreset* AS_ActionCamera::GetPresets() {
  if (ActionPresets.empty()) return nullptr;
  const int count = static_cast<int>(ActionPresets.size());
  // The random draw happens in either case; a valid fixed index then takes its place.
  AS_ActionPreset* preset = ActionPresets[static_cast<size_t>(eng::Rand::range(0, count))].get();
  // An index out of range keeps the random draw: with 3 presets, 2 picks the last and 3 changes
  // nothing. The chosen entry itself may be null.
  if (!RandomIndex && PresetIndex >= 0 && PresetIndex < count) preset = ActionPresets[static_cast<size_t>(PresetIndex)].get();
  return preset;
}

void AS_ActionCamera::move_now_unless(bool blend) {
  // When blending, cameraUpdate moves the transform towards cameraPosition by the Damping fraction
  // in each fixed step.
  if (!blend) transform().set_position(cameraPosition);
}

void AS_ActionCamera::SetPosition(Vec3 position, bool blend) {
  cameraPosition = position;
  move_now_unless(blend);
}

void AS_ActionCamera::SetPositionDistance(Vec3 position, bool blend) {
  lengthCast = Length * LengthMult;
  // CameraOffset is multiplied by the length here, while cameraUpdate adds it unscaled: at
  // lengthCast 5, an offset of 0.4 shifts the place by 2 units.
  cameraPosition = position + (CameraOffset - forward()) * lengthCast;
  move_now_unless(blend);
}

// A call during an action restarts its duration from now and keeps the camera states already
// saved.
void AS_ActionCamera::ActionBullet(float duration) {
  TimeDuration = duration;
  timeTemp = real_now();
  CollisionEnabled = true;
  setTarget();
}

void AS_ActionCamera::setTarget() {
  InAction = true;
  CameraActive();
  // Must follow CameraActive, which has just disabled the cameras and listeners, this object's
  // included.
  if (MainCamera) MainCamera->set_enabled(true);
  if (auto* listener = game_object().get_component<eng::AudioListener>()) listener->set_enabled(true);
}

void AS_ActionCamera::Slowmotion(float timescale, float duration) {
  timeScaleTarget = timescale;
  timeSetByASK = true;
  SlowTimeDuration = duration;
  slowtimeTemp = real_now();
}

void AS_ActionCamera::SlowmotionNow(float timescale, float duration) {
  // Also sets the target; otherwise TimeUpdate would pull the new scale back towards the old one.
  Slowmotion(timescale, duration);
  eng::Time::set_time_scale(timescale);
}

void AS_ActionCamera::SlowmotionOnce(float timescale, float duration) {
  // Asking again for the current target does not extend its duration.
  if (timeScaleTarget == timescale) return;
  Slowmotion(timescale, duration);
}

void AS_ActionCamera::TimeSet(float scale) {
  timeScaleTarget = scale;
  timeSetByASK = true;
}

void AS_ActionCamera::TimeSetNow(float scale) {
  TimeSet(scale);
  eng::Time::set_time_scale(scale);
}

void AS_ActionCamera::SetFOV(float target, bool blend) {
  FOVTarget = target;
  if (!blend && MainCamera) MainCamera->field_of_view = target;
}

void AS_ActionCamera::ResetFOV() { FOVTarget = fovTemp; }

void AS_ActionCamera::SetLookAtPosition(Vec3 position) {
  lookAtPosition = position;
  // cameraUpdate would otherwise replace the fixed point with the object's position.
  ObjectLookAt = nullptr;
}

// Leaves the time scale alone: slow motion ends by its own duration, which may differ from the
// action's.
void AS_ActionCamera::ClearTarget() {
  Follow = false;
  HitTarget = false;
  InAction = false;
  Detected = false;
  ObjectLookAt = nullptr;
  LengthMult = 1;
  lengthCast = 0;
  LookAtOffset = Vec3(0, 0, 0);
  CameraOffset = Vec3(0, 0, 0);
  FOVTarget = fovTemp;
  CameraRestore();
}

Vec3 AS_ActionCamera::Direction(Vec3 point1, Vec3 point2) const { return eng::normalized(point1 - point2); }

void AS_ActionCamera::CameraActive() {
  // A second save during an action would record the cameras as disabled, and CameraRestore would
  // then leave them off.
  if (cameraTemp) return;
  cams.clear();
  cameraEnabledTemp.clear();
  audiolistenerEnabledTemp.clear();
  for (eng::Camera* camera : eng::Engine::current().find_objects_of_type<eng::Camera>()) {
    cams.emplace_back(camera);
    cameraEnabledTemp.push_back(camera->enabled());
    auto* listener = camera->game_object().get_component<eng::AudioListener>();
    // The three lists share one index; an empty entry marks a camera without a listener, so
    // CameraRestore leaves a listener added later as it is.
    audiolistenerEnabledTemp.push_back(listener ? std::optional<bool>(listener->enabled()) : std::nullopt);
    camera->set_enabled(false);
    if (listener) listener->set_enabled(false);
  }
  cameraTemp = true;
}

void AS_ActionCamera::CameraRestore() {
  if (!cameraTemp) return;
  cameraTemp = false;
  // By identity: a camera gone since is skipped, one added since was never saved and keeps its state.
  for (size_t i = 0; i < cams.size(); ++i) {
    eng::Camera* camera = cams[i].get();
    if (!camera) continue;
    camera->set_enabled(cameraEnabledTemp[i]);
    auto* listener = camera->game_object().get_component<eng::AudioListener>();
    if (listener && audiolistenerEnabledTemp[i]) listener->set_enabled(*audiolistenerEnabledTemp[i]);
  }
}

void AS_ActionCamera::TimeUpdate() {
  // With another time system present, the clock is touched only while this camera has asked for a
  // speed.
  if (!timeSetByASK && HaveAnotherTimeSytem) return;
  // Halves the gap each frame: from 1 towards 0.2 the scale goes 0.6, 0.4, 0.3.
  const float scale = eng::Time::time_scale() + (timeScaleTarget - eng::Time::time_scale()) * 0.5f;
  eng::Time::set_time_scale(scale);
  // The step shrinks with the scale, so the number of fixed steps per real second, and with it the
  // camera's smoothness, stays the same.
  eng::Time::set_fixed_delta_time(initialFixedTimeStep * scale);
  if (real_now() >= slowtimeTemp + SlowTimeDuration) {
    timeSetByASK = false;
    timeScaleTarget = 1;
  }
}

void AS_ActionCamera::cameraUpdate() {
  if (!onWallCollision) {
    transform().set_position(eng::lerp(transform().position(), cameraPosition, Damping));
  } else {
    transform().set_position(lookAtPosition - forward() * lengthCast);
    // Keeps the damped move from pulling the camera back through the wall once the collision ends.
    cameraPosition = transform().position();
  }
  if (MainCamera) MainCamera->field_of_view = eng::lerp(MainCamera->field_of_view, FOVTarget, eng::Time::time_scale() * 15);
  transform().look_at(lookAtPosition + LookAtOffset);
  if (ObjectLookAt) lookAtPosition = ObjectLookAt->transform().position();
  // Uses the direction look_at has just set, so the camera trails along its own line of sight.
  if (Follow) cameraPosition = lookAtPosition - forward() * lengthCast + CameraOffset;
  lengthCast = Length * LengthMult;
}

void AS_ActionCamera::cameraCollision() {
  onWallCollision = false;
  const Vec3 target = lookAtPosition + LookAtOffset;
  float distance = eng::magnitude(target - transform().position());
  if (distance <= 0) distance = 0.01f;
  distance = std::min(distance, Length);
  if (InAction) {
    // Cast from the looked-at point back towards the camera: a wall 3 units behind that point
    // gives lengthCast 3, and the next cameraUpdate puts the camera there. Bullet targets do not
    // count as walls.
    auto wall = eng::Physics::raycast(target, -forward(), distance + ColliderOffset);
    if (wall && &wall->game_object() != &game_object() && wall->game_object().layer() != IgnoreCameraLayer &&
        !wall->game_object().get_component<AS_BulletHiter>()) {
      lengthCast = wall->distance;
      onWallCollision = true;
    }
    // Keeps the goal 1 unit above a near floor: with the camera at height 0.4 over a floor at 0,
    // cameraPosition.y becomes 1.
    auto floor = eng::Physics::raycast(transform().position(), Vec3(0, -1, 0), 1);
    if (floor && &floor->game_object() != &game_object() && floor->game_object().layer() != IgnoreCameraLayer)
      cameraPosition.y = floor->point.y + 1;
  }
  if (!CollisionEnabled) onWallCollision = false;
}

ENG_REGISTER_TYPE(AS_ActionCamera, eng::Behaviour) {
  ENG_FIELD(ActionPresets);
  ENG_FIELD(FOVTarget);
  ENG_FIELD(ObjectLookAt);
  ENG_FIELD(PositionHit);
  ENG_FIELD(TimeDuration);
  ENG_FIELD(SlowTimeDuration);
  ENG_FIELD(PresetIndex);
  ENG_FIELD(RandomIndex);
  ENG_FIELD(InAction);
  ENG_FIELD(Detected);
  ENG_FIELD(HitTarget);
  ENG_STATIC(initialFixedTimeStep);
  ENG_FIELD(cameraTemp);
  ENG_FIELD(Follow);
  ENG_FIELD(Length);
  ENG_FIELD(LengthMult);
  ENG_FIELD(Damping);
  ENG_FIELD(IgnoreCameraLayer);
  ENG_FIELD(ColliderOffset);
  ENG_FIELD(SpotLight);
  ENG_FIELD(MainCamera);
  ENG_FIELD(CameraOffset);
  ENG_FIELD(cameraPosition);
  ENG_FIELD(LookAtOffset);
  ENG_FIELD(lookAtPosition);
  ENG_FIELD(CollisionEnabled);
  ENG_FIELD(onWallCollision);
  ENG_FIELD(HaveAnotherTimeSytem);
  ENG_METHOD(ClearTarget);
  ENG_METHOD(ResetFOV);
  ENG_METHOD(setTarget);
  register_snake_copies(type);
}
