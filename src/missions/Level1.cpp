#include "missions/Level1.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level1, eng::Behaviour) { ENG_STATIC(escape); }
