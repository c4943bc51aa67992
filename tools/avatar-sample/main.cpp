// Writes the sample avatars' object archives from avatars.json, the same bytes on every run:
// ROOT/data/sample/Quillmoor/abassets/<file> and ROOT/assets/objects/<Asset>.ab.
//   avatar-sample AVATARS_JSON ROOT
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <zip.h>

#include "gltf_builder.h"

namespace avatar_sample {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The array has to hold at least three numbers: indexing a const json array does not check the
// range.
eng::Vec3 vec3(const json& v) { return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; }

// Skips the first character and reads three pairs of hex digits: in "#ff8000" channel(1) takes
// "80", which is 128 / 255, about 0.502. Alpha is fixed at 1, and stoi throws where a pair does
// not start with a hex digit.
eng::Color color(const std::string& hex) {
  auto channel = [&](int i) { return static_cast<float>(std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16)) / 255.0f; };
  return {channel(0), channel(1), channel(2), 1};
}

// Converts recursively. Integers are tested before is_number(), which is true for them too, so 1
// stays an integer in the extras instead of becoming 1.0. Whatever is left is walked as an object;
// a null has no items and becomes an empty one.
tinygltf::Value value_of(const json& j) {
  if (j.is_boolean()) return tinygltf::Value(j.get<bool>());
  if (j.is_number_integer()) return tinygltf::Value(j.get<int>());
  if (j.is_number()) return tinygltf::Value(j.get<double>());
  if (j.is_string()) return tinygltf::Value(j.get<std::string>());
  if (j.is_array()) {
    tinygltf::Value::Array a;
    for (const json& e : j) a.push_back(value_of(e));
    return tinygltf::Value(a);
  }
  tinygltf::Value::Object o;
  for (const auto& [k, e] : j.items()) o[k] = value_of(e);
  return tinygltf::Value(o);
}

struct Skeleton {
  std::map<std::string, int> node;        // bone name to glTF node
  std::map<std::string, eng::Vec3> bind;  // bone name to its position in the asset
};

// Parents must come before their children, or already be in s from an earlier call, because at()
// throws on an unknown name. Bones are unrotated, so a bind position is the plain sum of offsets:
// a root at (0, 1, 0) with a child offset of (0, 0.5, 0) puts the child at (0, 1.5, 0). These stay
// in engine space; the builder does the mirroring.
void add_bones(GltfBuilder& b, const json& bones, Skeleton& s) {
  for (const json& bone : bones) {
    const std::string name = bone["name"], parent = bone["parent"];
    const eng::Vec3 offset = vec3(bone["offset"]);
    s.node[name] = b.add_node(name, parent.empty() ? -1 : s.node.at(parent), offset);
    s.bind[name] = (parent.empty() ? eng::Vec3(0) : s.bind.at(parent)) + offset;
  }
}

// Every variant of every part as a skinned mesh; joints in the order the part's boxes first use them.
std::vector<uint8_t> model_asset(const json& avatar) {
  GltfBuilder b;
  Skeleton s;
  add_bones(b, avatar["skeleton"], s);
  add_bones(b, avatar["model_bones"], s);
  for (const json& part : avatar["parts"]) {
    // The part's node sits at the origin, so its box centres share the asset space of the bind
    // positions.
    const int node = b.add_node(part["name"], -1, {0, 0, 0});
    std::vector<std::string> joint_names;
    std::vector<Box> boxes;
    std::vector<eng::Color> colors;
    for (const json& box : part["boxes"]) {
      const std::string bone = box["bone"];
      // Joint numbers are local to the part: boxes on Arm, Hand, Arm get 0, 1, 0.
      auto at = std::find(joint_names.begin(), joint_names.end(), bone);
      if (at == joint_names.end()) at = joint_names.insert(joint_names.end(), bone);
      Box made{static_cast<int>(at - joint_names.begin()), vec3(box["center"]), vec3(box["size"]), 0};
      // A box with a colour opens a new primitive; one without stays in primitive 0. Boxes with no
      // colour, red and blue get 0, 0 and 1, so the first is red as well.
      if (box.contains("color")) {
        made.primitive = static_cast<int>(colors.size());
        colors.push_back(color(box["color"]));
      }
      boxes.push_back(made);
    }
    // The part's own colour is read only when none of its boxes has one, and then covers them all
    // through primitive 0.
    if (colors.empty()) colors.push_back(color(part["color"]));
    std::vector<int> joints;
    std::vector<eng::Vec3> binds;
    for (const std::string& j : joint_names) {
      joints.push_back(s.node.at(j));
      binds.push_back(s.bind.at(j));
    }
    b.add_skinned_boxes(node, boxes, colors, joints, binds);
  }
  return b.glb();
}

// The visible skeleton: the Player tag, the collider and the clips on the asset's object.
std::vector<uint8_t> target_asset(const json& avatar) {
  GltfBuilder b;
  Skeleton s;
  add_bones(b, avatar["skeleton"], s);
  json collider = avatar["collider"];
  // The builder stores extras as given, without mirroring, so the centre's X is negated here, on a
  // copy because avatar is const.
  collider["center"][0] = -collider["center"][0].get<float>();  // glTF space
  b.set_scene_extras(value_of(json{{"tag", "Player"}, {"collider", collider}}));
  for (const json& clip : avatar["clips"])
    for (const json& channel : clip["channels"]) {
      std::vector<RotationKey> keys;
      for (const json& k : channel["rotation"]) keys.push_back({k[0].get<float>(), vec3(k[1])});
      // Each channel becomes its own animation under the clip's name, so a clip moving three bones
      // yields three animations. A missing interpolation, or any value but "STEP", gives linear
      // keys.
      b.add_rotation_clip(clip["name"], s.node.at(channel["bone"]), keys, channel.value("interpolation", "") == "STEP");
    }
  return b.glb();
}

// Entries stored (no compression), in a fixed order, with one fixed time.
void write_archive(const fs::path& file, const std::string& asset, const std::vector<uint8_t>& glb, time_t when) {
  fs::create_directories(file.parent_path());
  const std::string manifest =
      json{{"format", "object-archive"}, {"version", 1}, {"assets", {{{"name", asset}, {"file", asset + ".glb"}}}}}.dump(1) + "\n";
  int error = 0;
  zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!zip) throw std::runtime_error("cannot write " + file.string());
  auto add = [&](const std::string& name, const void* data, size_t size) {
    // The final 0 leaves the buffer with the caller: libzip neither copies nor frees it and reads
    // it during zip_close, so manifest and glb have to live until then.
    zip_source_t* source = zip_source_buffer(zip, data, size, 0);
    const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0 || zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) != 0 ||
        zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), when, 0) != 0)
      throw std::runtime_error("cannot add " + name + " to " + file.string() + ": " + zip_strerror(zip));
  };
  add("manifest.json", manifest.data(), manifest.size());
  add(asset + ".glb", glb.data(), glb.size());
  if (zip_close(zip) != 0) throw std::runtime_error("cannot write " + file.string() + ": " + zip_strerror(zip));
}

// Reads the text as UTC, since timegm ignores the local zone. struct tm counts years from 1900 and
// months from 0, so year 2020 becomes 120 and month 3 becomes 2.
time_t utc_time(const std::string& text) {
  std::tm tm{};
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour, &tm.tm_min, &tm.tm_sec) != 6)
    throw std::runtime_error("\"time\" is not yyyy-MM-dd HH:mm:ss");
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  return timegm(&tm);
}

}  // namespace

}  // namespace avatar_sample

int main(int argc, char** argv) {
  using namespace avatar_sample;
  if (argc != 3) {
    std::cerr << "usage: avatar-sample AVATARS_JSON ROOT\n";
    return 2;
  }
  // Zip times are local times: UTC makes the bytes the same on every machine.
  setenv("TZ", "UTC0", 1);
  tzset();
  try {
    std::ifstream in(argv[1]);
    // A file that cannot be opened reads as empty input, so it ends in a parse exception and exit
    // code 1.
    const json doc = json::parse(in);
    const fs::path root = argv[2];
    const time_t when = utc_time(doc["time"]);
    for (const json& avatar : doc["avatars"]) {
      const std::vector<std::pair<std::string, std::string>> files = {{avatar["model"], avatar["model_file"]},
                                                                      {avatar["target"], avatar["target_file"]}};
      for (const auto& [asset, file] : files) {
        // The asset's name decides which builder runs. The same bytes then go to two places, once
        // under the file name from the JSON and once under the asset's name. An exception stops
        // the run but leaves the archives already written.
        const std::vector<uint8_t> glb = asset == avatar["model"] ? model_asset(avatar) : target_asset(avatar);
        write_archive(root / "data/sample/Quillmoor/abassets" / file, asset, glb, when);
        write_archive(root / "assets/objects" / (asset + ".ab"), asset, glb, when);
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "avatar-sample: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
