#include "player/AS_ActionCamera.h"

#include "platform/random.h"
#include "platform/reflect.h"
#include "player/AS_ActionPreset.h"

AS_ActionPreset* AS_ActionCamera::GetPresets() {
  if (ActionPresets.empty()) return nullptr;
  const int count = static_cast<int>(ActionPresets.size());
  // The random draw happens in either case; a valid fixed index then takes its place.
  AS_ActionPreset* preset = ActionPresets[static_cast<size_t>(eng::Rand::range(0, count))].get();
  if (!RandomIndex && PresetIndex >= 0 && PresetIndex < count) preset = ActionPresets[static_cast<size_t>(PresetIndex)].get();
  return preset;
}

void AS_ActionCamera::ClearTarget() {
  HitTarget = false;
  InAction = false;
  Detected = false;
}

ENG_REGISTER_TYPE(AS_ActionCamera, eng::Behaviour) {
  type.field("ActionPresets", &AS_ActionCamera::ActionPresets);
  type.field("PositionHit", &AS_ActionCamera::PositionHit);
  type.field("PresetIndex", &AS_ActionCamera::PresetIndex);
  type.field("RandomIndex", &AS_ActionCamera::RandomIndex);
  type.field("InAction", &AS_ActionCamera::InAction);
  type.field("Detected", &AS_ActionCamera::Detected);
  type.field("HitTarget", &AS_ActionCamera::HitTarget);
}
