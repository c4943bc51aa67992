#include "missions/Level7.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level7, eng::Behaviour) { ENG_STATIC(escape); }
