#pragma once
// The simulated rifle bullet. A rigid body carries it at muzzle velocity; each physics step it casts
// a ray back over the path of that step and treats what the ray meets as hit, so one cast can pass
// through several colliders in a row. It takes a bullet-time preset from the scene's bullet-time
// camera when it is made, and calls the preset's hooks as it looks ahead and flies.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/rigidbody.h"
#include "platform/ref.h"
#include "player/Layers.h"

class AS_ActionPreset;
class AS_BulletHiter;

class AS_Bullet : public eng::Behaviour {
 public:
  // One candidate hit of a cast.
  struct casthit {
    int index = 0;
    float distance = 0;
    std::string name;
  };

  eng::Ref<eng::GameObject> ParticleHit;
  bool ParticleSticky = false;
  bool Homing = true;
  int Damage = 10;
  std::string DamageMethodName = "ApplyDamage";
  std::string DoHitMethodName = "DoHit";
  float MuzzleVelocity = 790;
  float LifeTime = 3;
  float DestroyDuration = 2;
  int HitForce = 3000;
  int HitCountMax = 10;
  bool DestroyWhenHit = true;
  float RunningRaylength = 40;
  float FirstRaylength = 20;
  float DetectorLength = 2000;
  std::vector<std::string> IgnoreTag{"Player"};
  std::vector<std::string> DestroyerTag{"scene"};
  eng::Ref<eng::GameObject> lineRenderer;
  bool hited = false;
  bool firsthited = false;
  bool destroyed = false;
  eng::Ref<AS_ActionPreset> actionPreset;
  eng::Vec3 pointShoot{0, 0, 0};
  // The hit casts' mask: every layer but the ignore-ray-cast, water and walk-through layers.
  static constexpr int ignoreWalkThru = static_cast<int>(
      eng::kAllLayers & ~(eng::layer_mask(layers::kIgnoreRaycast) | eng::layer_mask(layers::kWater) |
                          eng::layer_mask(layers::kWalkThroughA) | eng::layer_mask(layers::kWalkThroughB) |
                          eng::layer_mask(layers::kWalkThroughC)));
  eng::Vec3 initialPosition{0, 0, 0};
  eng::Vec3 initialVelocity{0, 0, 0};
  eng::Vec3 initialDirection{0, 0, 0};
  std::vector<eng::Ref<eng::Collider>> hittedList;
  eng::Ref<eng::GameObject> targetLocked;
  eng::Vec3 targetLockedOffset{0, 0, 0};
  float runningmMagnitude = 0;
  eng::Vec3 latestPosition{0, 0, 0};
  int hitcount = 0;
  bool targetdetected = false;
  // Bullets made since the mission's bullet-time camera started: 1 for the mission's first bullet.
  static inline int golicounter = 0;

  void awake() override;
  void start() override;
  void fixed_update() override;
  void update() override;
  // However the bullet ends (a hit, its life time, a scene load), its preset hears of it once.
  void on_destroy() override;

  bool RayShoot(bool first);
  void FirstDetectTarget();
  void PredictionTrajectory();
  bool RayPrediction(eng::Vec3 lastPosition, eng::Vec3 currentPosition, eng::Vec3 initialPos, float delta);
  void RunningDetectTarget();
  bool tagCheck(const std::string& tag) const;
  bool tagDestroyerCheck(const std::string& tag) const;
  bool hitedCheck(eng::Collider& collider);

 private:
  void report_end();
  bool endReported = false;
  eng::Rigidbody& body();
  // The hit receiver on a collider's object, or none.
  static AS_BulletHiter* receiver_of(const eng::RaycastHit& hit);
  bool qualifies_for_detection(const eng::RaycastHit& hit) const;
  void process(const eng::RaycastHit& hit, eng::Vec3 direction, bool first);
};
