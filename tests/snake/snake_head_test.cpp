// The snake's head: steering within one step interval, the Space speed-up, growth and the contacts
// with food, rewards, the body and the edges.
#include <optional>
#include <vector>

#include "frontend/SettingKeys.h"
#include "platform/audio.h"
#include "platform/collider_2d.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/material.h"
#include "platform/resources.h"
#include "platform/ui_graphics.h"
#include "snake/snake_fixture.h"

namespace game::test {
namespace {

// Plays the snake through its keys, its step timer and its contacts, and reads the results from
// the head, the body list, the UI counters and the food holder. SnakeTest loads the scene and
// fixes the first food; HeadTest adds a way to run frames until the head moves, on which most
// timing here rests. One cell is 30 units, and a normal step comes every 0.35 s, so several frames
// of this length fit between two steps. Scripted draws are consumed in order, which makes each
// list of numbers part of the expected behaviour.
constexpr double kFrame = 0.05;

struct HeadTest : SnakeTest {
  // Runs frames until the head has stepped, at most `limit`; false when it did not.
  bool run_until_step(int limit = 20, double dt = kFrame) {
    // A step is recognised by a changed position. The default limit covers 20 * 0.05 = 1 s, well
    // over one interval, so false means that the head is not moving.
    const eng::Vec3 before = head_at();
    for (int i = 0; i < limit; ++i) {
      frames(1, dt);
      if (head_at() != before) return true;
    }
    return false;
  }
  float rotation() { return object("Canvas/Head").transform().local_euler_angles().z; }
};

struct SteerCase {
  const char* name;
  int start_x, start_y;                 // the step vector before the keys
  int segments;                         // grown and laid out behind the head first
  std::vector<std::vector<eng::Key>> keys;  // held one frame each, within one interval
  int x, y;                             // the step vector after the keys
  float rotation;                       // the head's picture, degrees about z in [0, 360)
  bool dies;                            // at the next step
};

class Steering : public HeadTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(Steering, SetsTheVectorAndTurnsThePictureForTheNextStep) {
  const SteerCase c = GetParam();
  start_game();
  for (int i = 0; i < c.segments; ++i) head().Grow();
  // Each step brings one more waiting segment onto the board, so as many steps as segments lay out
  // the whole body behind the head.
  for (int i = 0; i < c.segments; ++i) ASSERT_TRUE(run_until_step());
  // Sets the direction without keys and so without turning the picture. That is why the blocked
  // cases expect a rotation of 0 even when the head moves sideways or down.
  head().x = c.start_x;
  head().y = c.start_y;
  const eng::Vec3 before = head_at();
  // At most two frames of 0.05 s follow the last step, 0.1 s in all, so the next step cannot fall
  // among them.
  for (const auto& held : c.keys) {
    for (eng::Key k : held) hold(k, true);
    frames(1, kFrame);
    for (eng::Key k : held) hold(k, false);
  }
  ASSERT_EQ(head_at(), before) << "the keys came within one interval";
  EXPECT_EQ(head().x, c.x);
  EXPECT_EQ(head().y, c.y);
  EXPECT_NEAR(rotation(), c.rotation, 1e-3);
  ASSERT_TRUE(run_until_step());
  EXPECT_EQ(head_at(), before + eng::Vec3(c.x, c.y, 0)) << "the head moves at the next step";
  // The step moves the head, and the contact it causes is reported by the following frame.
  frames(1, kFrame);  // the contact of the step
  EXPECT_EQ(head().isDie, c.dies);
}

using eng::Key;
// W and A held together while moving right end in a left turn: W first changes the vector to (0,
// 30), after which A is no longer a reversal. Turning back is fatal from two segments on. With the
// head at (0, 90) and the body at (0, 60) and (0, 30), the head steps to (0, 60) just as the
// second segment moves there. A single segment trades places with the head and is not hit.
INSTANTIATE_TEST_SUITE_P(
    Head, Steering,
    ::testing::Values(
        SteerCase{"WAndAWhileMovingRightTurnLeft", 30, 0, 0, {{Key::W, Key::A}}, -30, 0, 90, false},
        SteerCase{"AThenSTurnBackWithNoBody", 0, 30, 0, {{Key::A}, {Key::S}}, 0, -30, 180, false},
        SteerCase{"AThenSTurnBackPastOneSegment", 0, 30, 1, {{Key::A}, {Key::S}}, 0, -30, 180, false},
        SteerCase{"AThenSTurnBackIntoTwoSegments", 0, 30, 2, {{Key::A}, {Key::S}}, 0, -30, 180, true},
        SteerCase{"DTurnsRight", 0, 30, 0, {{Key::D}}, 30, 0, 270, false},
        SteerCase{"SWhileMovingUpIsBlocked", 0, 30, 0, {{Key::S}}, 0, 30, 0, false},
        SteerCase{"WWhileMovingDownIsBlocked", 0, -30, 0, {{Key::W}}, 0, -30, 0, false},
        SteerCase{"AWhileMovingRightIsBlocked", 30, 0, 0, {{Key::A}}, 30, 0, 0, false},
        SteerCase{"DWhileMovingLeftIsBlocked", -30, 0, 0, {{Key::D}}, -30, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Game times of the head's steps over some frames of 0.01 s.
struct SpeedTest : HeadTest {
  // Leaves the key as set, so Space stays held until a second call releases it. The single short
  // frame is the one in which the head sees the change.
  double step_after_keys(eng::Key key, bool down) {
    hold(key, down);
    frames(1, 0.01);
    return eng::Time::time();
  }
};

TEST_F(SpeedTest, SpaceStepsAtOnceThenEveryFastIntervalAndReleaseReturnsToNormal) {
  start_game();
  head().x = 30;  // moving right: the board is wide
  head().y = 0;
  // Starts the measurement right after a normal step. 60 frames of 0.01 s are 0.6 s, enough for
  // the 0.35 s interval.
  ASSERT_TRUE(run_until_step(60, 0.01));
  eng::Vec3 before = head_at();
  step_after_keys(Key::Space, true);
  EXPECT_EQ(head_at(), before + eng::Vec3(30, 0, 0)) << "pressing gives one step at once";
  double last = eng::Time::time();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(run_until_step(60, 0.01));
    // Steps can fall only on frame ends 0.01 s apart, so a measured interval may be off by one
    // frame; the tolerance is just above that.
    EXPECT_NEAR(eng::Time::time() - last, 0.15, 0.011);
    last = eng::Time::time();
  }
  before = head_at();
  // 0.02 s is far less than the fast interval of 0.15 s, so the step seen after the release comes
  // from the release and not from the timer.
  frames(2, 0.01);
  step_after_keys(Key::Space, false);
  EXPECT_EQ(head_at(), before + eng::Vec3(30, 0, 0)) << "releasing gives one more step at once";
  last = eng::Time::time();
  ASSERT_TRUE(run_until_step(60, 0.01));
  EXPECT_NEAR(eng::Time::time() - last, 0.35, 0.011);
}

TEST_F(SpeedTest, SpaceIsIgnoredWhilePausedAndAfterDeath) {
  start_game();
  ui().Pause();
  const eng::Vec3 paused_at = head_at();
  step_after_keys(Key::Space, true);
  step_after_keys(Key::Space, false);
  frames(10, kFrame);
  EXPECT_EQ(head_at(), paused_at) << "a restart would step at once even at time scale 0";
  // Pause toggles, so this second call resumes the game and the key presses below are refused
  // because of the death alone.
  ui().Pause();
  head().Die();
  step_after_keys(Key::Space, true);
  step_after_keys(Key::Space, false);
  EXPECT_FALSE(head().is_invoking<&SnakeHead::Move>());
}

TEST_F(SpeedTest, AVelocityOfTheSpeedUpStepsOnceAFrameAndNeverHangs) {
  start_game();
  // velocity is the time between steps, and Space takes 0.2 s off it: 0.35 becomes 0.15. Here that
  // leaves an interval of 0, which must not turn into an endless loop of steps inside one frame.
  head().velocity = 0.2f;
  const eng::Vec3 before = head_at();
  step_after_keys(Key::Space, true);
  frames(4, 0.01);
  // One step in the frame of the key press and one in each of the four frames after it: 5 * 30 =
  // 150 units up.
  EXPECT_EQ(head_at(), before + eng::Vec3(0, 5 * 30, 0));
}

TEST_F(HeadTest, ANewSegmentWaitsOffTheBoardAndTheBodyFollowsTheHeadsOldPlaces) {
  start_game();
  for (int i = 0; i < 3; ++i) head().Grow();
  ASSERT_EQ(head().bodyList.size(), 3u);
  std::vector<std::string> sprites;
  for (const auto& segment : head().bodyList) {
    EXPECT_EQ(segment->local_position(), eng::Vec3(2000, 2000, 0));
    EXPECT_EQ(segment->parent(), &object("Canvas").transform());
    sprites.push_back(segment->game_object().get_component<eng::Image>()->sprite);
  }
  EXPECT_EQ(sprites, (std::vector<std::string>{"sb0201", "sb0202", "sb0201"})) << "a fresh store's yellow body";
  ASSERT_TRUE(run_until_step());
  // The head moved from (0, 30) to (0, 60) and the first segment took its old place. The second
  // took the first one's old place, which was still the waiting point.
  EXPECT_EQ(head().bodyList[0]->local_position(), eng::Vec3(0, 30, 0));
  EXPECT_EQ(head().bodyList[1]->local_position(), eng::Vec3(2000, 2000, 0));
  ASSERT_TRUE(run_until_step());
  ASSERT_TRUE(run_until_step());
  EXPECT_EQ(head_at(), eng::Vec3(0, 120, 0));
  // With the head at (0, 120) the segments lie at 90, 60 and 30, each one cell behind the one
  // before.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(head().bodyList[i]->local_position(), eng::Vec3(0, 90 - 30 * i, 0));
  int eats = 0;
  // Grow plays the sound itself, so three direct calls give three sounds without any food.
  for (const auto& a : eng::played_audio()) eats += a.event.clip == "snake_eat";
  EXPECT_EQ(eats, 3);
}

TEST_F(HeadTest, StoredSkinNamesReachOnlySpritesByPlainName) {
  // The keys are written before the scene loads, so that the head finds these names when it
  // starts. The three values cover a missing picture, a name that is refused and a good one.
  keys::write(keys::kSnakeHead, "sh09");          // no such picture: the checker
  keys::write(keys::kSnakeBody1, "../sb0101");    // a path: no sprite at all
  keys::write(keys::kSnakeBody2, "sb0102");
  start_game();
  auto warned = [&](const std::string& part) {
    for (const auto& line : engine.log().lines())
      if (line.level == eng::LogLevel::Warning && line.text.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(warned("sh09.png; a checker stands in"));
  auto head_sprite = eng::resources().find<eng::Sprite>(object("Canvas/Head").get_component<eng::Image>()->sprite);
  ASSERT_TRUE(head_sprite);
  EXPECT_TRUE(head_sprite->texture->placeholder);
  EXPECT_FALSE(head().bodySprites[0]) << "a path finds nothing";
  EXPECT_TRUE(warned("no sprite named \"../sb0101\""));
  EXPECT_EQ(head().bodySprites[1].name(), "sb0102");
  EXPECT_FALSE(head().bodySprites[1]->texture->placeholder);
}

TEST_F(HeadTest, TheFoodPlacerDrawsTheSpriteThenEachItemsCell) {
  start_game();
  // The first draw is the sprite's index, so 2 gives food03. Then each item takes x and y in cells
  // of 30: (3, -4) is (90, -120) for the food and (-14, 10) is (-420, 300) for the reward.
  engine.random().script_int_draws({2, 3, -4, -14, 10});
  FoodMaker::Instance().MakeFood(true);
  const auto& items = object("Canvas/FoodHolder").transform().children();
  // Index 0 is the food placed at the start of the game, so the new items are at 1 and 2.
  ASSERT_EQ(items.size(), 3u);
  const eng::GameObject& food = items[1]->game_object();
  const eng::GameObject& reward = items[2]->game_object();
  EXPECT_EQ(food.tag(), "Food");
  EXPECT_EQ(food.get_component<eng::Image>()->sprite, "food03");
  EXPECT_EQ(food.transform().local_position(), eng::Vec3(90, -120, 0));
  EXPECT_EQ(reward.tag(), "Reward");
  EXPECT_EQ(reward.transform().local_position(), eng::Vec3(-420, 300, 0));
}

struct ContactCase {
  const char* name;
  const char* tag;
  const char* other;  // the other object's name
  bool walls;
  eng::Vec3 at;                // the head's position at the contact
  std::vector<int> draws;      // scripted draws of the contact
  // The length is also compared with the size of the body list; both start at 0 in these cases.
  int score, length;
  eng::Vec3 head;              // the head's position after it
  bool dies;
  // The food placed at the start of the game is not counted here.
  int foods, rewards;          // new items on the board
};

class Contacts : public HeadTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(Contacts, ScoreGrowDieOrWrap) {
  const ContactCase c = GetParam();
  // Written before the load, so the game starts with the wall setting of the case.
  keys::write(keys::kSnakeBorder, c.walls ? 1 : 0);
  start_game();
  eng::Time::set_time_scale(0);  // nothing steps while the contact is looked at
  object("Canvas/Head").transform().set_local_position(c.at);
  eng::GameObject& other = engine.create_object(c.other);
  // A reference that turns null once the object is destroyed, which lets the end of the test ask
  // whether it was eaten.
  const eng::Ref<eng::GameObject> kept(&other);
  other.set_tag(c.tag);
  eng::Collider2D& collider = other.add_component<eng::BoxCollider2D>();
  engine.random().script_int_draws(c.draws);
  // Calls the handler directly, so the tag, the name and the position come from the case and no
  // real overlap is needed.
  head().on_trigger_enter_2d(collider);
  // Checked before any frame runs: a wrap has to move the head within the contact itself.
  EXPECT_EQ(head_at(), c.head);
  // Destroyed objects go at the end of their frame, so the counts and the kept reference are read
  // after one.
  frames(1, kFrame);
  EXPECT_EQ(ui().score, c.score);
  EXPECT_EQ(ui().length, c.length);
  EXPECT_EQ(head().bodyList.size(), static_cast<size_t>(c.length));
  EXPECT_EQ(head().isDie, c.dies);
  // Subtracts the food from the start. The object touched here is not under FoodHolder and so
  // never enters the count.
  EXPECT_EQ(items("Food") - 1, c.foods);
  EXPECT_EQ(items("Reward"), c.rewards);
  // The tags are C strings, so the comparison goes through std::string; == on the pointers would
  // compare addresses.
  const bool eaten = c.tag == std::string("Food") || c.tag == std::string("Reward");
  EXPECT_EQ(kept.get() == nullptr, eaten);
}

const eng::Vec3 kAt{0, 90, 0};
// After food, the first draw decides on a reward: 19 brings one and 20 does not. The sprite and
// the cell follow, then the reward's cell if there is one. A reward scores ten times its draw, so
// 14 gives 140. The tag is looked at before the name, hence food named "Up" is eaten even with
// walls on. Wrapping lands on the outermost cell of the far side, x from -420 to 630 and y from
// -300 to 300, and keeps the other coordinate.
INSTANTIATE_TEST_SUITE_P(
    Head, Contacts,
    ::testing::Values(
        ContactCase{"FoodNamedUpIsEaten", "Food", "Up", true, kAt, {20, 0, 1, 1}, 5, 1, kAt, false, 1, 0},
        ContactCase{"FoodWithADrawOf19BringsAReward", "Food", "Food", true, kAt, {19, 0, 1, 1, 2, 2}, 5, 1, kAt, false, 1, 1},
        ContactCase{"RewardDrawOf5Gives50", "Reward", "Reward", true, kAt, {5}, 50, 1, kAt, false, 0, 0},
        ContactCase{"RewardDrawOf14Gives140", "Reward", "Reward", false, kAt, {14}, 140, 1, kAt, false, 0, 0},
        ContactCase{"BodyKillsWithWallsOff", "Body", "Body", false, kAt, {}, 0, 0, kAt, true, 0, 0},
        ContactCase{"AnEdgeKillsWithWallsOn", "Untagged", "Left", true, {-450, 0, 0}, {}, 0, 0, {-450, 0, 0}, true, 0, 0},
        ContactCase{"AnyObjectKillsWithWallsOn", "Untagged", "Stone", true, kAt, {}, 0, 0, kAt, true, 0, 0},
        ContactCase{"UpWrapsToTheBottomRow", "Untagged", "Up", false, {0, 330, 0}, {}, 0, 0, {0, -300, 0}, false, 0, 0},
        ContactCase{"DownWrapsToTheTopRow", "Untagged", "Down", false, {60, -330, 0}, {}, 0, 0, {60, 300, 0}, false, 0, 0},
        ContactCase{"LeftWrapsToTheRightColumn", "Untagged", "Left", false, {-450, 30, 0}, {}, 0, 0, {630, 30, 0}, false, 0, 0},
        ContactCase{"RightWrapsToTheLeftColumn", "Untagged", "Right", false, {660, 0, 0}, {}, 0, 0, {-420, 0, 0}, false, 0, 0},
        ContactCase{"AnotherNameDoesNothingWithWallsOff", "Untagged", "Stone", false, kAt, {}, 0, 0, kAt, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Real contacts on the game's board: cells side by side never touch, and stepping into an item's
// cell reports it once.
TEST_F(HeadTest, NeighbouringCellsNeverTouchAndEnteringACellIsOneContact) {
  start_game();  // the head at (0, 30), moving up
  head().Grow();
  ASSERT_TRUE(run_until_step());  // the segment right behind the head
  engine.random().script_int_draws({0, 0, 4});
  FoodMaker::Instance().MakeFood(false);  // food two cells ahead, at (0, 120)
  // 0.15 s is shorter than a step interval, so the head rests at (0, 60) next to its segment at
  // (0, 30) while contacts could be reported.
  frames(3, kFrame);
  EXPECT_EQ(ui().length, 0) << "nothing touched yet";
  EXPECT_FALSE(head().isDie);
  engine.random().script_int_draws({50, 0, 20, 10});  // no reward; the next food far away
  // The first step reaches (0, 90), beside the food, and the second enters its cell at (0, 120).
  // The three frames after that would show a second contact.
  ASSERT_TRUE(run_until_step());
  ASSERT_TRUE(run_until_step());
  frames(3, kFrame);
  EXPECT_EQ(ui().score, 5);
  EXPECT_EQ(ui().length, 1) << "entering the food's cell is one contact";
  // One segment comes from the direct Grow above and one from the food. Only the food raised the
  // length, as Grow alone does not touch the counter.
  EXPECT_EQ(head().bodyList.size(), 2u);
  EXPECT_FALSE(head().isDie);
}

}  // namespace
}  // namespace game::test
