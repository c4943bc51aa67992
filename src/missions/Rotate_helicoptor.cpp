/*
 * Turns its object by a constant angle per physics step, with no delta time: 3 steps make 60
 * degrees.
 */
#include "missions/Rotate_helicoptor.h"

#include "platform/game_object.h"
#include "platform/reflect.h"

namespace {
constexpr float kTurn = 20;  // degrees a physics step
}

void Rotate_helicoptor::fixed_update() { transform().rotate({0, 0, kTurn}); }

ENG_REGISTER_TYPE(Rotate_helicoptor, eng::Behaviour) { register_snake_copies(type); }
