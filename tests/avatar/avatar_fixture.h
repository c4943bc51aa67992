#pragma once
// The avatar program on the sample data: the viewer scenes of scenes/avatar, the archives of
// data/sample (or of a copy a test changes), frames stepped with the mouse driven by hand.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "avatar/AvatarParts.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"

namespace avatar::test {

inline const std::filesystem::path kSampleData = std::filesystem::path(SNIPER_SOURCE_DIR) / "data/sample";

inline eng::EngineOptions avatar_options(const std::filesystem::path& data = kSampleData) {
  eng::EngineOptions o;
  o.program = "avatar";
  o.echo_log = false;
  o.data_dir = data;
  return o;
}

struct AvatarTest : ::testing::Test {
  void start(int build) {
    ASSERT_TRUE(engine.load_scene_now(build));
    engine.run_frame(1.0 / 60);
  }
  void frame() { engine.run_frame(1.0 / 60); }
  // Lines of the log with this text, repeats included.
  int64_t lines(const std::string& text) {
    int64_t n = 0;
    for (const auto& l : engine.log().lines())
      if (l.text == text) n += l.repeats;
    return n;
  }
  eng::SkinnedMeshRenderer& shown(const std::string& target, const std::string& part) {
    eng::GameObject* o = engine.find_any(target + "/" + part);
    if (!o) throw std::runtime_error("no part renderer " + target + "/" + part);
    return o->require_component<eng::SkinnedMeshRenderer>();
  }
  static std::vector<std::string> names(const std::vector<eng::Ref<eng::Transform>>& bones) {
    std::vector<std::string> out;
    for (const auto& b : bones) out.push_back(b ? b->name() : "none");
    return out;
  }

  eng::Engine engine{avatar_options()};
};

}  // namespace avatar::test
