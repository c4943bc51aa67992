// Rect layout under a canvas that scales with the screen.
#include "platform/engine_fixture.h"
#include "platform/ui.h"

#include <cmath>

namespace eng::test {
namespace {

// Loads one canvas scene for each test. The canvas starts with match 0, so its scale is screen
// width over 800, and Inner nests in Corner to show that anchors resolve against the parent's
// rect, not the screen.
struct UiLayout : EngineTest {
  void SetUp() override {
    ASSERT_TRUE(engine.load_scene_text(R"({"scene": "layout", "objects": [
      {"id": "Canvas", "components": [{"type": "Canvas", "fields": {"scale_with_screen": true,
         "reference_resolution": [800, 600], "match_width_or_height": 0}}],
       "children": [
         {"id": "Corner", "components": [{"type": "RectTransform", "fields": {"anchor_min": [1, 1],
            "anchor_max": [1, 1], "pivot": [1, 1], "anchored_position": [-10, -10], "size_delta": [100, 50]}}],
          "children": [{"id": "Inner", "components": [{"type": "RectTransform", "fields": {
            "anchor_min": [0, 0], "anchor_max": [0.5, 1], "pivot": [0, 0], "size_delta": [0, 0]}}]}]},
         {"id": "Fill", "components": [{"type": "RectTransform", "fields": {"anchor_min": [0, 0],
            "anchor_max": [1, 1], "size_delta": [-20, -40]}}]}]}]})"));
  }
  // The path must name an object in the loaded scene, because the lookup result is dereferenced
  // unchecked.
  Rect rect_of(const char* path) { return screen_rect_of(*engine.find(path)); }
};

TEST_F(UiLayout, AnchoredChildrenFollowTheScreenAndTheCanvasScale) {
  struct Case {
    Vec2 screen;
    // Expected values are x, y, width, height in screen pixels, measured from the low corner; y
    // grows toward anchor 1.
    Rect corner, inner, fill;
  };
  // At scale 1 Corner's pivot lies at (800 - 10, 600 - 10), so its low corner is (790 - 100, 590 -
  // 50) = (690, 540). Fill spans the screen less its size delta, 780 by 560, centred by its
  // default pivot.
  const Case cases[] = {
      {{800, 600}, {690, 540, 100, 50}, {690, 540, 50, 50}, {10, 20, 780, 560}},
      // Twice the reference width: offsets and sizes double, anchors follow the screen.
      {{1600, 900}, {1380, 780, 200, 100}, {1380, 780, 100, 100}, {20, 40, 1560, 820}},
  };
  for (const Case& c : cases) {
    // No frame runs between this call and the checks, so the rects must follow the new size at
    // once.
    Ui::set_screen_size(c.screen);
    EXPECT_EQ(rect_of("Canvas"), (Rect{0, 0, c.screen.x, c.screen.y}));
    EXPECT_EQ(rect_of("Canvas/Corner"), c.corner) << c.screen.x;
    EXPECT_EQ(rect_of("Canvas/Corner/Inner"), c.inner) << c.screen.x;
    EXPECT_EQ(rect_of("Canvas/Fill"), c.fill) << c.screen.x;
  }
}

TEST_F(UiLayout, MatchingTheHeightScalesByTheHeight) {
  // With match 0 the scale here would be 1600 / 800 = 2 and Corner 200 by 100; with 1 it is 900 /
  // 600 = 1.5.
  engine.find("Canvas")->get_component<Canvas>()->match_width_or_height = 1;
  Ui::set_screen_size({1600, 900});  // height 1.5 times the reference
  EXPECT_EQ(rect_of("Canvas/Corner"), (Rect{1435, 810, 150, 75}));
}

// Under a canvas the transform's local x and y move the laid-out rectangle in layout units, its
// children with it, and an image turns by the rotation about z; outside a canvas nothing moves.
TEST_F(EngineTest, AUiObjectSitsAtItsLayoutMovedByItsTransform) {
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "moved", "objects": [
    {"id": "Canvas", "components": [{"type": "Canvas", "fields": {"scale_with_screen": true,
       "reference_resolution": [800, 600]}}],
     "children": [{"id": "Piece", "position": [30, -15, 0], "rotation": [0, 0, 90], "components": [
        {"type": "RectTransform", "fields": {"size_delta": [20, 20]}}, {"type": "Image"}],
       "children": [{"id": "Tail", "position": [0, 10, 0], "components": [
          {"type": "RectTransform", "fields": {"anchored_position": [5, 0], "size_delta": [10, 10]}}]}]},
      {"id": "Plain", "position": [7, 7, 0]}]},
    {"id": "World", "position": [50, 50, 0], "rotation": [0, 0, 45], "components": [
       {"type": "RectTransform", "fields": {"size_delta": [10, 10]}}]}]})"));
  // Both axes give the same ratio, 1600 / 800 and 1200 / 600, so the match setting left out of
  // this scene cannot affect the result.
  Ui::set_screen_size({1600, 1200});  // canvas scale 2
  auto rect_of = [&](const char* path) { return screen_rect_of(*engine.find(path)); };
  // Screen centre, plus the local position times 2 (30 to 60, -15 to -30), minus half of the
  // 40-pixel size.
  EXPECT_EQ(rect_of("Canvas/Piece"), (Rect{800 + 60 - 20, 600 - 30 - 20, 40, 40}));
  // Tail starts from Piece's moved centre (860, 570), then adds its anchored 5 and local 10, both
  // doubled. Piece's quarter turn does not swing these offsets.
  EXPECT_EQ(rect_of("Canvas/Piece/Tail"), (Rect{800 + 60 + 10 - 10, 600 - 30 + 20 - 10, 20, 20}));
  EXPECT_EQ(rect_of("Canvas/Plain"), (Rect{14, 14, 1600, 1200})) << "no RectTransform: the parent's rect, moved";
  EXPECT_EQ(rect_of("World"), (Rect{795, 595, 10, 10})) << "laid out on the screen, not moved";
  EXPECT_NEAR(screen_rotation_of(*engine.find("Canvas/Piece")), 90, 1e-4);
  EXPECT_NEAR(screen_rotation_of(*engine.find("Canvas/Piece/Tail")), 0, 1e-4) << "children follow moves only";
  EXPECT_EQ(screen_rotation_of(*engine.find("World")), 0);
  engine.find("Canvas/Piece")->transform().set_local_euler_angles({0, 0, -90});
  EXPECT_NEAR(screen_rotation_of(*engine.find("Canvas/Piece")), -90, 1e-4);
  engine.find("Canvas/Piece")->transform().set_local_euler_angles({0, 0, 180});
  // A half turn may come back as 180 or -180, so only the magnitude is compared.
  EXPECT_NEAR(std::abs(screen_rotation_of(*engine.find("Canvas/Piece"))), 180, 1e-4);
}

}  // namespace
}  // namespace eng::test
