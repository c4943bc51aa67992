#pragma once
// A second hit preset with the same choices as AP_HitSlowPreset, so that scenes can list the hit
// view twice as often among their presets.
#include "player/AP_HitSlowPreset.h"

class AP_SlowHitPreset : public AP_HitSlowPreset {};
