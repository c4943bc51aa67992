/*
 * Feeds axis values, mouse motion, scrolling and movement keys into an InputState and reads the
 * axes back after begin_frame. A value set on an axis is held until it is set again, while motion
 * and scroll are added on top for one frame. Nothing fed is visible before begin_frame samples it.
 */
#include <gtest/gtest.h>

#include "platform/input.h"

namespace {

TEST(InputAxes, FedValuesAreHeldUntilFedAgain) {
  eng::InputState in;
  in.set_axis("Horizontal", 0.5f);
  in.set_axis("Mouse X", 2.0f);
  for (int frame = 0; frame < 3; ++frame) {
    in.begin_frame();
    EXPECT_FLOAT_EQ(in.axis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), 2.0f);
  }
  in.set_axis(eng::Axis::MouseX, 0.0f);
  in.begin_frame();
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0.0f);
  EXPECT_FLOAT_EQ(in.axis("Vertical"), 0.0f);
}

TEST(InputAxes, MouseMotionAndScrollCountForOneFrameOnTopOfTheHeldValue) {
  eng::InputState in;
  in.set_axis("Mouse Y", 1.0f);
  in.add_mouse_motion({10, -20});
  in.add_mouse_motion({5, 0});
  in.add_scroll(1);
  in.begin_frame();
  // Motion adds up within the frame at 0.1 per unit: (10 + 5) * 0.1 = 1.5, and -20 gives -2 on top
  // of the held 1.
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 1.5f);
  EXPECT_FLOAT_EQ(in.axis("Mouse Y"), 1.0f - 2.0f);
  EXPECT_FLOAT_EQ(in.axis("Mouse ScrollWheel"), 0.1f);
  in.begin_frame();
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0.0f);
  EXPECT_FLOAT_EQ(in.axis("Mouse Y"), 1.0f);
  EXPECT_FLOAT_EQ(in.axis("Mouse ScrollWheel"), 0.0f);
}

TEST(InputAxes, MovementKeysAddToTheHeldValueWithinUnitRange) {
  eng::InputState in;
  in.set_key("W", true);
  in.set_key("LeftArrow", true);
  in.begin_frame();
  EXPECT_FLOAT_EQ(in.axis("Vertical"), 1.0f);
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), -1.0f);
  in.set_axis("Vertical", 0.5f);
  in.set_key("D", true);  // left and right together cancel
  in.begin_frame();
  // 0.5 held plus 1 from W would be 1.5, so the sum is cut to 1.
  EXPECT_FLOAT_EQ(in.axis("Vertical"), 1.0f);
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 0.0f);
}

TEST(InputAxes, MousePositionIsLatchedAtSampling) {
  eng::InputState in;
  in.set_mouse_position({100, 50});
  EXPECT_EQ(in.mouse_position(), eng::Vec2(0, 0));
  in.begin_frame();
  EXPECT_EQ(in.mouse_position(), eng::Vec2(100, 50));
}

}  // namespace
