// The screenshot share's work on a 1280 x 720 frame: the capture, the PNG encoding and the file
// write through the game's own path; beside it, raw libpng encoding of the same RGB buffer.
#include <benchmark/benchmark.h>

#include <csetjmp>
#include <filesystem>
#include <vector>

#include <png.h>

#include "platform/engine.h"
#include "platform/screen_capture.h"
#include "services/ScreenshotFile.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A frame like a drawn one: a sky gradient over a ground, with a little grain.
eng::RgbImage sample_frame() {
  // Rows are packed without padding at three bytes a pixel: 1280 x 720 x 3 = 2,764,800 bytes.
  eng::RgbImage image{kWidth, kHeight, std::vector<uint8_t>(static_cast<size_t>(kWidth) * kHeight * 3)};
  uint32_t grain = 12345;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // Unsigned arithmetic wraps by definition, and the fixed start value makes every sample
      // frame identical, so both encoders get the same pixels.
      grain = grain * 1664525u + 1013904223u;
      // Keeps the top three bits, a grain of 0 to 7.
      const int noise = static_cast<int>(grain >> 29);
      uint8_t* p = image.rgb.data() + (static_cast<size_t>(y) * kWidth + x) * 3;
      const bool sky = y < kHeight / 2;
      // No channel can pass 255 and wrap. Red peaks in the last sky row, y = 359: 90 + 44 + 7 =
      // 141.
      p[0] = static_cast<uint8_t>((sky ? 90 + y / 8 : 70) + noise);
      p[1] = static_cast<uint8_t>((sky ? 140 + y / 10 : 110 - (y - kHeight / 2) / 8) + noise);
      p[2] = static_cast<uint8_t>((sky ? 220 : 50) + noise);
    }
  return image;
}

// Hands out a copy of the frame, as reading back the window's buffer does.
class SampleSurface : public eng::FrameSurface {
 public:
  void draw_frame(eng::Engine&) override {}
  eng::RgbImage read_frame() override { return frame_; }

 private:
  // Built once with the surface, so the timed loop pays for copying the frame but not for drawing
  // it.
  eng::RgbImage frame_ = sample_frame();
};

void BM_ScreenshotCaptureEncodeAndWrite(benchmark::State& state) {
  // The process id keeps runs going on at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("sniper-share-bench-" + std::to_string(::getpid()));
  eng::EngineOptions options;
  options.echo_log = false;
  options.data_dir = dir;
  eng::Engine engine(options);
  SampleSurface surface;
  engine.set_frame_surface(&surface);
  size_t bytes = 0;
  for (auto _ : state) {
    std::string error;
    const std::vector<uint8_t> png = eng::encode_png(eng::capture_screen(), error);
    // The two calls signal failure in opposite ways: an empty result from the encoder is a
    // failure, while an empty result from the write is success.
    if (png.empty() || !write_replacing(screenshot_path(), png).empty()) state.SkipWithError("share failed");
    bytes = png.size();
  }
  state.counters["png_bytes"] = static_cast<double>(bytes);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ScreenshotCaptureEncodeAndWrite)->Unit(benchmark::kMillisecond);

// Write callback for libpng, which hands over the file in pieces and in order. The io pointer is
// the vector given to png_set_write_fn.
void append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void BM_RawLibpngEncode(benchmark::State& state) {
  const eng::RgbImage image = sample_frame();
  std::vector<png_bytep> rows(kHeight);
  // Row y starts at byte y * 3840. The cast is needed only because libpng's row type is not const;
  // the pointers stay valid as long as the image lives.
  for (int y = 0; y < kHeight; ++y) rows[y] = const_cast<png_bytep>(image.rgb.data() + static_cast<size_t>(y) * kWidth * 3);
  for (auto _ : state) {
    std::vector<uint8_t> out;
    // A write struct serves a single image, so creating and destroying it belongs to the timed
    // cost.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here with a non-zero value, so this must come before
    // the calls that write.
    if (setjmp(png_jmpbuf(png))) {
      png_destroy_write_struct(&png, &info);
      state.SkipWithError("libpng failed");
      break;
    }
    png_set_write_fn(png, &out, &append, nullptr);
    png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows.data());
    // Writes header, rows and end in one call, using the rows attached just above.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_RawLibpngEncode)->Unit(benchmark::kMillisecond);

}  // namespace
