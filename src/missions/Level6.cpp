#include "missions/Level6.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level6, eng::Behaviour) { type.static_field("escape", &Level6::escape); }
