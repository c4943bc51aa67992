// The screenshot share in a window: the frame is drawn inside the frame, so the share's end-of-frame
// capture is that frame, upright, at the window's size.
#include <filesystem>

#include "platform/host_activity.h"
#include "platform/material.h"
#include "services/ShareButtonScript.h"
#include "window_fixture.h"

namespace sniper::test {
namespace {

TEST_F(WindowTest, ShareCapturesTheFrameJustDrawnUpright) {
  engine_->set_frame_surface(window_.get());
  ShareButtonScript& share = engine_->create_object("Sharing").add_component<ShareButtonScript>();
  window_->pump_events(*engine_);
  engine_->run_frame(1.0 / 60.0);
  share.ButtonShare();
  window_->pump_events(*engine_);
  engine_->run_frame(1.0 / 60.0);
  window_->present();

  const auto& calls = eng::host_activity().calls();
  ASSERT_FALSE(calls.empty());
  ASSERT_EQ(calls.back().method, "startActivity");
  const std::string stream = calls.back().args.at(4);
  ASSERT_TRUE(stream.starts_with("file://"));
  eng::TextureRead read = eng::read_png_file(stream.substr(7));
  std::filesystem::remove_all(data_dir());
  ASSERT_TRUE(read.texture) << read.error;
  const Picture pic{read.texture};
  ASSERT_EQ(pic.width(), 1280);
  ASSERT_EQ(pic.height(), 720);
  // The green corner image sits at the bottom right; the top right is the blue background.
  const uint8_t* bottom = pic.at(1270, 710);
  const uint8_t* top = pic.at(1270, 10);
  EXPECT_GT(bottom[1], 200);
  EXPECT_LT(bottom[2], 100);
  EXPECT_LT(top[1], 100);
  EXPECT_GT(top[2], top[1]);
}

}  // namespace
}  // namespace sniper::test
