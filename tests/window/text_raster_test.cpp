// Chinese text renders the font's glyphs, not its missing-glyph box. Needs no display.
#include <gtest/gtest.h>

#include "platform/internal/render/text_raster.h"

namespace eng {
namespace {

// The glyph coverage of a bitmap, cropped to its inked pixels.
std::vector<uint8_t> ink(const TextBitmap& b) {
  std::vector<uint8_t> out;
  for (size_t i = 3; i < b.rgba.size(); i += 4) out.push_back(b.rgba[i]);
  return out;
}

int inked(const TextBitmap& b) {
  int n = 0;
  for (size_t i = 3; i < b.rgba.size(); i += 4) n += b.rgba[i] > 128;
  return n;
}

TEST(TextRaster, ChineseCharactersRenderDistinctGlyphsUnlikeTheMissingGlyphBox) {
  TextRaster raster;
  ASSERT_TRUE(raster.ok()) << raster.error();
  // U+E000 is a private-use point the font has no glyph for: it draws the missing-glyph box.
  const TextBitmap box = raster.render("\xEE\x80\x80", 48);
  ASSERT_GT(inked(box), 0);
  std::vector<std::vector<uint8_t>> seen = {ink(box)};
  for (const char* s : {"你", "好", "狙", "击", "命"}) {
    SCOPED_TRACE(s);
    const TextBitmap glyph = raster.render(s, 48);
    EXPECT_GT(inked(glyph), 30);
    for (const auto& other : seen) EXPECT_NE(ink(glyph), other);
    seen.push_back(ink(glyph));
  }
}

TEST(TextRaster, WrapsLongTextIntoLinesAtTheGivenWidth) {
  TextRaster raster;
  ASSERT_TRUE(raster.ok()) << raster.error();
  const TextBitmap one_line = raster.render("狙击手 狙击手 狙击手", 20);
  const TextBitmap wrapped = raster.render("狙击手 狙击手 狙击手", 20, 80);
  EXPECT_LE(wrapped.width, 80);
  EXPECT_GE(wrapped.height, 3 * raster.line_height(20) - 2);
  EXPECT_GT(one_line.width, 80);
  EXPECT_TRUE(raster.render("", 20).rgba.empty());
}

TEST(TextRaster, MissingFontFileIsAReasonNotACrash) {
  TextRaster raster("/nonexistent/font.ttc");
  EXPECT_FALSE(raster.ok());
  EXPECT_NE(raster.error().find("/nonexistent/font.ttc"), std::string::npos);
  EXPECT_TRUE(raster.render("你好", 20).rgba.empty());
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// Pixels of a bitmap that are inked and close to a colour.
int inked_in(const TextBitmap& b, uint8_t r, uint8_t g, uint8_t bl) {
  int n = 0;
  for (size_t i = 0; i + 3 < b.rgba.size(); i += 4)
    n += b.rgba[i + 3] > 128 && b.rgba[i] == r && b.rgba[i + 1] == g && b.rgba[i + 2] == bl;
  return n;
}

TEST(TextRaster, ColourRunsDrawInTheirColoursWithoutTheirTags) {
  TextRaster raster;
  ASSERT_TRUE(raster.ok()) << raster.error();
  const Color blue{0, 0, 1, 1};
  const TextBitmap runs = raster.render_runs(color_runs("杀死<color=red>恐怖分子</color>"), blue, 32);
  const TextBitmap plain = raster.render("杀死恐怖分子", 32);
  EXPECT_GT(inked_in(runs, 255, 0, 0), 30);
  EXPECT_GT(inked_in(runs, 0, 0, 255), 30);
  EXPECT_NEAR(runs.width, plain.width, 8);  // the tags take no room
  const TextBitmap wrapped = raster.render_runs(color_runs("<color=red>狙击手狙击手狙击手</color>"), blue, 20, 70);
  EXPECT_LE(wrapped.width, 70);
  EXPECT_EQ(wrapped.height, 3 * raster.line_height(20));
}

}  // namespace
}  // namespace eng
