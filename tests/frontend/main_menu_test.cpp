// The menu: its start, the mode panel, the reward cool-downs and the ways back from a mission.
#include <gtest/gtest.h>

#include "frontend/DailyBonus.h"
#include "frontend/SettingKeys.h"
#include "menu_fixture.h"
#include "missions/GuiScript.h"
#include "platform/engine.h"
#include "platform/ui_controls.h"

namespace game::test {
namespace {

// Drives the menu scene with real frames and scripted clicks, then reads the outcome from the
// stored keys, the static fields of MainMenuScript and the active state of the canvas objects. A
// test puts its keys and statics in place before open_menu, because that call loads the scene and
// also runs one frame, so the start-up work is done when it returns. Later writes to the menu's
// counters need another frame before the panels follow them, while click runs that frame itself.
constexpr eng::Color kChosen{100 / 255.f, 1, 1, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};
// A marker put into leveltoload before a frame: finding it afterwards proves that the mode wrote
// no build of its own.
constexpr int kUntouched = 99;

// The lookup throws for a missing object or Image, so a renamed button fails the test instead of
// passing as untinted.
eng::Color tint(MenuTest& t, const char* button) {
  return t.object(std::string("Canvas/ModeUI/") + button).require_component<eng::Image>().color;
}

TEST_F(MenuTest, FirstStartStampsTheStoreAndShowsTheSplashForFourSeconds) {
  // Stored before the scene loads, so the first frame already has a balance to put on both cash
  // labels.
  keys::write(keys::kCash, 120);
  open_menu();
  EXPECT_EQ(keys::read(keys::kFirstTimer), 1);
  EXPECT_EQ(keys::read(keys::kActive), 1);
  EXPECT_FALSE(keys::read(keys::kTimeHr).empty());
  EXPECT_EQ(keys::read(keys::kTimeHr), keys::read(keys::kPlayDate));
  EXPECT_TRUE(MainMenuScript::isShowLoadingAd);
  EXPECT_EQ(eng::Application::sleep_timeout(), -1);
  EXPECT_EQ(text("Canvas/MainUI/totalcash"), "120");
  EXPECT_EQ(text("Canvas/moneyy"), "120");
  EXPECT_TRUE(shown("Canvas/SplashScreen"));
  // open_menu has run one frame, so this makes 231. The 15 frames after it make 246, or 4.1 s, and
  // the four-second mark at frame 240 lies between the two checks.
  frames(230);  // 3.85 s
  EXPECT_TRUE(shown("Canvas/SplashScreen"));
  frames(15);
  EXPECT_FALSE(shown("Canvas/SplashScreen"));
  EXPECT_TRUE(shown("Canvas/MainUI"));
}

TEST_F(MenuTest, ALaterStartKeepsTheStampsAndShowsNoSplashOnceClearedByAMission) {
  keys::write(keys::kFirstTimer, 1);
  keys::write(keys::kStaticTimer, 5);
  // Must be cleared before the load, since open_menu runs the very frame in which the splash would
  // show.
  MainMenuScript::splashcheck = false;
  open_menu();
  // With the first-start key already at 1 nothing stamps the date, so the key is still empty.
  EXPECT_TRUE(keys::read(keys::kPlayDate).empty());
  // The stored 5 s is carried on and loses one frame, leaving about 4.983. A cool-down started
  // afresh would read close to 60.
  EXPECT_NEAR(keys::read(keys::kStaticTimer), 5 - 1 / 60.f, 1e-4);
  EXPECT_FALSE(shown("Canvas/SplashScreen"));
}

// What the panel must look like one frame after the counter takes the row's value. A null text is
// compared with the text captured just before that frame, so such a row depends on the row ahead
// of it.
struct ModeRow {
  int counter;
  const char* title;    // nullptr: left as it was
  const char* details;
  bool free_score, survival_timer, high_score_title, next_shown;
  const char* tinted;   // the mode button tinted, nullptr for none
  int leveltoload;
};

TEST_F(MenuTest, TheModePanelFollowsTheChosenMode) {
  keys::write(keys::kFreeScore, 4200);
  keys::write(keys::kSurvivalTime, 12.5f);
  open_menu();
  // The order matters: the row for -1 writes no text and must come straight after 3, whose title
  // and details it keeps.
  const ModeRow rows[] = {
      {0, nullptr, "请选择", false, false, false, false, nullptr, kUntouched},
      {1, "选择狙击枪", "选择适合你的狙击枪来完成任务吧！！！", true, false, true, true, "freebutton", builds::kFreeMode},
      {2, "移速", "以职业狙击手的身份开始你的职业生涯 !!!", false, false, false, true, "levelsbutton", kUntouched},
      {3, "存活", "尽可能长时间消灭敌人", false, true, true, true, "survivalbutton", builds::kSurvival},
      {-1, nullptr, nullptr, false, false, true, true, nullptr, kUntouched},  // the title kept from 3
  };
  for (const ModeRow& row : rows) {
    SCOPED_TRACE(row.counter);
    const std::string title_before = text("Canvas/ModeUI/modetitel");
    const std::string details_before = text("Canvas/ModeUI/modedetails");
    // Set again for each row. Without this, mode 2 would find the build left by mode 1 and the
    // check could not tell a kept value from a written one.
    MainMenuScript::leveltoload = kUntouched;
    menu().counter = row.counter;
    frames(1);
    EXPECT_EQ(text("Canvas/ModeUI/modetitel"), row.title ? row.title : title_before);
    EXPECT_EQ(text("Canvas/ModeUI/modedetails"), row.details ? row.details : details_before);
    EXPECT_EQ(label("Canvas/ModeUI/FreeScore").enabled(), row.free_score);
    EXPECT_EQ(label("Canvas/ModeUI/SurvivalTimer").enabled(), row.survival_timer);
    EXPECT_EQ(label("Canvas/ModeUI/highscoretitle").enabled(), row.high_score_title);
    EXPECT_EQ(menu().modetonext->active_self(), row.next_shown);
    // All three buttons are looked at, so a tint left over from the previous row fails as surely
    // as a missing one.
    for (const char* b : {"freebutton", "levelsbutton", "survivalbutton"})
      EXPECT_EQ(tint(*this, b), row.tinted && std::string(row.tinted) == b ? kChosen : kWhite) << b;
    EXPECT_EQ(MainMenuScript::leveltoload, row.leveltoload);
  }
  // The loop ended on -1, so the counter is set back to a real mode before the texts that depend
  // on the stored scores are read.
  menu().counter = 1;
  frames(1);
  EXPECT_EQ(text("Canvas/ModeUI/FreeScore"), "4200");
  EXPECT_EQ(text("Canvas/ModeUI/modetonext/modefinalbuton"), "");
  menu().counter = 3;
  frames(1);
  // The stored 12.5 s is shown as 13, so the half second is not cut off.
  EXPECT_EQ(text("Canvas/ModeUI/SurvivalTimer"), "13  秒");
  EXPECT_EQ(text("Canvas/ModeUI/highscoretitle"), "最大存活时间");
  EXPECT_EQ(text("Canvas/ModeUI/modetonext/modefinalbuton"), "开始");
}

TEST_F(MenuTest, ModeArrowsStopAtTheEndsAndBackFromNoneGivesMinusOneWhichOpensTheList) {
  open_menu();
  click("Canvas/MainUI/Play");
  // Five clicks are more than there are modes, so the surplus ones must leave the counter at 3.
  // The five clicks back must likewise stay at 1 and not reach 0.
  for (int i = 0; i < 5; ++i) click("Canvas/ModeUI/modenext");
  EXPECT_EQ(menu().counter, 3);
  for (int i = 0; i < 5; ++i) click("Canvas/ModeUI/modeback");
  EXPECT_EQ(menu().counter, 1);
  // Written by hand because the back arrow stops at 1. From 0 the same arrow does step down, to
  // -1.
  menu().counter = 0;
  click("Canvas/ModeUI/modeback");
  EXPECT_EQ(menu().counter, -1);
  frames(1);
  // The button is shown for -1 as well, and here it leads to the mission list just as a chosen
  // mode 2 does.
  click("Canvas/ModeUI/modetonext");
  EXPECT_TRUE(shown("Canvas/LevelsUI"));
  EXPECT_TRUE(shown("Canvas/FG"));
  EXPECT_FALSE(shown("Canvas/ModeUI"));
  EXPECT_FALSE(shown("Canvas/LevelsUI/Loadlevelbtn"));
}

TEST_F(MenuTest, FreeModeWinsOverASelectedMission) {
  open_menu();
  // Both counters are set before a single frame, so the mission and the mode compete for
  // leveltoload in that frame, and the mode's build must be the one left.
  menu().levelcounter = 1;
  menu().counter = 1;
  frames(1);
  EXPECT_EQ(MainMenuScript::leveltoload, builds::kFreeMode);
}

TEST_F(MenuTest, CoolDownsFallByTheFrameTimeBelowZeroAndOpenTheirRewards) {
  open_menu();
  // The cool-downs start at 60 and 150 seconds, and the frame run by open_menu has already taken
  // 1/60 s from each.
  EXPECT_NEAR(keys::read(keys::kStaticTimer), 60 - 1 / 60.f, 1e-4);
  EXPECT_NEAR(keys::read(keys::kRewardedTimer), 150 - 1 / 60.f, 1e-4);
  EXPECT_EQ(text("Canvas/freecashpanel/statictimer"), "60");
  frames(1, 10);  // a long frame counts only the capped third of a second
  EXPECT_NEAR(keys::read(keys::kStaticTimer), 60 - 1 / 60.f - 1 / 3.f, 1e-4);
  // About 149.65 s are left here and the label reads 150, so it does not simply drop the fraction.
  EXPECT_EQ(text("Canvas/freecashpanel/rewardedtimer"), "150");
  const auto& staticb = object("Canvas/freecashpanel/staticb").require_component<eng::Button>();
  EXPECT_FALSE(staticb.interactable);
  EXPECT_TRUE(label("Canvas/freecashpanel/statics").enabled());

  // Less than one frame's 0.0167 s, so the next frame takes it below zero. The value is not held
  // at 0, and a negative one counts as ready.
  keys::write(keys::kStaticTimer, 0.01f);
  frames(2);
  EXPECT_LT(keys::read(keys::kStaticTimer), 0);
  EXPECT_TRUE(staticb.interactable);
  EXPECT_FALSE(label("Canvas/freecashpanel/statictimer").enabled());
  EXPECT_FALSE(label("Canvas/freecashpanel/statics").enabled());
  // The rewarded cool-down runs on its own and still has over two minutes left, so its button
  // stays closed.
  EXPECT_FALSE(object("Canvas/freecashpanel/rewarded").require_component<eng::Button>().interactable);

  const auto& spin = object("Canvas/freecashpanel/spin").require_component<eng::Button>();
  EXPECT_FALSE(spin.interactable);
  // The spin button opens on this flag and not on either of the two cool-downs.
  DailyBonus::LetsSpin = true;
  frames(1);
  EXPECT_TRUE(spin.interactable);
  EXPECT_FALSE(label("Canvas/freecashpanel/spins").enabled());
}

TEST_F(MenuTest, TheVolumeSliderSetsTheListenerAndIsBackAtOneNextVisit) {
  open_menu();
  object("Canvas/settingsui").set_active(true);
  object("Canvas/settingsui/volume").require_component<eng::Scrollbar>().set_value(0.25f);
  frames(1);
  EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0.25f);
  // The listener's volume outlives the scene, so the 0.25 would still hold here if the menu's
  // start did not set it back to 1.
  open_menu();
  EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 1);
}

TEST_F(MenuTest, AfterAMissionsNextButtonTheFirstFrameOpensTheListWithNothingSelected) {
  // These statics stand for what a finished mission leaves behind. They must be set before the
  // load, because the first frame acts on them.
  MainMenuScript::splashcheck = false;
  MainMenuScript::levelsMenu = true;
  GuiScript::nextbool = true;
  open_menu();
  EXPECT_TRUE(shown("Canvas/LevelsUI"));
  EXPECT_TRUE(shown("Canvas/FG"));
  EXPECT_FALSE(shown("Canvas/MainUI"));
  EXPECT_TRUE(MainMenuScript::once);
  EXPECT_EQ(text("Canvas/LevelsUI/levelname"), "选择水平");
  EXPECT_FALSE(shown("Canvas/LevelsUI/LevelPLaytButton"));
  click("Canvas/LevelsUI/Home");  // once set, the list stays closed
  frames(2);
  EXPECT_FALSE(shown("Canvas/LevelsUI"));
  EXPECT_TRUE(shown("Canvas/MainUI"));
}

TEST_F(MenuTest, QuitQuestionNoReturnsToTheMainPanelAndYesQuits) {
  open_menu();
  click("Canvas/MainUI/Quit");
  EXPECT_TRUE(shown("Canvas/QuitUI"));
  // Time is stopped while the question is open, to show that the No button sets the scale back to
  // 1 and works without game time passing.
  eng::Time::set_time_scale(0);
  click("Canvas/QuitUI/No");
  EXPECT_FALSE(shown("Canvas/QuitUI"));
  EXPECT_EQ(eng::Time::time_scale(), 1.f);
  // No has closed the question, so it is opened again to reach the Yes button.
  click("Canvas/MainUI/Quit");
  click("Canvas/QuitUI/Yes");
  EXPECT_TRUE(engine.quit_requested());
}

}  // namespace
}  // namespace game::test
