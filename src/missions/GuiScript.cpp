/*
 * Turns the requests of the mission scripts into an outcome, guided by the mission table's row for
 * the current build. Completion and failure each take back their static flag, then store cash,
 * drop the zoom and queue the panels as timed calls. Failure also has to run down a delay shared
 * by its rules. Instance is set in start(), so that must have run before a script reports through
 * it. The buttons pause and resume by the time scale and leave by loading a scene.
 */
#include "missions/GuiScript.h"

#include "frontend/MainMenuScript.h"
#include "frontend/SettingKeys.h"
#include "missions/Builds.h"
#include "missions/Level02Walk.h"
#include "missions/MissionTable.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "platform/ui_graphics.h"
#include "player/General.h"
#include "player/Gun.h"
#include "services/CallAndroidUtil.h"

// Statics outlive a scene load, so every mission start has to clear the flags, the cash and the
// shot left by the mission before; otherwise an old escape or shot would count in the new one.
void GuiScript::start() {
  MainMenuScript::isShowLoadingAd = false;
  eng::Time::set_time_scale(1);
  Instance = this;
  General::cash = 0;
  cashonce = false;
  Level02Walk::escape = false;
  levelonce = false;
  nextbool = failed = completed = false;
  delaytimer = 3;
  Gun::shot = false;
  eng::Application::set_target_frame_rate(300);
  currentlevelno = eng::Scenes::build_index();
}

void GuiScript::clear_zoom() { Gunn->require_component<Gun>().Zooming = false; }

void GuiScript::add_mission_cash() { keys::add(keys::kCash, General::cash); }

void GuiScript::play_button_sound() { buttonsound->require_component<eng::AudioSource>().play(); }

void GuiScript::ComlpleteFuction() {
  // A row without a threshold cannot complete by score; then only a `completed` raised beforehand
  // gets past the test below. Reaching the threshold exactly is enough: 10 points complete a
  // threshold of 10.
  const MissionRow row = mission_row(currentlevelno);
  if (row.threshold && General::score >= *row.threshold) {
    completed = true;
    if (row.logs_completion) eng::log_info("GuiScript", "Completed");
  }
  if (!completed) return;
  // The flag serves one call; the score test above can raise it again on a later one.
  completed = false;
  Preferences();
  add_mission_cash();
  clear_zoom();
  // The delays set the order, not the lines: the zoom overlay goes at 0.1 s, the action camera at
  // 2 s, and the panel opens at 2.5 s, when the camera is already off.
  invoke<&GuiScript::ActionCameraActive>(2);
  invoke<&GuiScript::ZoomDeactive>(0.1);
  invoke<&GuiScript::CompleteActive>(2.5);
}

// Writes the unlock key of the loaded build. A build without a key writes nothing, yet still sets
// `levelonce` and so skips the table on later calls.
void GuiScript::Preferences() {
  if (levelonce) return;
  if (const auto key = mission_row(eng::Scenes::build_index()).unlock) keys::write(*key, 1);
  // The Level5 mission writes its key again on each completion.
  if (eng::Scenes::build_index() != builds::kLevel5Mission) levelonce = true;
}

// Handles one request for each time the caller raises `failed`. The switch does only what is
// special to the rule; every rule, None included, then goes on to the common delay and ending
// below.
void GuiScript::FailFuction() {
  if (!failed) return;
  failed = false;
  const MissionRow row = mission_row(currentlevelno);
  switch (row.failure) {
    case FailureRule::HealthBar: {
      const General& hud = generalScript->require_component<General>();
      // An empty bar opens the failure panel without waiting for the common delay.
      if (hud.HealthBar->fill_amount() == 0) {
        invoke<&GuiScript::FailActive>(0.2);
        invoke<&GuiScript::ZoomDeactive>(0.1);
        clear_zoom();
      }
      break;
    }
    case FailureRule::FreeModeClock: {
      const General& hud = generalScript->require_component<General>();
      // Keeps the best score, once the clock has run out: with 40 stored, 55 is written, while 40
      // or less changes nothing.
      if (hud.timer <= 0 && keys::read(keys::kFreeScore) < General::score) keys::write(keys::kFreeScore, General::score);
      break;
    }
    case FailureRule::Escape:
      // A row with this rule has to supply `escape`, which is called here to read the mission
      // script's flag.
      if (row.escape()) {
        // Raised again, so the next call is handled even if its caller did not set the flag.
        failed = true;
        // `zoom_kept` holds the zoom only while the delay lasts; the common ending clears it in
        // any case.
        if (!row.zoom_kept) clear_zoom();
        invoke<&GuiScript::FailActive>(0.2);
        invoke<&GuiScript::ZoomDeactive>(0.1);
      }
      break;
    case FailureRule::None:
      break;
  }
  // The delay counts handled calls, each lowering it by the frame time.
  if (delaytimer > 0) {
    // At frames of 0.02 s the 3 s take about 150 handled calls.
    delaytimer -= eng::Time::delta_time();
    if (delaytimer > 0) return;
  }
  // Once the delay is spent, every further request gets this far; the flag keeps the cash from
  // being added each time.
  if (!cashonce) {
    add_mission_cash();
    cashonce = true;
  }
  clear_zoom();
  invoke<&GuiScript::ActionCameraActive>(2);
  invoke<&GuiScript::FailActive>(0.2);
  invoke<&GuiScript::ZoomDeactive>(0.1);
}

void GuiScript::ActionCameraActive() { ActionCameraa->set_active(false); }
void GuiScript::ZoomDeactive() { ZoomRect->set_active(false); }

// The complete, failure and pause panels all open through here, so each opening also makes the
// Android call.
void GuiScript::open_panel(eng::GameObject& panel, const char* log_line) {
  panel.set_active(true);
  CallAndroidUtil::GetInstance().CallAndroid("chaping", {});
  eng::log_info("GuiScript", log_line);
}

void GuiScript::CompleteActive() { open_panel(*CompleteUI, "111"); }
void GuiScript::FailActive() { open_panel(*FailUI, "111"); }
void GuiScript::PauseActive() { open_panel(*Pauseui, "11"); }
void GuiScript::PauseDeactive() { Pauseui->set_active(false); }

void GuiScript::PauseButton() {
  clear_zoom();
  ActionCameraa->set_active(false);
  TouchSensitivityPanel->set_active(false);
  invoke<&GuiScript::PauseActive>(0);
  // Within this class, time runs again through ResumeButton, QuitNoButton or the next mission's
  // start.
  eng::Time::set_time_scale(0);
}

void GuiScript::ResumeButton() {
  play_button_sound();
  invoke<&GuiScript::PauseDeactive>(0);
  ActionCameraa->set_active(true);
  invoke<&GuiScript::removeAdmobeBannerAd>(0);
  eng::Time::set_time_scale(1);
}

void GuiScript::RestartButton() {
  // Stored before the reload, because start() sets General::cash to zero.
  add_mission_cash();
  clear_zoom();
  play_button_sound();
  eng::Scenes::reload();
  invoke<&GuiScript::removeAdmobeBannerAd>(0);
  CallAndroidUtil::GetInstance().CallAndroid("chaping", {});
  eng::log_info("GuiScript", "111");
}

void GuiScript::NextButton() {
  // Set before the load; as statics they are still there for the menu scene to read.
  MainMenuScript::levelsMenu = true;
  MainMenuScript::splashcheck = false;
  nextbool = true;
  eng::Scenes::load(builds::kMenu);
  invoke<&GuiScript::removeAdmobeBannerAd>(0);
}

void GuiScript::MainMenuButton() {
  MainMenuScript::splashcheck = false;
  add_mission_cash();
  const int build = eng::Scenes::build_index();
  if (build == builds::kFreeMode && keys::read(keys::kFreeScore) < General::score) keys::write(keys::kFreeScore, General::score);
  if (build == builds::kSurvival) {
    const float timer = generalScript->require_component<General>().timer;
    // The longest survival is kept: with 80 stored, 95 is written and 70 is not.
    if (keys::read(keys::kSurvivalTime) < timer) keys::write(keys::kSurvivalTime, timer);
  }
  MainMenuScript::leveltoload = 0;
  eng::Scenes::load(builds::kLoading);
  CallAndroidUtil::GetInstance().CallAndroid("chaping", {});
  eng::log_info("GuiScript", "111");
}

void GuiScript::QuitYesButton() {
  play_button_sound();
  eng::Application::quit();
}

void GuiScript::QuitNoButton() {
  ActionCameraa->set_active(true);
  QuitUI->set_active(false);
  eng::Time::set_time_scale(1);
}

void GuiScript::VideoelseAdmobeAd() { eng::Time::set_time_scale(0); }

// The empty hooks are registered as well, since the scene binds them.
ENG_REGISTER_TYPE(GuiScript, eng::Behaviour) {
  ENG_FIELD(Pauseui);
  ENG_FIELD(CompleteUI);
  ENG_FIELD(FailUI);
  ENG_FIELD(QuitUI);
  ENG_FIELD(TouchSensitivityPanel);
  ENG_FIELD(ZoomRect);
  ENG_FIELD(ActionCameraa);
  ENG_FIELD(Gunn);
  ENG_FIELD(generalScript);
  ENG_FIELD(buttonsound);
  ENG_FIELD(currentlevelno);
  ENG_FIELD(delaytimer);
  ENG_FIELD(levelonce);
  ENG_FIELD(cashonce);
  ENG_METHOD(ComlpleteFuction);
  ENG_METHOD(Preferences);
  ENG_METHOD(FailFuction);
  ENG_METHOD(ActionCameraActive);
  ENG_METHOD(ZoomDeactive);
  ENG_METHOD(CompleteActive);
  ENG_METHOD(FailActive);
  ENG_METHOD(PauseActive);
  ENG_METHOD(PauseDeactive);
  ENG_METHOD(removeAdmobeBannerAd);
  ENG_METHOD(PauseButton);
  ENG_METHOD(ResumeButton);
  ENG_METHOD(RestartButton);
  ENG_METHOD(NextButton);
  ENG_METHOD(MainMenuButton);
  ENG_METHOD(QuitYesButton);
  ENG_METHOD(QuitNoButton);
  ENG_METHOD(AdmobelargeBannerAd);
  ENG_METHOD(ShowAd);
  ENG_METHOD(MoreGames);
  ENG_METHOD(scopPanel);
  ENG_METHOD(VideoelseAdmobeAd);
  ENG_STATIC(Instance);
  ENG_STATIC(completed);
  ENG_STATIC(failed);
  ENG_STATIC(nextbool);
  register_snake_copies(type);
}
