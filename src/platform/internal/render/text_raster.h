#pragma once
// Text to pixels with SDL2_ttf and the Noto CJK font, so that Chinese renders as glyphs. Bitmaps are
// white with the glyphs' coverage in alpha; the renderer tints them. Needs no window.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/internal/text/color_runs.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

// Where the lines of a wrapped text sit against each other.
enum class LineAlign { Left, Center, Right };

struct TextBitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows from the top
};

// The first readable font among the Noto CJK files Debian installs; empty when none is there.
std::string find_cjk_font_file();

class TextRaster {
 public:
  // Opens the font file; ok() is false (with a reason in error()) when it cannot.
  explicit TextRaster(std::string font_file = find_cjk_font_file());
  ~TextRaster();
  TextRaster(const TextRaster&) = delete;
  TextRaster& operator=(const TextRaster&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // UTF-8 text at a pixel size, wrapped at wrap_width pixels (0: one line per '\n'), its lines
  // aligned as asked. Empty text or a failing font give an empty bitmap.
  TextBitmap render(std::string_view text, int pixel_size, int wrap_width = 0, LineAlign align = LineAlign::Left);
  // Colour runs (uncoloured ones in `base`) laid out glyph by glyph and wrapped at wrap_width pixels
  // (0: one line per '\n'), with their colours in the bitmap.
  TextBitmap render_runs(const std::vector<ColorRun>& runs, Color base, int pixel_size, int wrap_width = 0);
  // The height of one line at a pixel size.
  int line_height(int pixel_size);

 private:
  TTF_Font* font(int pixel_size);

  std::string file_;
  std::string error_;
  bool ttf_started_ = false;
  std::unordered_map<int, TTF_Font*> fonts_;
};

}  // namespace eng
