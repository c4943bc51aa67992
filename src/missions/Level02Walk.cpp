#include "missions/Level02Walk.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level02Walk, eng::Behaviour) { ENG_STATIC(escape); }
