/*
 * Resets the mission's shared state in start, then redraws the HUD from it on each update. Score
 * is the driver: take_score_step compares it with initialScore and turns the difference into cash,
 * health or clock time, and run_notice_timer later hides the notice that goes with the gift. The
 * build index of the scene selects which of these parts run. The remaining public methods react to
 * the zoom and sensitivity controls and share set_touchpad_sensitivity and the Active toggle.
 */
#include "player/General.h"

#include <array>

#include "frontend/SettingKeys.h"
#include "missions/Builds.h"
#include "missions/Level5.h"
#include "missions/Level9.h"
#include "missions/PlayerHealth.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "platform/text_format.h"
#include "platform/touch_controls.h"
#include "platform/ui_controls.h"
#include "player/Gun.h"
#include "player/GunHanddle.h"

void General::start() {
  // Active, cash and score are static and the time scale is global, so values from the mission
  // before would carry over if they were not set here.
  Active = true;
  eng::Time::set_time_scale(1);
  cash = 0;
  globaltimer = 2;
  score = 0;
  Player = eng::Engine::current().find_with_tag("Player");
  const int build = eng::Scenes::build_index();
  if (build == builds::kSurvival) {
    HealthBar->game_object().set_active(true);
    timerBox->game_object().set_active(true);
    timer = 0;
  }
  if (build == builds::kFreeMode) {
    HealthBar->game_object().set_active(false);
    timerBox->game_object().set_active(true);
    timer = 0;
  }
  if (build == builds::kLevel02WalkMission) counterbox->game_object().set_active(true);
  show_selected_gun();
  Zoomer->game_object().require_component<eng::Scrollbar>().set_value(0);
  set_touchpad_sensitivity(5);
}

// "selectedgun" 1 to 4 shows that rifle model and hides the other three; a rig with fewer than
// four models leaves the missing ones out. The weapon holder that has the shown rifle makes it its
// current one, so that it is also the rifle that fires and zooms (the holder starts before the HUD
// in scene order, and its own start picks its first rifle).
void General::show_selected_gun() {
  const int selected = keys::read(keys::kSelectedGun);
  // A value outside 1 to 4 leaves the models and the holder's current rifle as they are.
  if (selected < 1 || selected > 4) return;
  const std::array<eng::GameObject*, 4> guns{Gun1.get(), Gun2.get(), Gun3.get(), Gun4.get()};
  for (int i = 0; i < 4; ++i)
    if (guns[i]) guns[i]->set_active(i + 1 == selected);
  const eng::GameObject* shown = guns[static_cast<size_t>(selected - 1)];
  if (!shown) return;
  // The index handed to SwitchGun is the rifle's place in the holder's own list, which need not be
  // selected - 1; that is why the objects are compared.
  for (GunHanddle* holder : eng::Engine::current().find_objects_of_type<GunHanddle>())
    for (size_t i = 0; i < holder->Guns.size(); ++i)
      if (holder->Guns[i] && &holder->Guns[i]->game_object() == shown) holder->SwitchGun(static_cast<int>(i));
}

void General::set_touchpad_sensitivity(float sensitivity) {
  // The value is stored twice: on the pad component and, under the pad's name, in TouchControls.
  // Change both together or they disagree.
  auto& pad = Touchpad->require_component<eng::TouchPad>();
  pad.sensitivity = sensitivity;
  eng::TouchControls::set_sensitivity(pad.pad_name, sensitivity);
}

void General::update() {
  const int build = eng::Scenes::build_index();
  if (build >= builds::kFirstMission && !builds::in(builds::kNoDistance, build)) show_distance();
  if (build == builds::kLevel5Mission) counterbox->text = std::to_string(Level5::counter);
  if (build == builds::kLevel9Mission) counterbox->text = std::to_string(Level9::remaining);
  cashtext->text = std::to_string(cash);
  if (build == builds::kSurvival) run_notice_timer(*healthGiven);
  if (build == builds::kFreeMode) run_notice_timer(*timegiven);
  timerBox->text = eng::format_fixed(timer, 0);
  if (build == builds::kSurvival || build == builds::kFreeMode) timer += eng::Time::delta_time();
  // Runs after the cash and clock texts are written, so a payment made in this frame shows in them
  // on the next one.
  take_score_step(build);
  HealthBar->set_fill_amount(PlayerHealth::health / 100);
  Scoring->text = std::to_string(score);
}

// Without an Enemy the text is still written, from the DtoTarget stored last. The shown figure is
// three times the scene distance: 50 units read as 150.
void General::show_distance() {
  if (Enemy) {
    // The rig can be inactive when the mission starts (the fly-in), so it is looked for again.
    if (!Player) Player = eng::Engine::current().find_with_tag("Player");
    DtoTarget = glm::distance(Player->transform().position(), Enemy->transform().position());
  }
  DistanceToTarget->text = eng::format_fixed(DtoTarget * 3, 0);
}

// The countdown moves only while the notice is visible, so a notice stays for about 2 seconds and
// the timer is then set back for the next one. A further gift during that time does not restart
// it. Both notices can share globaltimer because update runs just one of them in a given build.
void General::run_notice_timer(eng::GameObject& notice) {
  if (!notice.active_self()) return;
  if (globaltimer > 0) globaltimer -= eng::Time::delta_time();
  if (globaltimer <= 0) {
    notice.set_active(false);
    globaltimer = 2;
  }
}

// At most one step per frame: a score that jumps by several hundred pays over as many frames.
void General::take_score_step(int build) {
  // With initialScore at 99, a score of 250 pays on two frames: 250 > 99 moves the mark to 199,
  // 250 > 199 moves it to 299, and then the test stops it with 200 cash paid.
  if (score <= initialScore) return;
  cash += 100;
  // The limit of 75 keeps the gift from lifting health above 100: 74 becomes 99. At 75 or more the
  // step still pays its cash, but without the gift or its notice.
  if (build == builds::kSurvival && PlayerHealth::health < 75) {
    PlayerHealth::health += 25;
    healthGiven->set_active(true);
  }
  if (build == builds::kFreeMode) {
    timer += 60;
    timegiven->set_active(true);
  }
  initialScore += 100;
}

void General::ZoomPanel() {
  if (!GunScript->require_component<Gun>().Zooming) return;
  const float v = Zoomer->game_object().require_component<eng::Scrollbar>().value();
  // From 0.18 on the slider the pad turns at a tenth of the sensitivity that start sets, so that
  // aiming stays fine at higher zoom.
  const float sensitivity = v >= 0.18f ? 0.5f : 5.f;
  set_touchpad_sensitivity(sensitivity);
  eng::log_info("General", "TouychpadSensitivity" + eng::format_number(sensitivity));
  Ruler->set_active(Zoomer->enabled());
}

void General::OpenTouchPanel() {
  TouchSensitivityPanel->set_active(true);
  Zoomrect->set_active(false);
}

void General::BackToGp() {
  TouchSensitivityPanel->set_active(false);
  Zoomrect->set_active(true);
}

// Active starts true, so the first press hides the button and shows Zoomrect and Ruler. The second
// brings the button back and hides Ruler, but leaves Zoomrect as it is.
void General::SensbuttonOff() {
  if (Active) {
    Active = false;
    SensButton->set_active(false);
    Zoomrect->set_active(true);
    Ruler->set_active(true);
  } else {
    Active = true;
    SensButton->set_active(true);
    Ruler->set_active(false);
  }
}

ENG_REGISTER_TYPE(General, eng::Behaviour) {
  ENG_FIELD(timegiven);
  ENG_FIELD(healthGiven);
  ENG_FIELD(HealthBar);
  ENG_FIELD(Scoring);
  ENG_FIELD(timerBox);
  ENG_FIELD(counterbox);
  ENG_FIELD(cashtext);
  ENG_FIELD(timer);
  ENG_FIELD(Player);
  ENG_FIELD(initialScore);
  ENG_FIELD(globaltimer);
  ENG_FIELD(Gun1);
  ENG_FIELD(Gun2);
  ENG_FIELD(Gun3);
  ENG_FIELD(Gun4);
  ENG_FIELD(DistanceToTarget);
  ENG_FIELD(DtoTarget);
  ENG_FIELD(Enemy);
  ENG_FIELD(Ruler);
  ENG_FIELD(Zoomer);
  ENG_FIELD(Touchpad);
  ENG_FIELD(Zoomrect);
  ENG_FIELD(TouchSensitivityPanel);
  ENG_FIELD(GunScript);
  ENG_FIELD(SensButton);
  ENG_METHOD(ZoomPanel);
  ENG_METHOD(OpenTouchPanel);
  ENG_METHOD(BackToGp);
  ENG_METHOD(SensbuttonOff);
  ENG_STATIC(cash);
  ENG_STATIC(score);
  ENG_STATIC(Active);
  register_snake_copies(type);
}
