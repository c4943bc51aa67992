// Date text by pattern: runs of y, M, d, H, m, s are fields, everything else is literal.
#include "platform/date_time.h"

namespace eng {
namespace {

bool is_field_letter(char c) {
  return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'm' || c == 's';
}

// Any letter other than the five named gives the seconds, so callers check is_field_letter first.
int* field_of(DateTime& dt, char letter) {
  switch (letter) {
    case 'y': return &dt.year;
    case 'M': return &dt.month;
    case 'd': return &dt.day;
    case 'H': return &dt.hour;
    case 'm': return &dt.minute;
    default: return &dt.second;
  }
}

size_t run_length(std::string_view pattern, size_t i) {
  size_t n = 1;
  while (i + n < pattern.size() && pattern[i + n] == pattern[i]) ++n;
  return n;
}

}  // namespace

std::string format_date(const DateTime& dt, std::string_view pattern) {
  DateTime copy = dt;
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    if (!is_field_letter(pattern[i])) {
      out.push_back(pattern[i++]);
      continue;
    }
    const size_t n = run_length(pattern, i);
    const std::string digits = std::to_string(*field_of(copy, pattern[i]));
    // Pads but never cuts: day 7 under "dd" gives "07", while year 2024 under "yy" still gives
    // "2024".
    if (digits.size() < n) out.append(n - digits.size(), '0');
    out.append(digits);
    i += n;
  }
  return out;
}

std::optional<DateTime> parse_date(std::string_view text, std::string_view pattern) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // Fields the pattern does not name keep these values, so "HH:mm" alone still gives a valid date,
  // on 1 January of year 1.
  DateTime dt{1, 1, 1, 0, 0, 0};
  size_t t = 0;
  for (size_t i = 0; i < pattern.size();) {
    if (!is_field_letter(pattern[i])) {
      if (t >= text.size() || text[t] != pattern[i]) return std::nullopt;
      ++t;
      ++i;
      continue;
    }
    const size_t n = run_length(pattern, i);
    if (pattern[i] == 'y' && n != 4) return std::nullopt;
    // A single letter takes one or two digits, a longer run exactly its own length. Reading is
    // greedy: under "Hmm" the text "930" fails, because H takes 93 and leaves one digit for mm.
    const size_t max_digits = n == 1 ? 2 : n;
    int value = 0;
    size_t read = 0;
    while (read < max_digits && t < text.size() && text[t] >= '0' && text[t] <= '9') {
      value = value * 10 + (text[t++] - '0');
      ++read;
    }
    if (read == 0 || (n > 1 && read != n)) return std::nullopt;
    *field_of(dt, pattern[i]) = value;
    i += n;
  }
  // Text left over after the pattern is refused, and so are fields that are numbers but no real
  // date, such as 30 February.
  if (t != text.size() || !dt.valid()) return std::nullopt;
  return dt;
}

}  // namespace eng
