#include "missions/AttackersSniper.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(AttackersSniper, eng::Behaviour) { ENG_STATIC(escape); }
