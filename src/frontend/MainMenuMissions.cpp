// The mission half of the menu: the mission buttons and arrows, the selected mission's panel and the
// lock icons.
#include "frontend/MainMenuScript.h"
#include "frontend/MissionBriefings.h"
#include "frontend/SettingKeys.h"
#include "platform/fault.h"

namespace {

constexpr eng::Color kSelectedMission{150 / 255.f, 26 / 255.f, 26 / 255.f, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr const char* kNoneSelected = "选择水平";

}  // namespace

void MainMenuScript::select_mission(int mission) {
  button_sound();
  leveltoload = mission_briefing(mission).build;
  levelcounter = mission;
  Loadlevelbtn->set_active(mission_open(mission));
}

void MainMenuScript::LevelCounternext() {
  button_sound();
  if (levelcounter != kMissionCount) ++levelcounter;
}

void MainMenuScript::LevelCounterPrevious() {
  button_sound();
  if (levelcounter != 1) --levelcounter;
}

// While an open mission is selected its build is the one to load, however it was selected.
void MainMenuScript::show_mission_panel() {
  if (levelcounter == 0) {
    LevelPLaytButton->set_active(false);
    levelname->text = kNoneSelected;
    leveldetails->text = kNoneSelected;
    leveltitle->text = kNoneSelected;
  }
  for (int k = 1; k <= kMissionCount; ++k) {
    const bool selected = levelcounter == k;
    if (selected) {
      const MissionBriefing& m = mission_briefing(k);
      const bool open = mission_open(k);
      LevelPLaytButton->set_active(open);
      if (open) leveltoload = m.build;
      levelname->text = m.levelname;
      leveldetails->text = m.leveldetails;
      leveltitle->text = m.leveltitle;
      subleveltext->text = m.subleveltext;
    }
    eng::at(buttons, k - 1)->color = selected ? kSelectedMission : kWhite;
    eng::at(levelpictures, k - 1)->set_active(selected);
  }
}

// Hides the lock of every open mission; only the next visit's scene shows a lock again.
void MainMenuScript::hide_open_locks() {
  for (int n = keys::kFirstLockedMission; n <= keys::kLastMission; ++n)
    if (keys::read(keys::mission_unlock(n)) == 1) eng::at(locks, n - keys::kFirstLockedMission)->set_active(false);
}
