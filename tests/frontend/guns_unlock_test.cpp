// The gun screen: buying and selecting rifles with the stored cash, the short-cash panel, the
// arrows and the play button.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "frontend/SettingKeys.h"
#include "menu_fixture.h"

namespace game::test {
namespace {

// Drives the gun screen through stored keys, the static GunsUnlock::counter that picks the shown
// rifle, and clicks, then reads back captions, prices, models and keys. After keys or counter are
// set directly, a frame lets the screen catch up before it is read. Opening the menu makes rifle 1
// the selected one, so a test that needs another selection writes it after open_guns.
struct GunScreen : MenuTest {
  // The menu with its gun screen open (its start has made rifle 1 owned and selected).
  void open_guns() {
    open_menu();
    object("Canvas/gunsui").set_active(true);
    frames(1);
  }
  std::string caption() { return text("Canvas/gunsui/Buy/Buytext"); }
  std::string price() { return text("Canvas/gunsui/price"); }
  bool cash_panel() { return shown("Canvas/gunsui/GetcashPanel"); }
  int models_shown() {
    int n = 0;
    for (int k = 1; k <= 4; ++k) n += shown("Canvas/gunsui/gun" + std::to_string(k));
    return n;
  }
};

struct BuyRow {
  int cash;
  int rifle;
  std::array<int, 4> owned;  // gun1 ... gun4 before the press
  int selected;              // "selectedgun" before the press
  std::array<int, 4> owned_after;
  int cash_after;
  int selected_after;
  const char* caption;
  const char* price;
  bool panel;
  const char* log;  // nullptr: neither line
};

TEST_F(GunScreen, BuyBuysOrSelectsTheShownRifle) {
  // Prices follow from the numbers: rifle 2 takes 10000 to 0, rifle 3 takes 30000 to 5000 and so
  // costs 25000, rifle 4 asks 35000. One dollar short (9999) or negative cash buys nothing and
  // opens the panel. An owned rifle is just selected, at no cost, even with 0 cash. The two log
  // lines belong to rifle 2's rows.
  const BuyRow rows[] = {
      {10000, 2, {1, 0, 0, 0}, 1, {1, 1, 0, 0}, 0, 2, "选择中", "0", false, "11"},  // exactly the price
      {9999, 2, {1, 0, 0, 0}, 1, {1, 0, 0, 0}, 9999, 1, "购买需要10000$", "10000", true, "他喵的"},
      {30000, 3, {1, 0, 0, 0}, 1, {1, 0, 1, 0}, 5000, 3, "选择中", "0", false, nullptr},
      {-5, 4, {1, 0, 0, 0}, 1, {1, 0, 0, 0}, -5, 1, "购买需要35000$", "35000", true, nullptr},
      {0, 3, {1, 0, 1, 0}, 1, {1, 0, 1, 0}, 0, 3, "选择中", "0", false, nullptr},
      {50, 1, {1, 1, 0, 0}, 2, {1, 1, 0, 0}, 50, 1, "选择中", "0", false, nullptr},
  };
  for (const BuyRow& r : rows) {
    SCOPED_TRACE(std::to_string(r.rifle) + " with " + std::to_string(r.cash));
    // The rows share one engine and one log, so each looks at the lines added from here on.
    const size_t from = engine.log().lines().size();
    open_guns();
    // This has to come after open_guns: opening resets the selected rifle and would overwrite what
    // the row stores.
    keys::write(keys::kCash, r.cash);
    for (int k = 0; k < 4; ++k) keys::write(keys::kGunOwned[static_cast<size_t>(k)], r.owned[static_cast<size_t>(k)]);
    keys::write(keys::kSelectedGun, r.selected);
    GunsUnlock::counter = r.rifle;
    frames(1);
    click("Canvas/gunsui/Buy");
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(keys::read(keys::kGunOwned[static_cast<size_t>(k)]), r.owned_after[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(keys::read(keys::kCash), r.cash_after);
    EXPECT_EQ(keys::read(keys::kSelectedGun), r.selected_after);
    EXPECT_EQ(caption(), r.caption);
    EXPECT_EQ(price(), r.price);
    EXPECT_EQ(cash_panel(), r.panel);
    EXPECT_EQ(text("Canvas/gunsui/cash"), std::to_string(r.cash_after));
    // r.log is tested first, as building a string from a null pointer is undefined.
    EXPECT_EQ(logged("11", from), r.log && std::string(r.log) == "11");
    EXPECT_EQ(logged("他喵的", from), r.log && std::string(r.log) == "他喵的");
  }
}

TEST_F(GunScreen, ShortCashHidesTheModelsUntilBackBringsThemBack) {
  open_guns();
  GunsUnlock::counter = 2;
  frames(1);
  EXPECT_EQ(models_shown(), 1);
  // This test sets no cash; the press relies on the starting amount being below rifle 2's price of
  // 10000.
  click("Canvas/gunsui/Buy");
  frames(1);
  EXPECT_TRUE(cash_panel());
  EXPECT_EQ(models_shown(), 0);
  click("Canvas/gunsui/GetcashPanel/Back");
  EXPECT_FALSE(cash_panel());
  EXPECT_EQ(models_shown(), 1);
  EXPECT_TRUE(shown("Canvas/gunsui/gun2"));
  EXPECT_EQ(keys::read(keys::kGunOwned[1]), 0);
}

TEST_F(GunScreen, ArrowsStopAtTheEndsAndShowTheirRiflesRow) {
  open_guns();
  GunsUnlock::counter = 1;
  click("Canvas/gunsui/Previous");
  EXPECT_EQ(GunsUnlock::counter, 1);
  // From 1, five presses would reach 6; the counter has to stop at 4.
  for (int i = 0; i < 5; ++i) click("Canvas/gunsui/Next");
  EXPECT_EQ(GunsUnlock::counter, 4);
  EXPECT_TRUE(shown("Canvas/gunsui/gun4"));
  EXPECT_FLOAT_EQ(object("Canvas/gunsui/scope").require_component<eng::Image>().fill_amount(), 0.9f);
  EXPECT_EQ(caption(), "购买需要35000$");
  EXPECT_FALSE(shown("Canvas/gunsui/play"));  // shown only with the selected rifle
  EXPECT_TRUE(object("Canvas/gunsui/buy").require_component<eng::Image>().enabled());
}

TEST_F(GunScreen, AnOwnedRifleThatIsNotSelectedOffersSelection) {
  open_guns();
  keys::write(keys::kGunOwned[2], 1);
  GunsUnlock::counter = 3;
  frames(1);
  EXPECT_EQ(caption(), "选择");
  EXPECT_FALSE(shown("Canvas/gunsui/selectbtn"));
  EXPECT_TRUE(shown("Canvas/gunsui/buybtn"));
  EXPECT_FALSE(shown("Canvas/gunsui/play"));
  EXPECT_TRUE(object("Canvas/gunsui/selected").require_component<eng::Image>().enabled());
  EXPECT_FALSE(object("Canvas/gunsui/buy").require_component<eng::Image>().enabled());
}

TEST_F(GunScreen, TheNextVisitSelectsRifleOneAgainAndKeepsTheShownRifle) {
  keys::write(keys::kCash, 10000);
  open_guns();
  GunsUnlock::counter = 2;
  frames(1);
  click("Canvas/gunsui/Buy");
  EXPECT_EQ(keys::read(keys::kSelectedGun), 2);
  // counter is static and the purchase is stored, so both outlive the reopened menu, while the
  // selection goes back to rifle 1.
  open_guns();
  EXPECT_EQ(keys::read(keys::kSelectedGun), 1);
  EXPECT_EQ(keys::read(keys::kGunOwned[1]), 1);
  EXPECT_EQ(GunsUnlock::counter, 2);
  EXPECT_EQ(caption(), "选择");
}

TEST_F(GunScreen, PlayLoadsTheLoadingSceneOnlyWithARifleSelected) {
  open_guns();
  keys::write(keys::kSelectedGun, 0);
  // Called directly because the play button is shown only with the selected rifle and so could not
  // be clicked here.
  object("Canvas/gunsui").require_component<GunsUnlock>().FinallyPLay();
  frames(1);
  EXPECT_EQ(engine.scene_build_index(), builds::kMenu);
  keys::write(keys::kSelectedGun, 7);  // an odd value still counts as chosen
  object("Canvas/gunsui").require_component<GunsUnlock>().FinallyPLay();
  frames(1);
  EXPECT_EQ(engine.scene_build_index(), builds::kLoading);
}

}  // namespace
}  // namespace game::test
