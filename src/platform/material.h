#pragma once
// What surfaces look like, by name: materials (scenes/materials.json), textures and sprites (PNG
// files of assets/textures) and fonts (names; the window's text renderer draws them).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/math.h"

namespace eng {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows from the top, 4 bytes a pixel
  bool placeholder = false;    // generated: no readable file of the name
};

// A picture for the UI: a texture, or a part of it.
struct Sprite {
  std::string name;
  std::shared_ptr<const Texture> texture;
  Vec4 rect{0, 0, 0, 0};  // pixels: x, y from the texture's bottom left, width, height
  Vec2 pivot{0.5f, 0.5f};
};

struct Material {
  std::string name;
  Color color{1, 1, 1, 1};
  std::string texture;  // a texture name, or empty
  bool transparent = false;
  bool unlit = false;
  bool double_sided = false;
};

struct Font {
  std::string name;
};

// The result of reading a PNG: a texture, or a one-line reason it could not be read.
struct TextureRead {
  std::shared_ptr<const Texture> texture;
  std::string error;
};

// Reads PNG data of any colour type into RGBA, of at most max_pixels pixels. Damaged data gives an
// error, never a crash.
inline constexpr uint64_t kMaxTexturePixels = 8192ull * 8192ull;
TextureRead read_png(std::span<const uint8_t> bytes, std::string name, uint64_t max_pixels = kMaxTexturePixels);
TextureRead read_png_file(const std::filesystem::path& path);
// An 8 x 8 checker of magenta and white that stands in for a missing texture.
std::shared_ptr<const Texture> placeholder_texture(std::string name);

}  // namespace eng
