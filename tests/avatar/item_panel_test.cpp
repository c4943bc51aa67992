// The item panel's rows and the viewer's toggles on the sample avatars.
#include <string>
#include <vector>

#include "avatar/LoadAllModule.h"
#include "avatar/SelectButton.h"
#include "avatar/UIHuanZhuangView.h"
#include "avatar_fixture.h"
#include "platform/animation.h"
#include "platform/fault.h"
#include "platform/ui_controls.h"

namespace avatar::test {
namespace {

// How many items the list has against how many row objects the panel already holds.
struct RowsCase {
  int items;
  int rows;
};

class Rows : public ::testing::TestWithParam<RowsCase> {
 protected:
  eng::Engine engine{avatar_options()};
};

TEST_P(Rows, ExactlyAsManyRowsAreOnAsThereAreItems) {
  const RowsCase c = GetParam();
  eng::GameObject& content = engine.create_object("Content");
  for (int i = 0; i < c.rows; ++i) {
    eng::GameObject& row = engine.create_object("Row" + std::to_string(i), &content.transform());
    // The odd scale marks the rows that were there from the start, because a copy must come out at
    // scale 1. Switching on only the even rows means that some rows have to change state whichever
    // way the panel sets them.
    row.transform().set_local_scale({2, 2, 2});
    row.set_active(i % 2 == 0);
  }
  auto& view = engine.create_object("Items").add_component<UIHuanZhuangView>();
  view.Content = &content.transform();
  // The records are default ones, since only their number matters here.
  view.ShowEyeDatas(std::vector<XmlData>(static_cast<size_t>(c.items)));

  // Rows are added when there are too few and never removed. With 3 items and 5 rows, 5 children
  // stay and the last two are off; with 7 items and 5 rows, rows 5 and 6 are new copies.
  ASSERT_EQ(content.transform().child_count(), std::max(c.items, c.rows));
  for (int i = 0; i < content.transform().child_count(); ++i) {
    eng::Transform& row = content.transform().child(i);
    EXPECT_EQ(row.game_object().active_self(), i < c.items) << "row " << i;
    if (i >= c.rows) {
      // A search limited to position 0 is a prefix test, so a copy may carry a suffix after the
      // name of the first row, from which it was made.
      EXPECT_EQ(row.name().rfind("Row0", 0), 0u) << "a copy of the template";
      EXPECT_EQ(row.local_scale(), eng::Vec3(1, 1, 1));
    }
  }
}

// Fewer items than rows, more items than rows, no items at all, and equal numbers.
INSTANTIATE_TEST_SUITE_P(ItemsAgainstRows, Rows,
                         ::testing::Values(RowsCase{3, 5}, RowsCase{7, 5}, RowsCase{0, 5}, RowsCase{5, 5}));

// Two items but no row to copy: the call must throw before it adds anything to the content.
TEST(RowsWithoutTemplate, FaultAndChangeNothing) {
  eng::Engine engine{avatar_options()};
  eng::GameObject& content = engine.create_object("Content");
  auto& view = engine.create_object("Items").add_component<UIHuanZhuangView>();
  view.Content = &content.transform();
  EXPECT_THROW(view.ShowEyeDatas(std::vector<XmlData>(2)), eng::Fault);
  EXPECT_EQ(content.transform().child_count(), 0);
}

TEST_F(AvatarTest, ThePanelStartsWithTheEyeRowsAndItsButtonsSwitchLists) {
  start(0);
  eng::GameObject& content = *engine.find_any("Canvas/Items/Scroll/Content");
  auto active_rows = [&] {
    int n = 0;
    // Counts each row's own switch, because surplus rows stay in the content as inactive children.
    for (eng::Transform* row : content.transform().children()) n += row->game_object().active_self();
    return n;
  };
  EXPECT_EQ(active_rows(), 3) << "EyeData.xml";
  engine.find_any("Canvas/Items/BtnHair")->require_component<eng::Button>().click();
  EXPECT_EQ(active_rows(), 4) << "HairData.xml";
  for (const char* button : {"BtnPants", "BtnShoes", "BtnTop"}) {
    engine.find_any(std::string("Canvas/Items/") + button)->require_component<eng::Button>().click();
    EXPECT_EQ(active_rows(), 4) << button;
  }
  engine.find_any("Canvas/Items/BtnEye")->require_component<eng::Button>().click();
  EXPECT_EQ(active_rows(), 3);
  // The hair list needed a fourth row; going back to the three eye items only switches it off, so
  // four children remain.
  EXPECT_EQ(content.transform().child_count(), 4);
  EXPECT_EQ(engine.log().count(eng::LogLevel::Error), 0);
}

// One toggle, and everything that switching it on may change: the avatar shown, one mesh, one clip
// and the log. A null part or clip means that none may change or play.
struct ToggleCase {
  const char* path;
  int now_count;            // after switching on
  const char* shown;        // the target shown after switching on
  const char* part;         // the part whose mesh changes, or nullptr
  const char* mesh;
  const char* clip;         // the clip played, or nullptr
  // A single entry "fault" is a marker, not a log line: switching on must then throw.
  std::vector<std::string> lines;  // the log lines it writes, in order
};

class Toggles : public AvatarTest, public ::testing::WithParamInterface<ToggleCase> {
 protected:
  SelectButton& button(const std::string& path) {
    // No object in the scene has a name without a dash for this case, so one is made here, with a
    // toggle beside the button.
    if (path == "nodash") {
      eng::GameObject& o = engine.create_object("nodash");
      o.add_component<eng::Toggle>();
      return o.add_component<SelectButton>();
    }
    return engine.find_any(path)->require_component<SelectButton>();
  }
  std::vector<std::string> meshes(const std::string& target) {
    std::vector<std::string> out;
    // The order matters: the test below finds the place of a part by the same list of names.
    for (const char* part : {"eyes", "hair", "top", "shoes", "pants", "face"})
      out.push_back(shown(target, part).shared_mesh.name());
    return out;
  }
  eng::Animation& animation(const std::string& target) {
    return engine.find_any(target)->require_component<eng::Animation>();
  }
  // Pass the number of log lines taken before the action, so that the lines written during the
  // start are left out.
  std::vector<std::string> texts_after(size_t from) {
    std::vector<std::string> out;
    const auto& all = engine.log().lines();
    for (size_t i = from; i < all.size(); ++i) out.push_back(all[i].text);
    return out;
  }
};

TEST_P(Toggles, SwitchedOffTheyDoNothingAndSwitchedOnTheyActByName) {
  const ToggleCase& c = GetParam();
  start(0);
  LoadAllModule& core = *LoadAllModule::_instance;
  SelectButton& b = button(c.path);
  // Both avatars are recorded before anything is pressed, so the later comparisons also catch a
  // change to a part or an avatar that should be left alone.
  const auto girl = meshes("FemaleTarget");
  const auto boy = meshes("MaleTarget");
  const size_t before = engine.log().lines().size();

  // Switching off comes first, while the scene is still fresh: it must leave the count, the girl's
  // meshes and the log as they were and start no clip.
  b.OnValueChanged(false);
  EXPECT_EQ(core.nowCount, 0);
  EXPECT_EQ(meshes("FemaleTarget"), girl);
  EXPECT_EQ(engine.log().lines().size(), before);
  for (const char* clip : {"item_pants", "item_shirt", "item_boots"}) EXPECT_FALSE(animation("FemaleTarget").is_playing(clip));

  if (c.lines.size() == 1 && c.lines[0] == "fault") {
    EXPECT_THROW(b.OnValueChanged(true), eng::Fault);
    // The throw must come before any mesh is replaced.
    EXPECT_EQ(meshes("FemaleTarget"), girl);
    return;
  }
  b.OnValueChanged(true);
  EXPECT_EQ(core.nowCount, c.now_count);
  EXPECT_TRUE(engine.find_any(c.shown)->active_self());
  // The avatar not chosen must be hidden: a count of 1 means the boy is shown and the girl is off,
  // 0 the reverse.
  EXPECT_FALSE(engine.find_any(c.now_count ? "FemaleTarget" : "MaleTarget")->active_self());
  EXPECT_EQ(texts_after(before), c.lines);
  auto expected = girl;
  if (c.part) {
    const std::vector<std::string> parts = {"eyes", "hair", "top", "shoes", "pants", "face"};
    // Only one entry of the recorded list is replaced. For "hair" the position is 1, so eyes, top,
    // shoes, pants and face must still match the start. The part has to be one of the six names,
    // or the index would lie past the end.
    expected[std::find(parts.begin(), parts.end(), c.part) - parts.begin()] = c.mesh;
  }
  EXPECT_EQ(meshes("FemaleTarget"), expected);
  EXPECT_EQ(meshes("MaleTarget"), boy);
  for (const char* clip : {"item_pants", "item_shirt", "item_boots"})
    EXPECT_EQ(animation("FemaleTarget").is_playing(clip), c.clip && std::string(c.clip) == clip) << clip;
}

// Pants, top and shoes start a clip of their own, while hair, eyes and face start none. The girl
// already wears variant 1, so the pants-1 and shoes-1 cases show that the clip plays even when the
// mesh stays the same.
INSTANTIATE_TEST_SUITE_P(
    ByName, Toggles,
    ::testing::Values(
        ToggleCase{"Canvas/Avatars/boy", 1, "MaleTarget", nullptr, nullptr, nullptr, {"jdksj ", "123"}},
        ToggleCase{"Canvas/Avatars/girl", 0, "FemaleTarget", nullptr, nullptr, nullptr, {"456"}},
        ToggleCase{"Canvas/GirlPanel/hair-2", 0, "FemaleTarget", "hair", "FemaleModel/hair-2", nullptr, {}},
        ToggleCase{"Canvas/GirlPanel/pants-1", 0, "FemaleTarget", "pants", "FemaleModel/pants-1", "item_pants", {}},
        ToggleCase{"Canvas/GirlPanel/top-2", 0, "FemaleTarget", "top", "FemaleModel/top-2", "item_shirt", {}},
        ToggleCase{"Canvas/GirlPanel/shoes-1", 0, "FemaleTarget", "shoes", "FemaleModel/shoes-1", "item_boots", {}},
        ToggleCase{"Canvas/GirlPanel/eyes-2", 0, "FemaleTarget", "eyes", "FemaleModel/eyes-2", nullptr, {}},
        ToggleCase{"Canvas/GirlPanel/face-1", 0, "FemaleTarget", "face", "FemaleModel/face-1", nullptr, {}},
        ToggleCase{"nodash", 0, "FemaleTarget", nullptr, nullptr, nullptr, {"fault"}}));

TEST_F(AvatarTest, AToggleClickReachesItsSelectButtonAndTheGroupSwitchesTheOtherOff) {
  start(0);
  // Goes through the toggle's click instead of calling the handler directly, so it also covers the
  // link between the two components and the toggle group.
  engine.find_any("Canvas/Avatars/boy")->require_component<eng::Toggle>().click();
  frame();
  EXPECT_EQ(LoadAllModule::_instance->nowCount, 1);
  EXPECT_FALSE(engine.find_any("Canvas/Avatars/girl")->require_component<eng::Toggle>().is_on());
  engine.find_any("Canvas/BoyPanel/hair-2")->require_component<eng::Toggle>().click();
  EXPECT_EQ(shown("MaleTarget", "hair").shared_mesh.name(), "MaleModel/hair-2");
  // After the switch to the boy, part changes go to him alone; the girl keeps her first hair.
  EXPECT_EQ(shown("FemaleTarget", "hair").shared_mesh.name(), "FemaleModel/hair-1");
  EXPECT_FALSE(engine.find_any("Canvas/BoyPanel/hair-1")->require_component<eng::Toggle>().is_on());
}

TEST_F(AvatarTest, AnotherPantsVariantDuringThePantsClipKeepsTheClipGoingAndIdleFollows) {
  start(0);
  SelectButton& pants1 = engine.find_any("Canvas/GirlPanel/pants-1")->require_component<SelectButton>();
  SelectButton& pants2 = engine.find_any("Canvas/GirlPanel/pants-2")->require_component<SelectButton>();
  eng::Animation& animation = engine.find_any("FemaleTarget")->require_component<eng::Animation>();
  pants1.OnValueChanged(true);
  // Six frames are a tenth of a second, enough for the clip's time to move away from 0, so that a
  // restart would show.
  for (int i = 0; i < 6; ++i) frame();
  const float time = animation.state("item_pants")->time;
  ASSERT_GT(time, 0);
  pants2.OnValueChanged(true);
  EXPECT_EQ(shown("FemaleTarget", "pants").shared_mesh.name(), "FemaleModel/pants-2");
  EXPECT_TRUE(animation.is_playing("item_pants"));
  // No frame runs between the two readings, so the time must be the same; a restart would set it
  // back to 0.
  EXPECT_FLOAT_EQ(animation.state("item_pants")->time, time) << "no restart";
  const float left = animation.state("item_pants")->length() - time;
  // The cast drops the part of a frame and the three extra frames make up for it: with 0.51 s
  // left, 30.6 becomes 30 and 33 frames run, enough to pass the end and let idle take over.
  for (int i = 0; i < static_cast<int>(left * 60) + 3; ++i) frame();
  EXPECT_FALSE(animation.is_playing("item_pants"));
  EXPECT_TRUE(animation.is_playing("idle1"));
}

}  // namespace
}  // namespace avatar::test
