/*
 * Reads an animation clip from JSON text and checks it strictly. The helpers each turn one piece
 * of the document into its value and throw a ClipError naming the place when it does not fit.
 * parse_animation_clip calls them from the top down and turns the exception into an error text and
 * a null result, so a clip is returned whole or not at all.
 */
#include "platform/internal/animation/clip_file.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/internal/files.h"
#include "platform/text_checks.h"

namespace eng {

using nlohmann::json;

namespace {

struct ClipError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Marked noreturn so that functions with a result, such as wrap_mode, may end in a call to it.
[[noreturn]] void fail(const std::string& where, const std::string& what) { throw ClipError(where + ": " + what); }

// Callers run this first: it also proves the value is an object, which their key lookups rely on.
// An unknown key fails the clip, so a misspelt optional key is reported and not ignored.
void check_keys(const json& object, const std::set<std::string>& allowed, const std::string& where) {
  if (!object.is_object()) fail(where, "expected an object, got " + json_excerpt(object));
  for (const auto& [key, _] : object.items())
    if (!allowed.contains(key)) fail(where, "unknown key " + quote(key));
}

float finite_number(const json& v, const std::string& where) {
  if (!v.is_number()) fail(where, "expected a number, got " + json_excerpt(v));
  const auto d = v.get<double>();
  // Tested as a double before narrowing: 1e39 is finite there but too large for a float. The
  // negated comparison also turns NaN away.
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) fail(where, "expected a finite number, got " + json_excerpt(v));
  return static_cast<float>(d);
}

WrapMode wrap_mode(const json& v, const std::string& where) {
  static const std::pair<const char*, WrapMode> kModes[] = {
      {"once", WrapMode::Once}, {"loop", WrapMode::Loop}, {"ping_pong", WrapMode::PingPong},
      {"clamp_forever", WrapMode::ClampForever}};
  if (v.is_string())
    for (const auto& [text, mode] : kModes)
      if (v.get<std::string>() == text) return mode;
  fail(where, "expected \"once\", \"loop\", \"ping_pong\" or \"clamp_forever\", got " + json_excerpt(v));
}

AnimationCurve::Property property(const json& v, const std::string& where) {
  // A JSON value of another type compares unequal to the text, so no type test is needed.
  if (v == "position") return AnimationCurve::Property::Position;
  if (v == "rotation") return AnimationCurve::Property::Rotation;
  if (v == "scale") return AnimationCurve::Property::Scale;
  fail(where, "expected \"position\", \"rotation\" or \"scale\", got " + json_excerpt(v));
}

AnimationCurve curve(const json& c, const std::string& where) {
  check_keys(c, {"path", "property", "keys"}, where);
  AnimationCurve out;
  // The path is optional and keeps its default when left out.
  if (c.contains("path")) {
    if (!c["path"].is_string()) fail(where + ".path", "expected a string, got " + json_excerpt(c["path"]));
    out.path = c["path"].get<std::string>();
  }
  if (!c.contains("property")) fail(where, "no \"property\"");
  out.property = property(c["property"], where + ".property");
  if (!c.contains("keys") || !c["keys"].is_array() || c["keys"].empty())
    fail(where + ".keys", "expected an array of at least one [time, x, y, z]");
  for (size_t i = 0; i < c["keys"].size(); ++i) {
    const json& k = c["keys"][i];
    // Gives places such as curves[0].keys[2] in the message.
    const std::string at = where + ".keys[" + std::to_string(i) + "]";
    if (!k.is_array() || k.size() != 4) fail(at, "expected [time, x, y, z], got " + json_excerpt(k));
    AnimationCurve::Key key{finite_number(k[0], at), {finite_number(k[1], at), finite_number(k[2], at), finite_number(k[3], at)}};
    // Equal times are refused as well: sample searches the keys in order and divides by the
    // difference between neighbours.
    if (!out.keys.empty() && key.time <= out.keys.back().time) fail(at, "key times must ascend");
    out.keys.push_back(key);
  }
  return out;
}

AnimationEvent event(const json& e, const std::string& where) {
  check_keys(e, {"time", "method", "float", "int", "string"}, where);
  AnimationEvent out;
  if (!e.contains("time")) fail(where, "no \"time\"");
  // Not checked against the clip's length. collect_events clamps it, so an event at 5 in a clip of
  // length 2 is called at 2.
  out.time = finite_number(e["time"], where + ".time");
  if (!e.contains("method") || !e["method"].is_string() || e["method"].get<std::string>().empty())
    fail(where + ".method", "expected a method name");
  out.method = e["method"].get<std::string>();
  // Counts the argument keys. A later one would overwrite an earlier one, so more than one is
  // refused below.
  int arguments = 0;
  // The key decides the stored type, and fire looks the method up by it: 1 under "float" is a
  // float, under "int" an int.
  if (e.contains("float")) out.argument = finite_number(e["float"], where + ".float"), ++arguments;
  if (e.contains("int")) {
    // Compared as 64 bits before narrowing, so 3000000000 is refused and not wrapped.
    if (!e["int"].is_number_integer() || e["int"].get<int64_t>() < INT32_MIN || e["int"].get<int64_t>() > INT32_MAX)
      fail(where + ".int", "expected an integer, got " + json_excerpt(e["int"]));
    out.argument = e["int"].get<int>(), ++arguments;
  }
  if (e.contains("string")) {
    if (!e["string"].is_string()) fail(where + ".string", "expected a string, got " + json_excerpt(e["string"]));
    out.argument = e["string"].get<std::string>(), ++arguments;
  }
  if (arguments > 1) fail(where, "an event takes at most one argument");
  return out;
}

}  // namespace

// Returns null with the reason in error when the text does not make a valid clip.
std::shared_ptr<const AnimationClip> parse_animation_clip(std::string_view text, std::string_view name,
                                                          std::string& error) {
  try {
    std::optional<json> parsed = parse_json(text, error);
    if (!parsed) {
      error = "malformed JSON (" + error + ")";
      return nullptr;
    }
    const json& doc = *parsed;
    check_keys(doc, {"name", "length", "wrap", "curves", "events"}, "clip");
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::string(name);
    // The name may be left out, but must not differ from the one asked for, since states are found
    // by clip name.
    if (doc.contains("name") && doc["name"] != clip->name)
      fail("name", "expected \"" + clip->name + "\" (the file's name), got " + json_excerpt(doc["name"]));
    if (!doc.contains("length")) fail("clip", "no \"length\"");
    clip->length = finite_number(doc["length"], "length");
    // Wrapping and the event passes divide by the length.
    if (!(clip->length > 0)) fail("length", "must be above 0");
    if (doc.contains("wrap")) clip->wrap_mode = wrap_mode(doc["wrap"], "wrap");
    if (doc.contains("curves")) {
      if (!doc["curves"].is_array()) fail("curves", "expected an array");
      for (size_t i = 0; i < doc["curves"].size(); ++i)
        clip->curves.push_back(curve(doc["curves"][i], "curves[" + std::to_string(i) + "]"));
    }
    if (doc.contains("events")) {
      if (!doc["events"].is_array()) fail("events", "expected an array");
      for (size_t i = 0; i < doc["events"].size(); ++i)
        clip->events.push_back(event(doc["events"][i], "events[" + std::to_string(i) + "]"));
      // Sorted because collect_events adds events in list order. The stable sort keeps events of
      // equal time in file order.
      std::stable_sort(clip->events.begin(), clip->events.end(),
                       [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    return clip;
  } catch (const json::exception& e) {
    // Catches what the JSON library throws while values are read, so that too becomes an error
    // text.
    error = std::string("malformed JSON: ") + e.what();
  } catch (const ClipError& e) {
    error = e.what();
  }
  return nullptr;
}

}  // namespace eng
