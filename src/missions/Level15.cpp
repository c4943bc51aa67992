#include "missions/Level15.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level15, eng::Behaviour) { ENG_STATIC(escape); }
