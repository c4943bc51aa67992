/*
 * Turns JSON text into a list of input events ordered by frame and plays them into an InputState.
 * Loading reads a file and passes its text to parse, where the helpers check each event and throw
 * a ScriptError at the first problem; parse catches it and returns its text in place of a script.
 * Playback then goes through feed, which moves next_ forward over the sorted list and never back,
 * so frames are to be passed in rising order. Events of kinds that feed does not apply itself are
 * handed back to the caller.
 */
#include "platform/input_script.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace eng {

using nlohmann::json;

namespace {

struct ScriptError {
  std::string text;
};

// Never returns, so the code after a failed check can rely on the condition that was checked.
[[noreturn]] void bad(size_t index, const std::string& what) {
  throw ScriptError{"event " + std::to_string(index) + ": " + what};
}

// The contains test must come first: operator[] on a const object has no defined result for a
// missing key. The reference points into the document being parsed.
const json& need(const json& e, const char* key, size_t index) {
  if (!e.contains(key)) bad(index, std::string("needs \"") + key + "\"");
  return e[key];
}

std::string text_of(const json& e, const char* key, size_t index) {
  const json& v = need(e, key, index);
  if (!v.is_string() || v.get<std::string>().empty()) bad(index, std::string("\"") + key + "\" must be a non-empty string");
  return v;
}

bool flag_of(const json& e, size_t index) {
  const json& v = need(e, "down", index);
  if (!v.is_boolean()) bad(index, "\"down\" must be true or false");
  return v;
}

float number_of(const json& e, const char* key, size_t index) {
  const json& v = need(e, key, index);
  if (!v.is_number()) bad(index, std::string("\"") + key + "\" must be a number");
  return v.get<float>();
}

// Checks the frame, then the number of actions, then the field names, and only then reads the
// values of the one action found.
ScriptEvent parse_event(const json& e, size_t index) {
  if (!e.is_object()) bad(index, "must be an object");
  ScriptEvent ev;
  const json& frame = need(e, "frame", index);
  if (!frame.is_number_integer() || frame.get<int64_t>() < 0) bad(index, "\"frame\" must be a non-negative integer");
  ev.frame = frame;
  static const char* kinds[] = {"key", "axis", "touch", "button", "click", "call", "aim"};
  // Counts the action fields: none, or two such as "key" with "click", both fail. After this
  // exactly one is present, so the order of the branches below does not matter and the last else
  // can only be "aim".
  int found = 0;
  for (const char* k : kinds) found += e.contains(k) ? 1 : 0;
  if (found != 1) bad(index, "needs exactly one of \"key\", \"axis\", \"touch\", \"button\", \"click\", \"call\", \"aim\"");
  for (auto& [key, _] : e.items()) {
    static const char* allowed[] = {"frame", "key", "axis", "touch", "button", "click", "call", "aim", "down", "value"};
    if (std::none_of(std::begin(allowed), std::end(allowed), [&](const char* a) { return key == a; }))
      bad(index, "unknown field \"" + key + "\"");
  }
  if (e.contains("key")) {
    ev.kind = ScriptEvent::Kind::Key;
    ev.name = text_of(e, "key", index);
    // Checked while loading because feed ignores the result of set_key, so a wrong name would
    // otherwise go unnoticed during play.
    if (!InputState::is_key_name(ev.name)) bad(index, "unknown key \"" + ev.name + "\"");
    ev.down = flag_of(e, index);
  } else if (e.contains("axis")) {
    ev.kind = ScriptEvent::Kind::Axis;
    ev.name = text_of(e, "axis", index);
    ev.value = number_of(e, "value", index);
  } else if (e.contains("button")) {
    ev.kind = ScriptEvent::Kind::Button;
    ev.name = text_of(e, "button", index);
    ev.down = flag_of(e, index);
  } else if (e.contains("touch")) {
    ev.kind = ScriptEvent::Kind::Touch;
    const json& t = e["touch"];
    if (!t.is_object()) bad(index, "\"touch\" must be an object with \"id\", \"phase\", \"x\" and \"y\"");
    const json& id = need(t, "id", index);
    if (!id.is_number_integer()) bad(index, "\"touch.id\" must be an integer");
    ev.touch_id = id;
    std::string phase = text_of(t, "phase", index);
    if (phase == "began")
      ev.phase = TouchPhase::Began;
    else if (phase == "moved")
      ev.phase = TouchPhase::Moved;
    else if (phase == "ended")
      ev.phase = TouchPhase::Ended;
    else
      bad(index, "\"touch.phase\" must be \"began\", \"moved\" or \"ended\"");
    ev.position = {number_of(t, "x", index), number_of(t, "y", index)};
  } else if (e.contains("click")) {
    ev.kind = ScriptEvent::Kind::Click;
    ev.name = text_of(e, "click", index);
  } else if (e.contains("call")) {
    ev.kind = ScriptEvent::Kind::Call;
    ev.name = text_of(e, "call", index);
    size_t dot = ev.name.find('.');
    // "Door.Open" passes; "Open", ".Open" and "Door." do not.
    if (dot == std::string::npos || dot == 0 || dot + 1 == ev.name.size())
      bad(index, "\"call\" must be \"Type.Method\"");
  } else {
    ev.kind = ScriptEvent::Kind::Aim;
    ev.name = text_of(e, "aim", index);
  }
  return ev;
}

}  // namespace

// The variant holds the script on success and the error text on failure; a partly read script is
// never returned.
std::variant<InputScript, std::string> InputScript::parse(std::string_view json_text) {
  json doc;
  try {
    doc = json::parse(json_text);
  } catch (const json::parse_error& e) {
    return std::string("malformed JSON: ") + e.what();
  }
  // The order matters: contains guards the lookup, because operator[] on this non-const document
  // would insert a missing "events".
  if (!doc.is_object() || !doc.contains("events") || !doc["events"].is_array())
    return std::string("an input script is an object with an \"events\" array");
  InputScript script;
  try {
    const json& list = doc["events"];
    // The index is the place in the file, since sorting happens afterwards.
    for (size_t i = 0; i < list.size(); ++i) script.events_.push_back(parse_event(list[i], i));
  } catch (const ScriptError& e) {
    return e.text;
  }
  // feed stops at the first later frame and so needs this order. Being stable, the sort keeps
  // events of one frame as written, for example a key's down before its up.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return script;
}

std::variant<InputScript, std::string> InputScript::load(const std::filesystem::path& file) {
  // Binary mode passes the bytes on without newline translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) return file.string() + ": cannot read the input script";
  std::stringstream text;
  text << in.rdbuf();
  auto result = parse(text.str());
  // get_if gives null when parse succeeded; otherwise the path is put before the error.
  if (auto* error = std::get_if<std::string>(&result)) return file.string() + ": " + *error;
  return result;
}

// The returned pointers refer into events_, so they are valid only while this script lives and its
// list is unchanged.
std::vector<const ScriptEvent*> InputScript::feed(int64_t frame, InputState& input) {
  std::vector<const ScriptEvent*> ui;
  // Includes events of earlier frames not yet played: after a jump from frame 4 to 7, those at 5,
  // 6 and 7 are all played now, in order.
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const ScriptEvent& e = events_[next_];
    switch (e.kind) {
      case ScriptEvent::Kind::Key: input.set_key(e.name, e.down); break;
      case ScriptEvent::Kind::Axis: input.set_axis(e.name, e.value); break;
      case ScriptEvent::Kind::Touch: input.touch_event(e.touch_id, e.phase, e.position); break;
      case ScriptEvent::Kind::Button: input.set_button(e.name, e.down); break;
      // Click, Call and Aim end up here, in script order, for the caller to perform.
      default: ui.push_back(&e); break;
    }
  }
  return ui;
}

}  // namespace eng
