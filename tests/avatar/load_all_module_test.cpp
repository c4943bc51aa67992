// The viewer core on the sample archives: start, failure at start, switching avatars and spinning.
#include "avatar/LoadAllModule.h"
#include "avatar/SpinWithMouse.h"
#include "avatar_fixture.h"

namespace avatar::test {
namespace {

TEST_F(AvatarTest, StartBuildsBothAvatarsInVariantOneWithOnlyTheGirlShown) {
  start(0);
  EXPECT_EQ(engine.log().count(eng::LogLevel::Error), 0);
  LoadAllModule& core = *LoadAllModule::_instance;
  for (const char* target : {"FemaleTarget", "MaleTarget"}) {
    std::vector<std::string> children;
    for (eng::Transform* c : engine.find_any(target)->transform().children()) children.push_back(c->name());
    // The skeleton root comes first and then one renderer per part, in this fixed order.
    EXPECT_EQ(children, (std::vector<std::string>{"Hips", "eyes", "hair", "top", "shoes", "pants", "face"})) << target;
    EXPECT_NE(engine.find_any(target)->get_component<SpinWithMouse>(), nullptr) << target;
  }
  const std::string model = "FemaleModel/";
  for (const char* part : {"eyes", "hair", "top", "shoes", "pants", "face"})
    EXPECT_EQ(shown("FemaleTarget", part).shared_mesh.name(), model + part + "-1");
  EXPECT_EQ(shown("FemaleTarget", "top").materials.size(), 3u);
  // Bones are compared by name, in order, because a skinned mesh refers to its bones by their
  // position in this list.
  EXPECT_EQ(names(shown("MaleTarget", "top").bones), (std::vector<std::string>{"Chest", "LeftUpperArm", "RightUpperArm"}));
  EXPECT_TRUE(engine.find_any("FemaleTarget")->active_self());
  EXPECT_FALSE(engine.find_any("MaleTarget")->active_self());
  // The two models stay in the scene but hidden; the targets are what the viewer shows.
  EXPECT_FALSE(engine.find_any("FemaleModel")->active_self());
  EXPECT_FALSE(engine.find_any("MaleModel")->active_self());
  EXPECT_EQ(lines("123456"), 24) << "one per renderer of the two models";
  // The second column holds the variant being worn, which is "1" for each part at the start.
  for (const auto& row : core.girlStr) EXPECT_EQ(row[1], "1");
  EXPECT_TRUE(shown("FemaleTarget", "face").skinned());
}

TEST_F(AvatarTest, AMissingGirlTargetStopsTheStartWithOneError) {
  const auto data = std::filesystem::temp_directory_path() / ("avatar-data-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  std::filesystem::copy(kSampleData, data, std::filesystem::copy_options::recursive);
  // Works on a copy, so the shared sample data stays whole while one archive is taken away.
  std::filesystem::remove(data / "Quillmoor/abassets/femaletarget.ab");
  eng::Engine broken(avatar_options(data));
  // Loading the scene still succeeds; the failure shows up as a single logged error and not as an
  // exception.
  ASSERT_TRUE(broken.load_scene_now(0));
  broken.run_frame(1.0 / 60);
  EXPECT_EQ(broken.log().count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(broken.log().contains("femaletarget.ab"));
  // These checks pin where the start stops: the girl's model is already loaded and hidden, but her
  // target, the boy's model and the spin components are never made.
  ASSERT_NE(broken.find_any("FemaleModel"), nullptr);
  EXPECT_FALSE(broken.find_any("FemaleModel")->active_self());
  EXPECT_EQ(broken.find_any("FemaleTarget"), nullptr);
  EXPECT_EQ(broken.find_any("MaleModel"), nullptr);
  EXPECT_TRUE(broken.find_objects_of_type<SpinWithMouse>().empty());
  std::filesystem::remove_all(data);
}

TEST_F(AvatarTest, SwitchingAvatarsShowsEachAsItWasLastDressed) {
  start(0);
  LoadAllModule& core = *LoadAllModule::_instance;
  // The change of hair comes before the switch, so that coming back to the girl can show that her
  // clothes were kept.
  core.OnChangePeople("hair", "2");
  // The count selects the avatar and must be set before the call that acts on it.
  core.nowCount = 1;
  core.SexChange();
  EXPECT_EQ(lines("jdksj "), 1);
  EXPECT_TRUE(engine.find("MaleTarget"));
  EXPECT_TRUE(engine.find("Canvas/BoyPanel"));
  // This lookup passes over inactive objects, so an empty result here means hidden, not destroyed.
  EXPECT_FALSE(engine.find("FemaleTarget"));
  EXPECT_FALSE(engine.find("Canvas/GirlPanel"));
  core.nowCount = 0;
  core.SexChange();
  EXPECT_EQ(lines("jdksj "), 1) << "switching to the girl writes nothing";
  EXPECT_EQ(shown("FemaleTarget", "hair").shared_mesh.name(), "FemaleModel/hair-2");
  EXPECT_FALSE(engine.find("MaleTarget"));
}

// Mouse drags over the girl: press at the screen centre (on her collider), one frame's move, release.
struct Drag {
  float dx, dy;
  float turn;  // degrees about her up axis
};

class Spin : public AvatarTest, public ::testing::WithParamInterface<Drag> {
 protected:
  // These helpers only set the input state; a frame has to run before the avatar reacts to it.
  void mouse(float x, float y) { engine.input().set_mouse_position({x, y}); }
  void button(bool down) { engine.input().set_key(eng::Key::Mouse0, down); }
  // Wraps the angle to the half turn on either side of 0, so a turn of -10 reads as -10 and not as
  // 350.
  float girl_turn() { return eng::delta_angle(0, engine.find("FemaleTarget")->transform().euler_angles_world().y); }
};

TEST_P(Spin, OneFramesDragTurnsTheGirlByItsHorizontalPixelsReversed) {
  start(0);
  const Drag d = GetParam();
  mouse(640, 360);
  // One frame passes with the mouse already in place and the button up, so the jump to the centre
  // is not taken for part of the drag.
  frame();
  button(true);
  frame();
  mouse(640 + d.dx, 360 + d.dy);
  frame();
  EXPECT_NEAR(girl_turn(), d.turn, 1e-3);
  button(false);
  frame();
  // Letting go must neither add to the turn nor undo it.
  EXPECT_NEAR(girl_turn(), d.turn, 1e-3);
}

// A drag of 3 pixels turns nothing, while 4 pixels turn the full 4 degrees and not just the
// excess. The last row moves further down than sideways and must not turn her at all.
INSTANTIATE_TEST_SUITE_P(Table, Spin,
                         ::testing::Values(Drag{-10, 0, 10}, Drag{10, 0, -10}, Drag{3, 0, 0}, Drag{4, 0, -4},
                                           Drag{10, 20, 0}));

TEST_F(Spin, AReleaseAnywhereStopsTheTurnAndANewPressStartsFromTheMouse) {
  start(0);
  mouse(640, 360);
  frame();
  button(true);
  frame();
  mouse(440, 360);  // off the avatar, 200 px to the left
  frame();
  // 200 pixels to the left turn her by +200 degrees, which the wrapped reading gives as -160.
  EXPECT_NEAR(girl_turn(), 200 - 360, 1e-2);
  button(false);
  frame();
  mouse(430, 360);
  frame();
  EXPECT_NEAR(girl_turn(), -160, 1e-2) << "released off the avatar: no more turning";

  // The mouse moves to 650 with the button up, so only the 10 pixels dragged after the press
  // count: -160 + 10 = -150. Measuring from the old release point would give another angle.
  mouse(650, 360);
  frame();
  button(true);
  frame();
  mouse(640, 360);
  frame();
  EXPECT_NEAR(girl_turn(), -150, 1e-2) << "the new press starts where the mouse is";
}

}  // namespace
}  // namespace avatar::test
