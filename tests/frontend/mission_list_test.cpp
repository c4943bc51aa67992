// The mission list: the mission-to-build table against the mission flow, briefings, selection by
// button and by arrow, and the lock icons.
#include <gtest/gtest.h>

#include <string>

#include "frontend/MissionBriefings.h"
#include "frontend/SettingKeys.h"
#include "menu_fixture.h"
#include "missions/MissionTable.h"
#include "platform/fault.h"

namespace game::test {
namespace {

// Checks that the briefings, the build numbers and the unlock keys agree, and that the running
// list shows and selects missions accordingly. Unlock keys are written before open_list, which
// loads the menu and clicks its way to the list, so the icons and buttons start from those keys.
// Selecting by mission button and by arrow both move levelcounter but treat leveltoload and the
// two play buttons differently, and the tests keep the two ways apart.
constexpr eng::Color kSelected{150 / 255.f, 26 / 255.f, 26 / 255.f, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};

// Goes from mission k to its build, from that build to its row in the mission table, and compares
// the key the row unlocks. Mission 1 must give Level2, mission 19 Level20, and mission 20 nothing,
// as there is no mission after it.
TEST(MissionBriefings, CompletingMissionKInItsBuildOpensMissionKPlusOne) {
  for (int k = 1; k <= kMissionCount; ++k) {
    SCOPED_TRACE(k);
    const MissionRow row = mission_row(mission_briefing(k).build);
    if (k == kMissionCount) {
      EXPECT_FALSE(row.unlock.has_value());
    } else {
      ASSERT_TRUE(row.unlock.has_value());
      EXPECT_EQ(row.unlock->name, "Level" + std::to_string(k + 1));
    }
  }
  // Missions count from 1 to 20, and the numbers just outside that range throw instead of giving
  // an empty briefing.
  EXPECT_THROW(mission_briefing(0), eng::Fault);
  EXPECT_THROW(mission_briefing(21), eng::Fault);
}

struct MissionList : MenuTest {
  // Each click runs a frame, so a panel is open before the next click lands in it. The mode has to
  // be chosen before modetonext, which stays hidden while the counter is 0.
  void open_list() {
    open_menu();
    click("Canvas/MainUI/Play");
    click("Canvas/ModeUI/levelsbutton");
    click("Canvas/ModeUI/modetonext");
  }
  void pick(int k) { click("Canvas/LevelsUI/scroll/Content/Mission" + std::to_string(k)); }
  // Missions count from 1 but the button list from 0, so mission 1 is at index 0. A number out of
  // range throws.
  eng::Color tint(int k) { return menu().buttons.at(static_cast<size_t>(k - 1))->color; }
  bool picture(int k) { return shown("Canvas/LevelsUI/level" + std::to_string(k) + "button"); }
  bool lock(int k) { return shown("Canvas/LevelsUI/scroll/Content/Mission" + std::to_string(k) + "/Lock"); }
  bool play_shown() { return shown("Canvas/LevelsUI/LevelPLaytButton"); }
  bool load_shown() { return shown("Canvas/LevelsUI/Loadlevelbtn"); }
};

TEST_F(MissionList, TheRunningMenuShowsTheBriefingsAsWritten) {
  open_list();
  EXPECT_EQ(text("Canvas/LevelsUI/levelname"), "选择水平");
  EXPECT_EQ(text("Canvas/LevelsUI/leveltitle"), "选择水平");
  EXPECT_EQ(text("Canvas/LevelsUI/leveldetails"), "选择水平");
  struct Row {
    int mission;
    const char *name, *details, *title, *sub;
  };
  // The comparison is exact, so the trailing spaces and the colour tags belong to the expected
  // text and must not be tidied.
  const Row rows[] = {
      {1, "任务 1", "我们已经收到情报，有恐怖分子计划袭击这个城市，我们已经确定了目标，在他采取任何行动之前杀了他  ",
       "杀死恐怖分子 ", "杀死<color=white>恐怖分子</color>"},
      {7, "任务 7", "一辆汽车被偷，车主在车里做人质，杀死罪犯并确保人质的安全 ", "<color=red>人质 </color>  情况",
       "消除 <color=white>  威胁  </color>"},
      {20, "任务 20", "恐怖分子正在逃命，让他知道没有人能逃脱你的魔爪  ", "最后的 <color=red>突袭</color>",
       "杀死最后一个<color=white>恐怖分子</color>  "},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.mission);
    pick(r.mission);
    EXPECT_EQ(text("Canvas/LevelsUI/levelname"), r.name);
    EXPECT_EQ(text("Canvas/LevelsUI/leveldetails"), r.details);
    EXPECT_EQ(text("Canvas/LevelsUI/leveltitle"), r.title);
    EXPECT_EQ(text("Canvas/LevelsUI/subleveltext"), r.sub);
  }
}

TEST_F(MissionList, OpenAndLockedMissionsByButton) {
  // The only unlock key stored: mission 1 has no key and is open regardless, while 11 and 2 stay
  // locked.
  keys::write(keys::mission_unlock(6), 1);
  open_list();
  struct Row {
    int mission;
    bool open;
    int build;
  };
  // The open missions come before the locked ones, so both play buttons must disappear again after
  // having been shown.
  for (const Row& r : {Row{1, true, 3}, Row{6, true, 22}, Row{11, false, 23}, Row{2, false, 4}}) {
    SCOPED_TRACE(r.mission);
    pick(r.mission);
    EXPECT_EQ(menu().levelcounter, r.mission);
    EXPECT_EQ(MainMenuScript::leveltoload, r.build);  // the button sets it, open or not
    EXPECT_EQ(load_shown(), r.open);
    EXPECT_EQ(play_shown(), r.open);
    // Every mission is checked after each pick, so a tint or picture left on the previous one is
    // caught.
    for (int k = 1; k <= kMissionCount; ++k) {
      EXPECT_EQ(tint(k), k == r.mission ? kSelected : kWhite) << k;
      EXPECT_EQ(picture(k), k == r.mission) << k;
    }
  }
}

TEST_F(MissionList, ArrowsMoveTheSelectionAndLeaveTheMissionButtonsPlayButtonAlone) {
  keys::write(keys::mission_unlock(2), 1);
  open_list();
  pick(1);
  click("Canvas/LevelsUI/Next");
  EXPECT_EQ(menu().levelcounter, 2);
  EXPECT_EQ(MainMenuScript::leveltoload, 4);
  EXPECT_TRUE(play_shown());
  click("Canvas/LevelsUI/Next");  // mission 3 is locked
  EXPECT_EQ(text("Canvas/LevelsUI/levelname"), "任务 3");
  // An arrow onto a locked mission moves the selection but keeps the build of mission 2, whereas a
  // mission's own button sets the build even when locked.
  EXPECT_EQ(MainMenuScript::leveltoload, 4);
  // LevelPLaytButton follows the arrow and hides for the locked mission, while Loadlevelbtn keeps
  // the state that picking mission 1 gave it.
  EXPECT_FALSE(play_shown());
  EXPECT_TRUE(load_shown());
  EXPECT_EQ(tint(3), kSelected);

  // At either end of the list the arrow does nothing: 20 stays 20, and 1 below stays 1.
  menu().levelcounter = 20;
  click("Canvas/LevelsUI/Next");
  EXPECT_EQ(menu().levelcounter, 20);
  menu().levelcounter = 1;
  click("Canvas/LevelsUI/Previous");
  EXPECT_EQ(menu().levelcounter, 1);
}

TEST_F(MissionList, PreviousWithNothingSelectedSelectsNothingAndNextReturnsToNone) {
  open_list();
  pick(1);
  // A frame at 0 puts the prompt back into the labels. The state -1 writes no text, so the later
  // check finds the prompt only because of this frame.
  menu().levelcounter = 0;
  frames(1);
  click("Canvas/LevelsUI/Previous");
  // Previous stops at 1 but steps down from 0. Since -1 matches no mission, no button is tinted
  // and no picture shown.
  EXPECT_EQ(menu().levelcounter, -1);
  frames(1);
  for (int k = 1; k <= kMissionCount; ++k) {
    EXPECT_EQ(tint(k), kWhite);
    EXPECT_FALSE(picture(k));
  }
  EXPECT_EQ(text("Canvas/LevelsUI/levelname"), "选择水平");  // kept from the last frame with none
  click("Canvas/LevelsUI/Next");
  EXPECT_EQ(menu().levelcounter, 0);
}

TEST_F(MissionList, LockIconsStayHiddenForTheVisitAndShowNextVisitOnceTheKeyIsNotOne) {
  keys::write(keys::mission_unlock(2), 1);
  keys::write(keys::mission_unlock(20), 1);
  keys::write(keys::mission_unlock(3), 2);  // only 1 opens
  open_list();
  EXPECT_FALSE(lock(2));
  EXPECT_FALSE(lock(20));
  EXPECT_TRUE(lock(3));
  EXPECT_TRUE(lock(19));
  // The key is taken away while the menu is running, and the hidden icon does not come back. Only
  // the scene loaded afresh by the next open_list shows it again.
  keys::write(keys::mission_unlock(2), 0);
  frames(2);
  EXPECT_FALSE(lock(2));
  open_list();
  EXPECT_TRUE(lock(2));
  EXPECT_FALSE(lock(20));
}

TEST_F(MissionList, MissionPlayButtonOpensTheGunScreenOverTheList) {
  open_list();
  pick(1);
  click("Canvas/LevelsUI/LevelPLaytButton");
  EXPECT_TRUE(shown("Canvas/gunsui"));
  // FG gives way to the gun screen and returns with Back, while the list stays active beneath it
  // the whole time.
  EXPECT_FALSE(shown("Canvas/FG"));
  EXPECT_TRUE(shown("Canvas/LevelsUI"));
  click("Canvas/gunsui/Back");
  EXPECT_FALSE(shown("Canvas/gunsui"));
  EXPECT_TRUE(shown("Canvas/FG"));
  EXPECT_TRUE(shown("Canvas/LevelsUI"));
}

}  // namespace
}  // namespace game::test
