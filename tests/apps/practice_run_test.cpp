// The practice yard end to end: after the fly-in one shot knocks the first dummy's bottle off its
// post; it comes to rest in the yard and the dummy stands it back on the post. The F key steps the
// bullet-time camera's preset through the help text.
#include <algorithm>
#include <cmath>

#include "sniper_run.h"

namespace sniper::test {
namespace {

constexpr int kShot = 300;  // the frame of the script's shot

struct Pose {
  nlohmann::json position, euler;
};

float moved(const Pose& a, const Pose& b) {
  float d = 0;
  for (int i = 0; i < 3; ++i) d += std::pow(a.position[i].get<float>() - b.position[i].get<float>(), 2.f);
  return std::sqrt(d);
}

// The largest difference of the Euler angles, in degrees across the wrap at 360.
float turned(const Pose& a, const Pose& b) {
  float most = 0;
  for (int i = 0; i < 3; ++i) {
    const float d = std::fmod(std::fabs(a.euler[i].get<float>() - b.euler[i].get<float>()), 360.f);
    most = std::max(most, std::min(d, 360 - d));
  }
  return most;
}

class PracticeRun : public SniperRun {
 protected:
  Pose bottle_after(int frames) {
    RunResult r = run("--headless --build 24 --frames " + std::to_string(frames) +
                      " --store :memory: --watch Dummy1/Bottle --input " SNIPER_SOURCE_DIR "/tests/apps/missions/build24-knock.json");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.report["scene"], "Practice");
    for (const auto& line : r.report["log"]) EXPECT_NE(line["level"], "error") << line.dump();
    const nlohmann::json& bottle = r.report["watch"]["Dummy1/Bottle"];
    return {bottle["position"], bottle["euler"]};
  }
};

TEST_F(PracticeRun, AShotKnocksTheBottleOffItsPostAndTheDummyPutsItBack) {
  const Pose first = bottle_after(1);
  const Pose before = bottle_after(kShot - 1);
  EXPECT_LT(moved(first, before), 1e-3f) << "the bottle stands on its post until the shot";
  EXPECT_LT(turned(first, before), 0.1f);

  const Pose knocked = bottle_after(kShot + 240);
  EXPECT_GT(moved(first, knocked), 1.f) << "the shot knocks the bottle off its post";
  EXPECT_GT(turned(first, knocked), 30.f);

  const Pose back = bottle_after(kShot + 1200);
  EXPECT_LT(moved(first, back), 1e-3f) << "the dummy puts the bottle back on its post";
  EXPECT_LT(turned(first, back), 0.1f);
}

TEST_F(PracticeRun, TheFKeyStepsTheBulletTimeCameraOnFromRandomPresets) {
  write("keys.json", R"({"events": [
    {"frame": 10, "key": "F", "down": true}, {"frame": 12, "key": "F", "down": false},
    {"frame": 20, "key": "F", "down": true}, {"frame": 21, "key": "F", "down": false}]})");
  RunResult r = run("--headless --build 24 --frames 30 --store :memory: --watch Help --watch BulletTimeCamera --input " +
                    path("keys.json").string());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const nlohmann::json& camera = r.report["watch"]["BulletTimeCamera"]["fields"];
  EXPECT_EQ(camera["AS_ActionCamera.RandomIndex"], false);
  EXPECT_EQ(camera["AS_ActionCamera.PresetIndex"], 1);
  EXPECT_EQ(r.report["watch"]["Help"]["fields"]["HowTo.presetname"], "Preset 1");
}

}  // namespace
}  // namespace sniper::test
