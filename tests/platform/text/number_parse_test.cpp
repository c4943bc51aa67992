/*
 * Checks that text is read as a number as a whole or not at all: spaces around it are allowed, but
 * stray characters, a second sign or a value beyond the type's range give an empty optional.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/text_format.h"

namespace {

struct IntCase {
  const char* text;
  std::optional<int> expected;
};

TEST(NumberParse, IntegersInDecimalOnly) {
  // Values one past either limit are refused, not clamped. The smallest int is written as
  // -2147483647 - 1 because 2147483648 itself does not fit an int.
  const IntCase cases[] = {
      {"0", 0},           {"42", 42},           {"-7", -7},       {"+7", 7},
      {"  12 ", 12},      {"2147483647", 2147483647},              {"-2147483648", -2147483647 - 1},
      {"2147483648", {}}, {"-2147483649", {}},  {"", {}},         {"   ", {}},
      {"abc", {}},        {"1a", {}},           {"1.0", {}},      {"+-1", {}},
      {"--1", {}},        {"-", {}},            {"0x10", {}},     {"1 2", {}},
  };
  for (const IntCase& c : cases) EXPECT_EQ(eng::parse_int(c.text), c.expected) << '"' << c.text << '"';
}

struct FloatCase {
  const char* text;
  std::optional<double> expected;
};

TEST(NumberParse, FloatsWithPointAndExponentWhateverTheLocale) {
  // Overflow is refused too: 1e999 gives nothing, while infinity has to be spelled out in full.
  const FloatCase cases[] = {
      {"0.5", 0.5},    {"-2.25", -2.25}, {"+3", 3.0},   {".5", 0.5},  {" 1e3 ", 1000.0},
      {"1E-2", 0.01},  {"Infinity", INFINITY},           {"-Infinity", -INFINITY},
      {"0,5", {}},     {"", {}},         {"1e", {}},    {"e5", {}},   {"inf", {}},
      {"1e999", {}},   {"0x1p3", {}},    {"1.2.3", {}}, {"+-1", {}},  {"- 1", {}},
  };
  for (const FloatCase& c : cases) EXPECT_EQ(eng::parse_double(c.text), c.expected) << '"' << c.text << '"';
  // NaN stays out of the table because comparing it with an expected NaN would fail.
  ASSERT_TRUE(eng::parse_float("NaN"));
  EXPECT_TRUE(std::isnan(*eng::parse_float("NaN")));
  // 1e39 fits a double but exceeds the largest float, about 3.4e38.
  EXPECT_EQ(eng::parse_float("1e39"), std::nullopt);
  EXPECT_EQ(eng::parse_float("0.1"), 0.1f);
}

}  // namespace
