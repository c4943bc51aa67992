#include "missions/Level3.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level3, eng::Behaviour) { ENG_STATIC(escape); }
