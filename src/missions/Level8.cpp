#include "missions/Level8.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level8, eng::Behaviour) { type.static_field("escape", &Level8::escape); }
