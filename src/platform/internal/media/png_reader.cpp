// PNG files through libpng's simplified reader, which reports damage as a message rather than a jump.
#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <png.h>

#include "platform/material.h"

namespace eng {

// A damaged header can claim any size: the pixel count is checked before the pixels are read.
TextureRead read_png(std::span<const uint8_t> bytes, std::string name, uint64_t max_pixels) {
  // libpng's simplified API needs a zeroed struct with the version set before the first call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
    return {nullptr, fmt::format("{}: not a readable PNG ({})", name, image.message)};
  // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits and pass the limit.
  if (static_cast<uint64_t>(image.width) * image.height > max_pixels) {
    // Stopping between begin and finish leaves libpng's read state allocated, so it is released
    // here.
    png_image_free(&image);
    return {nullptr, fmt::format("{}: {} x {} pixels is too large", name, image.width, image.height)};
  }
  // Set before PNG_IMAGE_SIZE, which derives the byte count from it: 2 x 3 pixels at 4 bytes make
  // 24.
  image.format = PNG_FORMAT_RGBA;
  auto texture = std::make_shared<Texture>();
  texture->name = std::move(name);
  texture->width = static_cast<int>(image.width);
  texture->height = static_cast<int>(image.height);
  texture->rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, texture->rgba.data(), 0, nullptr)) {
    // The name was moved into the texture above, so the message takes it from there.
    std::string error = fmt::format("{}: damaged PNG ({})", texture->name, image.message);
    png_image_free(&image);
    return {nullptr, error};
  }
  return {texture, ""};
}

TextureRead read_png_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {nullptr, fmt::format("{}: cannot be read", path.string())};
  // istreambuf_iterator reads raw bytes without skipping whitespace, which binary data needs.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  TextureRead read = read_png(bytes, path.stem().string());
  if (!read.texture) read.error = fmt::format("{}: {}", path.string(), read.error);
  return read;
}

std::shared_ptr<const Texture> placeholder_texture(std::string name) {
  auto texture = std::make_shared<Texture>();
  texture->name = std::move(name);
  texture->width = texture->height = 8;
  texture->placeholder = true;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // Blocks of 2 x 2 pixels alternate: (0, 0) is magenta, (2, 0) is white and (2, 2) is magenta
      // again.
      bool magenta = ((x / 2) + (y / 2)) % 2 == 0;
      texture->rgba.insert(texture->rgba.end(), {255, static_cast<uint8_t>(magenta ? 0 : 255), 255, 255});
    }
  return texture;
}

}  // namespace eng
