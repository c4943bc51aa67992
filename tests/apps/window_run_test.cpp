// The sniper executable in a window: --screenshot under a private Xvfb display, and the one-line
// failure without a display.
#include <cstdlib>

#include "platform/material.h"
#include "sniper_run.h"
#include "xvfb_display.h"

namespace sniper::test {
namespace {

// A white cube in front of the camera on a dark background.
constexpr const char* kCubeScene = R"({"scene": "cube", "objects": [
  {"id": "camera", "tag": "MainCamera", "position": [0, 0, -4],
   "components": [{"type": "Camera", "fields": {"background": [0, 0, 0, 1]}}]},
  {"id": "sun", "rotation": [30, 0, 0], "components": [{"type": "Light", "fields": {"light_type": 0}}]},
  {"id": "cube", "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                                {"type": "MeshRenderer", "fields": {"materials": ["Default"]}}]}]})";

// Adds nothing to the base; it gives these tests a suite name of their own.
class WindowRun : public SniperRun {};

TEST_F(WindowRun, ScreenshotSavesTheLastFrameOfTheRequestedSizeAndTheRunEndsCleanly) {
  XvfbDisplay display;
  ASSERT_TRUE(display.ok()) << display.error();
  write("cube.json", kCubeScene);
  struct Case {
    const char* size_args;
    int width, height;
  };
  // The first case passes no size and so pins the default of 1280 x 720; the second must override
  // both dimensions.
  for (const Case& c : {Case{"", 1280, 720}, Case{"--width 640 --height 360", 640, 360}}) {
    SCOPED_TRACE(c.size_args);
    RunResult r = run("--scene-file " + path("cube.json").string() + " --frames 3 --store :memory: --screenshot " +
                      path("shot.png").string() + " " + c.size_args);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.report["frames"], 3);
    eng::TextureRead shot = eng::read_png_file(path("shot.png"));
    ASSERT_TRUE(shot.texture) << shot.error;
    ASSERT_EQ(shot.texture->width, c.width);
    ASSERT_EQ(shot.texture->height, c.height);
    // Four bytes per pixel, rows stored one after another: at width 640, pixel (5, 5) starts at
    // byte (5 * 640 + 5) * 4 = 12820.
    auto pixel = [&](int x, int y) { return shot.texture->rgba.data() + (static_cast<size_t>(y) * c.width + x) * 4; };
    EXPECT_GT(pixel(c.width / 2, c.height / 2)[0], 150);  // the lit cube
    EXPECT_EQ(pixel(5, 5)[0], 0);                          // the background
  }
}

TEST_F(WindowRun, WithoutADisplayTheRunFailsWithOneLine) {
  // The child process inherits this environment, so both variables must be gone before the run;
  // otherwise a developer's own desktop would give it a window.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  RunResult r = run("--frames 1 --store :memory: --screenshot " + path("shot.png").string(), "");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("no window"), std::string::npos) << r.err;
  // The first newline must also be the last character, which allows exactly one line. Empty output
  // would pass this comparison too, so the search for the message above is needed as well.
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  EXPECT_FALSE(std::filesystem::exists(path("shot.png")));
}

TEST_F(WindowRun, ScreenshotNeedsAWindowAndALastFrame) {
  // The first arguments give a last frame but no window; the second leave out the frame count, so
  // there is no last frame to save. Both must be refused with a message that names the option.
  for (const char* args : {"--headless --frames 1 --screenshot x.png", "--screenshot x.png"}) {
    SCOPED_TRACE(args);
    RunResult r = run(args, "");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("--screenshot"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace sniper::test
