// The snake's start screen in a window under a private Xvfb display: its texts are drawn.
#include "platform/material.h"
#include "sniper_run.h"
#include "xvfb_display.h"

namespace sniper::test {
namespace {

TEST_F(SniperRun, TheSnakeStartScreenShowsItsTexts) {
  XvfbDisplay display;
  ASSERT_TRUE(display.ok()) << display.error();
  RunResult r = run("--program snake --frames 30 --store :memory: --screenshot " + path("start.png").string());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  eng::TextureRead shot = eng::read_png_file(path("start.png"));
  ASSERT_TRUE(shot.texture) << shot.error;
  const eng::Texture& t = *shot.texture;
  ASSERT_EQ(t.width, 1280);
  // Pixels of a colour in a band of rows (from the top) across the middle half of the screen.
  auto count = [&](int top, int bottom, auto matches) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = t.width / 4; x < t.width * 3 / 4; ++x) n += matches(t.rgba.data() + (static_cast<size_t>(y) * t.width + x) * 4);
    return n;
  };
  auto yellow = [](const uint8_t* p) { return p[0] > 200 && p[1] > 170 && p[2] < 140; };
  auto light = [](const uint8_t* p) { return p[0] > 180 && p[1] > 180 && p[2] > 180; };
  // At 1280 x 720 the layout's 1600 x 900 units are scaled by 0.8 about the screen's centre.
  EXPECT_GT(count(70, 155, yellow), 1000) << "the title";
  EXPECT_GT(count(190, 228, light), 500) << "the last result";
  EXPECT_GT(count(238, 276, light), 500) << "the best result";
  EXPECT_EQ(count(0, 40, light), 0) << "the background above the title";
}

}  // namespace
}  // namespace sniper::test
