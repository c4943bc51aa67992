/*
 * Aims at the target's position once, so later movement of either object is not followed.
 */
#include "player/PlayerView.h"

#include "platform/reflect.h"

void PlayerView::start() { transform().look_at(Target->transform().position()); }

ENG_REGISTER_TYPE(PlayerView, eng::Behaviour) { ENG_FIELD(Target); register_snake_copies(type); }
