#include "missions/Level1.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level1, eng::Behaviour) { type.static_field("escape", &Level1::escape); }
