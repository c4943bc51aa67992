#pragma once
// The third car of the pick-ups, with the same rules as the second.
#include "missions/Level14Second.h"
#include "snake_copies/SnakeCarrier.h"

class Level14Third : public SnakeCarrier<Level14Second, snake_forms::kFull> {};
