#include "missions/Level5.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level5, eng::Behaviour) { ENG_STATIC(counter); }
