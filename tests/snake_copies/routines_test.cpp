// The copied routines one by one on a carrier of each variant: the step with bodies of 0 to 3
// segments and missing entries, growth against its sprites, clip and template, the best results,
// and the game-over wait.
#include <algorithm>
#include <string>
#include <vector>

#include "carrier_fixture.h"
#include "carrier_rows.h"
#include "frontend/GunsUnlock.h"
#include "frontend/tuichu.h"
#include "platform/audio.h"
#include "player/CameraMover.h"
#include "player/boom.h"
#include "services/Ads_Manager.h"

namespace game::test {
namespace {

// Calls a registered copied routine by name, as a scene could; false when it ended with a fault.
bool call(eng::Behaviour& carrier, const char* routine) {
  // Only an engine fault counts as the routine ending early; another exception passes through and
  // fails the test. Whatever the routine changed before the fault stays changed, and the step and
  // growth cases check exactly that partial result.
  try {
    carrier.type().method(routine, {})->invoke(carrier, {});
    return true;
  } catch (const eng::Fault&) {
    return false;
  }
}

// Both markers are negative so that they cannot be mistaken for an index into the list of
// segments.
constexpr int kHead = -1;  // the head's place before the step
constexpr int kStays = -2;

// One step of a snake with a given number of segments, one of which may name no object. A case
// that faults still states where the head and the remaining segments must end up.
struct StepCase {
  const char* name;
  const char* type;
  const char* routine;
  int segments;
  int none;                   // the entry that names no object, or -1
  eng::Vec3 head;             // the carrier's position after the step, from (100, 200, 7), x = 30, y = -30
  // Needs one value per segment, since the test indexes it by entry. The value at the missing
  // entry is never read and merely fills the place.
  std::vector<int> takes;     // per entry: whose former place it takes (kHead, an entry, kStays)
  bool completes;
};

class Steps : public CarrierTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Steps, MoveTheHeadThenEachSegmentIntoThePlaceAhead) {
  const StepCase c = GetParam();
  load_board(c.type);
  const SnakeView v = carrier_row(c.type)->view(carrier());
  v.x = 30;
  v.y = -30;
  std::vector<eng::Vec3> before;
  for (int i = 0; i < c.segments; ++i) {
    eng::GameObject& segment = engine.create_object("Segment");
    // Gives each segment a place of its own: (10, 0, 0), (20, -5, 1), (30, -10, 2). A segment
    // found at one of them afterwards therefore tells whose place it took.
    segment.transform().set_local_position({10.0f * (i + 1), -5.0f * i, static_cast<float>(i)});
    before.push_back(segment.transform().local_position());
    v.bodyList.push_back(&segment.transform());
    // Destroyed after it is listed, so the list keeps its length and has an entry that names no
    // object.
    if (i == c.none) eng::destroy(segment);
  }
  // A frame passes between the destroy and the step, so the step meets the entry as one that is
  // already gone.
  frames(1, 0.05);
  EXPECT_EQ(call(carrier(), c.routine), c.completes);
  EXPECT_EQ(carrier_at(), c.head);
  // headPos keeps the head's place from before the step, which is where the first segment has to
  // go; it holds even in the cases that fault.
  EXPECT_EQ(v.headPos, eng::Vec3(100, 200, 7));
  ASSERT_EQ(v.bodyList.size(), static_cast<size_t>(c.segments)) << "the list itself never changes";
  for (int i = 0; i < c.segments; ++i) {
    if (i == c.none) continue;
    const int from = c.takes[i];
    const eng::Vec3 expected = from == kHead ? eng::Vec3(100, 200, 7) : from == kStays ? before[i] : before[from];
    EXPECT_EQ(v.bodyList[i]->local_position(), expected) << "entry " << i;
  }
}

// The start (100, 200, 7) plus x = 30 and y = -30; z is left alone.
const eng::Vec3 kStepped{130, 170, 7};
const eng::Vec3 kStill{100, 200, 7};
// The head moves first, then the segments from the tail forward, so that each place is read before
// it is overwritten. With entry 0 missing from three, entry 2 takes entry 1's place (20, -5, 1);
// entry 1 then needs the place of entry 0, and the step ends with entry 1 unmoved. With entry 1 or
// 2 missing, the very first move fails and no segment moves, though the head already has.
INSTANTIATE_TEST_SUITE_P(
    Copies, Steps,
    ::testing::Values(
        StepCase{"NoSegments", "boom", "Move", 0, -1, kStepped, {}, true},
        StepCase{"OneSegment", "boom", "Move", 1, -1, kStepped, {kHead}, true},
        StepCase{"TwoSegments", "boom", "Move", 2, -1, kStepped, {kHead, 0}, true},
        StepCase{"ThreeSegments", "boom", "Move", 3, -1, kStepped, {kHead, 0, 1}, true},
        StepCase{"ANoneTailEndsTheFirstPass", "boom", "Move", 3, 2, kStepped, {kStays, kStays, kStays}, false},
        StepCase{"ANoneMiddleEndsTheFirstPass", "boom", "Move", 3, 1, kStepped, {kStays, kStays, kStays}, false},
        StepCase{"ANoneFirstEntryEndsTheLastPass", "boom", "Move", 3, 0, kStepped, {kStays, kStays, 1}, false},
        StepCase{"ASingleNoneEntryEndsAtItsPlace", "boom", "Move", 1, 0, kStepped, {kStays}, false},
        StepCase{"NoHeadStepLeavesTheObject", "tuichu", "Move", 2, -1, kStill, {kHead, 0}, true},
        StepCase{"HeadOnlyLeavesTheBody", "GunsUnlock", "Move", 2, -1, kStepped, {kStays, kStays}, true},
        StepCase{"TheSecondSetStepsTheSameState", "CameraMover", "Move1", 2, -1, kStepped, {kHead, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Three growths in a row and what they leave. Segments made, growths completed and sounds played
// are counted apart because a growth can end between those steps.
struct GrowCase {
  const char* name;
  const char* type;
  std::string fields;              // the carrier's scene fields
  std::vector<std::string> sprites;  // of the segments in bodyList after three growths
  int made;                        // segments made in all
  int completed;                   // growths that ran to their end
  int sounds;
};

class Growth : public CarrierTest, public ::testing::WithParamInterface<GrowCase> {};

TEST_P(Growth, MakesAlternatingSegmentsOrEndsAtTheStepThatCannotRun) {
  const GrowCase c = GetParam();
  load_board(c.type, with_fields(c.fields));
  const SnakeView v = carrier_row(c.type)->view(carrier());
  int completed = 0;
  // A growth that faults adds 0 and the loop goes on, so the next one starts from whatever the
  // failed one left behind.
  for (int i = 0; i < 3; ++i) completed += call(carrier(), "Grow");
  EXPECT_EQ(completed, c.completed);
  std::vector<std::string> sprites;
  for (const auto& segment : v.bodyList) sprites.push_back(segment->game_object().get_component<eng::Image>()->sprite);
  EXPECT_EQ(sprites, c.sprites);
  // Counts clones among the root objects, whether or not they reached bodyList; a gap between the
  // two shows a growth that ended after making its segment.
  EXPECT_EQ(roots_named("Body(Clone)"), c.made);
  for (const eng::GameObject* o : engine.root_objects()) {
    if (o->name() == "Body(Clone)") {
      EXPECT_EQ(o->transform().local_position(), eng::Vec3(2000, 2000, 0));
    }
  }
  int sounds = 0;
  for (const auto& a : eng::played_audio()) sounds += a.event.clip == "snake_eat";
  EXPECT_EQ(sounds, c.sounds);
}

const std::string kClip = R"("eatClip": "snake_eat", "bodyTemplate": {"ref": "segment"})";
// The rows fix the order of a growth: sound, segment, sprite, list. With one sprite the first
// growth completes; the second needs entry 1, and ends with its sound played and its segment made
// but not listed. The list still holds one segment, so the third fails alike: 3 made, 1 completed,
// 3 sounds. Leaving bodySprites out differs from an empty list: the former gives blank pictures,
// the latter ends the growth.
INSTANTIATE_TEST_SUITE_P(
    Copies, Growth,
    ::testing::Values(
        GrowCase{"TwoSpritesAlternate", "boom", kClip + R"(, "bodySprites": ["sb0101", "sb0102"])", {"sb0101", "sb0102", "sb0101"}, 3, 3, 3},
        GrowCase{"AThirdSpriteIsNeverUsed", "boom", kClip + R"(, "bodySprites": ["sb0101", "sb0102", "food01"])", {"sb0101", "sb0102", "sb0101"}, 3, 3, 3},
        GrowCase{"EmptyEntriesGiveNoPicture", "boom", kClip, {"", "", ""}, 3, 3, 3},
        GrowCase{"OneSpriteServesTheFirstSegmentOnly", "boom", kClip + R"(, "bodySprites": ["sb0101"])", {"sb0101"}, 3, 1, 3},
        GrowCase{"NoSpritesLeaveEverySegmentOutOfTheList", "boom", kClip + R"(, "bodySprites": [])", {}, 3, 0, 3},
        GrowCase{"AnImageOnAChildOnlyIsNotTheSegments", "boom", R"("eatClip": "snake_eat", "bodyTemplate": {"ref": "child_segment"})", {}, 3, 0, 3},
        GrowCase{"NoClipEndsBeforeTheSegment", "boom", R"("bodyTemplate": {"ref": "segment"})", {}, 0, 0, 0},
        GrowCase{"NoTemplateEndsAfterTheSound", "boom", R"("eatClip": "snake_eat")", {}, 0, 0, 3},
        GrowCase{"ABareSegmentIsMadeButNotListed", "GunsUnlock", kClip + R"(, "bodySprites": ["sb0101", "sb0102"])", {}, 3, 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

struct BestCase {
  const char* name;
  int stored_best;  // -1: none stored
  int score, length;
  int best, best_length;  // stored afterwards; -1: none
};

class Results : public CarrierTest, public ::testing::WithParamInterface<BestCase> {};

TEST_P(Results, TheLastAlwaysAndTheBestOnlyWhenBeaten) {
  const BestCase c = GetParam();
  // The earlier length of 99 differs from the length in every row, so a best length that was kept
  // cannot be confused with one written anew.
  if (c.stored_best >= 0) {
    keys::write(keys::kSnakeBestScore, c.stored_best);
    keys::write(keys::kSnakeBestLength, 99);
  }
  load_board("boom");
  display().score = c.score;
  display().length = c.length;
  ASSERT_TRUE(call(carrier(), "Die"));
  EXPECT_EQ(keys::read(keys::kSnakeLastScore), c.score);
  EXPECT_EQ(keys::read(keys::kSnakeLastLength), c.length);
  // Tells a missing best from a stored 0, which the reads below cannot do because they give 0 for
  // both.
  EXPECT_EQ(stored("bests"), c.best >= 0);
  EXPECT_EQ(keys::read(keys::kSnakeBestScore), std::max(c.best, 0));
  EXPECT_EQ(keys::read(keys::kSnakeBestLength), std::max(c.best_length, 0));
}

// The score alone decides, and it must be strictly greater: 40 against 50 keeps 99 despite its
// length of 30, 50 against 50 keeps 99, and 60 replaces both values with 60 and 4. With nothing
// stored the score has to beat 0, so a score of 0 writes no best.
INSTANTIATE_TEST_SUITE_P(Copies, Results,
                         ::testing::Values(BestCase{"NoBestAndAScoreOfZeroWriteNoBest", -1, 0, 3, -1, -1},
                                           BestCase{"NoBestAndAScoreOfFive", -1, 5, 1, 5, 1},
                                           BestCase{"ALowerScoreWithAGreaterLength", 50, 40, 30, 50, 99},
                                           BestCase{"AnEqualScore", 50, 50, 2, 50, 99},
                                           BestCase{"AHigherScore", 50, 60, 4, 60, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

class Waits : public CarrierTest, public ::testing::WithParamInterface<float> {};

TEST_P(Waits, LoadBuildOneAtTheSecondResumptionNeverTheFirst) {
  load_board("boom");
  boom& carrier_boom = static_cast<boom&>(carrier());
  { const eng::Routine never = carrier_boom.GameOver(0); }  // made and dropped: never started
  carrier().start_routine(carrier_boom.GameOver(GetParam()));
  frames(0);
  EXPECT_EQ(loads_of(1), 0) << "its first resumption only waits";
  frames(1, 0.05);
  EXPECT_EQ(loads_of(1), 1);
}

// Neither a zero nor a negative wait may skip the wait and load at once.
INSTANTIATE_TEST_SUITE_P(Copies, Waits, ::testing::Values(0.0f, -1.0f));

TEST_F(CarrierTest, AWaitStandsWhileGameTimeStands) {
  load_board("boom");
  eng::Time::set_time_scale(0);
  carrier().start_routine(static_cast<boom&>(carrier()).GameOver(1.5f));
  // Sixty frames of 0.05 come to 3 seconds, twice the wait of 1.5, so a wait that counted real
  // time would have loaded by now.
  frames(60, 0.05);
  EXPECT_EQ(loads_of(1), 0);
  eng::Time::set_time_scale(1);
  // The wait is measured from when game time runs again; the checks at 1.45 and 1.55 lie just
  // either side of its 1.5 seconds.
  const double from = eng::Time::time();
  run_until(from + 1.45);
  EXPECT_EQ(loads_of(1), 0);
  run_until(from + 1.55);
  EXPECT_EQ(loads_of(1), 1);
}

// The ad manager's object outlives loads, so each of two waits on it loads build 1.
TEST_F(CarrierTest, TwoWaitsOnTheAdManagerEachLoad) {
  load(R"({"scene": "Ads", "objects": [{"name": "AdsManager", "components": [{"type": "Ads_Manager"}]}]})");
  Ads_Manager& ads = *object("AdsManager").get_component<Ads_Manager>();
  // The waits end at 0.5 and 1.0 seconds, and the checks at 0.75 and 1.25 fall after each, so the
  // second load shows that the first did not end the other wait.
  ads.start_routine(ads.GameOver(0.5f));
  ads.start_routine(ads.GameOver(1.0f));
  run_until(0.75);
  EXPECT_EQ(loads_of(1), 1);
  run_until(1.25);
  EXPECT_EQ(loads_of(1), 2);
  ASSERT_NE(engine.find("AdsManager"), nullptr);
  ads.bodyList.push_back(&object("Canvas").transform());  // a segment of the game that the next load ends
  frames(1, 0.05);
  engine.load_scene(1);
  // The frame lets the load replace the scene, which ends the Canvas while the manager and its
  // list live on.
  frames(1, 0.05);
  EXPECT_FALSE(ads.bodyList[0]) << "an entry of an ended scene reads as none";
  EXPECT_FALSE(call(ads, "Move")) << "and the step ends at it";
}

}  // namespace
}  // namespace game::test
