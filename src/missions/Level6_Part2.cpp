/*
 * Reuses the inherited counter; overriding guards makes both its "Idle" and "IdleAim" calls reach
 * the second soldier.
 */
#include "missions/Level6_Part2.h"

#include "platform/reflect.h"

void Level6_Part2::update() {
  count();
  complete_at(30);
}

void Level6_Part2::guards(std::string_view clip) {
  Level4_Part2::guards(clip);
  play(*soldier2, clip);
}

ENG_REGISTER_TYPE(Level6_Part2, Level4_Part2) { ENG_FIELD(soldier2); register_snake_copies(type); }
