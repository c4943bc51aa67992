#include "missions/Level14First.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level14First, eng::Behaviour) { type.static_field("escape", &Level14First::escape); }
