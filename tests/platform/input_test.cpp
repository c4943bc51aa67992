/*
 * Checks how InputState turns events fed between frames into the state of one frame, and how
 * InputScript parses JSON events and replays them into that state. Events go in first and
 * begin_frame then makes them readable, so the tests repeat that order for every frame. Scripted
 * events that are not device input come back from feed to the caller instead.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include "platform/input_script.h"

namespace eng {
namespace {

struct Edges {
  bool held, down, up;
};

TEST(Input, KeyEdgesHoldForExactlyOneFrame) {
  InputState in;
  // Reads all three queries without advancing the frame, so the values belong to the same
  // begin_frame.
  auto sample = [&](const char* key) { return Edges{in.key(key), in.key_down(key), in.key_up(key)}; };
  auto expect = [](Edges e, bool held, bool down, bool up) {
    EXPECT_EQ(e.held, held);
    EXPECT_EQ(e.down, down);
    EXPECT_EQ(e.up, up);
  };
  in.set_key("Space", true);
  in.begin_frame();
  expect(sample("Space"), true, true, false);
  in.begin_frame();
  expect(sample("Space"), true, false, false);
  in.set_key("Space", false);
  in.begin_frame();
  expect(sample("Space"), false, false, true);
  in.begin_frame();
  expect(sample("Space"), false, false, false);
  // Pressed and released between two frames: down now, up in the next frame.
  in.set_key("R", true);
  // Both changes precede one begin_frame. The release is held back a frame, so a fast press still
  // reads as held and down once before its up edge appears.
  in.set_key("R", false);
  in.begin_frame();
  expect(sample("R"), true, true, false);
  in.begin_frame();
  expect(sample("R"), false, false, true);
  // An unknown key name is refused by the setter and reads as not held, without a fault.
  EXPECT_FALSE(in.set_key("NoSuchKey", true));
  EXPECT_FALSE(in.key("NoSuchKey"));
}

TEST(Input, MouseButtonsAxesAndTouchButtons) {
  InputState in;
  in.set_key("Mouse1", true);
  in.set_axis("Mouse X", 0.5f);
  in.set_button("Fire", true);
  in.begin_frame();
  EXPECT_TRUE(in.mouse_button_down(1));
  EXPECT_TRUE(in.button_down("Fire"));
  // Names that were never set read as not pressed, and an unset axis reads as 0.
  EXPECT_FALSE(in.button("Zoom"));
  in.begin_frame();
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0.5f);  // held until changed
  EXPECT_FLOAT_EQ(in.axis("Vertical"), 0.f);
  EXPECT_TRUE(in.button("Fire"));
  EXPECT_FALSE(in.button_down("Fire"));
}

TEST(Input, TouchPhasesAcrossFrames) {
  InputState in;
  in.touch_event(3, TouchPhase::Began, {10, 10});
  in.touch_event(3, TouchPhase::Moved, {12, 10});  // still "began" in its first frame
  in.begin_frame();
  ASSERT_EQ(in.touch_count(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  in.begin_frame();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
  in.touch_event(3, TouchPhase::Moved, {20, 15});
  in.begin_frame();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
  // Measured from the last position, 12,10, which the move in the first frame had set: 20 - 12 = 8
  // and 15 - 10 = 5.
  EXPECT_EQ(in.touches()[0].delta, Vec2(8, 5));
  in.touch_event(3, TouchPhase::Ended, {20, 15});
  in.begin_frame();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  // An ended touch stays listed for the one frame that reports its end, then goes.
  in.begin_frame();
  EXPECT_EQ(in.touch_count(), 0);
}

TEST(InputScript, EveryEventKindFeedsItsFrame) {
  // The events are out of frame order on purpose: frame 2 comes before frame 1, and feed must
  // still pick by frame number.
  auto parsed = InputScript::parse(R"({"events": [
    {"frame": 2, "key": "W", "down": true},
    {"frame": 1, "axis": "Horizontal", "value": -1},
    {"frame": 2, "touch": {"id": 0, "phase": "began", "x": 5, "y": 6}},
    {"frame": 2, "button": "Zoom", "down": true},
    {"frame": 3, "click": "Canvas/Pause/Resume"},
    {"frame": 3, "call": "GunHanddle.Shoot"},
    {"frame": 3, "aim": "Target"}]})");
  // parse returns either the script or an error text. The streamed std::get runs only when the
  // assertion fails, which is when the variant holds the string.
  ASSERT_TRUE(std::holds_alternative<InputScript>(parsed)) << std::get<std::string>(parsed);
  auto& script = std::get<InputScript>(parsed);
  InputState in;
  EXPECT_TRUE(script.feed(1, in).empty());
  in.begin_frame();
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), -1);
  EXPECT_FALSE(in.key("W"));
  EXPECT_TRUE(script.feed(2, in).empty());
  in.begin_frame();
  EXPECT_TRUE(in.key_down("W"));
  EXPECT_TRUE(in.button_down("Zoom"));
  EXPECT_EQ(in.touch_count(), 1);
  // Click, call and aim are returned in script order for the caller to carry out.
  auto ui = script.feed(3, in);
  ASSERT_EQ(ui.size(), 3u);
  EXPECT_EQ(ui[0]->kind, ScriptEvent::Kind::Click);
  EXPECT_EQ(ui[1]->name, "GunHanddle.Shoot");
  EXPECT_EQ(ui[2]->kind, ScriptEvent::Kind::Aim);
}

TEST(InputScript, BadScriptsNameTheEventAndField) {
  // Each row pairs a script with a part of its error text. Event numbers count from 0, so the bad
  // key in the second event is reported as "event 1".
  const std::pair<const char*, const char*> cases[] = {
      {R"({"events": [)", "malformed JSON"},
      {R"([])", "an object with an \"events\" array"},
      {R"({"events": [{"key": "W", "down": true}]})", "event 0: needs \"frame\""},
      {R"({"events": [{"frame": -1, "key": "W", "down": true}]})", "event 0: \"frame\" must be a non-negative integer"},
      {R"({"events": [{"frame": 1, "key": "W", "down": true}, {"frame": 2, "key": "Q1", "down": true}]})",
       "event 1: unknown key \"Q1\""},
      {R"({"events": [{"frame": 1, "key": "W"}]})", "event 0: needs \"down\""},
      {R"({"events": [{"frame": 1, "axis": "Vertical", "value": "up"}]})", "event 0: \"value\" must be a number"},
      {R"({"events": [{"frame": 1, "touch": {"id": 0, "phase": "hover", "x": 1, "y": 1}}]})", "\"touch.phase\""},
      {R"({"events": [{"frame": 1, "call": "Shoot"}]})", "\"call\" must be \"Type.Method\""},
      {R"({"events": [{"frame": 1, "key": "W", "click": "A", "down": true}]})", "exactly one of"},
      {R"({"events": [{"frame": 1, "jump": true}]})", "exactly one of"},
  };
  for (const auto& [text, error] : cases) {
    auto parsed = InputScript::parse(text);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << text;
    EXPECT_NE(std::get<std::string>(parsed).find(error), std::string::npos) << std::get<std::string>(parsed);
  }
}

}  // namespace
}  // namespace eng
