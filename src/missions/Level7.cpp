#include "missions/Level7.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level7, eng::Behaviour) { type.static_field("escape", &Level7::escape); }
