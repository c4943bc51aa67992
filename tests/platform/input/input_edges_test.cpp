/*
 * Feeds presses and releases into an InputState and checks the down, held and up states that each
 * begin_frame produces. Several changes may arrive between two samplings, but a key changes state
 * at most once a frame, and an edge that doesn't fit is shown on the next frame. Keys, mouse
 * buttons, on-screen buttons and the named buttons built on them follow this one rule.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input.h"

namespace {

// One raw feed step: events fed before a frame's sampling ('P' press, 'R' release).
struct EdgeCase {
  const char* name;
  std::vector<std::string> feeds_per_frame;  // e.g. {"PR", "", ""}
  std::string expected;                      // per frame: 'd' down, 'u' up, 'h' held only, '.' nothing
};

// Turns the three queries into one letter. '?' marks a contradiction, a down edge on a released
// key or an up edge on a held one, and matches no expected string.
char observe(const eng::InputState& in) {
  if (in.key_down("Space")) return in.key("Space") ? 'd' : '?';
  if (in.key_up("Space")) return in.key("Space") ? '?' : 'u';
  return in.key("Space") ? 'h' : '.';
}

TEST(InputEdges, KeysChangeAtMostOncePerFrameAndNeverLoseAnEdge) {
  // A tap "PR" shows down in its own frame and up in the next. "RP" on a held key shows up first,
  // then down, then held. "PRPR" still reads as a single tap, so the second one is not queued.
  const EdgeCase cases[] = {
      {"press then hold", {"P", "", ""}, "dhh"},
      {"press, hold, release", {"P", "", "R", ""}, "dhu."},
      {"tap inside one frame", {"PR", "", ""}, "du."},
      {"release and press while held", {"P", "", "RP", "", ""}, "dhudh"},
      {"double tap inside one frame", {"PRPR", "", ""}, "du."},
      {"tap then press again next frame", {"PR", "P", ""}, "dud"},
      {"press repeated while held", {"P", "P", ""}, "dhh"},
      {"release of a key never pressed", {"R", ""}, ".."},
  };
  for (const EdgeCase& c : cases) {
    // A new state for each case, so no held key or pending edge carries over.
    eng::InputState in;
    std::string seen;
    for (const std::string& feeds : c.feeds_per_frame) {
      for (char f : feeds) in.set_key("Space", f == 'P');
      in.begin_frame();
      seen.push_back(observe(in));
    }
    EXPECT_EQ(seen, c.expected) << c.name;
  }
}

TEST(InputEdges, MouseButtonsOnScreenButtonsAndNamedButtonsFollowTheSameEdges) {
  eng::InputState in;
  in.set_mouse_button(0, true);
  in.set_mouse_button(0, false);
  in.set_on_screen_button("Fire", true);
  in.set_on_screen_button("Fire", false);
  // LeftAlt stands behind the named button Fire2, as mouse button 0 does behind Fire1.
  in.set_key(eng::Key::LeftAlt, true);
  in.begin_frame();
  EXPECT_TRUE(in.mouse_button_down(0));
  EXPECT_TRUE(in.key_down("Mouse0"));
  EXPECT_TRUE(in.button_down("Fire1"));
  EXPECT_TRUE(in.button("Fire2"));
  EXPECT_TRUE(in.button_down("Fire2"));
  EXPECT_TRUE(in.on_screen_button_down("Fire"));
  EXPECT_FALSE(in.on_screen_button_up("Fire"));
  EXPECT_TRUE(in.any_key_down());

  // The releases fed before the first sampling appear now, one frame after their presses. LeftAlt
  // was not released, so Fire2 is held without a new down edge.
  in.begin_frame();
  EXPECT_TRUE(in.mouse_button_up(0));
  EXPECT_TRUE(in.button_up("Fire1"));
  EXPECT_TRUE(in.on_screen_button_up("Fire"));
  EXPECT_FALSE(in.on_screen_button("Fire"));
  EXPECT_TRUE(in.button("Fire2"));
  EXPECT_FALSE(in.button_down("Fire2"));
  EXPECT_TRUE(in.any_key());
  EXPECT_FALSE(in.any_key_down());

  in.set_key(eng::Key::LeftAlt, false);
  // The first sampling shows the release and the second has nothing left to show.
  in.begin_frame();
  in.begin_frame();
  EXPECT_FALSE(in.any_key());
  EXPECT_FALSE(in.on_screen_button_up("Fire"));
}

TEST(InputEdges, UnknownNamesAreRefusedAndReadAsReleased) {
  eng::InputState in;
  EXPECT_FALSE(in.set_key("Spacebar", true));
  // Names are case-sensitive: the key is called "Space".
  EXPECT_FALSE(in.set_key("space", true));
  EXPECT_FALSE(in.set_mouse_button(7, true));
  EXPECT_FALSE(in.set_axis("Wheel", 1));
  in.begin_frame();
  EXPECT_FALSE(in.any_key());
  // Reading an unknown name gives released or zero and no error, so a misspelt name is noticed
  // only through the result of the set call.
  EXPECT_FALSE(in.key("Spacebar"));
  EXPECT_FALSE(in.button("Fire9"));
  EXPECT_FALSE(in.on_screen_button("Zoom"));
  EXPECT_EQ(in.axis("Wheel"), 0.0f);
  EXPECT_TRUE(in.set_key("Alpha9", true));
  EXPECT_TRUE(in.set_key("KeypadEnter", true));
  in.begin_frame();
  EXPECT_TRUE(in.key_down(eng::Key::Alpha9));
  EXPECT_TRUE(in.key("KeypadEnter"));
}

TEST(InputKeys, EveryKeyNameMapsBackToItsKey) {
  for (int i = 0; i < eng::kKeyCount; ++i) {
    const auto key = static_cast<eng::Key>(i);
    ASSERT_EQ(eng::key_from_name(eng::key_name(key)), key) << eng::key_name(key);
  }
  EXPECT_EQ(eng::mouse_button_key(2), eng::Key::Mouse2);
  // An index with no mouse button gives an empty optional and not some other key.
  EXPECT_EQ(eng::mouse_button_key(-1), std::nullopt);
}

}  // namespace
