#pragma once
// Checks and quoting of text that comes from outside: data files, the store, host callbacks.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool valid_utf8(std::string_view text);

// Values quoted in error lines are cut after this many bytes.
constexpr size_t kQuotedLength = 80;

// `value` as an error line quotes it: in double quotes, with control characters, quotes,
// backslashes and bytes that are not UTF-8 escaped ("\n", "\x7f"), so that a value cannot split the
// line or forge another one; past kQuotedLength bytes it is cut and its full length added:
// "abc..." (52428800 bytes).
std::string quote(std::string_view value);
// The same without the double quotes, for lines that quote otherwise: abc... (52428800 bytes).
std::string excerpt(std::string_view value);

}  // namespace eng
