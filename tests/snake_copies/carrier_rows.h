#pragma once
// The carriers of the copied snake routines, one row each, as their classes' rows name them.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "carrier_fixture.h"

namespace game::test {

// The variants, as the carriers' rows name them.
enum class Form { kFull, kFieldsOnly, kHeadOnlyBare, kTrimmed, kGameOver1, kNoStep, kNoHeadStep, kDie1, kSecondSet };

struct CarrierRow {
  const char* type;
  Form form;
  std::vector<std::string> after;  // own scene fields registered after the copied ones, in order
  ViewOf view;
  std::vector<std::string> own_methods = {};  // the class's own methods that share a copied name
};
inline void PrintTo(const CarrierRow& row, std::ostream* out) { *out << row.type; }

// Every carrier class that is a component (the plain Android bridge is not).
const std::vector<CarrierRow>& carrier_rows();
// The row of a registered type name; nullptr when it is no carrier.
const CarrierRow* carrier_row(std::string_view type);

}  // namespace game::test
