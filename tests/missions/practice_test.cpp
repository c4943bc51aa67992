// The practice overlays and targets: the help text and its preset key, the distance-weighted score
// with its pop-up, the target that puts itself back after a knock, the scene start at normal speed.
#include <cmath>
#include <limits>
#include <string>

#include "game_fixture.h"
#include "missions/DummyTarget.h"
#include "missions/HowTo.h"
#include "missions/ScoreManager.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "player/AS_ActionCamera.h"

namespace game::test {
namespace {

// Gives the first command of that kind whose text matches in full, or null if nothing like it was
// drawn. The pointer leads into the draw list, so the tests read it before they run further
// frames.
const eng::GuiCommand* drawn(eng::GuiKind kind, const std::string& text) {
  for (const eng::GuiCommand& c : eng::Gui::draw_list())
    if (c.kind == kind && c.what == text) return &c;
  return nullptr;
}

// A bullet-time camera with three presets at `index` (none when `index` is empty) and "Help".
std::string help_scene(const std::string& index) {
  // The index is pasted into the JSON as text, so "-1" works as well as "2". With an empty index
  // the scene has no camera object at all, which is how the test without a camera gets its case.
  std::string camera;
  if (!index.empty()) {
    camera = R"({"name": "BulletTime", "components": [{"type": "Camera", "enabled": false},
      {"type": "AS_ActionCamera", "fields": {"ActionPresets": [{"ref": "p0"}, {"ref": "p1"}, {"ref": "p2"}],
       "RandomIndex": false, "PresetIndex": )" + index + R"(}}],
      "children": [{"id": "p0", "name": "P0", "components": [{"type": "AP_FastHit"}]},
                   {"id": "p1", "name": "P1", "components": [{"type": "AP_FastHit"}]},
                   {"id": "p2", "name": "P2", "components": [{"type": "AP_FastHit"}]}]},)";
  }
  return R"({"scene": "help", "objects": [)" + camera + R"({"name": "Help", "components": [{"type": "HowTo"}]}]})";
}

struct HelpTest : GameTest {
  HowTo& help() { return object("Help").require_component<HowTo>(); }
  // A press of F, held for a few frames, then released.
  void press_f() {
    engine.input().set_key(eng::Key::F, true);
    // The key stays down for three frames to show that a press counts once. A step on each held
    // frame would take preset 0 through 1 and 2 to -1 instead of stopping at 1.
    frames(3);
    engine.input().set_key(eng::Key::F, false);
    frames(1);
  }
};

TEST_F(HelpTest, EachPressOfFStepsThePresetAndPastTheLastGoesBackToRandom) {
  struct Step {
    const char* from;
    int to;
    const char* line;
  };
  // The cases are a plain step, the step past the last of three presets, and the step out of
  // random. Index -1 stands for random, so the cycle runs -1, 0, 1, 2 and back to -1. The scene is
  // loaded anew for each, so no case depends on the one before.
  for (const Step s : {Step{"0", 1, "Preset 1"}, Step{"2", -1, "Random Presets"}, Step{"-1", 0, "Preset 0"}}) {
    load(help_scene(s.from));
    frames(1);
    press_f();
    EXPECT_EQ(object("BulletTime").require_component<AS_ActionCamera>().PresetIndex, s.to) << s.from;
    EXPECT_EQ(help().presetname, s.line) << s.from;
  }
}

TEST_F(HelpTest, WithoutACameraFChangesNothing) {
  load(help_scene(""));
  frames(1);
  press_f();
  EXPECT_FALSE(help().actioncam);
  EXPECT_EQ(help().presetname, "Random Presets");
}

TEST_F(HelpTest, TheHelpBoxHoldsTheLinesAndThePresetLast) {
  load(help_scene("0"));
  frames(1);
  // One press from preset 0 gives preset 1, which is why the expected text ends in that line. The
  // lookup compares the whole text, so a changed space or line break in the help makes it return
  // null.
  press_f();
  const eng::GuiCommand* box = drawn(eng::GuiKind::Box,
                                     "\n  How to play\n\n   - Shoot :Left Mouse\n   - Zoom :Right Mouse\n"
                                     "   - Zoom Scale:Scroll Mouse\n   - Keep Breath :Hold Left Shift\n"
                                     "   - Switch Guns :Q \n   - Change Bullet Action :F \n     Preset 1");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->rect, (eng::Rect{20, 20, 300, 170}));
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// The frame run in the constructor lets the component start before a test calls AddScore on it.
struct ScoreTest : GameTest {
  ScoreTest() {
    load(R"({"scene": "score", "objects": [{"name": "ScoreBoard", "components": [{"type": "ScoreManager"}]}]})");
    frames(1);
  }
  ScoreManager& board() { return object("ScoreBoard").require_component<ScoreManager>(); }
};

TEST_F(ScoreTest, AddScoreWeighsByATenthOfTheDistanceAndItsFactorAndSaturates) {
  struct Entry {
    int score;
    float distance;
    int plus;
  };
  // The award is score × (distance / 10 cut towards zero, plus 1) × factor. For 519.99 that is 10
  // × (51 + 1) × 2 = 1040, and for -25 it is 10 × (-2 + 1) = -10, where rounding down would give
  // -20. The factor rises only above a limit: 500 still has 1 and 1000 still has 2, while 1000.5
  // has 5. Not a number counts as distance 0, and results beyond int stop at its limits.
  const Entry table[] = {
      {10, 520, 10 * 53 * 2},        {10, 500, 10 * 51 * 1},          {10, 519.99f, 10 * 52 * 2},
      {1, 1000, 101 * 2},            {10, 1000.5f, 10 * 101 * 5},     {10, 1501, 10 * 151 * 10},
      {10, 0, 10},                   {10, -25, -10},                  {10, -5, 10},
      {10, kNaN, 10},                {10, kInf, kMax},                {10, -kInf, kMin},
      {10, 1e30f, kMax},             {-10, 1e30f, kMin},              {kMax, 520, kMax},
      {kMin, 520, kMin},             {3, 3e9f, kMax},                 {0, kInf, 0},
  };
  for (const Entry& e : table) {
    // The total is cleared for every entry, so Score must equal this one award and an earlier
    // saturated entry cannot affect it.
    board().Score = 0;
    board().AddScore(e.score, e.distance);
    EXPECT_EQ(board().scorePlus, e.plus) << e.score << " at " << e.distance;
    EXPECT_EQ(board().Score, e.plus) << e.score << " at " << e.distance;
    // A NaN is unequal even to itself, so an equality check could not show that it was stored.
    if (std::isnan(e.distance)) {
      EXPECT_TRUE(std::isnan(board().lastestDistance));
    } else {
      EXPECT_EQ(board().lastestDistance, e.distance);
    }
  }
}

TEST_F(ScoreTest, TheScoreAddsUpAndStopsAtTheIntLimits) {
  board().AddScore(10, 520);
  board().AddScore(10, 500);
  EXPECT_EQ(board().Score, 1060 + 510);
  board().AddScore(kMax, 2000);
  board().AddScore(kMax, 2000);
  EXPECT_EQ(board().Score, kMax);
  // The total stands at kMax, so the first kMin award brings it to -1. Only the second would pass
  // the lower limit, which is why two are needed.
  board().AddScore(kMin, 2000);
  board().AddScore(kMin, 2000);
  EXPECT_EQ(board().Score, kMin);
}

TEST_F(ScoreTest, TheBestDistanceIsTheLongestPassed) {
  // The longest distance stands in the middle, so keeping the last or the first one would fail.
  // NaN and minus infinity come after it and must not replace it.
  for (const float d : {300.f, 800.5f, 520.f, kNaN, -kInf}) board().AddScore(1, d);
  EXPECT_FLOAT_EQ(board().BestDistance, 800.5f);
  frames(1);
  EXPECT_NE(drawn(eng::GuiKind::Label, "BEST 800 M."), nullptr);
}

TEST_F(ScoreTest, ThePopUpGoesThreeSecondsOfGameTimeLaterAndStaysWhileTimeStands) {
  // Ten frames pass first, so the three seconds have to be counted from the award and not from the
  // start of the scene.
  frames(10);
  board().AddScore(10, 520.7f);
  EXPECT_TRUE(board().showdistance);
  // 179 frames are about 2.98 s, still inside the three seconds; the two frames further down bring
  // it to 181, about 3.02 s.
  frames(179);
  EXPECT_TRUE(board().showdistance);
  EXPECT_NE(drawn(eng::GuiKind::Label, "520 M.\n+1060"), nullptr);
  frames(2);
  EXPECT_FALSE(board().showdistance);
  EXPECT_EQ(drawn(eng::GuiKind::Label, "520 M.\n+1060"), nullptr);

  board().AddScore(10, 520.7f);
  eng::Time::set_time_scale(0);
  frames(600);
  EXPECT_TRUE(board().showdistance);
  eng::Time::set_time_scale(1);
  // The 600 frames at scale 0 used up none of the time, so the pop-up still needs its full three
  // seconds from here.
  frames(181);
  EXPECT_FALSE(board().showdistance);
}

TEST_F(ScoreTest, TheLabelsAreBlackInTheirSizesAndAlignments) {
  board().AddScore(10, 520);
  frames(1);
  const float w = static_cast<float>(eng::Application::screen_width());
  const float h = static_cast<float>(eng::Application::screen_height());
  struct Label {
    const char* text;
    eng::Rect rect;
    int size;
    eng::TextAnchor alignment;
  };
  // The first two labels sit at fixed places at the left, one 40 units below the other. The pop-up
  // is 300 × 100 and centred at 80% of the screen's width and half its height, hence the 150 and
  // 50 taken off.
  for (const Label& l : {Label{"SCORE 1060", {20, 20, 300, 40}, 35, eng::TextAnchor::MiddleLeft},
                         Label{"BEST 520 M.", {20, 60, 300, 40}, 20, eng::TextAnchor::MiddleLeft},
                         Label{"520 M.\n+1060", {w * 0.8f - 150, h * 0.5f - 50, 300, 100}, 35, eng::TextAnchor::MiddleCenter}}) {
    const eng::GuiCommand* c = drawn(eng::GuiKind::Label, l.text);
    ASSERT_NE(c, nullptr) << l.text;
    EXPECT_EQ(c->rect, l.rect) << l.text;
    EXPECT_EQ(c->font_size, l.size) << l.text;
    EXPECT_EQ(c->alignment, l.alignment) << l.text;
    EXPECT_EQ(c->color, (eng::Color{0, 0, 0, 1})) << l.text;
  }
}

// "Dummy" watches "Bottle", or nothing without a target.
struct DummyTest : GameTest {
  // The bottle is in the scene in both cases; without a target only the dummy's reference to it is
  // left out. The frame after the load lets the dummy take the bottle's resting pose before a test
  // moves it.
  void start(bool with_target = true) {
    load(std::string(R"({"scene": "dummy", "objects": [
      {"id": "bottle", "name": "Bottle", "position": [3, 1.5, 40], "rotation": [0, 30, 0]},
      {"name": "Dummy", "components": [{"type": "DummyTarget")") +
         (with_target ? R"(, "fields": {"Target": {"ref": "bottle"}})" : "") + "}]}]}");
    frames(1);
  }
  eng::Transform& bottle() { return object("Bottle").transform(); }
  DummyTarget& dummy() { return object("Dummy").require_component<DummyTarget>(); }
  // The position must match exactly, while the rotation may differ by a tiny angle, because
  // comparing rotations built from angles involves rounding.
  bool at_rest() {
    return bottle().position() == eng::Vec3(3, 1.5f, 40) && eng::angle_between(bottle().rotation(), eng::euler(0, 30, 0)) < 1e-3f;
  }
};

TEST_F(DummyTest, AKnockedTargetReturnsFiveSecondsTimesTheScaleLater) {
  for (const float scale : {1.f, 0.1f}) {
    start();
    eng::Time::set_time_scale(scale);
    bottle().set_position_and_rotation({5, 0.2f, 42}, eng::euler(90, 10, 0));
    // The knock is noticed in this frame, so the wait is 299 frames old at the first check of the
    // pose and 302 at the second, on either side of 300.
    frames(1);
    EXPECT_TRUE(dummy().hited) << scale;
    frames(298);  // 5 s × the scale of game time is 300 frames at either scale
    EXPECT_FALSE(at_rest()) << scale;
    frames(3);
    EXPECT_TRUE(at_rest()) << scale;
    EXPECT_FALSE(dummy().hited) << scale;
    // The scale outlasts the round, so it goes back to 1 before the next scene starts.
    eng::Time::set_time_scale(1);
  }
}

TEST_F(DummyTest, AShiftWithoutATurnIsNoKnock) {
  start();
  // Only the rotation counts as a sign of a knock: the bottle moves several units here but keeps
  // its turn, and it stays where it was put.
  bottle().set_position({0, 0.2f, 45});
  frames(600);
  EXPECT_FALSE(dummy().hited);
  EXPECT_EQ(bottle().position(), eng::Vec3(0, 0.2f, 45));
}

TEST_F(DummyTest, AKnockWhileTimeStandsIsNeverPutBack) {
  start();
  eng::Time::set_time_scale(0);
  bottle().set_rotation(eng::euler(90, 0, 0));
  // The wait is five seconds times the scale, so 0 here, yet the bottle is not put back, since
  // game time does not move on. The knock itself is still noticed.
  frames(600);
  EXPECT_TRUE(dummy().hited);
  EXPECT_FALSE(at_rest());
}

TEST_F(DummyTest, WithoutATargetItDoesNothing) {
  start(false);
  bottle().set_rotation(eng::euler(90, 0, 0));
  frames(600);
  EXPECT_FALSE(dummy().hited);
  // The stored position is still zero, so no pose was taken from anywhere, and the log shows that
  // the unset target caused no errors.
  EXPECT_EQ(dummy().positionTemp, eng::vec3::zero);
  for (const auto& line : engine.log().lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
}

struct SceneStartTest : GameTest {};

TEST_F(SceneStartTest, LevelCharactersStartsItsSceneAtNormalSpeed) {
  // The scale is 0 before the scene loads, so the 1 at the end has to come from starting it.
  eng::Time::set_time_scale(0);
  load(R"({"scene": "characters", "objects": [{"name": "Mission", "components": [{"type": "LevelCharacters"}]}]})");
  frames(1);
  EXPECT_EQ(eng::Time::time_scale(), 1);
}

}  // namespace
}  // namespace game::test
