#include "missions/Level8.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level8, eng::Behaviour) { ENG_STATIC(escape); }
