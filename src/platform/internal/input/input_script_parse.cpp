// Reading and checking input scripts. Every check names the event and the field, so that a broken
// script is fixed from the one error line.
#include <algorithm>

#include "platform/internal/files.h"
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/input_script.h"
#include "platform/text_checks.h"

namespace eng {
namespace {

using nlohmann::json;

// Maps the JSON field that names an action to its kind. read_event walks the table in this order,
// so when an event has two actions the error names the earlier entry first. The views refer to
// literals and stay valid after the parsed document is gone.
constexpr std::array<std::pair<std::string_view, ScriptEventKind>, 9> kActions = {{
    {"key", ScriptEventKind::Key},
    {"axis", ScriptEventKind::Axis},
    {"touch", ScriptEventKind::Touch},
    {"button", ScriptEventKind::Button},
    {"click", ScriptEventKind::Click},
    {"call", ScriptEventKind::Call},
    {"aim", ScriptEventKind::Aim},
    {"message", ScriptEventKind::Message},
    {"mouse", ScriptEventKind::Mouse},
}};

// Thrown inside this file only, caught by parse_input_script and turned into its error text.
struct ScriptError {
  std::string text;
};

// Being noreturn, it lets callers use a value straight after the check that guards it, as
// read_event does with *key, without an else branch. The index is the event's zero-based place in
// the file.
[[noreturn]] void fail(int index, const std::string& text) {
  throw ScriptError{fmt::format("event {}: {}", index, text)};
}

std::string in_quotes(std::string_view s) { return quote(s); }

// Looks up a required field. The name is the key inside the object, while shown_name is the path
// for the error text, such as "touch.x" for "x". The result refers into the parsed document, so it
// must not outlive it.
const json& field(const json& object, std::string_view name, int index, std::string_view shown_name) {
  auto it = object.find(name);
  if (it == object.end()) fail(index, in_quotes(shown_name) + " is missing");
  return *it;
}

std::string string_field(const json& v, int index, std::string_view shown_name) {
  // The type test has to come first: get_ref throws a JSON library exception on a value that is
  // not a string, and parse_input_script catches only ScriptError around the reading.
  if (!v.is_string() || v.get_ref<const std::string&>().empty())
    fail(index, in_quotes(shown_name) + " must be a non-empty string");
  return v.get<std::string>();
}

bool bool_field(const json& object, int index) {
  const json& v = field(object, "down", index, "down");
  if (!v.is_boolean()) fail(index, "\"down\" must be true or false");
  return v.get<bool>();
}

// Accepts integers as well as fractions. The range is tested on the double, before narrowing,
// because converting a double outside float range is undefined: 1e39 is refused here instead of
// reaching the cast.
float number_field(const json& object, std::string_view name, int index, std::string_view shown_name) {
  const json& v = field(object, name, index, shown_name);
  if (!v.is_number() || std::fabs(v.get<double>()) > std::numeric_limits<float>::max())
    fail(index, in_quotes(shown_name) + " must be a number in float range");
  return static_cast<float>(v.get<double>());
}

// Fills touch_id, phase and position from the nested object. Whether the phases of one touch
// follow each other sensibly is not decided here but in check_touch_sequences, once the events are
// in frame order.
void read_touch(const json& t, int index, ScriptEvent& e) {
  if (!t.is_object()) fail(index, "\"touch\" must be an object with \"id\", \"phase\", \"x\", \"y\"");
  for (const auto& [k, v] : t.items())
    if (k != "id" && k != "phase" && k != "x" && k != "y") fail(index, "unknown field " + in_quotes("touch." + k));
  const json& id = field(t, "id", index, "touch.id");
  // A negative number parses as signed and 1.0 as a float, so both fail the unsigned test. The
  // upper bound keeps the conversion to int exact: 2147483647 passes, 2147483648 does not.
  if (!id.is_number_unsigned() || id.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX))
    fail(index, "\"touch.id\" must be a non-negative integer");
  e.touch_id = id.get<int>();
  const json& phase = field(t, "phase", index, "touch.phase");
  const std::string p = phase.is_string() ? phase.get<std::string>() : "";
  // Only these three phases can be scripted; "cancelled" and "stationary" end in the error below.
  if (p == "began") e.phase = TouchPhase::Began;
  else if (p == "moved") e.phase = TouchPhase::Moved;
  else if (p == "ended") e.phase = TouchPhase::Ended;
  else fail(index, "\"touch.phase\" must be \"began\", \"moved\" or \"ended\"");
  e.position = Vec2{number_field(t, "x", index, "touch.x"), number_field(t, "y", index, "touch.y")};
}

// "message": {"to": PATH, "method": NAME, "arg": V}, V a string, an integer in int range or a number
// in float range.
void read_message(const json& m, int index, ScriptEvent& e) {
  if (!m.is_object()) fail(index, "\"message\" must be an object with \"to\", \"method\", \"arg\"");
  for (const auto& [k, v] : m.items())
    if (k != "to" && k != "method" && k != "arg") fail(index, "unknown field " + in_quotes("message." + k));
  e.name = string_field(field(m, "to", index, "message.to"), index, "message.to");
  e.method = string_field(field(m, "method", index, "message.method"), index, "message.method");
  const json& arg = field(m, "arg", index, "message.arg");
  // The JSON type picks the type of the argument: 5 becomes an int, 5.0 a float. Unsigned values
  // get their own comparison because is_number_integer is true for them too, and
  // 18446744073709551615 read as int64_t would turn into -1 and pass the lower bound. An integer
  // outside int range, such as 2147483648, is an error and is not turned into a float.
  if (arg.is_string()) {
    e.arg = arg.get<std::string>();
  } else if (arg.is_number_unsigned() ? arg.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                                      : arg.is_number_integer() && arg.get<int64_t>() >= INT32_MIN) {
    e.arg = static_cast<int>(arg.get<int64_t>());
  } else if (arg.is_number_float() && std::fabs(arg.get<double>()) <= std::numeric_limits<float>::max()) {
    e.arg = static_cast<float>(arg.get<double>());
  } else {
    fail(index, "\"message.arg\" must be a string, an integer in int range or a number in float range");
  }
}

// Reads one event in four steps: the frame, the single action, a check for stray fields that
// depends on that action, then the action's own values. The first broken rule throws, so a
// returned event has passed them all.
ScriptEvent read_event(const json& j, int index) {
  if (!j.is_object()) fail(index, "must be an object");
  ScriptEvent e;
  // Sorting later moves events around, so each keeps its place in the file for
  // check_touch_sequences to report.
  e.index = index;
  const json& frame = field(j, "frame", index, "frame");
  // Non-negative JSON integers read as unsigned; negative ones and fractions do not.
  if (!frame.is_number_unsigned() || frame.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
    fail(index, "\"frame\" must be a non-negative integer");
  e.frame = frame.get<int64_t>();

  // Stays empty until an action is found, which is how the loop notices a second one and the check
  // after it notices that there was none.
  std::string_view action;
  for (const auto& [name, kind] : kActions) {
    if (!j.contains(name)) continue;
    if (!action.empty()) fail(index, fmt::format("{} and {} in one event", in_quotes(action), in_quotes(name)));
    action = name;
    e.kind = kind;
  }
  if (action.empty())
    fail(index, "no action (one of \"key\", \"axis\", \"touch\", \"button\", \"click\", \"call\", \"aim\", "
                "\"message\", \"mouse\")");

  // Extra fields are allowed only beside the action that reads them. An event with "key", "down"
  // and "value" is refused for "value", since only an axis takes it.
  const bool takes_down = e.kind == ScriptEventKind::Key || e.kind == ScriptEventKind::Button;
  const bool takes_value = e.kind == ScriptEventKind::Axis;
  const bool takes_intercept = e.kind == ScriptEventKind::Aim;
  for (const auto& [k, v] : j.items())
    if (k != "frame" && k != action && !(takes_down && k == "down") && !(takes_value && k == "value") &&
        !(takes_intercept && k == "intercept"))
      fail(index, "unknown field " + in_quotes(k));

  // The loop above found this field, so at() cannot throw here.
  const json& action_value = j.at(std::string(action));
  switch (e.kind) {
    case ScriptEventKind::Key: {
      e.name = string_field(action_value, index, "key");
      // The name is resolved to its enumeration while loading, so a misspelt key stops the script
      // before it starts and playback needs no lookup by name.
      std::optional<Key> key = key_from_name(e.name);
      if (!key) fail(index, "unknown key " + in_quotes(e.name));
      e.key = *key;
      e.down = bool_field(j, index);
      break;
    }
    case ScriptEventKind::Axis: {
      e.name = string_field(action_value, index, "axis");
      std::optional<Axis> axis = axis_from_name(e.name);
      if (!axis) fail(index, "unknown axis " + in_quotes(e.name));
      e.axis = *axis;
      e.value = number_field(j, "value", index, "value");
      break;
    }
    case ScriptEventKind::Touch:
      read_touch(action_value, index, e);
      break;
    case ScriptEventKind::Mouse:
      if (!action_value.is_object()) fail(index, "\"mouse\" must be an object with \"x\" and \"y\"");
      for (const auto& [k, v] : action_value.items())
        if (k != "x" && k != "y") fail(index, "unknown field " + in_quotes("mouse." + k));
      e.position = Vec2{number_field(action_value, "x", index, "mouse.x"), number_field(action_value, "y", index, "mouse.y")};
      break;
    case ScriptEventKind::Button:
      e.name = string_field(action_value, index, "button");
      e.down = bool_field(j, index);
      break;
    case ScriptEventKind::Call: {
      e.name = string_field(action_value, index, "call");
      const size_t dot = e.name.find('.');
      // Requires exactly one dot with text on both sides: "Door.Open" passes, while "Open",
      // ".Open", "Door." and "Game.Door.Open" fail.
      if (dot == 0 || dot == std::string::npos || dot + 1 == e.name.size() || e.name.find('.', dot + 1) != std::string::npos)
        fail(index, "\"call\" must be \"Type.Method\", not " + in_quotes(e.name));
      break;
    }
    case ScriptEventKind::Message:
      read_message(action_value, index, e);
      break;
    case ScriptEventKind::Click:
      e.name = string_field(action_value, index, action);
      break;
    case ScriptEventKind::Aim:
      e.name = string_field(action_value, index, action);
      // Unlike "down" and "value", this field is optional; without it e.intercept keeps the
      // default from ScriptEvent.
      if (auto it = j.find("intercept"); it != j.end()) {
        if (!it->is_boolean()) fail(index, "\"intercept\" must be true or false");
        e.intercept = it->get<bool>();
      }
      break;
  }
  return e;
}

// A touch must begin before it moves or ends, and cannot begin again while down.
void check_touch_sequences(const std::vector<ScriptEvent>& events) {
  // Holds, per touch id, whether the touch is down after the events walked so far. The walk is
  // meaningful only over events already sorted by frame.
  std::map<int, bool> down;
  for (const ScriptEvent& e : events) {
    if (e.kind != ScriptEventKind::Touch) continue;
    // operator[] inserts false for an id not seen before, so a new touch counts as up and must
    // start with "began".
    bool& is_down = down[e.touch_id];
    if (e.phase == TouchPhase::Began) {
      if (is_down) fail(e.index, fmt::format("touch {} begins while already down", e.touch_id));
      is_down = true;
    } else {
      if (!is_down)
        fail(e.index, fmt::format("touch {} {} without having begun", e.touch_id,
                                  e.phase == TouchPhase::Moved ? "moves" : "ends"));
      // A move leaves the touch down and an end lifts it, after which the same id may begin again:
      // began, moved, ended, began is valid.
      is_down = e.phase == TouchPhase::Moved;
    }
  }
}

// Builds the whole script or throws. Errors about the top level carry no event number, as they
// belong to no single event.
InputScript read_script(const json& root) {
  if (!root.is_object()) throw ScriptError{"the script must be an object with \"events\""};
  for (const auto& [k, v] : root.items())
    if (k != "events") throw ScriptError{"unknown top-level field " + in_quotes(k)};
  auto events = root.find("events");
  if (events == root.end() || !events->is_array()) throw ScriptError{"\"events\" must be an array"};
  InputScript script;
  script.events.reserve(events->size());
  int index = 0;
  // Numbering follows the order in the file, starting at 0, and is fixed before the sort.
  for (const json& j : *events) script.events.push_back(read_event(j, index++));
  // Playback stops at the first event with a later frame, so the list must be in frame order. The
  // sort must be stable: a key's down and up written for the same frame have to stay in the order
  // they were written.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  // Must follow the sort, since a file may list a touch's end at frame 10 before its beginning at
  // frame 2.
  check_touch_sequences(script.events);
  return script;
}

}  // namespace

// Returns either a script or an error text. The parsed document lives until the function returns,
// which keeps the references handed around by field valid during reading.
InputScriptResult parse_input_script(std::string_view json_text) {
  std::string error;
  const std::optional<json> root = parse_json(json_text, error);
  if (!root) return {{}, "not valid JSON (" + error + ")"};
  try {
    return {read_script(*root), {}};
  } catch (const ScriptError& e) {
    return {{}, e.text};
  }
}

// Puts the path in front of both read and parse errors, so the line reads like "intro.json: event
// 3: ..." and tells which script failed.
InputScriptResult load_input_script(const std::string& path) {
  std::string error;
  std::optional<std::string> text = read_text_file(path, error);
  if (!text) return {{}, path + ": cannot be read: " + error};
  InputScriptResult result = parse_input_script(*text);
  if (!result.ok()) result.error = path + ": " + result.error;
  return result;
}

}  // namespace eng
