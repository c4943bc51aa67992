#pragma once
// SDL scancodes (keys by position, so WASD stays WASD on any layout) to the engine's keys.
#include <optional>

#include <SDL2/SDL_scancode.h>

#include "platform/input_keys.h"

namespace eng {

// The phone's back key arrives as Escape, the game's back key.
std::optional<Key> key_of_scancode(SDL_Scancode code);

}  // namespace eng
