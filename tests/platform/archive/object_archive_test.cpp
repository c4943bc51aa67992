// The object archive reader: the sample avatars read back whole, and each kind of damaged or
// hostile file refused with one fault naming the file and what is wrong, making nothing.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/archive/archive_bytes.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/fault.h"
#include "platform/object_archive.h"
#include "platform/skinned_mesh_renderer.h"

namespace eng::test {
namespace {

EngineOptions quiet() {
  EngineOptions o;
  o.echo_log = false;
  return o;
}

ObjectArchive read_sample(const std::string& file) {
  return read_object_archive(file_bytes(sample_archive(file)), file);
}

TEST(ObjectArchive, TheSampleModelHoldsEveryVariantWithItsBonesAndMaterials) {
  const ObjectArchive archive = read_sample("femalemodel.ab");
  const ObjectAsset* model = archive.find("FemaleModel");
  ASSERT_NE(model, nullptr);
  std::vector<std::string> renderers;
  const AssetRenderer* top = nullptr;
  const AssetRenderer* hair3 = nullptr;
  for (const AssetNode& n : model->nodes) {
    // A negative index marks a node without a renderer, such as a bone.
    if (n.renderer < 0) continue;
    renderers.push_back(n.name);
    const AssetRenderer& r = model->renderers[static_cast<size_t>(n.renderer)];
    // Bind poses are matched to bones by position, and submeshes to materials likewise, so unequal
    // counts would leave one without its partner.
    EXPECT_EQ(r.mesh->bind_poses.size(), r.bones.size()) << n.name;
    EXPECT_EQ(r.mesh->submesh_count(), r.materials.size()) << n.name;
    // These point into the archive, which has to stay alive and unchanged until the checks below
    // are done.
    if (n.name == "top-1") top = &r;
    if (n.name == "hair-3") hair3 = &r;
  }
  EXPECT_EQ(renderers, (std::vector<std::string>{"eyes-1", "eyes-2", "hair-1", "hair-2", "hair-3", "top-1", "top-2",
                                                 "shoes-1", "shoes-2", "pants-1", "pants-2", "face-1"}));
  ASSERT_TRUE(top && hair3);
  EXPECT_EQ(top->materials.size(), 3u);
  EXPECT_EQ(top->mesh->name, "FemaleModel/top-1");
  std::vector<std::string> bones;
  // Bones are stored as indices into the model's node list. Their order counts too, because
  // vertices refer to bones by position.
  for (int b : hair3->bones) bones.push_back(model->nodes[static_cast<size_t>(b)].name);
  EXPECT_EQ(bones, (std::vector<std::string>{"Head", "HairTip", "Neck"}));
}

TEST(ObjectArchive, TheSampleTargetCarriesTagColliderAndBoneClips) {
  const ObjectArchive archive = read_sample("maletarget.ab");
  const ObjectAsset& target = archive.assets.at(0);
  EXPECT_EQ(target.name, "MaleTarget");
  EXPECT_EQ(target.root.tag, "Player");
  ASSERT_TRUE(target.root.collider);
  EXPECT_EQ(target.root.collider->shape, AssetCollider::Shape::Capsule);
  std::vector<std::string> clips;
  for (const auto& c : target.clips) {
    clips.push_back(c->name);
    // An empty path would mean the target object itself, and a clip must not move that, only the
    // parts below it.
    for (const AnimationCurve& curve : c->curves) EXPECT_FALSE(curve.path.empty()) << "a clip moves the root";
  }
  EXPECT_EQ(clips, (std::vector<std::string>{"idle1", "item_pants", "item_shirt", "item_boots"}));
  EXPECT_EQ(target.clips[0]->curves[0].path, "Hips/Spine");
  // A step key holds its value until the next key.
  const AnimationCurve& boots = target.clips[3]->curves[0];
  // Both times lie within one step. If the curve were interpolated, the two samples would differ.
  EXPECT_EQ(boots.sample(0.45f), boots.sample(0.01f));
}

TEST(ObjectArchive, ALoadedTargetIsNamedByItsAssetWithItsBonesBound) {
  // The load call names no engine, yet its objects turn up in this one, so the engine has to exist
  // first.
  Engine engine(quiet());
  GameObject& target = load_archive_object(sample_archive("femaletarget.ab"), "FemaleTarget");
  EXPECT_EQ(target.name(), "FemaleTarget");
  EXPECT_TRUE(target.compare_tag("Player"));
  EXPECT_NE(target.get_component<CapsuleCollider>(), nullptr);
  EXPECT_NE(target.transform().find("Hips/Spine/Chest/Neck/Head"), nullptr);

  GameObject& model = load_archive_object(sample_archive("femalemodel.ab"), "FemaleModel");
  auto* hair = model.transform().find("hair-1")->game_object().get_component<SkinnedMeshRenderer>();
  ASSERT_NE(hair, nullptr);
  ASSERT_EQ(hair->bones.size(), 1u);
  // The bones must be the transforms made for this object, or animating it would not move its
  // hair.
  EXPECT_TRUE(hair->bones[0]->is_child_of(model.transform())) << "bones point into the copy";
  EXPECT_EQ(hair->bones[0]->name(), "Head");
  // Two loads give two roots: the bones and parts all hang below them.
  EXPECT_EQ(engine.root_objects().size(), 2u);
}

// One damaged file per row: what is done to the sample, and a piece of the one fault it gives.
struct Damage {
  // Also serves as the file name and the test's name, so it must be unique and hold only letters,
  // digits and underscores.
  const char* name;
  std::function<std::vector<uint8_t>(std::vector<uint8_t>)> damage;
  const char* fault;
  // Rows that leave this out use the normal caps. A row with a tighter cap is tried on the reader
  // alone, because the object loader is given no limits.
  ArchiveLimits limits = {};
};

std::vector<ArchiveEntry> entries_of(const std::vector<uint8_t>& zip) { return read_zip_entries(zip, {}); }

// The sample's glTF changed by `edit`, packed again with the sample's manifest.
std::function<std::vector<uint8_t>(std::vector<uint8_t>)> edit_glb(std::function<void(Glb&)> edit) {
  // The edit is captured by value because the returned function outlives this call. Entry 0 is the
  // manifest and entry 1 the glTF.
  return [edit](std::vector<uint8_t> zip) {
    std::vector<ArchiveEntry> entries = entries_of(zip);
    Glb glb = split_glb(entries[1].bytes);
    edit(glb);
    entries[1].bytes = join_glb(glb);
    // Packing again gives the changed data a matching CRC, so the reader gets past the zip checks
    // to the damage inside.
    return make_zip(entries);
  };
}

std::function<std::vector<uint8_t>(std::vector<uint8_t>)> with_entries(std::function<void(std::vector<ArchiveEntry>&)> edit) {
  return [edit](std::vector<uint8_t> zip) {
    std::vector<ArchiveEntry> entries = entries_of(zip);
    edit(entries);
    return make_zip(entries);
  };
}

// Overwrites in place, so both strings must have the same length. The search goes on after each
// replacement.
std::vector<uint8_t> replace_all(std::vector<uint8_t> bytes, const std::string& from, const std::string& to) {
  for (auto it = bytes.begin(); (it = std::search(it, bytes.end(), from.begin(), from.end())) != bytes.end();)
    it = std::copy(to.begin(), to.end(), it);
  return bytes;
}

int first_primitive_attribute(const Glb& glb, const char* name) {
  // Returns from the first mesh. -1 is left for a file without meshes.
  for (const auto& mesh : glb.doc["meshes"]) return mesh["primitives"][0]["attributes"][name];
  return -1;
}

const std::vector<Damage>& damages() {
  // Built on the first call, so it is ready when the test suite below is instantiated during
  // static initialisation.
  static const std::vector<Damage> table = {
      {"cut_in_half", [](std::vector<uint8_t> z) { z.resize(z.size() / 2); return z; }, "not a readable zip file"},
      {"flipped_data_byte_fails_the_crc",
       [](std::vector<uint8_t> z) {
         z[1000] ^= 0x40;  // inside the stored glTF
         return z;
       },
       "CRC"},
      {"flipped_directory_byte",
       [](std::vector<uint8_t> z) {
         // The signature that starts each record in the zip's central directory. The search finds
         // the first one.
         const std::string central = "PK\x01\x02";
         auto at = std::search(z.begin(), z.end(), central.begin(), central.end());
         at[10] ^= 0x07;  // the compression method of the first directory record
         return z;
       },
       "not a readable zip file"},
      {"name_up_a_folder", with_entries([](auto& e) { e.push_back({"../x", {1}}); }), "\"..\""},
      {"name_from_the_root", with_entries([](auto& e) { e.push_back({"/x", {1}}); }), "from the root"},
      {"duplicate_name",
       [](std::vector<uint8_t> z) {
         // libzip refuses to add a name twice, so the twin goes in under a name of equal length
         // and is renamed in the finished bytes. That changes both its local header and its
         // directory record, and no CRC covers names.
         auto entries = entries_of(z);
         entries.push_back({"manifest.jsoo", entries[0].bytes});
         return replace_all(make_zip(entries, false), "manifest.jsoo", "manifest.json");
       },
       "two entries of one name"},
      {"entry_over_its_cap", [](std::vector<uint8_t> z) { return z; }, "over the cap", ArchiveLimits{.entry_bytes = 1000}},
      {"no_manifest", with_entries([](auto& e) { e.erase(e.begin()); }), "no manifest.json"},
      {"unknown_version",
       with_entries([](auto& e) {
         const std::string m = R"({"format": "object-archive", "version": 2, "assets": []})";
         e[0].bytes.assign(m.begin(), m.end());
       }),
       "version 2 (only 1)"},
      {"external_uri", edit_glb([](Glb& g) { g.doc["buffers"][0]["uri"] = "../../etc/passwd"; }), "external or data URI"},
      {"data_uri", edit_glb([](Glb& g) { g.doc["buffers"][0]["uri"] = "data:application/octet-stream;base64,AAAA"; }),
       "external or data URI"},
      {"accessor_past_its_buffer",
       edit_glb([](Glb& g) {
         const int a = first_primitive_attribute(g, "POSITION");
         // Only the count grows while the data stays the same, so the accessor claims elements
         // beyond its buffer.
         g.doc["accessors"][a]["count"] = g.doc["accessors"][a]["count"].get<int>() * 1000;
       }),
       "past the end"},
      {"index_past_the_vertices",
       edit_glb([](Glb& g) {
         const int a = g.doc["meshes"][0]["primitives"][0]["indices"];
         // Fits the 16-bit index but lies far beyond the mesh's 48 vertices, so using it unchecked
         // would read outside them.
         const uint16_t big = 60000;
         std::memcpy(g.bin.data() + element_offset(g, a, 4), &big, 2);
       }),
       "past 48 vertices"},
      {"joint_past_the_joints",
       edit_glb([](Glb& g) {
         const int a = first_primitive_attribute(g, "JOINTS_0");
         const uint16_t joint = 9;
         // Overwrites the first joint of vertex 3 with a joint number the skin does not have.
         std::memcpy(g.bin.data() + element_offset(g, a, 3), &joint, 2);
       }),
       "joints"},
      {"nan_weight",
       edit_glb([](Glb& g) {
         const int a = first_primitive_attribute(g, "WEIGHTS_0");
         // NaN compares false with everything, so a plain range comparison can let it through. It
         // goes into vertex 5, the one the fault must name.
         const float nan = std::numeric_limits<float>::quiet_NaN();
         std::memcpy(g.bin.data() + element_offset(g, a, 5), &nan, 4);
       }),
       "WEIGHTS_0: vertex 5"},
  };
  return table;
}

// GoogleTest finds this through the type's namespace and prints the row's name instead of its raw
// bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedArchive : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedArchive, GivesOneFaultNamingTheFileAndMakesNothing) {
  const Damage& d = GetParam();
  // The process id keeps test processes running side by side from writing or removing each other's
  // files.
  const auto dir = std::filesystem::temp_directory_path() / ("damaged-archive-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / (std::string(d.name) + ".ab");
  const std::vector<uint8_t> bytes = d.damage(file_bytes(sample_archive("femalemodel.ab")));
  write_bytes(file, bytes);

  try {
    read_object_archive(bytes, file.string(), d.limits);
    // Reached only if no fault was thrown, which makes an accepted file a failure.
    FAIL() << "read without a fault";
  } catch (const Fault& f) {
    EXPECT_NE(std::string(f.what()).find("archive " + file.string() + ": "), std::string::npos) << f.what();
    EXPECT_NE(std::string(f.what()).find(d.fault), std::string::npos) << f.what();
  }
  if (d.limits.entry_bytes == ArchiveLimits{}.entry_bytes) {
    Engine engine(quiet());
    EXPECT_THROW(load_archive_object(file, "FemaleModel"), Fault);
    // A frame is run first, so that an object half made by the failed load would have a chance to
    // show up.
    engine.run_frame(1.0 / 60);
    EXPECT_TRUE(engine.root_objects().empty());
  }
  std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedArchive, ::testing::ValuesIn(damages()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ObjectArchive, DeflatedEntriesReadLikeStoredOnes) {
  const std::vector<uint8_t> stored = file_bytes(sample_archive("femaletarget.ab"));
  const ObjectArchive a = read_object_archive(make_zip(entries_of(stored), true), "deflated");
  // The same archive is read packed both ways. Equal node counts show that the deflated glTF was
  // unpacked and parsed too.
  EXPECT_EQ(a.assets.at(0).nodes.size(), read_object_archive(stored, "stored").assets.at(0).nodes.size());
}

}  // namespace
}  // namespace eng::test
