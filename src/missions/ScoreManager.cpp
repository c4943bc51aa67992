/*
 * Turns shots into points and draws the totals. AddScore updates the score, the best distance and
 * the pop-up's values and stamps the game time; update lowers showdistance once that stamp is old
 * enough, and on_gui draws from the same fields.
 */
#include "missions/ScoreManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/reflect.h"
#include "platform/text_format.h"

namespace {

constexpr double kIntMin = std::numeric_limits<int>::min();
constexpr double kIntMax = std::numeric_limits<int>::max();

// NaN would pass through the clamp, so it is tested first. The clamp precedes the cast because
// converting an out-of-range double to int is undefined.
int saturated(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(std::trunc(v), kIntMin, kIntMax));
}

int saturated_product(int a, int b) { return saturated(static_cast<double>(a) * b); }

// The bounds are exclusive: exactly 1500 gives 5, not 10.
int distance_factor(float distance) {
  if (distance > 1500) return 10;
  if (distance > 1000) return 5;
  if (distance > 500) return 2;
  return 1;
}

std::string metres(float distance) { return eng::format_number(std::floor(distance)) + " M."; }

}  // namespace

void ScoreManager::start() {
  Score = 0;
  BestDistance = 0;
}

void ScoreManager::AddScore(int score, float distance) {
  lastestDistance = distance;
  const int tenths = saturated(distance * 0.1f);
  // Score 100 at distance 1234: 123 tenths plus 1 make 124, times 100 is 12400, times the factor 5
  // is 62000.
  scorePlus = saturated_product(saturated_product(score, saturated(static_cast<double>(tenths) + 1)), distance_factor(distance));
  Score = saturated(static_cast<double>(Score) + scorePlus);
  if (BestDistance < distance) BestDistance = distance;
  showdistance = true;
  timeTemp = static_cast<float>(eng::Time::time());
}

void ScoreManager::update() {
  // A new entry moves timeTemp forward, so it restarts the 3 seconds of a pop-up still showing.
  if (showdistance && eng::Time::time() >= timeTemp + 3.0) showdistance = false;
}

void ScoreManager::on_gui() {
  // A reference to the shared style: settings stay until changed, so the size is set before each
  // label that needs another.
  eng::GuiLabelStyle& style = eng::Gui::label_style();
  style.text_color = {0, 0, 0, 1};
  style.font_size = 35;
  style.alignment = eng::TextAnchor::MiddleLeft;
  eng::Gui::label({20, 20, 300, 40}, "SCORE " + std::to_string(Score));
  style.font_size = 20;
  eng::Gui::label({20, 60, 300, 40}, "BEST " + metres(BestDistance));
  if (!showdistance) return;
  style.font_size = 35;
  style.alignment = eng::TextAnchor::MiddleCenter;
  const float width = static_cast<float>(eng::Application::screen_width());
  const float height = static_cast<float>(eng::Application::screen_height());
  eng::Gui::label({width * 0.8f - 150, height * 0.5f - 50, 300, 100}, metres(lastestDistance) + "\n+" + std::to_string(scorePlus));
}

ENG_REGISTER_TYPE(ScoreManager, eng::Behaviour) {
  ENG_FIELD(skin);
  ENG_FIELD(Score);
  ENG_FIELD(BestDistance);
  ENG_FIELD(lastestDistance);
  ENG_FIELD(scorePlus);
  ENG_FIELD(showdistance);
  ENG_FIELD(timeTemp);
  ENG_METHOD(AddScore);
  register_snake_copies(type);
}
