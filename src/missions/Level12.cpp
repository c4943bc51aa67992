#include "missions/Level12.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level12, eng::Behaviour) { ENG_STATIC(escape); }
