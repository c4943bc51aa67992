/*
 * Decides at start whether a level button is open, using its name and the stored stars, and
 * dresses it if so. awake fetches the image that show_open later changes. Selected acts only on an
 * open button: it stores the level's name and loads the level scene.
 */
#include "frontend/LeveSelect.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "frontend/SettingKeys.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "platform/text_format.h"
#include "platform/transform.h"

namespace {
// The template's own scene list, not the game's builds.
constexpr int kLevelScene = 2;
}  // namespace

void LeveSelect::awake() { image = game_object().get_component<eng::Image>(); }

void LeveSelect::start() {
  const std::string& name = game_object().name();
  eng::Transform* parent = game_object().transform().parent();
  if (!parent) eng::fault("level button '" + name + "' has no parent to count its levels under");
  const std::optional<int> level = eng::parse_int(name);
  // The first button opens by position, so its name need not be a number; it then shows no stars.
  if (parent->child(0).game_object().name() == name) {
    isSelect = true;
  } else {
    // A name that is not a level number cannot be tested: the button stays closed.
    if (!level) return;
    // Button "4" reads the stars of level 3. Widening to 64 bits keeps the subtraction from
    // overflowing at the smallest int.
    if (keys::read(keys::level_stars(int64_t{*level} - 1)) > 0)
      isSelect = true;
    else if (!isSelect)
      return;
  }
  show_open(level ? keys::read(keys::level_stars(*level)) : 0);
}

void LeveSelect::show_open(int stars_earned) {
  image->sprite = levelBG;
  eng::Transform* number = game_object().transform().find("num");
  if (!number) eng::fault("level button '" + game_object().name() + "' has no child \"num\"");
  number->game_object().set_active(true);
  // With three icons, a stored 5 lights three and a negative count lights none.
  const size_t shown = static_cast<size_t>(std::clamp<int64_t>(stars_earned, 0, static_cast<int64_t>(stars.size())));
  for (size_t i = 0; i < shown; ++i) stars[i]->set_active(true);
}

void LeveSelect::Selected() {
  if (!isSelect) return;
  keys::write(keys::kNowLevel, "level" + game_object().name());
  eng::Scenes::load(kLevelScene);
}

ENG_REGISTER_TYPE(LeveSelect, eng::Behaviour) {
  ENG_FIELD(isSelect);
  ENG_FIELD(levelBG);
  ENG_FIELD(image);
  ENG_FIELD(stars);
  ENG_METHOD(Selected);
  register_snake_copies(type);
}
