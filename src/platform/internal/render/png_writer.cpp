/*
 * Checks the pixel buffer, opens the file and passes the rows to libpng, which reports its errors
 * by jumping back to a saved point. Each failure path fills in the error text and returns false,
 * and the file may then be left incomplete.
 */
#include "platform/internal/render/png_writer.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <png.h>

namespace eng {

bool write_png_file(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba,
                    std::string& error) {
  // Four bytes per pixel with no row padding: a 2 x 3 picture must have exactly 24 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    error = "no picture to write";
    return false;
  }
  // The deleter closes the file on every return below.
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
  if (!out) {
    error = "cannot open " + file.string() + " for writing";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "libpng cannot start";
    return false;
  }
  // Built before setjmp, so a jump back from libpng does not skip this vector's construction or
  // destruction.
  std::vector<png_const_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) rows[static_cast<size_t>(y)] = rgba.data() + static_cast<size_t>(y) * width * 4;
  // Returns 0 at first; an error in a later libpng call lands here again with a nonzero value.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "libpng failed writing " + file.string();
    return false;
  }
  png_init_io(png, out.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the file only now, so a full disk can first show up here.
  if (std::fflush(out.get()) != 0) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace eng
