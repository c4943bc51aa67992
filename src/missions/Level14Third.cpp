/*
 * Registers the third car, which takes its whole behaviour from Level14Second.
 */
#include "missions/Level14Third.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Level14Third, Level14Second) { register_snake_copies(type); }
