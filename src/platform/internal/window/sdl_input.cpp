/*
 * Turns SDL events into calls on the engine's input state, flipping y so that positions count from
 * the bottom of the window. It remembers which keys are down, which finger has which touch id and
 * where each touch was last, because SDL reports only changes while a release on focus loss needs
 * the whole held state. Key changes from events therefore pass through one helper that updates
 * both that record and the input state. Events must arrive in order, since a finger is known only
 * from its down event until its up event.
 */
#include "platform/internal/window/sdl_input.h"

#include <algorithm>

#include "platform/internal/window/sdl_keys.h"

namespace eng {

namespace {

// SDL's buttons 1 left, 2 middle, 3 right, 4 and 5 the side buttons; the engine's 0 left, 1 right,
// 2 middle, then the side buttons.
std::optional<Key> mouse_key(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return Key::Mouse0;
    case SDL_BUTTON_RIGHT: return Key::Mouse1;
    case SDL_BUTTON_MIDDLE: return Key::Mouse2;
    case SDL_BUTTON_X1: return Key::Mouse3;
    case SDL_BUTTON_X2: return Key::Mouse4;
    default: return std::nullopt;
  }
}

}  // namespace

void SdlInputFeed::key(InputState& input, Key k, bool down) {
  held_[static_cast<size_t>(k)] = down;
  input.set_key(k, down);
}

// Hands out the smallest free id: with 0 and 1 in use and 0 lifted, the next finger gets 0 again.
// A finger not seen going down yields -1, which feed ignores.
int SdlInputFeed::touch_id(SDL_FingerID finger, bool begin) {
  for (const auto& [f, id] : fingers_)
    if (f == finger) return id;
  if (!begin) return -1;
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& p) { return p.second == id; })) ++id;
  fingers_.emplace_back(finger, id);
  return id;
}

void SdlInputFeed::feed(const SDL_Event& e, InputState& input, Vec2 size) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat events of a held key are dropped, so holding it does not count as pressing it
      // again.
      if (e.key.repeat) break;
      if (auto k = key_of_scancode(e.key.keysym.scancode)) key(input, *k, e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as touches; SDL's mouse copies of them would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      input.set_mouse_position({static_cast<float>(e.button.x), size.y - static_cast<float>(e.button.y)});
      if (pointing_only_) {
        if (e.button.button == SDL_BUTTON_LEFT) input.set_pointer_button(e.type == SDL_MOUSEBUTTONDOWN);
      } else if (auto k = mouse_key(e.button.button)) {
        key(input, *k, e.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      input.set_mouse_position({static_cast<float>(e.motion.x), size.y - static_cast<float>(e.motion.y)});
      if (!pointing_only_) input.add_mouse_motion({static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)});
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // A flipped wheel reports the opposite sign, which is undone here so that the direction
      // stays the same.
      const float notches = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f);
      input.add_scroll(notches);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int id = touch_id(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      // SDL gives finger positions as fractions of the window from the top left: y 0.25 in a
      // window 600 high becomes 450.
      const Vec2 at{e.tfinger.x * size.x, (1 - e.tfinger.y) * size.y};
      const TouchPhase phase = e.type == SDL_FINGERDOWN   ? TouchPhase::Began
                               : e.type == SDL_FINGERUP   ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
      input.add_touch(id, phase, at);
      // Keeps one position per touch, the latest. On the end the id is freed as well, but only
      // after add_touch has used it.
      std::erase_if(touch_positions_, [id](const auto& p) { return p.first == id; });
      if (phase == TouchPhase::Ended)
        std::erase_if(fingers_, [id](const auto& p) { return p.second == id; });
      else
        touch_positions_.emplace_back(id, at);
      break;
    }
    default:
      break;
  }
}

void SdlInputFeed::release_mouse_buttons(InputState& input) {
  for (Key k : {Key::Mouse0, Key::Mouse1, Key::Mouse2, Key::Mouse3, Key::Mouse4})
    if (held_[static_cast<size_t>(k)]) key(input, k, false);
}

// Touches are cancelled rather than ended, so that the UI does not take the focus loss for a
// click. Fingers still on the glass are forgotten, and their later motion is ignored until they go
// down again.
void SdlInputFeed::release_all(InputState& input) {
  for (size_t i = 0; i < held_.size(); ++i)
    if (held_[i]) input.set_key(static_cast<Key>(i), false);
  held_.reset();
  for (const auto& [id, at] : touch_positions_) input.add_touch(id, TouchPhase::Cancelled, at);
  touch_positions_.clear();
  fingers_.clear();
}

}  // namespace eng
