/*
 * Decides once, at start, whether a map is open, and if so adds up the stars of its levels; the
 * two button handlers then swap map and panel.
 */
#include "frontend/MapSelect.h"

#include <cstdint>
#include <string>

#include "frontend/SettingKeys.h"
#include "platform/reflect.h"

void MapSelect::start() {
  // A map whose isSelect is already set opens even below the threshold; otherwise a closed map
  // keeps its lock.
  if (keys::read(keys::kTotalStars) >= starsNum)
    isSelect = true;
  else if (!isSelect)
    return;
  locks->set_active(false);
  stars->set_active(true);
  int32_t earned = 0;
  // The 64-bit counter lets the loop end even when endNum is the largest int. A start above the
  // end gives 0.
  for (int64_t level = startNum; level <= endNum; ++level)
    earned = keys::saturating_add(earned, keys::read(keys::level_stars(level)));
  starsText->text = std::to_string(earned) + "/21";
}

void MapSelect::Selected() {
  if (!isSelect) return;
  panel->set_active(true);
  map->set_active(false);
}

void MapSelect::panelSelect() {
  panel->set_active(false);
  map->set_active(true);
}

ENG_REGISTER_TYPE(MapSelect, eng::Behaviour) {
  ENG_FIELD(starsNum);
  ENG_FIELD(isSelect);
  ENG_FIELD(startNum);
  ENG_FIELD(endNum);
  ENG_FIELD(locks);
  ENG_FIELD(stars);
  ENG_FIELD(panel);
  ENG_FIELD(map);
  ENG_FIELD(starsText);
  ENG_METHOD(Selected);
  ENG_METHOD(panelSelect);
  register_snake_copies(type);
}
