// The avatar viewer drawn in the window: the girl's skinned parts in their colours where the camera
// looks, and another colour there once a variant changes.
#include "avatar/LoadAllModule.h"
#include "window_fixture.h"

namespace sniper::test {
namespace {

bool pinkish(const uint8_t* p) { return p[0] > 150 && p[2] > 110 && p[1] < p[0] - 40; }
bool slate(const uint8_t* p) { return p[2] > p[0] && p[0] < 90 && p[1] < 110; }

TEST_F(WindowTest, TheViewerShowsTheGirlsColoursAtTheCentreAndAVariantChangesThem) {
  engine_.reset();
  eng::EngineOptions o;
  o.program = "avatar";
  o.echo_log = false;
  o.data_dir = std::filesystem::path(SNIPER_SOURCE_DIR) / "data/sample";
  engine_ = std::make_unique<eng::Engine>(o);
  ASSERT_TRUE(engine_->load_scene_now(0));
  Picture girl = frames(3);
  // Her skirt (pants-1) under the view centre, her pink top above it.
  EXPECT_TRUE(pinkish(girl.at(640, 380)));
  EXPECT_TRUE(pinkish(girl.at(640, 250)));
  LoadAllModule::_instance->OnChangePeople("pants", "2");
  Picture changed = frames(2);
  EXPECT_TRUE(slate(changed.at(640, 380))) << int(changed.at(640, 380)[0]) << "," << int(changed.at(640, 380)[1]) << ","
                                           << int(changed.at(640, 380)[2]);
  EXPECT_TRUE(pinkish(changed.at(640, 250)));
}

}  // namespace
}  // namespace sniper::test
