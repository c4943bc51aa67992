/*
 * Turns UTF-8 text into RGBA bitmaps with SDL2_ttf. The constructor starts the library and opens
 * one size as a probe, so an unusable font file shows in error() at once; other sizes open on
 * first use and stay cached until the destructor. Plain text uses the library's own wrapping and
 * comes out white. Coloured runs are laid out here one code point at a time, first measured and
 * split into lines, then drawn into a bitmap sized from the result.
 */
#include "platform/internal/render/text_raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace eng {

namespace {

// Face 2 of Debian's Noto Sans CJK collection is the Simplified Chinese one.
constexpr int kSimplifiedChineseFace = 2;
constexpr int kMaxPixelSize = 512;

// The byte length of the UTF-8 sequence a lead byte starts (1 for a stray continuation byte).
size_t utf8_length(unsigned char lead) {
  // Tested from the highest prefix down: 0xE4 fails the first test, passes the second and gives 3.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// One code point after layout. Its measured width is kept so that the drawing pass repeats the
// positions of the measuring pass.
struct Glyph {
  std::string bytes;
  Color color;
  int width;
};

uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

// Draws white text coverage of `surface` into `out` at (x, y) in a colour; where glyphs meet, the
// stronger coverage wins.
void blit_colored(const SDL_Surface& surface, Color color, int x, int y, TextBitmap& out) {
  const auto* src = static_cast<const uint8_t*>(surface.pixels);
  for (int row = 0; row < surface.h && y + row < out.height; ++row)
    for (int col = 0; col < surface.w && x + col < out.width; ++col) {
      // RGBA32 keeps alpha in a pixel's fourth byte, hence the + 3. Rows lie `pitch` bytes apart,
      // which can be more than w * 4.
      const uint8_t coverage = src[static_cast<ptrdiff_t>(row) * surface.pitch + col * 4 + 3];
      uint8_t* dst = out.rgba.data() + (static_cast<size_t>(y + row) * out.width + (x + col)) * 4;
      const uint8_t alpha = static_cast<uint8_t>(std::lround(coverage * std::clamp(color.a, 0.f, 1.f)));
      if (alpha <= dst[3]) continue;
      dst[0] = channel(color.r);
      dst[1] = channel(color.g);
      dst[2] = channel(color.b);
      dst[3] = alpha;
    }
}

}  // namespace

std::string find_cjk_font_file() {
  static const std::array<const char*, 3> kFiles = {
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/opentype/noto/NotoSansCJKsc-Regular.otf",
      "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
  };
  std::error_code ec;
  // The order is the preference. With the error_code overload a path that cannot be examined
  // counts as absent and does not throw.
  for (const char* f : kFiles)
    if (std::filesystem::is_regular_file(f, ec)) return f;
  return "";
}

TextRaster::TextRaster(std::string font_file) : file_(std::move(font_file)) {
  if (file_.empty()) {
    error_ = "no Noto CJK font file (install fonts-noto-cjk)";
    return;
  }
  if (TTF_Init() != 0) {
    error_ = std::string("SDL2_ttf does not start: ") + TTF_GetError();
    return;
  }
  // Set only once TTF_Init has succeeded: font() gives null without it, and the destructor calls
  // TTF_Quit only with it.
  ttf_started_ = true;
  if (!font(16)) error_ = "cannot open the font " + file_ + ": " + TTF_GetError();
}

TextRaster::~TextRaster() {
  // Fonts have to be closed while the library still runs, so this comes before TTF_Quit.
  for (auto& [size, f] : fonts_) TTF_CloseFont(f);
  if (ttf_started_) TTF_Quit();
}

// The clamped size is the cache key, so 600 and 512 share one font. A failed open is not cached
// and is tried again on the next call. The cache owns the font; callers must not close it.
TTF_Font* TextRaster::font(int pixel_size) {
  if (!ttf_started_) return nullptr;
  pixel_size = std::clamp(pixel_size, 1, kMaxPixelSize);
  if (auto it = fonts_.find(pixel_size); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFontIndex(file_.c_str(), pixel_size, kSimplifiedChineseFace);
  // A file with a single face has no face 2, so its default face is taken.
  if (!f) f = TTF_OpenFont(file_.c_str(), pixel_size);
  if (f) fonts_.emplace(pixel_size, f);
  return f;
}

int TextRaster::line_height(int pixel_size) {
  TTF_Font* f = font(pixel_size);
  return f ? TTF_FontLineSkip(f) : pixel_size;
}

TextBitmap TextRaster::render(std::string_view text, int pixel_size, int wrap_width, LineAlign align) {
  TextBitmap out;
  TTF_Font* f = font(pixel_size);
  if (!f || text.empty()) return out;
  // A string_view need not end in a null byte, which the C call relies on.
  const std::string s(text);
  // The alignment is state of the cached font, so it is set before every render here; otherwise
  // the previous call's choice would still hold.
  TTF_SetFontWrappedAlign(f, align == LineAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                             : align == LineAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                         : TTF_WRAPPED_ALIGN_LEFT);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(std::max(wrap_width, 0)));
  if (!rendered) return out;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return out;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  const auto* src = static_cast<const uint8_t*>(rgba->pixels);
  // Copied row by row because the surface's rows may be padded, while the bitmap's rows are
  // packed.
  for (int y = 0; y < out.height; ++y)
    std::copy_n(src + static_cast<ptrdiff_t>(y) * rgba->pitch, out.width * 4, out.rgba.data() + static_cast<size_t>(y) * out.width * 4);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace eng

namespace eng {

TextBitmap TextRaster::render_runs(const std::vector<ColorRun>& runs, Color base, int pixel_size, int wrap_width) {
  TextBitmap out;
  TTF_Font* f = font(pixel_size);
  if (!f) return out;
  std::vector<std::vector<Glyph>> lines(1);
  int x = 0;
  int widest = 0;
  for (const ColorRun& run : runs) {
    for (size_t i = 0; i < run.text.size();) {
      // The min keeps a sequence cut off at the end of a run inside its text.
      const size_t n = std::min(utf8_length(static_cast<unsigned char>(run.text[i])), run.text.size() - i);
      std::string bytes(run.text.substr(i, n));
      i += n;
      if (bytes == "\n") {
        lines.emplace_back();
        x = 0;
        continue;
      }
      int w = 0;
      int h = 0;
      if (TTF_SizeUTF8(f, bytes.c_str(), &w, &h) != 0) continue;
      // Breaks fall between any two glyphs, also inside words. With wrap_width 40 and glyphs 16
      // wide, the third would end at 48 and so starts the next line. The x > 0 test keeps a glyph
      // wider than the whole line from leaving an empty line before it.
      if (wrap_width > 0 && x > 0 && x + w > wrap_width) {
        lines.emplace_back();
        x = 0;
      }
      lines.back().push_back({std::move(bytes), run.color.value_or(base), w});
      x += w;
      widest = std::max(widest, x);
    }
  }
  const int skip = TTF_FontLineSkip(f);
  if (widest == 0) return out;
  out.width = widest;
  out.height = skip * static_cast<int>(lines.size());
  // Starts at alpha 0, since blit_colored compares each pixel's new alpha with the one already
  // there.
  out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
  for (size_t line = 0; line < lines.size(); ++line) {
    int at = 0;
    for (const Glyph& g : lines[line]) {
      if (SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, g.bytes.c_str(), SDL_Color{255, 255, 255, 255})) {
        if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0)) {
          blit_colored(*rgba, g.color, at, static_cast<int>(line) * skip, out);
          SDL_FreeSurface(rgba);
        }
        SDL_FreeSurface(rendered);
      }
      // Advances even if the glyph could not be drawn, so the later ones keep their measured
      // places.
      at += g.width;
    }
  }
  return out;
}

}  // namespace eng
