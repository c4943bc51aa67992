#include "missions/Level9a.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level9a, eng::Behaviour) { ENG_STATIC(escape); }
