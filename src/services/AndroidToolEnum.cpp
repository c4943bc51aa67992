/*
 * Names a callback id, falling back to decimal digits for an unlisted value.
 */
#include "services/AndroidToolEnum.h"

std::string name_of(AndroidToolEnum value) {
  switch (value) {
    case AndroidToolEnum::None: return "None";
    case AndroidToolEnum::DeLock1: return "DeLock1";
  }
  return std::to_string(static_cast<int>(value));
}
