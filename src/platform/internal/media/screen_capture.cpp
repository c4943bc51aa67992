// The frame read back from the window's surface (black headless), and RGB PNG encoding to memory.
#include "platform/screen_capture.h"

#include <csetjmp>

#include <png.h>

#include "platform/internal/world.h"

namespace eng {

// Without a surface the picture has the configured screen size, so callers get an image either
// way.
RgbImage capture_screen() {
  World& world = current_world();
  if (world.frame_surface) return world.frame_surface->read_frame();
  RgbImage black;
  black.width = world.options().screen_width;
  black.height = world.options().screen_height;
  black.rgb.assign(static_cast<size_t>(black.width) * black.height * 3, 0);
  return black;
}

namespace {

// libpng calls this with successive chunks of output; the io pointer is the vector given to
// png_set_write_fn.
void append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Needed although it does nothing: given a null flush function, libpng falls back to its own,
// which treats the io pointer as a FILE.
void no_flush(png_structp) {}

}  // namespace

std::vector<uint8_t> encode_png(const RgbImage& image, std::string& error) {
  // The row pointers below index straight into rgb, so its size has to match exactly: 2 x 2 pixels
  // need 12 bytes.
  if (image.width <= 0 || image.height <= 0 || image.rgb.size() != static_cast<size_t>(image.width) * image.height * 3) {
    error = "no picture to encode";
    return {};
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Covers a failure of either create call, since info stays null when png is null.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "libpng cannot start";
    return {};
  }
  std::vector<uint8_t> bytes;
  std::vector<png_bytep> rows(static_cast<size_t>(image.height));
  const size_t stride = static_cast<size_t>(image.width) * 3;
  for (size_t y = 0; y < rows.size(); ++y) rows[y] = const_cast<png_bytep>(image.rgb.data() + y * stride);
  // libpng reports errors by jumping back here, so this has to be set before the write calls that
  // follow.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "libpng failed encoding";
    return {};
  }
  png_set_write_fn(png, &bytes, &append, &no_flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

}  // namespace eng
