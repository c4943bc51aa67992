#pragma once
// The snake program's own build list: the start screen and the game.
namespace snake_builds {

inline constexpr int kStart = 0;
inline constexpr int kGame = 1;

}  // namespace snake_builds
