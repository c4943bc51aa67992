#pragma once
// Builds of the sniper list that game code tests, named once. Each subsystem still spells its own
// list where it compares builds; the per-build tables are keyed by index.
namespace builds {
inline constexpr int kMenu = 0;
inline constexpr int kSurvival = 1;
inline constexpr int kFreeMode = 2;
inline constexpr int kDealerCar = 12;  // the car chase whose escape script completes at two kills
inline constexpr int kConvoy = 15;     // the convoy, whose car also gets away from farther off
inline constexpr int kLoading = 21;
}  // namespace builds
