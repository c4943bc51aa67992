// Showing a variant on the avatar that nowCount names, through both viewer cores: which avatar
// changes, and its part renderer's mesh, materials, bones, grid row and log lines.
#include "avatar/LoadAllModule.h"
#include "avatar/LoadModules.h"
#include "avatar_fixture.h"

namespace avatar::test {
namespace {

// Runs a table of single OnChangePeople calls and compares both avatars before and after. A row
// picks the core, and with it the scene to start, the object names and the instance to drive; the
// resources core also needs its boy built first. Both cores are reached through their static
// _instance, so start has to run before either is touched. The last test looks at the resources
// scene as it stands without build_boy.
enum class Core { Archives, Resources };

struct Swap {
  const char* name;
  Core core;
  const char* part;
  const char* num;
  int nowCount;
  const char* changed;  // the target whose part changes, or "" for none
  const char* mesh;
  size_t materials;
  std::vector<std::string> bones;
  int row;  // the grid row of the part
  std::vector<std::string> log;  // new info lines of the viewer, in order
};

void PrintTo(const Swap& s, std::ostream* os) { *os << s.name; }

class Swapping : public AvatarTest, public ::testing::WithParamInterface<Swap> {
 protected:
  // The resources core builds the boy only when its entry points are run, in order.
  void build_boy(LoadModules& m) {
    m.BoyAvatar();
    m.SaveDateBoy(m.boySourceTrans, m.boyData, m.boyTarget, m.boysmr);
    m.InitAvatarBoy();
  }
  // Takes an index into the log instead of clearing it, and filters by source so that lines of
  // other components cannot fail a row.
  std::vector<std::string> viewer_lines_after(size_t first) {
    std::vector<std::string> out;
    const auto& all = engine.log().lines();
    for (size_t i = first; i < all.size(); ++i)
      if (all[i].source == "LoadAllModule" || all[i].source == "LoadModules") out.push_back(all[i].text);
    return out;
  }
};

TEST_P(Swapping, ShowsTheVariantOnTheAvatarNowCountNames) {
  const Swap& s = GetParam();
  const bool archives = s.core == Core::Archives;
  start(archives ? 0 : 1);
  // The resources avatars carry the suffix of an instantiated copy; a row's changed field has to
  // use the same spelling, because it is compared with these strings.
  const std::string girl = archives ? "FemaleTarget" : "FemaleTarget(Clone)";
  const std::string boy = archives ? "MaleTarget" : "MaleTarget(Clone)";
  // Pointers, so that the grids are read after the change and not as they were here.
  OutfitGrid* girl_grid;
  OutfitGrid* boy_grid;
  if (archives) {
    LoadAllModule& core = *LoadAllModule::_instance;
    core.nowCount = s.nowCount;
    girl_grid = &core.girlStr;
    boy_grid = &core.boyStr;
  } else {
    LoadModules& core = *LoadModules::_instance;
    build_boy(core);
    core.nowCount = s.nowCount;
    girl_grid = &core.girlStr;
    boy_grid = &core.BoyStr;
  }
  // A change is seen as a different mesh name, so a row has to ask for another variant than the
  // one shown at the start.
  const std::string girl_before = shown(girl, s.part).shared_mesh.name();
  const std::string boy_before = shown(boy, s.part).shared_mesh.name();
  const size_t first_line = engine.log().lines().size();

  if (archives)
    LoadAllModule::_instance->OnChangePeople(s.part, s.num);
  else
    LoadModules::_instance->OnChangePeople(s.part, s.num);

  EXPECT_EQ(viewer_lines_after(first_line), s.log);
  const std::string changed = s.changed;
  // Both sides are booleans: the named avatar must differ and the other must not. With an empty
  // changed field neither name matches, so both must keep their mesh.
  EXPECT_EQ(shown(girl, s.part).shared_mesh.name() != girl_before, changed == girl);
  EXPECT_EQ(shown(boy, s.part).shared_mesh.name() != boy_before, changed == boy);
  if (changed.empty()) return;
  const eng::SkinnedMeshRenderer& r = shown(changed, s.part);
  EXPECT_EQ(r.shared_mesh.name(), s.mesh);
  EXPECT_EQ(r.materials.size(), s.materials);
  EXPECT_EQ(names(r.bones), s.bones);
  const OutfitGrid& grid = changed == girl ? *girl_grid : *boy_grid;
  EXPECT_EQ(grid[static_cast<size_t>(s.row)][0], s.part);
  EXPECT_EQ(grid[static_cast<size_t>(s.row)][1], s.num);
  const OutfitGrid& other = changed == girl ? *boy_grid : *girl_grid;
  EXPECT_EQ(other[static_cast<size_t>(s.row)][1], "1") << "the other avatar keeps its outfit";
}

const Core A = Core::Archives;
const Core R = Core::Resources;

// nowCount 0 is the girl in both cores. The archives rows give 1 and 2 to the boy, while in the
// resources core 2 changes nobody yet still logs a line. Grid row numbers belong to the core: row
// 2 is top in an archives row and pants in a resources row.
INSTANTIATE_TEST_SUITE_P(
    Table, Swapping,
    ::testing::Values(
        Swap{"archives_girl_hair_2", A, "hair", "2", 0, "FemaleTarget", "FemaleModel/hair-2", 1, {"Head"}, 1, {}},
        Swap{"archives_boy_hair_3_drops_its_tip", A, "hair", "3", 1, "MaleTarget", "MaleModel/hair-3", 1,
             {"Head", "Neck"}, 1, {}},
        Swap{"archives_any_other_count_is_the_boy", A, "top", "2", 2, "MaleTarget", "MaleModel/top-2", 1, {"Chest"}, 2, {}},
        Swap{"archives_girl_shoes_2", A, "shoes", "2", 0, "FemaleTarget", "FemaleModel/shoes-2", 1,
             {"LeftFoot", "RightFoot"}, 3, {}},
        Swap{"resources_girl_pants_2", R, "pants", "2", 0, "FemaleTarget(Clone)", "FemaleModel/pants-2", 1,
             {"LeftUpperLeg", "RightUpperLeg"}, 2, {"ashdi"}},
        Swap{"resources_boy_hair_3_logs_its_source", R, "hair", "3", 1, "MaleTarget(Clone)", "MaleModel/hair-3", 1,
             {"Head", "Neck"}, 1, {"ashdi", "hair-3 (SkinnedMeshRenderer)", "hair-3"}},
        Swap{"resources_count_2_changes_nothing", R, "hair", "2", 2, "", "", 0, {}, 1, {"ashdi"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AvatarTest, TheResourcesCoreBuildsOnlyTheGirlWithOneMaterialPerPart) {
  start(1);
  EXPECT_EQ(engine.log().count(eng::LogLevel::Error), 0);
  // find_any also returns inactive objects, so this rules out a hidden boy as well.
  EXPECT_EQ(engine.find_any("MaleTarget(Clone)"), nullptr);
  EXPECT_EQ(engine.find_any("MaleModel(Clone)"), nullptr);
  eng::GameObject& girl = *engine.find("FemaleTarget(Clone)");
  EXPECT_NEAR(girl.transform().euler_angles_world().y, 180, 1e-3) << "the normalised half turn";
  EXPECT_EQ(shown("FemaleTarget(Clone)", "top").shared_mesh.name(), "FemaleModel/top-1");
  EXPECT_EQ(shown("FemaleTarget(Clone)", "top").materials.size(), 1u);
  EXPECT_FALSE(engine.find_any("FemaleModel(Clone)")->active_self());
  EXPECT_EQ(lines("123456"), 0);
}

}  // namespace
}  // namespace avatar::test
