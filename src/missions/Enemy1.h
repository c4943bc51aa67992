#pragma once
// A wanderer with nothing of its own.
#include "missions/Wanderer.h"
#include "snake_copies/SnakeCarrier.h"

class Enemy1 : public SnakeCarrier<Wanderer, snake_forms::kFull> {};
