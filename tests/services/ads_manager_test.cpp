// The ad manager: its set-up, the show and hide operations against each state of the ads, the
// rewarded video's tally and the interstitial's reload.
#include <climits>

#include "ads_fixture.h"
#include "frontend/SettingKeys.h"
#include "platform/settings_store.h"
#include "services/Ads_Manager.h"

namespace game::test {
namespace {

// The mode goes to the base constructor because the engine is built with it, before a test body
// runs. Tests create the manager themselves, so they can count host calls from its very first
// request.
struct AdsTest : GameTest {
  explicit AdsTest(eng::AdsMode mode = eng::AdsMode::Ready) : GameTest(ads_options(mode)) {}
  Ads_Manager& manager(const std::string& name = "AdsManager") {
    return engine.create_object(name).add_component<Ads_Manager>();
  }
};

TEST_F(AdsTest, SetUpMakesItsRequestsInOrderWithTheIdsAndHidesBothViews) {
  Ads_Manager& ads = manager();
  EXPECT_EQ(Ads_Manager::Instance.get(), &ads);
  // No frame has run yet, so the whole set-up happens while the component is being added. Banners
  // are numbered in order of creation: 1 is the bottom strip and 2 the rectangle, and later
  // requests refer to them by these numbers. Each view is hidden straight after its load request,
  // without waiting for the answer.
  EXPECT_EQ(host_calls_text(), (std::vector<std::string>{
                                   "ads.initialise app-id",
                                   "ads.banner.create 1 banner-id banner bottom",
                                   "ads.banner.load 1",
                                   "ads.banner.hide 1",
                                   "ads.banner.create 2 banner-id medium_rectangle top",
                                   "ads.banner.move 2 0 40",
                                   "ads.banner.load 2",
                                   "ads.banner.hide 2",
                                   "ads.interstitial.create interstitial-id",
                                   "ads.interstitial.load",
                                   "video.initialise video-game-id",
                               }));
  EXPECT_EQ(eng::Application::sleep_timeout(), -1);
  // The answers to the load requests arrive with the next frame.
  frames(1);
  EXPECT_TRUE(engine.log().contains("banner 1 loaded"));
  EXPECT_TRUE(engine.log().contains("interstitial loaded"));
}

TEST_F(AdsTest, LaterManagerDestroysItsObjectAtWakeWithoutARequestAndTheFirstStays) {
  Ads_Manager& first = manager();
  frames(1);
  const size_t before = eng::host_activity().calls().size();
  // The returned reference is dropped on purpose: it belongs to an object that is about to be
  // destroyed.
  manager("SecondAdsManager");
  frames(1);
  EXPECT_EQ(engine.find("SecondAdsManager"), nullptr);
  EXPECT_EQ(Ads_Manager::Instance.get(), &first);
  EXPECT_EQ(eng::host_activity().calls().size(), before);
}

TEST_F(AdsTest, ManagerSurvivesASceneLoad) {
  manager();
  load(R"({"scene": "other", "objects": [{"name": "Thing"}]})");
  // Tests the reference itself, which must still point to a living manager after the old scene has
  // gone.
  ASSERT_TRUE(Ads_Manager::Instance);
  EXPECT_NE(engine.find("AdsManager"), nullptr);
}

// The states of the ads an operation may meet.
enum class AdsState {
  Offline,    // nothing initialised or loaded, and nothing will be
  Answering,  // set up, the answers not yet in
  AllReady,   // the interstitial loaded, the service initialised, both placements ready
  VideoOnly,  // the interstitial shown (so not loaded), the videos ready
};

// One row of the table: the method to call by name, the state to call it in, and the exact host
// calls it must add. An empty list means that it must make no call at all.
struct OperationCase {
  const char* operation;
  AdsState state;
  std::vector<std::string> requests;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the failing case, instead
// of dumping the struct's bytes.
void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.operation << " in state " << static_cast<int>(c.state); }

struct Operations : GameTest, ::testing::WithParamInterface<OperationCase> {
  // Only Offline needs a different engine; the other states come from how far the test runs and
  // from what it shows first. GetParam is already valid here, as GoogleTest sets the parameter
  // before it constructs the fixture.
  Operations() : GameTest(ads_options(GetParam().state == AdsState::Offline ? eng::AdsMode::None : eng::AdsMode::Ready)) {}
};

TEST_P(Operations, MakeTheirRequests) {
  const OperationCase& c = GetParam();
  Ads_Manager& ads = engine.create_object("AdsManager").add_component<Ads_Manager>();
  // Skipping the frame is what keeps the answers pending. Offline does run it, and nothing
  // arrives.
  if (c.state != AdsState::Answering) frames(1);
  // Showing uses up the loaded interstitial. It comes before the count is taken, so its own
  // request isn't among those compared.
  if (c.state == AdsState::VideoOnly) ads.interstitial->show();
  const size_t before = eng::host_activity().calls().size();
  // Exactly one receiver must answer to the name; otherwise a misspelt operation would pass each
  // row that expects no requests.
  ASSERT_EQ(engine.call_on_all("Ads_Manager", c.operation), 1);
  EXPECT_EQ(host_calls_text(before), c.requests);
}

const std::vector<std::string> kShowInterstitial{"ads.interstitial.show"};
const std::vector<std::string> kLoadInterstitial{"ads.interstitial.load"};
// The last word tells whether a result handler goes with the request; here only the rewarded video
// has one.
const std::vector<std::string> kShowVideo{"video.show video false"};
const std::vector<std::string> kShowRewarded{"video.show rewardedVideo true"};

// The rows fix what happens when the wanted ad isn't ready. ShowAdmob_Interstitial asks for a new
// load, while ShowAdmob_ElseVideo turns to the video and, with that missing too, does nothing. The
// video operations make no request while answers are pending, not even a load. Banner operations
// check no state, so they go through even offline.
INSTANTIATE_TEST_SUITE_P(
    AdsManager, Operations,
    ::testing::Values(OperationCase{"ShowAdmobBanner", AdsState::Offline, {"ads.banner.show 1"}},
                      OperationCase{"HideAdmobBanner", AdsState::AllReady, {"ads.banner.hide 1"}},
                      OperationCase{"ShowAdmob_LargeBanner", AdsState::AllReady, {"ads.banner.show 2"}},
                      OperationCase{"HideAdmob_LargeBanner", AdsState::Offline, {"ads.banner.hide 2"}},
                      OperationCase{"ShowAdmob_Interstitial", AdsState::AllReady, kShowInterstitial},
                      OperationCase{"ShowAdmob_Interstitial", AdsState::VideoOnly, kLoadInterstitial},
                      OperationCase{"ShowAdmob_Interstitial", AdsState::Offline, kLoadInterstitial},
                      OperationCase{"ShowAdmob_ElseVideo", AdsState::AllReady, kShowInterstitial},
                      OperationCase{"ShowAdmob_ElseVideo", AdsState::VideoOnly, kShowVideo},
                      OperationCase{"ShowAdmob_ElseVideo", AdsState::Offline, {}},
                      OperationCase{"ShowVideoAd", AdsState::AllReady, kShowVideo},
                      OperationCase{"ShowVideoAd", AdsState::Answering, {}},
                      OperationCase{"ShowVideo_ElseAdmob", AdsState::AllReady, kShowVideo},
                      OperationCase{"ShowVideo_ElseAdmob", AdsState::Answering, {}},
                      OperationCase{"ShowVideo_ElseAdmob", AdsState::Offline, {}},
                      OperationCase{"ShowRewarded_VideoElseAdmob", AdsState::AllReady, kShowRewarded},
                      OperationCase{"ShowRewarded_VideoElseAdmob", AdsState::Answering, {}},
                      OperationCase{"ShowRewarded_VideoElseAdmob", AdsState::Offline, {}},
                      OperationCase{"ShowVideo_RewardedAd", AdsState::AllReady, kShowRewarded},
                      OperationCase{"ShowVideo_RewardedAd", AdsState::Offline, {}},
                      OperationCase{"RequestRewardBasedVideo", AdsState::AllReady, {}},
                      OperationCase{"ShowAdmob_Rewarded", AdsState::AllReady, {}}));

TEST_F(AdsTest, ShowAdOfTheEmptyZoneShowsVideoWithAResultHandler) {
  Ads_Manager& ads = manager();
  frames(1);
  const size_t before = eng::host_activity().calls().size();
  // Through ShowAd even the plain video carries a result handler, unlike ShowVideoAd, whose
  // request ends in false.
  ads.ShowAd("");
  ads.ShowAd("rewardedVideo");
  EXPECT_EQ(host_calls_text(before), (std::vector<std::string>{"video.show video true", "video.show rewardedVideo true"}));
}

TEST_F(AdsTest, UnknownPlacementIsNeverReadyAndWarns) {
  Ads_Manager& ads = manager();
  frames(1);
  const size_t before = eng::host_activity().calls().size();
  // The name is turned down before it reaches the host, so the warning in the log is the only
  // trace.
  ads.ShowAd("bonus");
  EXPECT_EQ(eng::host_activity().calls().size(), before);
  EXPECT_TRUE(engine.log().contains("no placement \"bonus\""));
}

// The mode decides how the shown video ends. A tally of 0 also means that the stored key must not
// exist.
struct RewardCase {
  eng::AdsMode mode;
  int tally;
  const char* result_line;
};

struct Rewards : GameTest, ::testing::WithParamInterface<RewardCase> {
  Rewards() : GameTest(ads_options(GetParam().mode)) {}
};

TEST_P(Rewards, OnlyAFinishedVideoAddsTenToAMissingTally) {
  Ads_Manager& ads = engine.create_object("AdsManager").add_component<Ads_Manager>();
  frames(1);
  ads.ShowRewarded_VideoElseAdmob();
  frames(30);  // half a second: the video still shows
  // The reward hangs on the video's result, not on showing it, so nothing may be stored while it
  // still plays.
  EXPECT_FALSE(engine.store().has_key("tc"));
  frames(40);
  EXPECT_TRUE(engine.log().contains(GetParam().result_line));
  // A skipped or failed video leaves the key absent instead of storing 0; reading the absent key
  // then gives 0.
  EXPECT_EQ(engine.store().has_key("tc"), GetParam().tally != 0);
  EXPECT_EQ(keys::read(keys::kVideoTally), GetParam().tally);
}

// Two rows share the tally 0, so the index is added to keep the test names unique: 10_0, 0_1 and
// 0_2.
INSTANTIATE_TEST_SUITE_P(AdsManager, Rewards,
                         ::testing::Values(RewardCase{eng::AdsMode::Ready, 10, "rewardedVideo finished"},
                                           RewardCase{eng::AdsMode::Skipped, 0, "rewardedVideo skipped"},
                                           RewardCase{eng::AdsMode::Failed, 0, "rewardedVideo failed"}),
                         [](const auto& info) { return std::to_string(info.param.tally) + "_" + std::to_string(info.index); });

TEST_F(AdsTest, GrantRewardHoldsTheTallyAtTheIntRange) {
  Ads_Manager& ads = manager();
  // Five below the limit, so adding ten would overflow a signed int; the sum must stop at INT_MAX.
  keys::write(keys::kVideoTally, INT_MAX - 5);
  ads.GrantReward();
  EXPECT_EQ(keys::read(keys::kVideoTally), INT_MAX);
}

TEST_F(AdsTest, ClosedInterstitialReloadsAfterTwoSeconds) {
  Ads_Manager& ads = manager();
  frames(1);
  ads.ShowAdmob_Interstitial();
  EXPECT_FALSE(ads.interstitial->is_loaded());
  // Counted after the show, so that the reload is the only request left to compare.
  const size_t before = eng::host_activity().calls().size();
  // 110 frames at 60 a second are 1.83 s, just short of the two seconds; the next 15 bring it to
  // 2.08 s.
  frames(110);
  EXPECT_FALSE(engine.log().contains("interstitial closed"));
  frames(15);
  EXPECT_TRUE(engine.log().contains("interstitial closed"));
  EXPECT_EQ(host_calls_text(before), std::vector<std::string>{"ads.interstitial.load"});
  // The reload was only requested when the ad closed; its answer needs one more frame, as at
  // set-up.
  frames(1);
  EXPECT_TRUE(ads.interstitial->is_loaded());
}

}  // namespace
}  // namespace game::test
