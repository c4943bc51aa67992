#pragma once
// The engine's key names. One list drives both the Key enumeration and the name table, so the two
// cannot drift apart. Mouse buttons are keys too ("Mouse0" to "Mouse6").
#include <cstdint>
#include <optional>
#include <string_view>

#define ENG_KEY_LIST(KEY)                                                                            \
  KEY(Backspace) KEY(Delete) KEY(Tab) KEY(Clear) KEY(Return) KEY(Pause) KEY(Escape) KEY(Space)                     \
  KEY(Keypad0) KEY(Keypad1) KEY(Keypad2) KEY(Keypad3) KEY(Keypad4) KEY(Keypad5) KEY(Keypad6) KEY(Keypad7)         \
  KEY(Keypad8) KEY(Keypad9) KEY(KeypadPeriod) KEY(KeypadDivide) KEY(KeypadMultiply) KEY(KeypadMinus)           \
  KEY(KeypadPlus) KEY(KeypadEnter) KEY(KeypadEquals)                                                     \
  KEY(UpArrow) KEY(DownArrow) KEY(RightArrow) KEY(LeftArrow) KEY(Insert) KEY(Home) KEY(End) KEY(PageUp) KEY(PageDown) \
  KEY(F1) KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) KEY(F11) KEY(F12) KEY(F13) KEY(F14) KEY(F15)   \
  KEY(Alpha0) KEY(Alpha1) KEY(Alpha2) KEY(Alpha3) KEY(Alpha4) KEY(Alpha5) KEY(Alpha6) KEY(Alpha7) KEY(Alpha8)        \
  KEY(Alpha9)                                                                                        \
  KEY(Quote) KEY(Comma) KEY(Minus) KEY(Period) KEY(Slash) KEY(Semicolon) KEY(Equals) KEY(LeftBracket)              \
  KEY(Backslash) KEY(RightBracket) KEY(BackQuote)                                                        \
  KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M) KEY(N) KEY(O) KEY(P) KEY(Q) KEY(R) KEY(S)   \
  KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z)                                                               \
  KEY(Numlock) KEY(CapsLock) KEY(ScrollLock) KEY(RightShift) KEY(LeftShift) KEY(RightControl) KEY(LeftControl)   \
  KEY(RightAlt) KEY(LeftAlt) KEY(RightCommand) KEY(LeftCommand) KEY(AltGr) KEY(Help) KEY(Print) KEY(SysReq)        \
  KEY(Break) KEY(Menu)                                                                                 \
  KEY(Mouse0) KEY(Mouse1) KEY(Mouse2) KEY(Mouse3) KEY(Mouse4) KEY(Mouse5) KEY(Mouse6)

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
