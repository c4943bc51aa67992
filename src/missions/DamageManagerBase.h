#pragma once
// What the three damage managers share: a target's hit points and its ragdoll death. They differ
// only in how a kill is counted (AfterDead). The hit receivers look up DamageManager alone, so the
// two variants never take shots; they die through the per-frame check.
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

class DamageManagerBase : public eng::Behaviour {
 public:
  int hp = 100;
  std::vector<eng::Ref<eng::GameObject>> deadbody;  // ragdoll templates, chosen by index
  eng::Ref<eng::GameObject> car;                    // the vehicle carrying the target in builds 8, 12, 15, 19
  eng::Ref<eng::GameObject> ragdog;                 // the ragdoll of the last death in those builds
  float distancedamage = 0;

  void update() override;
  void ApplyDamage(int damage, eng::Vec3 velosity, float distance, int suffix);
  void ApplyDamage(int damage, eng::Vec3 velosity, float distance);
  void Dead(int suffix);
  virtual void AfterDead(int suffix) = 0;
  static void CopyTransformsRecurse(eng::Transform& src, eng::GameObject& dst);
};
