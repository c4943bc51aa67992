// The free-cash panel through clicks: the timed 10$ reward, the 30$ reward and their message.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "rewards_fixture.h"

namespace game::test {
namespace {

// Stores cash and cool-downs, opens the panel by clicks and checks what the reward buttons pay,
// how their cool-downs restart and which message appears. open_panel writes the keys before
// opening the menu, so that the menu starts from them.
constexpr const char* kMessage = "Canvas/CashReward_Panel/CashReward";

// The free-cash panel open, with this cash and these seconds left of the two cool-downs.
struct FreeCashTest : RewardsTest {
  void open_panel(int cash, float static_left, float rewarded_left) {
    keys::write(keys::kCash, cash);
    keys::write(keys::kStaticTimer, static_left);
    keys::write(keys::kRewardedTimer, rewarded_left);
    open_menu();
    click("Canvas/MainUI/FreeCash");
  }
};

TEST_F(FreeCashTest, TheTimedCashPaysOnlyOnceItsCoolDownIsOver) {
  open_panel(40, 1, 100);
  click("Canvas/freecashpanel/staticb");
  EXPECT_EQ(keys::read(keys::kCash), 40);
  EXPECT_FALSE(shown("Canvas/CashReward_Panel"));
  // Sixty frames use up the one second left, so the same click now pays 40 + 10 = 50.
  frames(60);
  click("Canvas/freecashpanel/staticb");
  EXPECT_EQ(keys::read(keys::kCash), 50);
  EXPECT_NEAR(keys::read(keys::kStaticTimer), 60, 0.1);
  EXPECT_TRUE(shown("Canvas/CashReward_Panel"));
  EXPECT_EQ(text(kMessage), "You Have Been Rewarded 10$ Cash !!!");
  click("Canvas/CashReward_Panel/Exit");
  EXPECT_FALSE(shown("Canvas/CashReward_Panel"));
  // The payment has just restarted the cool-down at 60, so a second click adds nothing.
  click("Canvas/freecashpanel/staticb");
  EXPECT_EQ(keys::read(keys::kCash), 50);
}

TEST_F(FreeCashTest, TheThirtyDollarRewardPaysRestartsItsCoolDownAndRestoresGameTime) {
  open_panel(40, 100, 0);
  eng::Time::set_time_scale(0);
  click("Canvas/freecashpanel/rewarded");
  EXPECT_EQ(keys::read(keys::kCash), 70);
  EXPECT_NEAR(keys::read(keys::kRewardedTimer), 150, 0.1);
  EXPECT_EQ(eng::Time::time_scale(), 1);
  EXPECT_EQ(text(kMessage), "You Have Been Rewarded 30$ Cash !!!");
}

TEST_F(FreeCashTest, CashSaturatesAtTheTopOfTheRange) {
  // Adding 10 would pass the int maximum by 3; the sum is held at 2147483647.
  open_panel(2147483640, 0, 100);
  click("Canvas/freecashpanel/staticb");
  EXPECT_EQ(keys::read(keys::kCash), 2147483647);
}

}  // namespace
}  // namespace game::test
