#include "missions/Level14First.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level14First, eng::Behaviour) { ENG_STATIC(escape); }
