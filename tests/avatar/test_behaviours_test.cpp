// The test behaviours of the parts scene: FemaleTarget's eye list and parts, Test's eyes.
#include <fstream>
#include <string>
#include <vector>

#include "avatar_fixture.h"

namespace avatar::test {
namespace {

// Loads scene 2 in two ways: with the default shipped data, where the log lines and the parts'
// meshes, materials and bones are checked, and with a broken eye list. The second run shows that
// one behaviour's failed start does not hold back the other. name_lines keeps the log lines with
// two known prefixes, so the comparison covers their order and ignores the rest.
std::vector<std::string> name_lines(eng::Engine& engine) {
  std::vector<std::string> out;
  for (const auto& l : engine.log().lines())
    if (l.text.rfind("name = ", 0) == 0 || l.text.rfind("shipped data: ", 0) == 0) out.push_back(l.text);
  return out;
}

TEST_F(AvatarTest, ThePartsSceneLogsTheEyeNamesAndBuildsEachPartFromWhatItWasGiven) {
  start(2);
  EXPECT_EQ(engine.log().count(eng::LogLevel::Error), 0);
  EXPECT_EQ(name_lines(engine), (std::vector<std::string>{"shipped data: " + std::string(SNIPER_SOURCE_DIR) + "/shipped",
                                                          "name = eyes-1", "name = eyes-2", "name = eyes-3"}));
  eng::GameObject* eye = engine.find("eye");
  ASSERT_NE(eye, nullptr);
  EXPECT_EQ(eye->transform().parent(), nullptr);
  const auto& e = eye->require_component<eng::SkinnedMeshRenderer>();
  // The parts expect different meshes and materials (Sphere and Skin, Cube and Brass, Capsule and
  // Shirt), so inputs swapped between them would show.
  EXPECT_EQ(e.shared_mesh.name(), "Sphere");
  ASSERT_EQ(e.materials.size(), 1u);
  EXPECT_EQ(e.materials[0].name(), "Skin");
  EXPECT_EQ(names(e.bones), (std::vector<std::string>{"Root", "Head"}));

  const auto& hair = shown("Tester", "hair");
  EXPECT_EQ(hair.shared_mesh.name(), "Cube");
  ASSERT_EQ(hair.materials.size(), 1u);
  EXPECT_EQ(hair.materials[0].name(), "Brass");
  EXPECT_EQ(names(hair.bones), (std::vector<std::string>{"Head"}));

  const auto& eyes = shown("MeshTest", "eyes");
  EXPECT_EQ(eyes.shared_mesh.name(), "Capsule");
  ASSERT_EQ(eyes.materials.size(), 1u);
  EXPECT_EQ(eyes.materials[0].name(), "Shirt");
  EXPECT_EQ(names(eyes.bones), (std::vector<std::string>{"Root", "Head"}));
}

TEST(TestBehaviours, ABadEyeListEndsFemaleTargetsStartBeforeItsPartsButNotTests) {
  // The process id keeps test processes running side by side out of each other's folder.
  const auto shipped = std::filesystem::temp_directory_path() / ("shipped-" + std::to_string(::getpid()));
  std::filesystem::remove_all(shipped);
  std::filesystem::create_directories(shipped / "xml");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // engine reads it.
  std::ofstream(shipped / "xml/EyeData.xml") << "<EyeData><Item><ID value=\"x\"/></Item></EyeData>";
  eng::EngineOptions o = avatar_options();
  o.shipped_dir = shipped;
  eng::Engine engine(o);
  ASSERT_TRUE(engine.load_scene_now(2));
  engine.run_frame(1.0 / 60);
  EXPECT_EQ(engine.log().count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(engine.log().contains("EyeData.xml: item 0"));
  EXPECT_EQ(engine.find("eye"), nullptr);
  EXPECT_EQ(engine.find("Tester/hair"), nullptr);
  EXPECT_NE(engine.find("MeshTest/eyes"), nullptr);
  std::filesystem::remove_all(shipped);
}

}  // namespace
}  // namespace avatar::test
