#include "missions/Level6.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level6, eng::Behaviour) { ENG_STATIC(escape); }
