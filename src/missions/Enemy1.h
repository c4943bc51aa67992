#pragma once
// A wanderer with nothing of its own.
#include "missions/Wanderer.h"

class Enemy1 : public Wanderer {};
