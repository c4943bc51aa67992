/*
 * Collects nodes, skinned box meshes and rotation clips in one tinygltf model and serialises it as
 * binary glTF. Vertex, matrix and key data pass through add_accessor, which appends the bytes to
 * bin_ and their description to model_; glb() then hands bin_ over as the single buffer. Objects
 * refer to each other by index, and nodes are only appended, so an index from add_node stays good.
 * A node has to exist before another call names it as parent, mesh holder or clip target.
 */
#include "gltf_builder.h"

#include <sstream>
#include <stdexcept>

namespace avatar_sample {

namespace {

// Its own inverse, and right for points and normals alike, since a reflection in X has no
// translation part.
eng::Vec3 mirror(eng::Vec3 v) { return {-v.x, v.y, v.z}; }

std::vector<double> doubles(std::initializer_list<float> values) { return {values.begin(), values.end()}; }

}  // namespace

int GltfBuilder::add_node(const std::string& name, int parent, eng::Vec3 offset) {
  tinygltf::Node node;
  node.name = name;
  const eng::Vec3 t = mirror(offset);
  if (t != eng::Vec3(0)) node.translation = doubles({t.x, t.y, t.z});
  const int index = static_cast<int>(model_.nodes.size());
  model_.nodes.push_back(std::move(node));
  // Any negative parent means a root. Scene 0 is created by the first root, or earlier by
  // set_scene_extras.
  if (parent >= 0) {
    model_.nodes[static_cast<size_t>(parent)].children.push_back(index);
  } else {
    if (model_.scenes.empty()) model_.scenes.emplace_back();
    model_.scenes[0].nodes.push_back(index);
    model_.defaultScene = 0;
  }
  return index;
}

void GltfBuilder::set_extras(int node, tinygltf::Value extras) { model_.nodes[static_cast<size_t>(node)].extras = std::move(extras); }

void GltfBuilder::set_scene_extras(tinygltf::Value extras) {
  if (model_.scenes.empty()) model_.scenes.emplace_back();
  model_.scenes[0].extras = std::move(extras);
}

// The new accessor is the last in model_.accessors, so callers set its min and max through back()
// before the next call. The bytes are copied, so the caller's vectors may go afterwards. Padding
// starts each view on a multiple of 4: after 6 stored bytes two zeros follow and the view begins
// at 8.
int GltfBuilder::add_accessor(const void* data, size_t bytes, size_t count, int component_type, int type, int target) {
  while (bin_.size() % 4) bin_.push_back(0);
  tinygltf::BufferView view;
  view.buffer = 0;
  view.byteOffset = bin_.size();
  view.byteLength = bytes;
  view.target = target;
  const auto* p = static_cast<const uint8_t*>(data);
  bin_.insert(bin_.end(), p, p + bytes);
  model_.bufferViews.push_back(view);
  tinygltf::Accessor a;
  a.bufferView = static_cast<int>(model_.bufferViews.size() - 1);
  a.byteOffset = 0;
  a.count = count;
  a.componentType = component_type;
  a.type = type;
  model_.accessors.push_back(a);
  return static_cast<int>(model_.accessors.size() - 1);
}

// Writes one primitive with its own material per colour, then the skin. Box::joint indexes
// `joints`, not the model's nodes. joint_positions must match `joints` in length and order,
// because the matrix count is taken from `joints`. A box whose primitive is outside
// 0..colors.size()-1 matches no pass and is left out.
void GltfBuilder::add_skinned_boxes(int node, const std::vector<Box>& boxes, const std::vector<eng::Color>& colors,
                                    const std::vector<int>& joints, const std::vector<eng::Vec3>& joint_positions) {
  tinygltf::Mesh mesh;
  mesh.name = model_.nodes[static_cast<size_t>(node)].name;
  for (size_t prim = 0; prim < colors.size(); ++prim) {
    std::vector<float> positions, normals;
    std::vector<uint16_t> joint_ids;
    std::vector<float> weights;
    std::vector<uint16_t> indices;
    for (const Box& b : boxes) {
      if (b.primitive != static_cast<int>(prim)) continue;
      // Each face: corners c - u - v, c - u + v, c + u + v, c + u - v with cross(v, u) = n, which is
      // the engine's front (clockwise) winding; written reversed for glTF.
      const eng::Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
      // f / 2 picks the axis and f % 2 the sign: f = 3 gives n = -Y, u along Z and v = cross(Z,
      // -Y) = X. v_axis can point along a negative axis, hence the abs when its half extent is
      // looked up.
      for (int f = 0; f < 6; ++f) {
        const eng::Vec3 n = axes[f / 2] * (f % 2 ? -1.0f : 1.0f);
        const eng::Vec3 u_axis = axes[(f / 2 + 1) % 3];
        const eng::Vec3 v_axis = glm::cross(u_axis, n);
        const eng::Vec3 half = b.size * 0.5f;
        const eng::Vec3 c = b.center + n * glm::dot(glm::abs(n), half);
        const eng::Vec3 u = u_axis * glm::dot(glm::abs(u_axis), half);
        const eng::Vec3 v = v_axis * glm::dot(glm::abs(v_axis), half);
        // Indices are 16 bits wide and a box takes 24 vertices, so one primitive has room for 2730
        // boxes (65520 vertices).
        const uint16_t first = static_cast<uint16_t>(positions.size() / 3);
        for (eng::Vec3 p : {c - u - v, c - u + v, c + u + v, c + u - v}) {
          const eng::Vec3 gp = mirror(p), gn = mirror(n);
          positions.insert(positions.end(), {gp.x, gp.y, gp.z});
          normals.insert(normals.end(), {gn.x, gn.y, gn.z});
          joint_ids.insert(joint_ids.end(), {static_cast<uint16_t>(b.joint), 0, 0, 0});
          weights.insert(weights.end(), {1, 0, 0, 0});
        }
        // Mirroring one axis flips the sign of a cross product, so 0, 1, 2 would now face inward;
        // 0, 2, 1 and 0, 3, 2 face along the mirrored normal.
        for (uint16_t i : {0, 2, 1, 0, 3, 2}) indices.push_back(static_cast<uint16_t>(first + i));
      }
    }
    tinygltf::Primitive p;
    const size_t count = positions.size() / 3;
    p.attributes["POSITION"] = add_accessor(positions.data(), positions.size() * 4, count, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
    // Taken from the mirrored values, so lo.x and hi.x need no swap. The bounds must be set before
    // NORMAL is added, while back() is still the POSITION accessor.
    eng::Vec3 lo(1e9f), hi(-1e9f);
    for (size_t i = 0; i < count; ++i) {
      const eng::Vec3 q(positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]);
      lo = glm::min(lo, q);
      hi = glm::max(hi, q);
    }
    model_.accessors.back().minValues = doubles({lo.x, lo.y, lo.z});
    model_.accessors.back().maxValues = doubles({hi.x, hi.y, hi.z});
    p.attributes["NORMAL"] = add_accessor(normals.data(), normals.size() * 4, count, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
    p.attributes["JOINTS_0"] = add_accessor(joint_ids.data(), joint_ids.size() * 2, count, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER);
    p.attributes["WEIGHTS_0"] = add_accessor(weights.data(), weights.size() * 4, count, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER);
    p.indices = add_accessor(indices.data(), indices.size() * 2, indices.size(), TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    p.mode = TINYGLTF_MODE_TRIANGLES;
    tinygltf::Material m;
    m.name = mesh.name + (colors.size() > 1 ? "-" + std::to_string(prim + 1) : "");
    const eng::Color col = colors[prim];
    m.pbrMetallicRoughness.baseColorFactor = doubles({col.r, col.g, col.b, col.a});
    model_.materials.push_back(m);
    p.material = static_cast<int>(model_.materials.size() - 1);
    mesh.primitives.push_back(std::move(p));
  }
  model_.meshes.push_back(std::move(mesh));
  model_.nodes[static_cast<size_t>(node)].mesh = static_cast<int>(model_.meshes.size() - 1);

  // Bones stand unrotated at bind: each inverse bind matrix is a translation back from the joint,
  // mirrored into glTF space.
  std::vector<float> matrices;
  for (const eng::Vec3& at : joint_positions) {
    const eng::Mat4 m = glm::translate(eng::Mat4(1), -mirror(at));
    // glm indexes the column first, so this writes column by column, as glTF stores matrices. A
    // joint at (2, 3, 4) puts (2, -3, -4) in elements 12 to 14.
    for (int k = 0; k < 16; ++k) matrices.push_back(m[k / 4][k % 4]);
  }
  tinygltf::Skin skin;
  skin.joints = joints;
  skin.inverseBindMatrices = add_accessor(matrices.data(), matrices.size() * 4, joints.size(), TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4);
  model_.skins.push_back(skin);
  model_.nodes[static_cast<size_t>(node)].skin = static_cast<int>(model_.skins.size() - 1);
}

// Adds a separate one-channel animation per call, even when the name repeats. keys must not be
// empty, as front() and back() are read, and must ascend in time, since the first and last times
// become the input's min and max.
void GltfBuilder::add_rotation_clip(const std::string& name, int node, const std::vector<RotationKey>& keys, bool step) {
  std::vector<float> times, rotations;
  for (const RotationKey& k : keys) {
    times.push_back(k.time);
    eng::Quat q = eng::euler(k.euler);
    rotations.insert(rotations.end(), {q.x, -q.y, -q.z, q.w});  // mirrored: x, -y, -z, w
  }
  tinygltf::AnimationSampler sampler;
  sampler.input = add_accessor(times.data(), times.size() * 4, times.size(), TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR);
  model_.accessors.back().minValues = doubles({times.front()});
  model_.accessors.back().maxValues = doubles({times.back()});
  sampler.output = add_accessor(rotations.data(), rotations.size() * 4, keys.size(), TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4);
  sampler.interpolation = step ? "STEP" : "LINEAR";
  tinygltf::Animation animation;
  animation.name = name;
  animation.samplers.push_back(sampler);
  tinygltf::AnimationChannel channel;
  channel.sampler = 0;
  channel.target_node = node;
  channel.target_path = "rotation";
  animation.channels.push_back(channel);
  model_.animations.push_back(std::move(animation));
}

// Replaces the buffer list and copies bin_, so a second call writes the asset again instead of
// adding a buffer. With no uri set, the data goes into the file's binary chunk.
std::vector<uint8_t> GltfBuilder::glb() {
  model_.asset.version = "2.0";
  model_.asset.generator = "avatar-sample";
  model_.buffers.assign(1, {});
  while (bin_.size() % 4) bin_.push_back(0);
  model_.buffers[0].data = bin_;
  std::ostringstream out;
  tinygltf::TinyGLTF writer;
  if (!writer.WriteGltfSceneToStream(&model_, out, false, true)) throw std::runtime_error("glTF writing failed");
  const std::string s = out.str();
  return {s.begin(), s.end()};
}

}  // namespace avatar_sample
