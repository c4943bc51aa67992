#pragma once
// The bullet-time camera of a mission scene. It hands a preset to each new bullet; during an action
// it takes the view over from every other camera, places itself relative to the bullet or a point,
// looks at it, eases its field of view and keeps clear of walls and the floor, then gives the view
// back. Independently of the view it drives game time: every frame it runs, it pulls the time scale
// halfway towards its target and scales the physics step with it; slow motions last real seconds.
#include <optional>
#include <vector>

#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/light.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "player/Layers.h"
#include "snake_copies/SnakeCarrier.h"

class AS_ActionPreset;

class AS_ActionCamera : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  std::vector<eng::Ref<AS_ActionPreset>> ActionPresets;
  float FOVTarget = 0;
  eng::Ref<eng::GameObject> ObjectLookAt;
  eng::Vec3 PositionHit{0, 0, 0};
  float TimeDuration = 2;
  float SlowTimeDuration = 2;
  int PresetIndex = 0;
  bool RandomIndex = true;
  bool InAction = false;
  bool Detected = false;
  bool HitTarget = false;
  // The physics step at normal speed, one value for all cameras.
  static inline float initialFixedTimeStep = 1;
  float timeTemp = 0;
  float slowtimeTemp = 0;
  // The cameras of the takeover with their states then; restored by identity.
  std::vector<bool> cameraEnabledTemp;
  // The listener state on each of those cameras' objects; none where the object had no listener.
  std::vector<std::optional<bool>> audiolistenerEnabledTemp;
  float timeScaleTarget = 1;
  bool cameraTemp = false;
  bool Follow = false;
  float Length = 15;
  float LengthMult = 0;
  float lengthCast = 0;
  float Damping = 10;
  int IgnoreCameraLayer = layers::kIgnoreCamera;
  float ColliderOffset = 1;
  eng::Ref<eng::Light> SpotLight;
  eng::Ref<eng::Camera> MainCamera;
  bool timeSetByASK = false;
  float fovTemp = 0;
  std::vector<eng::Ref<eng::Camera>> cams;
  eng::Vec3 CameraOffset{0, 0, 0};
  eng::Vec3 cameraPosition{0, 0, 0};
  eng::Vec3 LookAtOffset{0, 0, 0};
  eng::Vec3 lookAtPosition{0, 0, 0};
  bool CollisionEnabled = true;
  bool onWallCollision = false;
  bool HaveAnotherTimeSytem = false;

  void start() override;
  void update() override;
  void fixed_update() override;
  // Switched off during a slow motion (the flow's completion or pause), time goes back to normal
  // speed at once: nothing would ease it back while the camera is off.
  void on_disable() override;

  // The preset for a new bullet, or none.
  AS_ActionPreset* GetPresets();
  void SetPosition(eng::Vec3 position, bool blend);
  // Stands back from the position along the camera's facing by Length × LengthMult.
  void SetPositionDistance(eng::Vec3 position, bool blend);
  // Starts an action that lasts `duration` real seconds.
  void ActionBullet(float duration);
  void setTarget();
  // Slow motions: the time scale eases towards `timescale` for `duration` real seconds.
  void Slowmotion(float timescale, float duration);
  void SlowmotionNow(float timescale, float duration);
  void SlowmotionOnce(float timescale, float duration);
  void TimeSet(float scale);
  void TimeSetNow(float scale);
  void SetFOV(float target, bool blend);
  void ResetFOV();
  void SetLookAtPosition(eng::Vec3 position);
  // Ends the action and gives the view back.
  void ClearTarget();
  eng::Vec3 Direction(eng::Vec3 point1, eng::Vec3 point2) const;

  // The camera's own steps.
  void CameraActive();
  void CameraRestore();
  void TimeUpdate();
  void cameraUpdate();
  void cameraCollision();

 private:
  static float real_now();
  eng::Vec3 forward() const { return transform().forward(); }
  void move_now_unless(bool blend);
};
