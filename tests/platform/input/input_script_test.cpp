/*
 * Parses input scripts from strings and files, checks the resulting events or the exact error
 * text, and plays scripts into an InputState. Parsing either yields a list sorted by frame or one
 * error and no events. apply_events_for_frame walks that list with the script's next cursor, feeds
 * device events to the InputState and hands the rest back as deferred pointers. What it feeds can
 * be read after the following begin_frame, so the two are called in that order.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/input_script.h"

namespace {

using eng::ScriptEventKind;

// An event list wrapped into a script.
std::string script_of(const std::string& events) { return R"({"events": [)" + events + "]}"; }

// The events are written out of order on purpose. Sorting goes by frame alone and must be stable,
// because events of one frame are applied in the order in which the file lists them.
TEST(InputScript, ReadsEveryEventKindSortedByFrameInFileOrder) {
  const eng::InputScriptResult r = eng::parse_input_script(script_of(R"(
    {"frame": 2, "call": "GunHanddle.Shoot"},
    {"frame": 1, "key": "Space", "down": true},
    {"frame": 1, "axis": "Mouse X", "value": -2.5},
    {"frame": 1, "touch": {"id": 3, "phase": "began", "x": 10, "y": 20.5}},
    {"frame": 2, "button": "Fire", "down": false},
    {"frame": 0, "click": "Canvas/Pause/Resume"},
    {"frame": 2, "aim": "Targets/Enemy1"},
    {"frame": 3, "touch": {"id": 3, "phase": "ended", "x": 10, "y": 20.5}},
    {"frame": 4, "aim": "Car/Driver/Head", "intercept": true})"));
  ASSERT_TRUE(r.ok()) << r.error;
  const std::vector<eng::ScriptEvent>& e = r.script.events;
  ASSERT_EQ(e.size(), 9u);
  // index is the event's position in the file, counted from 0. The event of frame 0 stands sixth
  // in the file, so 5 comes first; frame 1 follows with 1, 2, 3 and frame 2 with 0, 4, 6.
  const int expected_order[] = {5, 1, 2, 3, 0, 4, 6, 7, 8};
  for (size_t i = 0; i < e.size(); ++i) EXPECT_EQ(e[i].index, expected_order[i]) << i;
  EXPECT_EQ(e[0].kind, ScriptEventKind::Click);
  EXPECT_EQ(e[0].name, "Canvas/Pause/Resume");
  EXPECT_EQ(e[1].kind, ScriptEventKind::Key);
  EXPECT_EQ(e[1].key, eng::Key::Space);
  EXPECT_TRUE(e[1].down);
  EXPECT_EQ(e[2].axis, eng::Axis::MouseX);
  EXPECT_FLOAT_EQ(e[2].value, -2.5f);
  EXPECT_EQ(e[3].touch_id, 3);
  EXPECT_EQ(e[3].phase, eng::TouchPhase::Began);
  EXPECT_EQ(e[3].position, eng::Vec2(10, 20.5f));
  EXPECT_EQ(e[4].kind, ScriptEventKind::Call);
  EXPECT_EQ(e[4].name, "GunHanddle.Shoot");
  EXPECT_EQ(e[5].kind, ScriptEventKind::Button);
  EXPECT_FALSE(e[5].down);
  EXPECT_EQ(e[6].kind, ScriptEventKind::Aim);
  // intercept is optional and false when left out.
  EXPECT_FALSE(e[6].intercept);
  EXPECT_EQ(e[7].phase, eng::TouchPhase::Ended);
  EXPECT_TRUE(e[8].intercept);
}

// A whole script and the complete error it must give. The text is compared in full, so rewording a
// message in the parser means changing it here too.
struct ErrorCase {
  std::string text;
  std::string expected_error;
};

// Event numbers in the messages are positions in the file, not in the sorted list, so a script's
// writer can find the faulty entry.
TEST(InputScript, RefusesBrokenScriptsWithOneLineNamingEventAndField) {
  // Touches are checked in frame order. In the case with three touch events, event 1 begins the
  // touch in frame 1, event 0 ends it in frame 5, and event 2 is the one refused, though event 0
  // comes first in the file. Columns count from the start of the whole text: script_of puts 12
  // characters in front, 10 more lead up to 1e999, and its fifth character is column 27. In the
  // nesting case the outer object is the first level, so the 64th bracket, after 11 characters, is
  // one level too deep, at column 75.
  const ErrorCase cases[] = {
      {"{\"events\": [",
       "not valid JSON (line 1, column 13: syntax error while parsing value - unexpected end of input; expected '[', "
       "'{', or a literal)"},
      {"{\"events\": [\n  {\"frame\": 1,, }]}", "not valid JSON (line 2, column 15: syntax error while parsing object key - unexpected ','; expected string "
       "literal)"},
      {"[]", "the script must be an object with \"events\""},
      {"{}", "\"events\" must be an array"},
      {R"({"events": {}})", "\"events\" must be an array"},
      {R"({"events": [], "speed": 2})", "unknown top-level field \"speed\""},
      {script_of("3"), "event 0: must be an object"},
      {script_of(R"({"key": "R", "down": true})"), "event 0: \"frame\" is missing"},
      {script_of(R"({"frame": 0, "key": "R", "down": true}, {"frame": -1, "key": "R", "down": false})"),
       "event 1: \"frame\" must be a non-negative integer"},
      {script_of(R"({"frame": 1.5, "key": "R", "down": true})"), "event 0: \"frame\" must be a non-negative integer"},
      {script_of(R"({"frame": "1", "key": "R", "down": true})"), "event 0: \"frame\" must be a non-negative integer"},
      {script_of(R"({"frame": 1})"),
       "event 0: no action (one of \"key\", \"axis\", \"touch\", \"button\", \"click\", \"call\", \"aim\", \"message\", \"mouse\")"},
      {script_of(R"({"frame": 1, "jump": true})"),
       "event 0: no action (one of \"key\", \"axis\", \"touch\", \"button\", \"click\", \"call\", \"aim\", \"message\", \"mouse\")"},
      {script_of(R"({"frame": 1, "key": "R", "axis": "Vertical", "down": true})"),
       "event 0: \"key\" and \"axis\" in one event"},
      {script_of(R"({"frame": 1, "key": "R", "dwn": true})"), "event 0: unknown field \"dwn\""},
      {script_of(R"({"frame": 1, "mouse": {"x": 1}})"), "event 0: \"mouse.y\" is missing"},
      {script_of(R"({"frame": 1, "mouse": {"x": 1, "y": 2, "z": 3}})"), "event 0: unknown field \"mouse.z\""},
      {script_of(R"({"frame": 1, "click": "A/B", "down": true})"), "event 0: unknown field \"down\""},
      {script_of(R"({"frame": 1, "key": "R"})"), "event 0: \"down\" is missing"},
      {script_of(R"({"frame": 1, "key": "R", "down": 1})"), "event 0: \"down\" must be true or false"},
      {script_of(R"({"frame": 1, "key": "Spcae", "down": true})"), "event 0: unknown key \"Spcae\""},
      {script_of(R"({"frame": 1, "key": 32, "down": true})"), "event 0: \"key\" must be a non-empty string"},
      {script_of(R"({"frame": 1, "axis": "Horizontl", "value": 1})"), "event 0: unknown axis \"Horizontl\""},
      {script_of(R"({"frame": 1, "axis": "Vertical", "value": "1"})"),
       "event 0: \"value\" must be a number in float range"},
      {script_of(R"({"frame": 1, "axis": "Vertical", "value": 1e300})"),
       "event 0: \"value\" must be a number in float range"},
      {script_of(R"({"frame": 1, "touch": [0, 1]})"),
       "event 0: \"touch\" must be an object with \"id\", \"phase\", \"x\", \"y\""},
      {script_of(R"({"frame": 1, "touch": {"id": -1, "phase": "began", "x": 0, "y": 0}})"),
       "event 0: \"touch.id\" must be a non-negative integer"},
      {script_of(R"({"frame": 1, "touch": {"id": 0, "phase": "down", "x": 0, "y": 0}})"),
       "event 0: \"touch.phase\" must be \"began\", \"moved\" or \"ended\""},
      {script_of(R"({"frame": 1, "touch": {"id": 0, "phase": "began", "x": 0}})"), "event 0: \"touch.y\" is missing"},
      {script_of(R"({"frame": 1, "touch": {"id": 0, "phase": "began", "x": 0, "y": 0, "z": 0}})"),
       "event 0: unknown field \"touch.z\""},
      {script_of(R"({"frame": 1, "touch": {"id": 0, "phase": "moved", "x": 0, "y": 0}})"),
       "event 0: touch 0 moves without having begun"},
      {script_of(R"({"frame": 5, "touch": {"id": 0, "phase": "ended", "x": 0, "y": 0}},
                    {"frame": 1, "touch": {"id": 0, "phase": "began", "x": 0, "y": 0}},
                    {"frame": 5, "touch": {"id": 0, "phase": "ended", "x": 0, "y": 0}})"),
       "event 2: touch 0 ends without having begun"},
      {script_of(R"({"frame": 1, "touch": {"id": 0, "phase": "began", "x": 0, "y": 0}},
                    {"frame": 2, "touch": {"id": 0, "phase": "began", "x": 0, "y": 0}})"),
       "event 1: touch 0 begins while already down"},
      {script_of(R"({"frame": 1, "button": "", "down": true})"), "event 0: \"button\" must be a non-empty string"},
      {script_of(R"({"frame": 1, "click": null})"), "event 0: \"click\" must be a non-empty string"},
      {script_of(R"({"frame": 1, "call": "Shoot"})"), "event 0: \"call\" must be \"Type.Method\", not \"Shoot\""},
      {script_of(R"({"frame": 1, "call": "A.B.C"})"), "event 0: \"call\" must be \"Type.Method\", not \"A.B.C\""},
      {script_of(R"({"frame": 1, "call": ".Shoot"})"), "event 0: \"call\" must be \"Type.Method\", not \".Shoot\""},
      {script_of(R"({"frame": 1, "message": "AndroidObj"})"),
       "event 0: \"message\" must be an object with \"to\", \"method\", \"arg\""},
      {script_of(R"({"frame": 1, "message": {"to": "A", "method": "M"}})"), "event 0: \"message.arg\" is missing"},
      {script_of(R"({"frame": 1, "message": {"to": "", "method": "M", "arg": 1}})"),
       "event 0: \"message.to\" must be a non-empty string"},
      {script_of(R"({"frame": 1, "message": {"to": "A", "method": "M", "arg": 1, "args": []}})"),
       "event 0: unknown field \"message.args\""},
      {script_of(R"({"frame": 1, "message": {"to": "A", "method": "M", "arg": 2147483648}})"),
       "event 0: \"message.arg\" must be a string, an integer in int range or a number in float range"},
      {script_of(R"({"frame": 1, "message": {"to": "A", "method": "M", "arg": [1]}})"),
       "event 0: \"message.arg\" must be a string, an integer in int range or a number in float range"},
      // Numbers beyond the double range and deep nesting are refused by the reader, with a position.
      {script_of(R"({"frame": 1e999, "key": "R", "down": true})"),
       "not valid JSON (line 1, column 27: number overflow parsing '1e999')"},
      {script_of(R"({"frame": 1, "axis": "Vertical", "value": -1e999})"),
       "not valid JSON (line 1, column 60: number overflow parsing '-1e999')"},
      {"{\"events\": " + std::string(70, '[') + std::string(70, ']') + "}",
       "not valid JSON (line 1, column 75: nested deeper than 64 levels)"},
      // A long value is quoted as an excerpt with its length, a newline in it escaped.
      {script_of(R"({"frame": 1, "key": ")" + std::string(100, 'x') + R"(\nX", "down": true})"),
       "event 0: unknown key \"" + std::string(80, 'x') + "\"... (102 bytes)"},
      {script_of(R"({"frame": 1, "key": "A\nevent 1: forged", "down": true})"),
       "event 0: unknown key \"A\\nevent 1: forged\""},
      {script_of(R"({"frame": 1, "aim": "A", "intercept": 1})"), "event 0: \"intercept\" must be true or false"},
      {script_of(R"({"frame": 1, "click": "A", "intercept": true})"), "event 0: unknown field \"intercept\""},
  };
  // Each case is parsed on its own; the text is printed on failure because the cases have no
  // names.
  for (const ErrorCase& c : cases) {
    const eng::InputScriptResult r = eng::parse_input_script(c.text);
    EXPECT_FALSE(r.ok()) << c.text;
    EXPECT_EQ(r.error, c.expected_error) << c.text;
    // Nothing is kept from a refused script, not even valid events that stand before the faulty
    // one.
    EXPECT_TRUE(r.script.events.empty());
  }
}

TEST(InputScript, AppliesEachFrameOnceAndHandsBackUiEvents) {
  // Not const, because applying events moves the script's next cursor.
  eng::InputScriptResult r = eng::parse_input_script(script_of(R"(
    {"frame": 1, "key": "R", "down": true},
    {"frame": 1, "click": "Canvas/Start"},
    {"frame": 2, "key": "R", "down": false},
    {"frame": 2, "axis": "Horizontal", "value": 1},
    {"frame": 2, "button": "Zoom", "down": true},
    {"frame": 2, "touch": {"id": 0, "phase": "began", "x": 4, "y": 5}},
    {"frame": 2, "call": "GunHanddle.Reload"},
    {"frame": 2, "aim": "Enemy"},
    {"frame": 2, "mouse": {"x": 640, "y": 360.5}},
    {"frame": 4, "key": "Q", "down": true})"));
  ASSERT_TRUE(r.ok()) << r.error;
  eng::InputState in;
  // Holds pointers to events inside r.script, so r must stay alive and its event list unchanged
  // while they are used.
  std::vector<const eng::ScriptEvent*> deferred;

  // No event is due in frame 0, so the cursor stays at the start and nothing is fed.
  eng::apply_events_for_frame(r.script, 0, in, deferred);
  in.begin_frame();
  EXPECT_TRUE(deferred.empty());
  EXPECT_FALSE(in.any_key());

  eng::apply_events_for_frame(r.script, 1, in, deferred);
  in.begin_frame();
  EXPECT_TRUE(in.key_down("R"));
  // The key went to the input state; the click is not device input and comes back for the caller
  // to carry out.
  ASSERT_EQ(deferred.size(), 1u);
  EXPECT_EQ(deferred[0]->name, "Canvas/Start");

  eng::apply_events_for_frame(r.script, 2, in, deferred);
  in.begin_frame();
  EXPECT_TRUE(in.key_up("R"));
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 1.0f);
  EXPECT_TRUE(in.on_screen_button_down("Zoom"));
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].phase, eng::TouchPhase::Began);
  EXPECT_EQ(in.mouse_position(), eng::Vec2(640, 360.5f));
  // Two and not three: the list is emptied on each call, so the click of frame 1 is gone. The call
  // and the aim keep their file order.
  ASSERT_EQ(deferred.size(), 2u);
  EXPECT_EQ(deferred[0]->kind, ScriptEventKind::Call);
  EXPECT_EQ(deferred[1]->kind, ScriptEventKind::Aim);

  // Applying a frame again feeds nothing twice; a skipped frame's events come with the next one.
  eng::apply_events_for_frame(r.script, 2, in, deferred);
  // The cursor has already passed the events of frame 2, so repeating the frame finds none and
  // leaves the list empty.
  EXPECT_TRUE(deferred.empty());
  in.begin_frame();
  // No new press was fed, so the down edge ended with its frame, while the axis keeps its value
  // until a script sets it again.
  EXPECT_FALSE(in.on_screen_button_down("Zoom"));
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 1.0f);
  EXPECT_EQ(in.mouse_position(), eng::Vec2(640, 360.5f)) << "the mouse stays where the script put it";
  // Frames 3 and 4 are never asked for. Everything due up to the given frame is applied, so the
  // key of frame 4 arrives in frame 5.
  eng::apply_events_for_frame(r.script, 5, in, deferred);
  in.begin_frame();
  EXPECT_TRUE(in.key_down("Q"));
  // The cursor stands past the last event: the script is used up.
  EXPECT_EQ(r.script.next, r.script.events.size());
}

TEST(InputScript, LoadNamesTheFileInItsErrors) {
  // The process id keeps test runs that share a temporary folder from writing the same file.
  const std::string path = testing::TempDir() + "input_script_test_" + std::to_string(::getpid()) + ".json";
  {
    // The inner block closes the stream, so the text is on disk before the file is loaded.
    std::ofstream out(path);
    out << script_of(R"({"frame": 0, "key": "Nope", "down": true})");
  }
  // A fault in the content keeps the parser's own message, with the path put in front.
  EXPECT_EQ(eng::load_input_script(path).error, path + ": event 0: unknown key \"Nope\"");
  std::remove(path.c_str());
  // The file was removed just above, so the same path now gives a read error, returned in the
  // result and not thrown.
  EXPECT_EQ(eng::load_input_script(path).error, path + ": cannot be read: no such file");
}

TEST(InputScript, RefusesDevicesAndFoldersBeforeReading) {
  // Both paths exist, so opening alone would not rule them out. /dev/zero never ends, and reading
  // it to the end would never finish.
  for (const std::string path : {"/dev/zero", "/tmp"})
    EXPECT_EQ(eng::load_input_script(path).error, path + ": cannot be read: not a regular file");
}

// The argument keeps the type it has in the JSON: "1" in quotes stays a string, 30.5 becomes a
// float and a whole number an int.
TEST(InputScript, MessageEventsCarryOneArgumentOfTheirJsonType) {
  eng::InputScriptResult r = eng::parse_input_script(script_of(R"(
    {"frame": 1, "message": {"to": "AndroidObj", "method": "AdSuccessCallBack", "arg": "1"}},
    {"frame": 1, "message": {"to": "A/B", "method": "ApplyDamage", "arg": 30.5}},
    {"frame": 1, "message": {"to": "A", "method": "SetCount", "arg": -2147483648}})"));
  ASSERT_TRUE(r.ok()) << r.error;
  const auto& e = r.script.events;
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].kind, ScriptEventKind::Message);
  EXPECT_EQ(e[0].name, "AndroidObj");
  EXPECT_EQ(e[0].method, "AdSuccessCallBack");
  EXPECT_EQ(e[0].arg, eng::ScriptArg(std::string("1")));
  // 30.5 has an exact float value, so it can be compared for equality.
  EXPECT_EQ(e[1].arg, eng::ScriptArg(30.5f));
  // The lowest int is still accepted. The table of broken scripts has the other side, 2147483648,
  // one above the highest int.
  EXPECT_EQ(e[2].arg, eng::ScriptArg(INT32_MIN));
  eng::InputState in;
  std::vector<const eng::ScriptEvent*> deferred;
  eng::apply_events_for_frame(r.script, 1, in, deferred);
  // Messages are not device input, so all three are handed back and the input state takes none of
  // them.
  EXPECT_EQ(deferred.size(), 3u);
}

}  // namespace
