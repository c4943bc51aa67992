/*
 * Checks UTF-8 and turns arbitrary bytes into short printable text. One helper measures the
 * sequence at the front of a view: the validity check walks the whole text with it, while the
 * escaping uses it to copy good sequences and to write stray bytes as hex. The quoted and bare
 * forms share the same escaping and length note, and differ only in the quotation marks.
 */
#include "platform/text_checks.h"

#include <fmt/format.h>

namespace eng {

namespace {

// Length of the well-formed UTF-8 sequence at the start of `text`, or 0.
size_t utf8_sequence(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  // The text must not be empty; both callers loop only while bytes remain.
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    // Continuation bytes cannot lead, C0 and C1 would only start overlong forms, and F5 upward
    // would exceed U+10FFFF.
    return 0;
  }
  // The size test comes first, so that no byte past the end is read.
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

}  // namespace

bool valid_utf8(std::string_view text) {
  while (!text.empty()) {
    const size_t n = utf8_sequence(text);
    if (n == 0) return false;
    text.remove_prefix(n);
  }
  return true;
}

namespace {

// The escaped first kQuotedLength bytes of `value`.
std::string escaped_start(std::string_view value) {
  std::string out;
  // The cut counts bytes and may split a character; its leftover bytes then fail the sequence test
  // and come out as hex.
  std::string_view rest = value.substr(0, kQuotedLength);
  while (!rest.empty()) {
    const auto c = static_cast<unsigned char>(rest.front());
    const size_t n = utf8_sequence(rest);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (n == 0 || c < 0x20 || c == 0x7F) {
      out += fmt::format("\\x{:02x}", c);
    } else {
      out.append(rest.substr(0, n));
      rest.remove_prefix(n);
      continue;
    }
    rest.remove_prefix(1);
  }
  return out;
}

std::string length_note(std::string_view value) {
  return value.size() > kQuotedLength ? fmt::format("... ({} bytes)", value.size()) : std::string();
}

}  // namespace

std::string quote(std::string_view value) { return "\"" + escaped_start(value) + "\"" + length_note(value); }

std::string excerpt(std::string_view value) { return escaped_start(value) + length_note(value); }

}  // namespace eng
