/*
 * Pins down how numbers are written, either with a fixed count of decimals or as the shortest text
 * that reads back to the same value. Both forms start from the shortest decimal digits of the
 * value's own type, so a float and the same value widened to double can give different texts. The
 * last test closes the circle by reading the default text back with parse_float.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/text_format.h"

namespace {

struct FixedCase {
  double value;
  int decimals;
  const char* expected;
};

TEST(NumberText, FixedFormRoundsTheShownDigitsHalfAwayFromZero) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // Rounding works on the shortest decimal, not on the stored binary value: 1.005 is stored
  // slightly below 1.005, yet gives 1.01. A result that shows zero loses its minus sign, as -0.004
  // does, and a negative count of decimals acts as 0. The 102 characters in the last check are
  // "0." and 100 digits.
  const FixedCase cases[] = {
      {0.5, 0, "1"},        {1.5, 0, "2"},          {2.5, 0, "3"},
      {-0.5, 0, "-1"},      {-2.5, 0, "-3"},        {0.49, 0, "0"},
      {1.25, 1, "1.3"},     {-1.25, 1, "-1.3"},     {1.005, 2, "1.01"},
      {0.125, 2, "0.13"},   {99.995, 2, "100.00"},  {9.96, 1, "10.0"},
      {0, 0, "0"},          {0, 2, "0.00"},         {-0.0, 1, "0.0"},
      {-0.004, 2, "0.00"},  {-0.4, 0, "0"},         {0.0004, 3, "0.000"},
      {0.0005, 3, "0.001"}, {12.3, 3, "12.300"},    {1234567.891, 1, "1234567.9"},
      {1e20, 2, "100000000000000000000.00"},        {123456789012.0, 0, "123456789012"},
      {1.0, -3, "1"},       {std::nan(""), 2, "NaN"}, {kInf, 0, "Infinity"},
      {-kInf, 1, "-Infinity"},
  };
  for (const FixedCase& c : cases)
    EXPECT_EQ(eng::format_fixed(c.value, c.decimals), c.expected) << c.value << " F" << c.decimals;
  // Decimals are capped, so an absurd count neither overflows nor builds a huge text.
  EXPECT_EQ(eng::format_fixed(0.5, 2147483647).size(), 102u);
}

TEST(NumberText, FixedFormOfAFloatRoundsItsOwnShortestDigits) {
  // 2.675f is 2.67499995...; widened to double its shortest digits would round down.
  EXPECT_EQ(eng::format_fixed(2.675f, 2), "2.68");
  // As a double the value's shortest digits begin 2.67499, so the third decimal is a 4 and the
  // text rounds down.
  EXPECT_EQ(eng::format_fixed(static_cast<double>(2.675f), 2), "2.67");
  EXPECT_EQ(eng::format_fixed(0.1f, 1), "0.1");
  EXPECT_EQ(eng::format_fixed(59.5f, 0), "60");
  EXPECT_EQ(eng::format_fixed(-0.0f, 0), "0");
}

struct ShortestCase {
  float value;
  const char* expected;
};

TEST(NumberText, DefaultFloatTextIsTheShortestThatReadsBack) {
  // Size alone does not choose the exponent form: 1e7f is written 1E+07 while the larger 12345678
  // stays plain. On the small side 0.0001 is still plain and 0.00001 is not. An exponent has a
  // sign and at least two digits.
  const ShortestCase cases[] = {
      {0.5f, "0.5"},       {5.0f, "5"},          {0.1f, "0.1"},       {-60.0f, "-60"},
      {1.0f / 3.0f, "0.33333334"},                {1234567.0f, "1234567"},
      {12345678.0f, "12345678"},                  {1e7f, "1E+07"},     {1e10f, "1E+10"},
      {1.5e-7f, "1.5E-07"},  {0.0001f, "0.0001"},  {0.00001f, "1E-05"}, {-0.0f, "0"},
      {0.0f, "0"},         {3.4028235e38f, "3.4028235E+38"},          {0.001f, "0.001"},
  };
  for (const ShortestCase& c : cases) EXPECT_EQ(eng::format_number(c.value), c.expected) << c.expected;
}

TEST(NumberText, DefaultDoubleTextSwitchesToExponentAfterFifteenDigits) {
  EXPECT_EQ(eng::format_number(0.1), "0.1");
  EXPECT_EQ(eng::format_number(0.1 + 0.2), "0.30000000000000004");
  // 1e14 has 15 digits and is written out; 1e15 has 16 and takes the exponent form.
  EXPECT_EQ(eng::format_number(1e14), "100000000000000");
  EXPECT_EQ(eng::format_number(1e15), "1E+15");
  EXPECT_EQ(eng::format_number(1e300), "1E+300");
  EXPECT_EQ(eng::format_number(5e-324), "5E-324");
  EXPECT_EQ(eng::format_number(std::nan("")), "NaN");
  EXPECT_EQ(eng::format_number(-std::numeric_limits<double>::infinity()), "-Infinity");
}

TEST(NumberText, DefaultTextReadsBackToTheSameFloat) {
  // 16777216 is 2 to the 24th, where floats stop holding every whole number, and 7.006492e-45f is
  // a subnormal, with few bits of precision left.
  const float values[] = {0.1f, 1.0f / 3.0f, 16777216.0f, 1e-30f, 7.006492e-45f, 123.456f, -9.87654e12f};
  for (float v : values) {
    std::optional<float> back = eng::parse_float(eng::format_number(v));
    ASSERT_TRUE(back) << eng::format_number(v);
    EXPECT_EQ(*back, v) << eng::format_number(v);
  }
}

}  // namespace
