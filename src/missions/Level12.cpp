#include "missions/Level12.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level12, eng::Behaviour) { type.static_field("escape", &Level12::escape); }
