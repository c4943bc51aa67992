#include "missions/Level02Walk.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level02Walk, eng::Behaviour) { type.static_field("escape", &Level02Walk::escape); }
