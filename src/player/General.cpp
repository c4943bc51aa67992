#include "player/General.h"

#include <array>

#include "frontend/SettingKeys.h"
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

namespace {
constexpr int kSurvival = 1;
constexpr int kFreeMode = 2;
}  // namespace

void General::start() {
  Active = true;
  eng::Time::set_time_scale(1);
  cash = 0;
  globaltimer = 2;
  score = 0;
  Player = eng::Engine::current().find_with_tag("Player");
  const int build = eng::Scenes::build_index();
  if (build == kSurvival) {
    HealthBar->game_object().set_active(true);
    timerBox->game_object().set_active(true);
    timer = 0;
  }
  if (build == kFreeMode) {
    HealthBar->game_object().set_active(false);
    timerBox->game_object().set_active(true);
    timer = 0;
  }
  if (build == 5) counterbox->game_object().set_active(true);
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
  if (selected < 1 || selected > 4) return;
  const std::array<eng::GameObject*, 4> guns{Gun1.get(), Gun2.get(), Gun3.get(), Gun4.get()};
  for (int i = 0; i < 4; ++i)
    if (guns[i]) guns[i]->set_active(i + 1 == selected);
  const eng::GameObject* shown = guns[static_cast<size_t>(selected - 1)];
  if (!shown) return;
  for (GunHanddle* holder : eng::Engine::current().find_objects_of_type<GunHanddle>())
    for (size_t i = 0; i < holder->Guns.size(); ++i)
      if (holder->Guns[i] && &holder->Guns[i]->game_object() == shown) holder->SwitchGun(static_cast<int>(i));
}

void General::set_touchpad_sensitivity(float sensitivity) {
  auto& pad = Touchpad->require_component<eng::TouchPad>();
  pad.sensitivity = sensitivity;
  eng::TouchControls::set_sensitivity(pad.pad_name, sensitivity);
}

void General::update() {
  const int build = eng::Scenes::build_index();
  if (build >= 3 && build != 9 && build != 14) show_distance();
  if (build == 9) counterbox->text = std::to_string(Level5::counter);
  if (build == 14) counterbox->text = std::to_string(Level9::remaining);
  cashtext->text = std::to_string(cash);
  if (build == kSurvival) run_notice_timer(*healthGiven);
  if (build == kFreeMode) run_notice_timer(*timegiven);
  timerBox->text = eng::format_fixed(timer, 0);
  if (build == kSurvival || build == kFreeMode) timer += eng::Time::delta_time();
  take_score_step(build);
  HealthBar->set_fill_amount(PlayerHealth::health / 100);
  Scoring->text = std::to_string(score);
}

void General::show_distance() {
  if (Enemy) {
    // The rig can be inactive when the mission starts (the fly-in), so it is looked for again.
    if (!Player) Player = eng::Engine::current().find_with_tag("Player");
    DtoTarget = glm::distance(Player->transform().position(), Enemy->transform().position());
  }
  DistanceToTarget->text = eng::format_fixed(DtoTarget * 3, 0);
}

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
  if (score <= initialScore) return;
  cash += 100;
  if (build == kSurvival && PlayerHealth::health < 75) {
    PlayerHealth::health += 25;
    healthGiven->set_active(true);
  }
  if (build == kFreeMode) {
    timer += 60;
    timegiven->set_active(true);
  }
  initialScore += 100;
}

void General::ZoomPanel() {
  if (!GunScript->require_component<Gun>().Zooming) return;
  const float v = Zoomer->game_object().require_component<eng::Scrollbar>().value();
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
  type.field("timegiven", &General::timegiven);
  type.field("healthGiven", &General::healthGiven);
  type.field("HealthBar", &General::HealthBar);
  type.field("Scoring", &General::Scoring);
  type.field("timerBox", &General::timerBox);
  type.field("counterbox", &General::counterbox);
  type.field("cashtext", &General::cashtext);
  type.field("timer", &General::timer);
  type.field("Player", &General::Player);
  type.field("initialScore", &General::initialScore);
  type.field("globaltimer", &General::globaltimer);
  type.field("Gun1", &General::Gun1);
  type.field("Gun2", &General::Gun2);
  type.field("Gun3", &General::Gun3);
  type.field("Gun4", &General::Gun4);
  type.field("DistanceToTarget", &General::DistanceToTarget);
  type.field("DtoTarget", &General::DtoTarget);
  type.field("Enemy", &General::Enemy);
  type.field("Ruler", &General::Ruler);
  type.field("Zoomer", &General::Zoomer);
  type.field("Touchpad", &General::Touchpad);
  type.field("Zoomrect", &General::Zoomrect);
  type.field("TouchSensitivityPanel", &General::TouchSensitivityPanel);
  type.field("GunScript", &General::GunScript);
  type.field("SensButton", &General::SensButton);
  type.method("ZoomPanel", &General::ZoomPanel);
  type.method("OpenTouchPanel", &General::OpenTouchPanel);
  type.method("BackToGp", &General::BackToGp);
  type.method("SensbuttonOff", &General::SensbuttonOff);
  type.static_field("cash", &General::cash);
  type.static_field("score", &General::score);
  type.static_field("Active", &General::Active);
}
