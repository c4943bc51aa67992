// Immediate-mode labels as the window draws them: the label style's alignment places the text in
// its rectangle (the score board's middle-left lines, its centred pop-up) at the style's size.
#include <algorithm>

#include "missions/ScoreManager.h"
#include "window_fixture.h"

namespace sniper::test {
namespace {

// The dark pixels of a region of the picture (x from the left, y from the top, ends excluded).
struct Ink {
  int count = 0;
  int left = 1 << 30;
  int top = 1 << 30, bottom = -1;
  double x = 0, y = 0;  // centroid
};

Ink ink_in(const Picture& pic, int x0, int y0, int x1, int y1) {
  Ink ink;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint8_t* p = pic.at(x, y);
      if (p[0] > 80 || p[1] > 80 || p[2] > 80) continue;
      ++ink.count;
      ink.left = std::min(ink.left, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
      ink.x += x;
      ink.y += y;
    }
  if (ink.count) {
    ink.x /= ink.count;
    ink.y /= ink.count;
  }
  return ink;
}

TEST_F(WindowTest, LabelsSitWhereTheStylesAlignmentPutsThem) {
  ASSERT_TRUE(engine_->load_scene_text(R"({"scene": "labels", "objects": [
    {"name": "Camera", "components": [{"type": "Camera", "fields": {"background": "#FFFFFF"}}]},
    {"name": "ScoreBoard", "components": [{"type": "ScoreManager"}]}]})"));
  frames(1);
  engine_->find("ScoreBoard")->require_component<ScoreManager>().AddScore(10, 520);
  const Picture pic = frames(2);

  // "BEST 520 M." at 20 pixels, middle left in (20, 60, 300 x 40): from the left edge, centred in height.
  const Ink best = ink_in(pic, 0, 60, 400, 100);
  ASSERT_GT(best.count, 50);
  EXPECT_LE(best.left, 26);
  EXPECT_NEAR(best.y, 80, 4);
  EXPECT_LT(best.x, 20 + 150);

  // The pop-up "520 M.\n+1060" at 35 pixels, centred in the box whose left edge is at 0.8 of the width
  // less 150 and whose top is at half the height less 50.
  const Ink popup = ink_in(pic, 700, 250, 1280, 470);
  ASSERT_GT(popup.count, 200);
  EXPECT_NEAR(popup.x, 0.8 * 1280, 12);
  EXPECT_NEAR(popup.y, 0.5 * 720, 10);
  EXPECT_GT(popup.left, 0.8 * 1280 - 150 + 40) << "centred, not from the box's left edge";

  // "SCORE 1060" above it is 35-pixel type: its capitals stand taller than those of the 20-pixel line.
  const Ink score = ink_in(pic, 0, 0, 400, 60);
  ASSERT_GT(score.count, 50);
  EXPECT_GT(score.bottom - score.top, 1.5 * (best.bottom - best.top));
}

}  // namespace
}  // namespace sniper::test
