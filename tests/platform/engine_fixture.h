#pragma once
// A small engine for tests: its own scenes folder, no log echo, and behaviours that write what
// happens to them into one shared trace.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace eng::test {

inline std::vector<std::string>& trace() {
  static std::vector<std::string> lines;
  return lines;
}

struct TestClip {
  float length = 0;
};

// Records every hook as "label:hook"; the test sets what it does beyond that.
class Recorder : public Behaviour {
 public:
  std::string label = "r";
  int counter = 0;
  Ref<GameObject> other;
  Ref<Recorder> peer;
  std::vector<Ref<Transform>> points;
  ResourceRef<TestClip> clip;

  void awake() override { note("awake"); }
  void on_enable() override { note("on_enable"); }
  void start() override { note("start"); }
  void fixed_update() override { note("fixed_update"); }
  void update() override { note("update"); }
  void late_update() override { note("late_update"); }
  void on_gui() override { note("on_gui"); }
  void on_disable() override { note("on_disable"); }
  void on_destroy() override { note("on_destroy"); }
  void Tick() { note("Tick"); ++counter; }
  void Boom() {
    note("Boom");
    ++counter;
    fault("boom");
  }
  void Hit(int damage, float distance) { note("Hit " + std::to_string(damage) + " " + std::to_string(distance)); }
  void note(const std::string& what) { trace().push_back(label + ":" + what); }
};

struct EngineTest : ::testing::Test {
  EngineTest() : EngineTest(options()) {}
  explicit EngineTest(EngineOptions o) : engine(std::move(o)) { trace().clear(); }
  static EngineOptions options() {
    EngineOptions o;
    o.program = "sniper";
    o.scenes_dir = std::string(SNIPER_SOURCE_DIR) + "/tests/platform/fixtures/scenes";
    o.echo_log = false;
    return o;
  }
  Recorder& add_recorder(const std::string& label, Transform* parent = nullptr) {
    GameObject& o = engine.create_object(label, parent);
    o.set_active(false);
    Recorder& r = o.add_component<Recorder>();
    r.label = label;
    o.set_active(true);
    return r;
  }
  // Trace lines that start with a prefix, in order.
  static std::vector<std::string> lines_of(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& l : trace())
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
  Engine engine;
};

}  // namespace eng::test
