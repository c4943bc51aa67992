#include "frontend/DailyBonus.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(DailyBonus, eng::Behaviour) { ENG_STATIC(LetsSpin); }
