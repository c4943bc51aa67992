#pragma once
// How a value is kept in a row of the store file: a type name ("int", "float", "string") and a value
// column holding an INTEGER, the float's shortest exact text, or the TEXT.
#include <optional>
#include <string_view>

#include <sqlite3.h>

#include "platform/settings_store.h"

namespace eng::store {

// Text of a float that reads back to the same bits (NaN reads back as a NaN); at most 15 bytes.
struct FloatText {
  char chars[24];
  int size = 0;
};
FloatText float_to_text(float value);
std::optional<float> float_from_text(std::string_view text);

// Binds the type name and the value to parameters `type_index` and `type_index + 1`. String data
// is bound without a copy: it must stay alive until the statement has been stepped.
int bind_value(sqlite3_stmt* statement, int type_index, const StoreValue& value, FloatText& float_text);
bool is_type_name(std::string_view type);
// Reads a row's value; none when the type is unknown or the value does not fit it.
std::optional<StoreValue> read_value(std::string_view type, sqlite3_value* value);

}  // namespace eng::store
