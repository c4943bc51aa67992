#pragma once
// A real window on a private Xvfb display, an engine in the test scene of fixtures/, and frames
// drawn and read back as pictures.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/material.h"
#include "platform/window.h"
#include "xvfb_display.h"

namespace sniper::test {

// A screenshot read back: rows from the top.
struct Picture {
  std::shared_ptr<const eng::Texture> texture;
  int width() const { return texture->width; }
  int height() const { return texture->height; }
  // x from the left, y from the top; r, g, b, a in 0..255.
  const uint8_t* at(int x, int y) const { return texture->rgba.data() + (static_cast<size_t>(y) * width() + x) * 4; }
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_.ok()) << display_.error();
    std::string error;
    window_ = eng::Window::open({}, error);
    ASSERT_TRUE(window_) << error;
    eng::EngineOptions o;
    o.program = "sniper";
    o.scenes_dir = std::string(SNIPER_SOURCE_DIR) + "/tests/window/fixtures";
    o.echo_log = false;
    o.data_dir = data_dir();
    engine_ = std::make_unique<eng::Engine>(o);
    ASSERT_TRUE(engine_->load_scene_now(0));
  }

  static std::filesystem::path data_dir() {
    return std::filesystem::temp_directory_path() / ("sniper-window-data-" + std::to_string(::getpid()));
  }

  // Runs frames through the window and returns the last one as drawn.
  Picture frames(int count) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("sniper-window-" + std::to_string(::getpid()) + ".png");
    std::string error;
    for (int i = 0; i < count; ++i) {
      window_->pump_events(*engine_);
      engine_->run_frame(1.0 / 60.0);
      window_->draw(*engine_);
      if (i == count - 1) {
        EXPECT_TRUE(window_->save_screenshot(file, error)) << error;
      }
      window_->present();
    }
    eng::TextureRead read = eng::read_png_file(file);
    std::filesystem::remove(file);
    EXPECT_TRUE(read.texture) << read.error;
    return {read.texture};
  }

  XvfbDisplay display_;
  std::unique_ptr<eng::Window> window_;
  std::unique_ptr<eng::Engine> engine_;
};

}  // namespace sniper::test
