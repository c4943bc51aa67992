#pragma once
// The mission flow's per-build table: the score that completes each build's mission, whether its
// completion is logged, the unlock key it writes and how a failure is confirmed.
#include <optional>

#include "frontend/SettingKeys.h"

enum class FailureRule { None, HealthBar, FreeModeClock, Escape };

struct MissionRow {
  std::optional<int> threshold;
  bool logs_completion = false;
  std::optional<keys::IntKey> unlock;  // the mission key the completion opens
  FailureRule failure = FailureRule::None;
  bool (*escape)() = nullptr;   // the escape flag, for FailureRule::Escape
  bool zoom_kept = false;       // an escape leaves the zoom on
};

// The row of a build index; builds without one (0, 24 to 29, above 30) have no threshold, key or rule.
MissionRow mission_row(int build);
