/*
 * Turns a StoreValue into the type and value columns of a row and back. bind_value writes both
 * columns and read_value rebuilds the value from them, with floats passing through float_to_text
 * and float_from_text in between. Reading is strict: a value whose storage class does not match
 * its type name gives none instead of being converted.
 */
#include "platform/internal/store/stored_value.h"

#include <charconv>
#include <limits>

#include "platform/text_checks.h"

namespace eng::store {

FloatText float_to_text(float value) {
  FloatText text;
  const auto [end, error] = std::to_chars(text.chars, text.chars + sizeof text.chars, value);
  text.size = error == std::errc{} ? static_cast<int>(end - text.chars) : 0;
  return text;
}

std::optional<float> float_from_text(std::string_view text) {
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed: "1.5x" stops at the x and is refused, as is a number out of
  // float range.
  if (error != std::errc{} || stop != end || text.empty()) return std::nullopt;
  return value;
}

int bind_value(sqlite3_stmt* statement, int type_index, const StoreValue& value, FloatText& float_text) {
  const std::string_view type = type_name(value);
  int code = sqlite3_bind_text(statement, type_index, type.data(), static_cast<int>(type.size()), SQLITE_STATIC);
  if (code != SQLITE_OK) return code;
  const int value_index = type_index + 1;
  if (const auto* i = std::get_if<int32_t>(&value)) return sqlite3_bind_int(statement, value_index, *i);
  if (const auto* f = std::get_if<float>(&value)) {
    // The text goes into the caller's buffer because SQLITE_STATIC makes SQLite keep only the
    // pointer; a local here would be gone before the statement is stepped.
    float_text = float_to_text(*f);
    return sqlite3_bind_text(statement, value_index, float_text.chars, float_text.size, SQLITE_STATIC);
  }
  const auto& s = std::get<std::string>(value);
  return sqlite3_bind_text64(statement, value_index, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
}

bool is_type_name(std::string_view type) { return type == "int" || type == "float" || type == "string"; }

namespace {

std::string_view text_of(sqlite3_value* value) {
  // The text is fetched before its size, since fetching it may convert the value and change the
  // byte count.
  const auto* chars = reinterpret_cast<const char*>(sqlite3_value_text(value));
  const int bytes = sqlite3_value_bytes(value);
  return chars != nullptr ? std::string_view(chars, static_cast<size_t>(bytes)) : std::string_view();
}

}  // namespace

std::optional<StoreValue> read_value(std::string_view type, sqlite3_value* value) {
  const int storage = sqlite3_value_type(value);
  if (type == "int") {
    if (storage != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 i = sqlite3_value_int64(value);
    // Checked before narrowing, so 2147483648 gives none instead of wrapping to a negative number.
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return std::make_optional<StoreValue>(std::in_place_type<int32_t>, static_cast<int32_t>(i));
  }
  if (type == "float") {
    if (storage != SQLITE_TEXT) return std::nullopt;
    const std::optional<float> f = float_from_text(text_of(value));
    if (!f) return std::nullopt;
    return std::make_optional<StoreValue>(std::in_place_type<float>, *f);
  }
  if (type == "string") {
    if (storage != SQLITE_TEXT || !valid_utf8(text_of(value))) return std::nullopt;
    // Builds an owned string, because text_of only views memory that belongs to SQLite.
    return std::make_optional<StoreValue>(std::in_place_type<std::string>, text_of(value));
  }
  return std::nullopt;
}

}  // namespace eng::store
