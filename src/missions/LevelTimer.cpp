/*
 * While the mission runs, update advances a clock; on completion it fixes the bonus, banks the
 * reward and moves a displayed count towards the total. Three flags, cleared in start, keep the
 * bonus, the banking and the sound's start from repeating on later frames. A routine started on
 * enable copies the bonus to its text alongside. The end of the count sets the time scale to 0,
 * which in turn stops the sound.
 */
#include "missions/LevelTimer.h"

#include <optional>

#include "frontend/SettingKeys.h"
#include "missions/GuiScript.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "platform/text_format.h"

namespace {

struct Reward {
  int cash;
  int rate;  // cash counted up per second of game time
};

// The reward of each mission build; survival, free mode and every other build have none.
std::optional<Reward> reward_of(int build) {
  switch (build) {
    case 3: return Reward{2900, 500};
    case 4: return Reward{3900, 600};
    case 5: return Reward{4900, 700};
    case 6: return Reward{5900, 800};
    case 7: return Reward{6900, 900};
    case 8: return Reward{7900, 1000};
    case 9: return Reward{8900, 1000};
    case 10: return Reward{9900, 1000};
    case 11: return Reward{10900, 1100};
    case 12: return Reward{11900, 1100};
    case 13: return Reward{12900, 1100};
    case 14: return Reward{13900, 1100};
    case 15: return Reward{14900, 1100};
    case 16: return Reward{15900, 1100};
    case 17: return Reward{16900, 1100};
    case 18: return Reward{17900, 1100};
    case 19: return Reward{18900, 1100};
    case 20: return Reward{19900, 1200};
    case 22: return Reward{20900, 1100};
    case 23: return Reward{21900, 1400};
    default: return std::nullopt;
  }
}

}  // namespace

void LevelTimer::start() {
  eng::Time::set_time_scale(1);
  timer = 0;
  bonus = 0;
  temp = 0;
  once = timeronce = audioonce = false;
}

void LevelTimer::on_enable() { start_routine(DisplayTime()); }

void LevelTimer::update() {
  const float dt = eng::Time::delta_time();
  if (!(GuiScript::completed && GuiScript::failed)) timer += dt;
  if (GuiScript::completed) {
    eng::log_info("LevelTimer", "completeTrue");
    if (!timeronce) {
      // Both limits are inclusive: 15 seconds earns 100, 20 seconds earns 50, 31 seconds earns 25.
      bonus = timer <= 15 ? 100 : timer <= 30 ? 50 : 25;
      timeronce = true;
    }
    if (std::optional<Reward> reward = reward_of(GuiScript::Instance->currentlevelno); reward && GuiScript::completed) {
      if (!once) {
        totalcash = reward->cash + bonus;
        // The whole sum is banked before the count begins, so the saved cash does not depend on
        // the display reaching its end.
        keys::add(keys::kCash, totalcash);
        once = true;
      }
      // For build 3 with a bonus of 50 the total is 2950; at 500 a second the count takes about
      // 5.9 seconds of game time.
      if (temp <= static_cast<float>(totalcash)) {
        temp += dt * static_cast<float>(reward->rate);
        if (!audioonce) {
          // Requested on the first step of the count only; without the flag every later frame
          // would ask for the sound again.
          invoke<&LevelTimer::CountSoundOn>(2.5);
          audioonce = true;
        }
        totalreward->text = eng::format_fixed(temp, 1);
      }
      // A step rarely lands exactly on the total, so the end is reached at or above it.
      if (temp >= static_cast<float>(totalcash)) {
        totalreward->text = eng::format_fixed(temp, 0);
        eng::Time::set_time_scale(0);
      }
    }
  }
  // Tested outside the completion branch, so a time scale of 0 set for another reason silences the
  // count too.
  if (eng::Time::time_scale() == 0) invoke<&LevelTimer::CountSoundOff>(0);
}

eng::Routine LevelTimer::DisplayTime() {
  while (!(GuiScript::completed && GuiScript::failed)) {
    // `bonus` is static and can hold the last mission's value until start clears it; the text is
    // first written after this wait.
    co_await eng::WaitSeconds{0.1};
    timerbonus->text = std::to_string(bonus);
    co_await eng::WaitSeconds{0};
  }
}

void LevelTimer::CountSoundOn() { countaudio->require_component<eng::AudioSource>().play(); }
void LevelTimer::CountSoundOff() { countaudio->require_component<eng::AudioSource>().stop(); }

void LevelTimer::ScoreShow() {
  eng::log_info("LevelTimer", "ScoreActive");
  keys::add(keys::kCash, totalcash);
}

ENG_REGISTER_TYPE(LevelTimer, eng::Behaviour) {
  ENG_FIELD(timer);
  ENG_FIELD(timeronce);
  ENG_FIELD(once);
  ENG_FIELD(temp);
  ENG_FIELD(audioonce);
  ENG_FIELD(timerbonus);
  ENG_FIELD(totalreward);
  ENG_FIELD(countaudio);
  ENG_METHOD(CountSoundOn);
  ENG_METHOD(CountSoundOff);
  ENG_METHOD(ScoreShow);
  ENG_METHOD(DisplayTime);
  ENG_STATIC(bonus);
  ENG_STATIC(totalcash);
  register_snake_copies(type);
}
