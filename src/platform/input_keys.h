#pragma once
// The engine's key names. One list drives both the Key enumeration and the name table, so the two
// cannot drift apart. Mouse buttons are keys too ("Mouse0" to "Mouse6").
#include <cstdint>
#include <optional>
#include <string_view>

#define ENG_KEY_LIST(X)                                                                            \
  X(Backspace) X(Delete) X(Tab) X(Clear) X(Return) X(Pause) X(Escape) X(Space)                     \
  X(Keypad0) X(Keypad1) X(Keypad2) X(Keypad3) X(Keypad4) X(Keypad5) X(Keypad6) X(Keypad7)         \
  X(Keypad8) X(Keypad9) X(KeypadPeriod) X(KeypadDivide) X(KeypadMultiply) X(KeypadMinus)           \
  X(KeypadPlus) X(KeypadEnter) X(KeypadEquals)                                                     \
  X(UpArrow) X(DownArrow) X(RightArrow) X(LeftArrow) X(Insert) X(Home) X(End) X(PageUp) X(PageDown) \
  X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12) X(F13) X(F14) X(F15)   \
  X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8)        \
  X(Alpha9)                                                                                        \
  X(Quote) X(Comma) X(Minus) X(Period) X(Slash) X(Semicolon) X(Equals) X(LeftBracket)              \
  X(Backslash) X(RightBracket) X(BackQuote)                                                        \
  X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) X(N) X(O) X(P) X(Q) X(R) X(S)   \
  X(T) X(U) X(V) X(W) X(X) X(Y) X(Z)                                                               \
  X(Numlock) X(CapsLock) X(ScrollLock) X(RightShift) X(LeftShift) X(RightControl) X(LeftControl)   \
  X(RightAlt) X(LeftAlt) X(RightCommand) X(LeftCommand) X(AltGr) X(Help) X(Print) X(SysReq)        \
  X(Break) X(Menu)                                                                                 \
  X(Mouse0) X(Mouse1) X(Mouse2) X(Mouse3) X(Mouse4) X(Mouse5) X(Mouse6)

namespace eng {

enum class Key : uint8_t {
#define ENG_KEY_ENUMERATOR(name) name,
  ENG_KEY_LIST(ENG_KEY_ENUMERATOR)
#undef ENG_KEY_ENUMERATOR
};

#define ENG_KEY_COUNT(name) +1
inline constexpr int kKeyCount = 0 ENG_KEY_LIST(ENG_KEY_COUNT);
#undef ENG_KEY_COUNT
inline constexpr int kMouseButtonCount = 7;

// The key of an engine key name ("Space", "Alpha1", "Mouse0"); names are case-sensitive.
std::optional<Key> key_from_name(std::string_view name);
std::string_view key_name(Key key);
// Mouse button 0 to 6 as a key; nullopt outside that range.
std::optional<Key> mouse_button_key(int button);

}  // namespace eng
