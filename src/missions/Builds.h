#pragma once
// Builds of the sniper list that game code tests, named once. Each subsystem still spells its own
// list where it compares builds; the per-build tables are keyed by index.
#include <algorithm>
#include <array>

namespace builds {
inline constexpr int kMenu = 0;
inline constexpr int kSurvival = 1;
inline constexpr int kFreeMode = 2;
inline constexpr int kFirstMission = 3;  // missions run from here on
inline constexpr int kLevel02WalkMission = 5;
inline constexpr int kLevel5Mission = 9;
inline constexpr int kPoliceMission = 11;  // its attackers stand: their Mover is switched off
inline constexpr int kLevel9Mission = 14;
inline constexpr int kDealerCar = 12;  // the car chase whose escape script completes at two kills
inline constexpr int kConvoy = 15;     // the convoy, whose car also gets away from farther off
inline constexpr int kLoading = 21;

// Builds whose HUD shows no distance to the target, though they are missions.
inline constexpr std::array kNoDistance{kLevel5Mission, kLevel9Mission};
// Builds where the bullet-time camera follows only some bullets, chosen by the bullets' count.
inline constexpr std::array kCountedBullets{kSurvival, kFreeMode, kLevel5Mission, kLevel9Mission, 16, 18};
// Builds whose target rides a vehicle.
inline constexpr std::array kVehicle{8, 12, 15, 19};

template <size_t N>
constexpr bool in(const std::array<int, N>& list, int build) {
  return std::ranges::find(list, build) != list.end();
}
}  // namespace builds
