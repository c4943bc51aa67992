#include "platform/internal/render/text_raster.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace eng {

namespace {

// Face 2 of Debian's Noto Sans CJK collection is the Simplified Chinese one.
constexpr int kSimplifiedChineseFace = 2;
constexpr int kMaxPixelSize = 512;

}  // namespace

std::string find_cjk_font_file() {
  static const std::array<const char*, 3> kFiles = {
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/opentype/noto/NotoSansCJKsc-Regular.otf",
      "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
  };
  std::error_code ec;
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
  ttf_started_ = true;
  if (!font(16)) error_ = "cannot open the font " + file_ + ": " + TTF_GetError();
}

TextRaster::~TextRaster() {
  for (auto& [size, f] : fonts_) TTF_CloseFont(f);
  if (ttf_started_) TTF_Quit();
}

TTF_Font* TextRaster::font(int pixel_size) {
  if (!ttf_started_) return nullptr;
  pixel_size = std::clamp(pixel_size, 1, kMaxPixelSize);
  if (auto it = fonts_.find(pixel_size); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFontIndex(file_.c_str(), pixel_size, kSimplifiedChineseFace);
  if (!f) f = TTF_OpenFont(file_.c_str(), pixel_size);
  if (f) fonts_.emplace(pixel_size, f);
  return f;
}

int TextRaster::line_height(int pixel_size) {
  TTF_Font* f = font(pixel_size);
  return f ? TTF_FontLineSkip(f) : pixel_size;
}

TextBitmap TextRaster::render(std::string_view text, int pixel_size, int wrap_width) {
  TextBitmap out;
  TTF_Font* f = font(pixel_size);
  if (!f || text.empty()) return out;
  const std::string s(text);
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
  for (int y = 0; y < out.height; ++y)
    std::copy_n(src + static_cast<ptrdiff_t>(y) * rgba->pitch, out.width * 4, out.rgba.data() + static_cast<size_t>(y) * out.width * 4);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace eng
