#include "platform/internal/files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/format.h>

#include "platform/text_checks.h"

namespace eng {

namespace {

using nlohmann::json;

// A SAX pass that builds nothing: it finds the first syntax error or number overflow with its
// offset, and stops at the first object or array nested deeper than kMaxJsonDepth.
struct JsonCheck {
  int depth = 0;
  bool too_deep = false;
  size_t error_offset = 0;
  std::string reason;

  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(json::number_integer_t) { return true; }
  bool number_unsigned(json::number_unsigned_t) { return true; }
  bool number_float(json::number_float_t, const json::string_t&) { return true; }
  bool string(json::string_t&) { return true; }
  bool binary(json::binary_t&) { return true; }
  bool key(json::string_t&) { return true; }
  bool start_object(size_t) { return enter(); }
  bool start_array(size_t) { return enter(); }
  bool end_object() { return leave(); }
  bool end_array() { return leave(); }
  bool parse_error(size_t offset, const std::string&, const json::exception& e) {
    error_offset = offset;
    reason = e.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..." -> "syntax error ..."
    if (const size_t id_end = reason.find("] "); id_end != std::string::npos) reason.erase(0, id_end + 2);
    if (reason.starts_with("parse error"))
      if (const size_t colon = reason.find(": "); colon != std::string::npos) reason.erase(0, colon + 2);
    return false;
  }

  bool enter() {
    too_deep = ++depth > kMaxJsonDepth;
    return !too_deep;
  }
  bool leave() {
    --depth;
    return true;
  }
};

// Offset just past the object or array opening that goes deeper than kMaxJsonDepth (the text is
// known to reach that depth).
size_t too_deep_offset(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') ++i;
      else if (c == '"') in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxJsonDepth) return i + 1;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return text.size();
}

// "line L, column C" of the character before `offset` (1-based columns).
std::string position(std::string_view text, size_t offset) {
  const std::string_view read = text.substr(0, std::min(offset, text.size() + 1) - (offset > 0 ? 1 : 0));
  const size_t newline = read.rfind('\n');
  const size_t line_start = newline == std::string_view::npos ? 0 : newline + 1;
  return fmt::format("line {}, column {}", std::count(read.begin(), read.end(), '\n') + 1,
                     read.size() - line_start + 1);
}

}  // namespace

std::optional<std::string> read_text_file(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) {
    error = "no such file";
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(status)) {
    error = "not a regular file";
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxDataFileBytes) {
    error = ec ? ec.message() : fmt::format("larger than {} MB", kMaxDataFileBytes >> 20);
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be opened";
    return std::nullopt;
  }
  // The size may have grown since the check: never read past the cap.
  std::string text(static_cast<size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

std::optional<json> parse_json(std::string_view text, std::string& error) {
  JsonCheck check;
  if (!json::sax_parse(text, &check)) {
    if (check.too_deep) {
      error = fmt::format("{}: nested deeper than {} levels", position(text, too_deep_offset(text)), kMaxJsonDepth);
    } else {
      error = fmt::format("{}: {}", position(text, check.error_offset), check.reason);
    }
    return std::nullopt;
  }
  // The check found nothing that the parser refuses, so this cannot throw.
  return json::parse(text);
}

std::optional<json> read_json_file(const std::filesystem::path& file, std::string& error) {
  std::optional<std::string> text = read_text_file(file, error);
  if (!text) {
    error = "cannot be read: " + error;
    return std::nullopt;
  }
  std::optional<json> doc = parse_json(*text, error);
  if (!doc) error = "malformed JSON (" + error + ")";
  return doc;
}

std::string json_excerpt(const json& value) {
  // The compact text escapes control characters already; only its length needs a cut.
  std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
  if (text.size() <= kQuotedLength) return text;
  const size_t length = text.size();
  text.resize(kQuotedLength);
  return fmt::format("{}... ({} bytes)", text, length);
}

bool plain_file_name(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name.front() != '.';
}

}  // namespace eng
