#pragma once
// The bullet-time camera of a mission scene: it hands a preset to each new bullet. The view
// takeover and the time control come with the bullet-time camera itself; this is what the bullet
// and the preset base use of it.
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"

class AS_ActionPreset;

class AS_ActionCamera : public eng::Behaviour {
 public:
  std::vector<eng::Ref<AS_ActionPreset>> ActionPresets;
  eng::Vec3 PositionHit{0, 0, 0};
  int PresetIndex = 0;
  bool RandomIndex = true;
  bool InAction = false;
  bool Detected = false;
  bool HitTarget = false;
  float timeScaleTarget = 1;
  bool timeSetByASK = false;

  // The preset for a new bullet, or none.
  AS_ActionPreset* GetPresets();
  // Ends the action.
  void ClearTarget();
};
