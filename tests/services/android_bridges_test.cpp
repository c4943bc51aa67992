// The host-activity bridges: method names and arguments, the video-ad callback and its handlers.
#include <any>

#include "game_fixture.h"
#include "platform/host_activity.h"
#include "platform/reflect.h"
#include "services/AndroidTool.h"
#include "services/CallAndroidUtil.h"
#include "services/GG.h"
#include "services/HostBridge.h"

namespace game::test {
namespace {

// Drives the host bridges in both directions and checks the recorded host calls, the log and the
// stored ad handlers. Calls out are read back from eng::host_activity(); a call in arrives as an
// engine message to the object "AndroidObj", and its id picks the handler list to run. Unlocker is
// the target of those handlers, and its two counters show which method ran and how often.
// AndroidTool::single() has to run before a callback is sent, because the message goes to an
// object found by name.
class Unlocker : public eng::Behaviour {
 public:
  int unlocked = 0;
  int other = 0;
  void Unlock() { ++unlocked; }
  void Other() { ++other; }
};

}  // namespace
}  // namespace game::test

namespace eng {
using game::test::Unlocker;
// Handlers name their method as text, as in {&u, "Unlock"}, so both methods are registered here
// under the names the tests use.
ENG_REGISTER_TYPE(Unlocker, Behaviour) {
  ENG_METHOD(Unlock);
  ENG_METHOD(Other);
}
}  // namespace eng

namespace game::test {
namespace {

struct BridgeTest : GameTest {
  std::vector<std::string> methods() const {
    std::vector<std::string> out;
    for (const auto& c : eng::host_activity().calls()) out.push_back(c.method);
    return out;
  }
  // Takes the route of a host callback: the object is looked up by name and the id travels as a
  // std::string inside std::any. The result of find is dereferenced unchecked, so "AndroidObj"
  // must exist by then.
  void callback(const std::string& id) {
    engine.send_message(*engine.find("AndroidObj"), "AdSuccessCallBack", {std::any(id)}, true);
  }
  // Makes a new object on each call, so a test calls it once and keeps the reference.
  Unlocker& unlocker() { return engine.create_object("menu").add_component<Unlocker>(); }
};

TEST_F(BridgeTest, CallAndroidUtilIsOneObjectAndCallsChapingExactly) {
  EXPECT_EQ(&CallAndroidUtil::GetInstance(), &CallAndroidUtil::GetInstance());
  CallAndroidUtil::GetInstance().CallAndroid("chaping", {});
  GG& gg = engine.create_object("gg").add_component<GG>();
  gg.gg();
  ASSERT_EQ(methods(), (std::vector<std::string>{"chaping", "chaping"}));
  EXPECT_TRUE(eng::host_activity().calls()[0].args.empty());
  EXPECT_TRUE(engine.log().contains("111"));
}

TEST_F(BridgeTest, AndroidToolNamesItsMethodsAndLogsFirst) {
  AndroidTool& tool = AndroidTool::single();
  EXPECT_EQ(&AndroidTool::single(), &tool);
  EXPECT_EQ(tool.game_object().name(), "AndroidObj");
  tool.Ad1Func(AndroidToolEnum::DeLock1);
  tool.Ad1Func(AndroidToolEnum::None);
  tool.Ad2Func();
  tool.KeFu();
  tool.MoreGame();
  tool.Hide();
  EXPECT_EQ(methods(), (std::vector<std::string>{"GameVideo1", "GameVideo1", "ChaPing", "KeFu", "MoreGame", "Hide"}));
  // The enum travels as its number in decimal text: DeLock1 is "1" and None is "0".
  EXPECT_EQ(eng::host_activity().calls()[0].args, (std::vector<std::string>{"1"}));
  EXPECT_EQ(eng::host_activity().calls()[1].args, (std::vector<std::string>{"0"}));
  EXPECT_TRUE(engine.log().contains("视频广告DeLock1"));
  EXPECT_TRUE(engine.log().contains("视频广告None"));
  EXPECT_TRUE(engine.log().contains("插屏广告"));
}

TEST_F(BridgeTest, OtherHostMethodsAreRefused) {
  EXPECT_THROW(call_host("ShareImage", {}), eng::Fault);
  EXPECT_TRUE(eng::host_activity().calls().empty());
}

TEST_F(BridgeTest, BadCallbacksEndWithAnErrorAndChangeNothing) {
  AndroidTool& tool = AndroidTool::single();
  // The ids fail at different points: "1" and "0" are known but hold no handler, "2" is a number
  // with no entry, and the rest are not numbers. The literal "\xff\xfe" "1" is split because a hex
  // escape takes in all hex digits that follow, so a joined 1 would become part of it.
  const std::pair<const char*, const char*> cases[] = {
      {"1", "此委托没有数据DeLock1"}, {"0", "此委托没有数据None"}, {"2", "id \"2\" is not known"},
      {"abc", "\"abc\" is not a decimal number"},
      // Quoted ids are escaped: bytes that are not UTF-8 and a newline that would forge a line.
      {"\xff\xfe" "1", "id \"\\xff\\xfe1\" is not a decimal number"},
      {"1\n[error] forged", "id \"1\\n[error] forged\" is not a decimal number"}};
  for (const auto& [id, error] : cases) {
    callback(id);
    EXPECT_TRUE(engine.log().contains(error)) << id;
  }
  EXPECT_EQ(engine.log().count(eng::LogLevel::Error), 6);
  // Still the entries for 0 and 1: the unknown id 2 must not add a third.
  EXPECT_EQ(tool.handlers().size(), 2u);
  for (const auto& [key, handler] : tool.handlers()) EXPECT_TRUE(handler.empty());
}

TEST_F(BridgeTest, AStoredHandlerRunsOnEveryCallbackUntilRemoved) {
  AndroidTool& tool = AndroidTool::single();
  Unlocker& u = unlocker();
  AndroidTool::AdCallBack first{{&u, "Other"}};
  AndroidTool::AdCallBack unlock{{&u, "Unlock"}};
  tool.CallAdEvent(AndroidToolEnum::DeLock1, first);
  tool.CallAdEvent(AndroidToolEnum::DeLock1, unlock);  // replaces the first
  callback("1");
  callback("1");
  EXPECT_EQ(u.unlocked, 2);
  EXPECT_EQ(u.other, 0);
  tool.RemoveEvent(AndroidToolEnum::DeLock1, first);  // not stored: nothing changes
  callback("1");
  EXPECT_EQ(u.unlocked, 3);
  // Takes out the last handler, so the next callback finds an empty list and logs the error
  // checked below.
  tool.RemoveEvent(AndroidToolEnum::DeLock1, unlock);
  callback("1");
  EXPECT_EQ(u.unlocked, 3);
  EXPECT_TRUE(engine.log().contains("此委托没有数据DeLock1"));
}

TEST_F(BridgeTest, CombinedHandlersRunInOrderAndComeApartFromTheEnd) {
  AndroidTool& tool = AndroidTool::single();
  Unlocker& u = unlocker();
  AndroidTool::AdCallBack both{{&u, "Unlock"}, {&u, "Other"}, {&u, "Unlock"}};
  tool.CallAdEvent(AndroidToolEnum::DeLock1, both);
  // Unlock, Other, Unlock loses its last element and leaves Unlock, Other. A search from the front
  // would leave Other, Unlock, which the comparison tells apart.
  tool.RemoveEvent(AndroidToolEnum::DeLock1, {{&u, "Unlock"}});  // the last one goes
  EXPECT_EQ(tool.handlers().at(1), (AndroidTool::AdCallBack{{&u, "Unlock"}, {&u, "Other"}}));
}

TEST_F(BridgeTest, TheBridgeObjectSurvivesLoadsAndIsMadeAnewAfterDestruction) {
  AndroidTool& tool = AndroidTool::single();
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "next", "objects": []})"));
  EXPECT_EQ(&AndroidTool::single(), &tool);
  engine.destroy(tool.game_object());
  // The frame lets the destruction finish before single() is asked for the object again.
  frames(1);
  AndroidTool& again = AndroidTool::single();
  EXPECT_NE(engine.find("AndroidObj"), nullptr);
  EXPECT_TRUE(again.handlers().at(1).empty());
}

TEST_F(BridgeTest, QuitGameEndsTheApplication) {
  AndroidTool::single().QuitGame();
  EXPECT_TRUE(engine.quit_requested());
  EXPECT_EQ(methods(), (std::vector<std::string>{"QuitGame"}));
}

}  // namespace
}  // namespace game::test
