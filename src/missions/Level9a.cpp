#include "missions/Level9a.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level9a, eng::Behaviour) { type.static_field("escape", &Level9a::escape); }
