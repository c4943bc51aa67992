#include "missions/Level5.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level5, eng::Behaviour) { type.static_field("counter", &Level5::counter); }
