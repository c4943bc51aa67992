#pragma once
// The frame just drawn, read back as a picture, and PNG encoding of it. A window run draws each
// frame inside the frame (after the immediate-mode pass, before the end-of-frame routines) through
// the engine's frame surface, so a routine waiting for the end of the frame captures that frame.
// Headless there is no surface and the capture is black at the screen's size.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Engine;

// 24-bit RGB, rows from the top.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

// What draws and reads back the frame: the window in a window run.
class FrameSurface {
 public:
  virtual ~FrameSurface() = default;
  virtual void draw_frame(Engine& engine) = 0;
  virtual RgbImage read_frame() = 0;
};

RgbImage capture_screen();
// PNG bytes (8-bit RGB) through libpng; empty, with a one-line reason in `error`, on failure.
std::vector<uint8_t> encode_png(const RgbImage& image, std::string& error);

}  // namespace eng
