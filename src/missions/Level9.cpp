#include "missions/Level9.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level9, eng::Behaviour) { ENG_STATIC(remaining); }
