// The window's frames under Xvfb with Mesa's software GL: the scene, the HUD text, the UI after a
// resize.
#include <chrono>
#include <cstdlib>
#include <thread>

#include "window_fixture.h"

namespace sniper::test {
namespace {

bool reddish(const uint8_t* p) { return p[0] > 90 && p[1] < p[0] / 3 && p[2] < p[0] / 3; }
bool hud_yellow(const uint8_t* p) { return p[0] > 180 && p[1] > 160 && p[2] < 90; }
bool corner_green(const uint8_t* p) { return p[1] > 180 && p[0] < 60 && p[2] < 90; }

int count_in(const Picture& pic, int x0, int y0, int x1, int y1, bool (*test)(const uint8_t*)) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += test(pic.at(x, y));
  return n;
}

TEST_F(WindowTest, FrameShowsTheLitTargetAtTheCentreOverTheBackground) {
  Picture pic = frames(3);
  ASSERT_EQ(pic.width(), 1280);
  ASSERT_EQ(pic.height(), 720);
  // The red cube where the camera looks, turned so that two faces show: the light shades them apart.
  EXPECT_EQ(count_in(pic, 620, 340, 660, 380, reddish), 40 * 40);
  const uint8_t* left_face = pic.at(600, 360);
  const uint8_t* right_face = pic.at(680, 360);
  ASSERT_TRUE(reddish(left_face) && reddish(right_face));
  EXPECT_GT(std::abs(left_face[0] - right_face[0]), 15);
  // The camera's background away from it.
  const uint8_t* bg = pic.at(100, 600);
  EXPECT_NEAR(bg[0], 13, 3);
  EXPECT_NEAR(bg[1], 20, 3);
  EXPECT_NEAR(bg[2], 64, 3);
}

TEST_F(WindowTest, HudTextDrawsItsGlyphsInTheTopLeftCorner) {
  Picture pic = frames(2);
  // "你好 HUD" at 40 px from (20, 20): glyph pixels of its colour there, none further right.
  const int glyph_pixels = count_in(pic, 20, 20, 420, 80, hud_yellow);
  EXPECT_GT(glyph_pixels, 600);
  EXPECT_LT(glyph_pixels, 400 * 60 / 2);  // strokes, not a filled rectangle
  EXPECT_EQ(count_in(pic, 600, 20, 1000, 80, hud_yellow), 0);
}

TEST_F(WindowTest, ResizedWindowKeepsTheCornerImageInItsCornerAndTheScreenSizeFollows) {
  Picture before = frames(1);
  EXPECT_EQ(count_in(before, 1280 - 64, 720 - 64, 1280, 720, corner_green), 64 * 64);

  window_->resize(800, 600);
  for (int i = 0; i < 200 && window_->width() != 800; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  Picture after = frames(2);
  ASSERT_EQ(after.width(), 800);
  ASSERT_EQ(after.height(), 600);
  EXPECT_EQ(eng::Application::screen_width(), 800);
  EXPECT_EQ(eng::Application::screen_height(), 600);
  EXPECT_EQ(count_in(after, 800 - 64, 600 - 64, 800, 600, corner_green), 64 * 64);
  EXPECT_EQ(count_in(after, 800 - 70, 600 - 70, 800 - 64, 600 - 64, corner_green), 0);
  // The target stays at the centre of the new screen.
  EXPECT_TRUE(reddish(after.at(400, 300)));
}

}  // namespace
}  // namespace sniper::test
