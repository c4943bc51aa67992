// The missions that rest on the per-frame scripts and the actors, end to end through the runner:
// the deal at the car park and the stalking biker won and lost, and what the actors of the escape
// missions do left alone or after a missed shot.
#include <cmath>
#include <string>

#include "sniper_run.h"

namespace sniper::test {
namespace {

// The name must have been passed to --watch in that run: operator[] on a const json does not add a
// missing key, and reading one is undefined. The result refers into r, so r must outlive it.
const nlohmann::json& watched(const RunResult& r, const char* name) { return r.report["watch"][name]; }

// Straight-line distance over x, y and z. Both arguments must be arrays of at least three numbers,
// so an object reported as null can't be measured.
float distance(const nlohmann::json& a, const nlohmann::json& b) {
  float sum = 0;
  for (int i = 0; i < 3; ++i) sum += (a[i].get<float>() - b[i].get<float>()) * (a[i].get<float>() - b[i].get<float>());
  return std::sqrt(sum);
}

TEST_F(SniperRun, TheDealIsWonByKillingBothMen) {
  RunResult r = run("--headless --build 7 --frames 6000 --store :memory: --input " + mission_input("build07-win.json"));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["store"]["Level6"]["value"], 1);
  // The time bonus is read from the same report, so the check holds whatever the bonus came to:
  // 6900 plus that number.
  EXPECT_EQ(r.report["store"]["cash"]["value"], 6900 + r.report["state"]["LevelTimer.bonus"].get<int>());
  EXPECT_EQ(r.report["time_scale"], 0.0);
}

TEST_F(SniperRun, TheDealIsNotWonByKillingTheBuyerAlone) {
  RunResult r = run("--headless --build 7 --frames 6000 --store :memory: --input " + mission_input("build07-buyer.json"));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(r.report["store"].contains("Level6"));
  // The pointer lookup falls back to 0 when no cash was ever stored, so a missing key and a zero
  // balance both pass.
  EXPECT_LE(r.report["store"].value("/cash/value"_json_pointer, 0), 0);
  EXPECT_EQ(r.report["time_scale"], 1.0);
  EXPECT_FALSE(r.report["texts"].contains("MissionKit/Canvas/CompletePanel/Title"));
}

TEST_F(SniperRun, TheBikerNeverFailsTheMissionLeftAlone) {
  RunResult r = run("--headless --build 23 --frames 9000 --store :memory:");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // The failure mark alone is not enough to end this mission: it stands here, and yet the panel
  // and the host call checked below must both be absent.
  EXPECT_TRUE(r.report["state"]["GuiScript.failed"].get<bool>());  // he reached the alley
  EXPECT_FALSE(r.report["texts"].contains("MissionKit/Canvas/FailPanel/Title"));
  EXPECT_FALSE(host_called(r.report, "chaping"));
}

TEST_F(SniperRun, TheBikerShotTheMissionIsWonAndTheBikeFalls) {
  // One frame without input gives the bike's starting height, against which the fall is measured,
  // so no coordinate has to be written into the test.
  RunResult first = run("--headless --build 23 --frames 1 --store :memory: --watch Motorbike");
  RunResult r = run("--headless --build 23 --frames 9000 --store :memory: --watch Motorbike --input " + mission_input("build23-win.json"));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["store"]["Level12"]["value"], 1);
  EXPECT_EQ(r.report["store"]["cash"]["value"], 21900 + r.report["state"]["LevelTimer.bonus"].get<int>());
  EXPECT_LT(watched(r, "Motorbike")["position"][1].get<float>(), watched(first, "Motorbike")["position"][1].get<float>());
}

TEST_F(SniperRun, TheGetawayCarHaltsAtTheStopperForGood) {
  // The string ends with the --frames option, so each run adds just its own count.
  const std::string args = "--headless --build 5 --store :memory: --watch GetawayCar --watch CarStopper --watch WomanInCar --frames ";
  RunResult r = run(args + "9000");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_LT(distance(watched(r, "GetawayCar")["position"], watched(r, "CarStopper")["position"]), 10);
  EXPECT_TRUE(watched(r, "WomanInCar")["active"].get<bool>());
  RunResult later = run(args + "9300");
  // Exact equality over 300 more frames shows a full stop; a car still creeping along would
  // differ.
  EXPECT_EQ(watched(later, "GetawayCar")["position"], watched(r, "GetawayCar")["position"]);
}

TEST_F(SniperRun, ThePickUpCarsLeaveTheYardLeftAlone) {
  RunResult r = run("--headless --build 19 --frames 9000 --store :memory: --watch CarB --watch CarC");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["state"]["Level14First.escape"], true);
  EXPECT_FALSE(watched(r, "CarB")["active"].get<bool>());
  EXPECT_FALSE(watched(r, "CarC")["active"].get<bool>());
}

TEST_F(SniperRun, TheRobbersStartRunningASecondAfterAMissedShot) {
  // All three runs share the script and differ only in length, so they act as snapshots of one
  // course of events at frames 1, 350 and 900.
  const std::string args = "--headless --build 13 --store :memory: --watch Robber2 --input " + mission_input("build13-miss.json") + " --frames ";
  RunResult first = run(args + "1");
  RunResult before = run(args + "350");
  RunResult after = run(args + "900");
  ASSERT_EQ(after.exit_code, 0) << after.err;
  EXPECT_EQ(after.report["state"]["General.score"], 0);  // missed
  // Until the shot has had its effect the robber must not have moved at all, hence the exact
  // comparison; afterwards he must be more than 5 units from his start.
  EXPECT_EQ(watched(before, "Robber2")["position"], watched(first, "Robber2")["position"]);
  EXPECT_GT(distance(watched(after, "Robber2")["position"], watched(first, "Robber2")["position"]), 5);
}

TEST_F(SniperRun, TheRunnersCountdownGoesBelowZero) {
  RunResult r = run("--headless --build 20 --frames 5415 --store :memory:");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // The text is compared whole, so the countdown must neither stop at 0 nor drop its sign.
  EXPECT_EQ(r.report["texts"]["MissionHUD/Countdown"], "-59");
}

TEST_F(SniperRun, TheStolenBikeFallsWhenItsThiefDies) {
  RunResult first = run("--headless --build 22 --frames 1 --store :memory: --watch StolenBike");
  RunResult r = run("--headless --build 22 --frames 3000 --store :memory: --watch StolenBike --input " + mission_input("build22-win.json"));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // The score shows that the shots counted, so the fall below is not read from a run in which the
  // thief was missed.
  EXPECT_GE(r.report["state"]["General.score"], 10);
  EXPECT_LT(watched(r, "StolenBike")["position"][1].get<float>(), watched(first, "StolenBike")["position"][1].get<float>());
}

}  // namespace
}  // namespace sniper::test
