#pragma once
// The third car of the pick-ups, with the same rules as the second.
#include "missions/Level14Second.h"

class Level14Third : public Level14Second {};
