// The path mover: its step per frame on straight and curved routes, live waypoints, reversal, the
// degenerate routes, the parameter's growth and its refused values.
#include <cmath>
#include <string>

#include "game_fixture.h"
#include "missions/AIWayPoints.h"
#include "missions/BezierMover.h"

namespace game::test {
namespace {

// A route of waypoints at the given x offsets (z 0) and a mover standing on the first one.
std::string route_scene(const std::string& waypoints, const std::string& mover_fields) {
  // Both arguments are pasted into the JSON as raw text. mover_fields follows the container
  // reference inside the same object, so it must be empty or begin with a comma, as in `, "speed":
  // 5`. WP3 stands one unit from WP0 and gives the short segment; WP1 gives the 20-unit one.
  return R"({"scene": "route", "objects": [
    {"id": "route", "name": "Route", "components": [{"type": "AIWayPoints", "fields": {"waypoints": [)" +
         waypoints + R"(]}}], "children": [
      {"id": "wp0", "name": "WP0", "position": [0, 0, 0]},
      {"id": "wp1", "name": "WP1", "position": [20, 0, 0]},
      {"id": "wp2", "name": "WP2", "position": [20, 0, 20]},
      {"id": "wp3", "name": "WP3", "position": [1, 0, 0]}]},
    {"id": "walker", "name": "Walker", "components": [{"type": "BezierMover", "fields": {"waypointscontainer": {"ref": "route"})" +
         mover_fields + R"(}}]}]})";
}

struct MoverTest : GameTest {
  void load_route(const std::string& waypoints, const std::string& fields = "") { load(route_scene(waypoints, fields)); }
  BezierMover& mover() { return object("Walker").require_component<BezierMover>(); }
  eng::Vec3 at() { return object("Walker").transform().position(); }
};

// The length must match the distance between the route's two waypoints, because the tolerance is
// worked out from it. A case must also keep six steps inside the first segment: at speed 30 and
// 1/60 s that is 6 * 0.5 = 3 of 20 units. A mover that turned back within a frame would show a
// shorter distance than it travelled.
struct StepCase {
  const char* route;  // the segment from WP0
  float length;
  float speed;
  double dt;
};

class MoverStep : public MoverTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(MoverStep, CoversSpeedTimesFrameTimePerFrame) {
  const StepCase c = GetParam();
  load_route(c.route, R"(, "speed": )" + std::to_string(c.speed));
  frames(1, c.dt);  // starts and takes the first step from WP0
  for (int i = 0; i < 5; ++i) {
    const eng::Vec3 before = at();
    frames(1, c.dt);
    const float step = glm::distance(before, at());
    const float wanted = c.speed * static_cast<float>(c.dt);
    // The search stops within 2^-14 of the parameter; a straight segment's curve moves at most 1.5
    // times its length per unit of it.
    const float slack = 1.5f * c.length / 16384 + 1e-4f;
    // For the 20-unit segment the slack is about 0.0019, still below the smallest step of 1/300;
    // for the one-unit segment it is about 0.0002.
    EXPECT_NEAR(step, wanted, slack) << i;
  }
  // Both waypoints lie on the x axis, so any z here would mean the mover had left the line.
  EXPECT_NEAR(at().z, 0, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Table, MoverStep,
                         ::testing::Values(StepCase{R"({"ref": "wp0"}, {"ref": "wp1"})", 20, 1, 1.0 / 300},
                                           StepCase{R"({"ref": "wp0"}, {"ref": "wp1"})", 20, 1, 1.0 / 20},
                                           StepCase{R"({"ref": "wp0"}, {"ref": "wp1"})", 20, 4, 1.0 / 60},
                                           StepCase{R"({"ref": "wp0"}, {"ref": "wp1"})", 20, 30, 1.0 / 60},
                                           StepCase{R"({"ref": "wp0"}, {"ref": "wp3"})", 1, 1, 1.0 / 300},
                                           StepCase{R"({"ref": "wp0"}, {"ref": "wp3"})", 1, 2.5, 1.0 / 20},
                                           StepCase{R"({"ref": "wp0"}, {"ref": "wp3"})", 1, 0.5, 1.0 / 60}));

TEST_F(MoverTest, AStepLongerThanTheSegmentStopsJustShortOfItsEnd) {
  load_route(R"({"ref": "wp0"}, {"ref": "wp3"})", R"(, "speed": 100)");
  // Speed 100 over 1/20 s asks for 5 units on a one-unit segment. The parameter still grows by
  // less than 1 per frame, 1 - 1/32768 each time, so two frames bring it almost to 2, the end of
  // the way back.
  frames(2, 1.0 / 20);
  EXPECT_FLOAT_EQ(mover().time, 2 * (1 - 1.f / 32768));
}

TEST_F(MoverTest, TwoWaypointsRunStraightThereAndBack) {
  load_route(R"({"ref": "wp0"}, {"ref": "wp1"})");
  // The route is a closed loop: with two waypoints, parameters 0 to 1 lead out and 1 to 2 lead
  // back, so 0.5 and 1.5 give the same midpoint and 2 is WP0 again.
  EXPECT_EQ(mover().Plot(0.5f), eng::Vec3(10, 0, 0));
  EXPECT_EQ(mover().Plot(1.5f), eng::Vec3(10, 0, 0));
  EXPECT_EQ(mover().Plot(2), eng::Vec3(0, 0, 0));
}

TEST_F(MoverTest, TheCurveRoundsItsCornersAndFacesAlongIt) {
  load_route(R"({"ref": "wp0"}, {"ref": "wp1"}, {"ref": "wp2"})", R"(, "speed": 5)");
  const eng::Vec3 mid = mover().Plot(0.5f);
  EXPECT_GT(std::fabs(mid.z), 0.01f);  // tangents bend the first leg off the straight line
  frames(20);
  // The direction of travel is taken from a point slightly further along the curve. A dot product
  // above 0.999 allows the facing to be off by about 2.5 degrees.
  const eng::Vec3 ahead = mover().Plot(mover().time + 0.001f) - at();
  const eng::Vec3 facing = object("Walker").transform().forward();
  EXPECT_GT(glm::dot(glm::normalize(ahead), facing), 0.999f);
}

TEST_F(MoverTest, AMovedWaypointReshapesTheRouteAtOnce) {
  load_route(R"({"ref": "wp0"}, {"ref": "wp1"})");
  // No frame runs between the move and the calls to Plot, so the new position has to come from the
  // waypoint's transform at the time of the call. The midpoint follows too, from (10, 0, 0) to (0,
  // 0, 15).
  object("Route/WP1").transform().set_position({0, 0, 30});
  EXPECT_EQ(mover().Plot(1), eng::Vec3(0, 0, 30));
  EXPECT_EQ(mover().Plot(0.5f), eng::Vec3(0, 0, 15));
}

TEST_F(MoverTest, CheckReversesTheLoop) {
  load_route(R"({"ref": "wp0"}, {"ref": "wp1"}, {"ref": "wp2"})", "");
  // Kept as a value because the next load replaces the scene and its mover.
  const eng::Vec3 forward_leg = mover().Plot(1);
  load(R"({"scene": "route", "objects": [
    {"id": "route", "name": "Route", "components": [{"type": "AIWayPoints", "fields": {"check": true, "waypoints": [
      {"ref": "wp0"}, {"ref": "wp1"}, {"ref": "wp2"}]}}], "children": [
      {"id": "wp0", "name": "WP0", "position": [0, 0, 0]},
      {"id": "wp1", "name": "WP1", "position": [20, 0, 0]},
      {"id": "wp2", "name": "WP2", "position": [20, 0, 20]}]},
    {"id": "walker", "name": "Walker", "components": [{"type": "BezierMover", "fields": {"waypointscontainer": {"ref": "route"}}}]}]})");
  frames(1);
  EXPECT_EQ(forward_leg, eng::Vec3(20, 0, 0));
  // Reversed, the order is WP2, WP1, WP0. The middle waypoint sits at parameter 1 in either
  // direction, so only the points at 0 and 2 tell the two apart.
  EXPECT_EQ(mover().Plot(0), eng::Vec3(20, 0, 20));
  EXPECT_EQ(mover().Plot(1), eng::Vec3(20, 0, 0));
  EXPECT_EQ(mover().Plot(2), eng::Vec3(0, 0, 0));
}

TEST_F(MoverTest, OneWaypointHoldsTheMoverAndKeepsItsRotation) {
  load_route(R"({"ref": "wp1"})");
  // Turned before the first frame. A single point gives no direction to face, so the 90 degrees
  // must survive all three steps.
  object("Walker").transform().set_rotation(eng::euler(0, 90, 0));
  frames(3);
  // After the first step each point of the route is at distance zero, short of any step, so the
  // parameter takes its largest growth in the other two frames while the mover stays put.
  EXPECT_EQ(at(), eng::Vec3(20, 0, 0));
  // The first step only puts it on the route, 20 units off: every point lies farther than the step.
  EXPECT_FLOAT_EQ(mover().time, 1.f / 32768 + 2 * (1 - 1.f / 32768));
  EXPECT_NEAR(eng::euler_angles(object("Walker").transform().rotation()).y, 90, 1e-3);
}

TEST_F(MoverTest, SpeedZeroCreepsByTwoToTheMinusFifteenAFrame) {
  load_route(R"({"ref": "wp0"}, {"ref": "wp1"})", R"(, "speed": 0)");
  // This is the smallest growth, the counterpart of the 1 - 1/32768 a frame for an overlong step.
  // The parameter does not stand still even at speed 0: four frames add about 0.00012.
  frames(4);
  EXPECT_FLOAT_EQ(mover().time, 4.f / 32768);
}

TEST_F(MoverTest, AnEmptyRouteHoldsTheMoverWithOneWarning) {
  load(R"({"scene": "route", "objects": [
    {"id": "route", "name": "Route", "components": [{"type": "AIWayPoints"}]},
    {"name": "A", "position": [1, 2, 3], "components": [{"type": "BezierMover", "fields": {"waypointscontainer": {"ref": "route"}}}]},
    {"name": "B", "components": [{"type": "BezierMover", "fields": {"waypointscontainer": {"ref": "route"}}}]}]})");
  frames(30);
  EXPECT_EQ(object("A").transform().position(), eng::Vec3(1, 2, 3));
  EXPECT_EQ(object("A").require_component<BezierMover>().time, 0);
  // Two movers share the empty route and run 30 frames, so a count of 2 means one warning for each
  // mover, not one per frame.
  EXPECT_EQ(engine.log().count(eng::LogLevel::Warning), 2);
  EXPECT_EQ(engine.log().count(eng::LogLevel::Error), 0);
}

TEST_F(MoverTest, AMissingContainerEndsEveryStepWithAnError) {
  load(R"({"scene": "route", "objects": [
    {"name": "A", "position": [1, 2, 3], "components": [{"type": "BezierMover"}]}]})");
  frames(3);
  EXPECT_EQ(object("A").transform().position(), eng::Vec3(1, 2, 3));
  // Unlike the empty route, a container that was not set is reported again on each frame: three
  // frames, three errors.
  EXPECT_EQ(engine.log().count(eng::LogLevel::Error), 3);
}

class MoverFarOut : public MoverTest, public ::testing::WithParamInterface<float> {};

// From 1024 on the floats are spaced wider than the search's tolerance; the step still ends, on the
// route, within one segment.
TEST_P(MoverFarOut, EndsItsStepOnTheRoute) {
  const float start = GetParam();
  load_route(R"({"ref": "wp0"}, {"ref": "wp1"}, {"ref": "wp2"})", R"(, "speed": 3, "time": )" + std::to_string(start));
  // Puts the mover on the point its parameter names. Left at the origin, it could be further from
  // the route than one step, and the first frame would only bring it there.
  object("Walker").transform().set_position(mover().Plot(start));
  frames(3);
  EXPECT_GE(mover().time, start);
  // The parameter grows by less than 1 per frame, so three frames can add at most 3.
  EXPECT_LE(mover().time, start + 3);
  EXPECT_LT(glm::distance(at(), mover().Plot(mover().time)), 1e-3f);
}

// Float spacing is 1/16384 just below 1024, 1/8192 from there on, 1/2048 at 4096.5 and 1/16 at a
// million, so the cases go from just within the tolerance to far beyond it.
INSTANTIATE_TEST_SUITE_P(Table, MoverFarOut, ::testing::Values(1023.9f, 1024.f, 4096.5f, 1e6f));

TEST_F(MoverTest, RefusesATimeOutsideZeroToTwoToTheThirtyOne) {
  // A value beyond the float range is refused before the field's own test sees it.
  const std::pair<const char*, const char*> refused[] = {
      {"-1", "expected a number from 0 to 2147483648, got "},
      {"3e9", "expected a number from 0 to 2147483648, got "},
      {"-0.001", "expected a number from 0 to 2147483648, got "},
      {"1e39", "expected a number in float range, got "}};
  for (const auto& [bad, why] : refused) {
    EXPECT_FALSE(engine.load_scene_text(route_scene(R"({"ref": "wp0"})", std::string(R"(, "time": )") + bad), "bad.json"))
        << bad;
    // rfind with position 0 matches only at the start, so the newest log line must begin with the
    // file, object and field, followed by the reason. The value after "got" is left open.
    EXPECT_EQ(engine.log().lines().back().text.rfind(std::string("bad.json: object 'walker', BezierMover.time: ") + why, 0),
              0u)
        << engine.log().lines().back().text;
  }
  // Both ends of the range are accepted: 0 and 2147483648 itself.
  for (const char* good : {"0", "2147483648", "12.5"})
    EXPECT_TRUE(engine.load_scene_text(route_scene(R"({"ref": "wp0"})", std::string(R"(, "time": )") + good), "good.json"))
        << good;
}

}  // namespace
}  // namespace game::test
