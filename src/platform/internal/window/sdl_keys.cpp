/*
 * Maps SDL's physical key codes to the engine's keys, by arithmetic for the runs that are
 * consecutive in both enums and by a switch for the rest. It is a pure lookup without state, and a
 * key it does not know gives an empty result, which the event feed skips.
 */
#include "platform/internal/window/sdl_keys.h"

namespace eng {

// Scancodes name positions on a US layout, not the letters printed on the caps: on a French AZERTY
// keyboard the key marked A arrives as Q.
std::optional<Key> key_of_scancode(SDL_Scancode code) {
  // The offset carries over only while both enums list the letters without gaps: C is A + 2 on
  // either side. Inserting a value inside such a run of Key would shift the keys after it.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
  // SDL places 0 after 9, so the run covers 1 to 9 and 0 is left to the switch. The 5 key is 4
  // past SDL_SCANCODE_1 and becomes Alpha1 + 4.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Alpha1) + (code - SDL_SCANCODE_1));
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
  // A run of its own, because SDL's F13 does not follow F12 directly. F16 and above have no
  // mapping.
  if (code >= SDL_SCANCODE_F13 && code <= SDL_SCANCODE_F15)
    return static_cast<Key>(static_cast<int>(Key::F13) + (code - SDL_SCANCODE_F13));
  // The keypad is ordered like the digit row, with 0 last, and so its 0 is in the switch as well.
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9)
    return static_cast<Key>(static_cast<int>(Key::Keypad1) + (code - SDL_SCANCODE_KP_1));
  switch (code) {
    case SDL_SCANCODE_0: return Key::Alpha0;
    case SDL_SCANCODE_KP_0: return Key::Keypad0;
    case SDL_SCANCODE_KP_PERIOD: return Key::KeypadPeriod;
    case SDL_SCANCODE_KP_DIVIDE: return Key::KeypadDivide;
    case SDL_SCANCODE_KP_MULTIPLY: return Key::KeypadMultiply;
    case SDL_SCANCODE_KP_MINUS: return Key::KeypadMinus;
    case SDL_SCANCODE_KP_PLUS: return Key::KeypadPlus;
    case SDL_SCANCODE_KP_ENTER: return Key::KeypadEnter;
    case SDL_SCANCODE_KP_EQUALS: return Key::KeypadEquals;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_CLEAR: return Key::Clear;
    case SDL_SCANCODE_RETURN: return Key::Return;
    case SDL_SCANCODE_PAUSE: return Key::Pause;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    // Android's back button arrives under this code, so it acts as Escape.
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_UP: return Key::UpArrow;
    case SDL_SCANCODE_DOWN: return Key::DownArrow;
    case SDL_SCANCODE_RIGHT: return Key::RightArrow;
    case SDL_SCANCODE_LEFT: return Key::LeftArrow;
    case SDL_SCANCODE_INSERT: return Key::Insert;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_PAGEUP: return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
    case SDL_SCANCODE_APOSTROPHE: return Key::Quote;
    case SDL_SCANCODE_COMMA: return Key::Comma;
    case SDL_SCANCODE_MINUS: return Key::Minus;
    case SDL_SCANCODE_PERIOD: return Key::Period;
    case SDL_SCANCODE_SLASH: return Key::Slash;
    case SDL_SCANCODE_SEMICOLON: return Key::Semicolon;
    case SDL_SCANCODE_EQUALS: return Key::Equals;
    case SDL_SCANCODE_LEFTBRACKET: return Key::LeftBracket;
    case SDL_SCANCODE_BACKSLASH: return Key::Backslash;
    case SDL_SCANCODE_RIGHTBRACKET: return Key::RightBracket;
    case SDL_SCANCODE_GRAVE: return Key::BackQuote;
    case SDL_SCANCODE_NUMLOCKCLEAR: return Key::Numlock;
    case SDL_SCANCODE_CAPSLOCK: return Key::CapsLock;
    case SDL_SCANCODE_SCROLLLOCK: return Key::ScrollLock;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RGUI: return Key::RightCommand;
    case SDL_SCANCODE_LGUI: return Key::LeftCommand;
    case SDL_SCANCODE_HELP: return Key::Help;
    case SDL_SCANCODE_PRINTSCREEN: return Key::Print;
    case SDL_SCANCODE_SYSREQ: return Key::SysReq;
    case SDL_SCANCODE_MENU: return Key::Menu;
    // Two scancodes share Menu and thus one held state: releasing either key releases Menu, even
    // if the other is still down.
    case SDL_SCANCODE_APPLICATION: return Key::Menu;
    default: return std::nullopt;
  }
}

}  // namespace eng
