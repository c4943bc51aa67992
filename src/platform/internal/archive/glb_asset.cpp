// One binary glTF 2.0 asset of an archive, parsed from memory with tinygltf and checked whole before
// it becomes an ObjectAsset. glTF is right-handed; the engine is left-handed, so X is mirrored
// (positions, rotations, matrices) and triangle winding reversed, as for OBJ files.
#include <cmath>
#include <cstring>
#include <functional>

#include <fmt/format.h>
#include <glm/gtx/matrix_decompose.hpp>
#include <nlohmann/json.hpp>

#include "platform/fault.h"
#include "platform/internal/archive/glb_accessors.h"
#include "platform/internal/archive/object_asset.h"

namespace eng {

namespace {

using nlohmann::json;
using glb::accessor_view;
using glb::AccessorView;

constexpr int kFloat = TINYGLTF_COMPONENT_TYPE_FLOAT;
constexpr int kUByte = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
constexpr int kUShort = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
constexpr int kUInt = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;

// Its own inverse: applying it twice gives the input back.
Vec3 mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
// Mirroring X keeps turns about X and reverses those about Y and Z: 90 degrees about Y, (w 0.707,
// y 0.707), becomes -90 degrees, (w 0.707, y -0.707).
Quat mirror(Quat q) { return Quat(q.w, q.x, -q.y, -q.z); }
Mat4 mirror(const Mat4& m) {
  // The mirror stands on both sides because the points going in are mirrored as well as those
  // coming out. A pure translation by (3, 1, 0) becomes one by (-3, 1, 0).
  const Mat4 s = glm::scale(Mat4(1), Vec3(-1, 1, 1));
  return s * m * s;
}

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The JSON chunk of a GLB file, read before tinygltf sees the file: buffers and images may carry no
// URI (nothing outside the file is read) and no extension may be required.
json glb_json(std::span<const uint8_t> glb) {
  // Does no bounds check of its own; the size test below has to come before its first use.
  auto u32 = [&](size_t at) {
    uint32_t v;
    std::memcpy(&v, glb.data() + at, 4);
    return v;
  };
  // 20 bytes are the 12-byte file header (magic, version, length) and the 8-byte header of the
  // first chunk (length, type).
  if (glb.size() < 20 || std::memcmp(glb.data(), "glTF", 4) != 0) fault("not a binary glTF file");
  if (u32(4) != 2) fault(fmt::format("binary glTF version {} (only 2)", u32(4)));
  if (u32(8) != glb.size()) fault("binary glTF length differs from the file's");
  // Held in 64 bits so that adding 20 to a length near the 32-bit maximum cannot wrap.
  const uint64_t json_length = u32(12);
  if (u32(16) != 0x4E4F534A || 20 + json_length > glb.size()) fault("binary glTF without a whole JSON chunk");
  // With exceptions turned off, damaged text yields a discarded value, which the is_object test
  // then catches.
  json doc = json::parse(glb.begin() + 20, glb.begin() + 20 + static_cast<long>(json_length), nullptr, false);
  if (!doc.is_object()) fault("binary glTF with damaged JSON");
  for (const char* list : {"buffers", "images"}) {
    if (!doc.contains(list)) continue;
    if (!doc[list].is_array()) fault(fmt::format("\"{}\" is not a list", list));
    // Entries that are not objects are passed over here; only a "uri" key is looked for.
    for (size_t i = 0; i < doc[list].size(); ++i)
      if (doc[list][i].is_object() && doc[list][i].contains("uri"))
        fault(fmt::format("{} {}: an external or data URI", list, i));
  }
  if (doc.contains("extensionsRequired") && !doc["extensionsRequired"].empty())
    fault("binary glTF requires extensions");
  return doc;
}

// State handed to the image hook through its user pointer. It must live until loading ends.
struct ImageContext {
  const ArchiveLimits* limits;
  std::string asset;
  // Pixels decoded so far over all images of the asset.
  uint64_t pixels = 0;
  // Indexed by glTF image number, which is how read_material looks a texture up.
  std::vector<std::shared_ptr<const Texture>> textures;
};

// tinygltf's image hook: PNG only, through libpng, within the asset's pixel cap.
bool load_png_image(tinygltf::Image* image, const int index, std::string* err, std::string*, int, int,
                    const unsigned char* bytes, int size, void* user) {
  auto& ctx = *static_cast<ImageContext*>(user);
  if (image->mimeType != "image/png") {
    *err = fmt::format("image {}: not a PNG", index);
    return false;
  }
  // Each image gets what earlier ones left, so the cap holds for their sum: with a cap of 1000
  // pixels, a 20 by 30 image leaves 400 for the rest.
  const uint64_t left = ctx.limits->pixels - ctx.pixels;
  TextureRead read = read_png(std::span<const uint8_t>(bytes, static_cast<size_t>(std::max(size, 0))),
                              fmt::format("{}/{}", ctx.asset, image->name.empty() ? std::to_string(index) : image->name),
                              left);
  if (!read.texture) {
    *err = fmt::format("image {}: {}", index, read.error);
    return false;
  }
  ctx.pixels += static_cast<uint64_t>(read.texture->width) * static_cast<uint64_t>(read.texture->height);
  // Only the description goes back to tinygltf; the pixels stay in the Texture.
  image->width = read.texture->width;
  image->height = read.texture->height;
  image->component = 4;
  image->bits = 8;
  // Grown to the image's number rather than appended to, so positions match image numbers and a
  // gap stays null.
  if (ctx.textures.size() <= static_cast<size_t>(index)) ctx.textures.resize(static_cast<size_t>(index) + 1);
  ctx.textures[static_cast<size_t>(index)] = read.texture;
  return true;
}

// Every file callback refuses: a binary glTF of an archive is self-contained.
tinygltf::FsCallbacks no_files() {
  // Reads and writes report an error as well as failing, so a load that needs another file stops
  // with a reason.
  tinygltf::FsCallbacks fs{};
  fs.FileExists = [](const std::string&, void*) { return false; };
  fs.ExpandFilePath = [](const std::string& path, void*) { return path; };
  fs.ReadWholeFile = [](std::vector<unsigned char>*, std::string* err, const std::string& path, void*) {
    *err = "no file outside the archive is read: " + path;
    return false;
  };
  fs.WriteWholeFile = [](std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    *err = "nothing is written";
    return false;
  };
  return fs;
}

// Fills an ObjectAsset from the parsed model in one pass. A glTF node index and an asset slot are
// different numbers, joined by slot_; anything stored in the asset uses slots. Extras come from
// the JSON document, the rest from the model. Bad input faults, which leaves the output half
// filled.
class AssetReader {
 public:
  AssetReader(const tinygltf::Model& model, const json& doc, ObjectAsset& out, const ArchiveLimits& limits,
              std::vector<std::shared_ptr<const Texture>> textures)
      : m_(model), doc_(doc), out_(out), limits_(limits), textures_(std::move(textures)) {}

  // The order matters: read_forest assigns the slots that bones and curves refer to, and read_node
  // sets the names from which the animation paths are built.
  void read() {
    read_forest();
    for (int n : order_) read_node(n);
    for (size_t a = 0; a < m_.animations.size(); ++a) read_animation(a);
    out_.textures = textures_;
  }

 private:
  // Nodes: indices in range, one parent at most, no cycles, bounded depth; the scene's roots.
  void read_forest() {
    if (m_.nodes.size() > limits_.nodes) fault(fmt::format("{} nodes, over the cap of {}", m_.nodes.size(), limits_.nodes));
    // First pass over all nodes, also those outside the scene, so a broken link anywhere refuses
    // the asset.
    std::vector<int> parent(m_.nodes.size(), -1);
    for (size_t n = 0; n < m_.nodes.size(); ++n)
      for (int c : m_.nodes[n].children) {
        if (c < 0 || static_cast<size_t>(c) >= m_.nodes.size()) fault(fmt::format("node {}: child {} of {} nodes", n, c, m_.nodes.size()));
        // Also catches a node that lists itself or lists the same child twice.
        if (parent[static_cast<size_t>(c)] >= 0 || static_cast<size_t>(c) == n) fault(fmt::format("node {}: a second parent", c));
        parent[static_cast<size_t>(c)] = static_cast<int>(n);
      }
    std::vector<int> roots;
    if (!m_.scenes.empty()) {
      // Without a default scene the first one is taken.
      const int s = m_.defaultScene >= 0 ? m_.defaultScene : 0;
      if (static_cast<size_t>(s) >= m_.scenes.size()) fault(fmt::format("default scene {} of {}", s, m_.scenes.size()));
      scene_ = s;
      roots = m_.scenes[static_cast<size_t>(s)].nodes;
    } else {
      for (size_t n = 0; n < m_.nodes.size(); ++n)
        if (parent[n] < 0) roots.push_back(static_cast<int>(n));
    }
    // -1 stays for nodes that the chosen scene does not reach.
    slot_.assign(m_.nodes.size(), -1);
    for (int r : roots) {
      if (r < 0 || static_cast<size_t>(r) >= m_.nodes.size()) fault(fmt::format("scene root {} of {} nodes", r, m_.nodes.size()));
      // With one parent at most and parentless roots, a walk cannot enter a cycle, since each node
      // of a cycle has its parent inside it.
      if (parent[static_cast<size_t>(r)] >= 0) fault(fmt::format("scene root {} has a parent", r));
      out_.root.children.push_back(visit(r, 1));
    }
    // The scene's extras describe the asset's own object, which has no glTF node.
    if (scene_ >= 0) read_extras(entry_of("scenes", static_cast<size_t>(scene_)), out_.root, "scene");
  }

  // Entry i of a top-level list of the JSON, or null.
  const json& entry_of(const char* list, size_t i) const {
    // Static, because a reference to it is returned.
    static const json kNone;
    // The tests come first because looking up an absent key in a const json is undefined
    // behaviour.
    if (!doc_.contains(list) || !doc_[list].is_array() || i >= doc_[list].size()) return kNone;
    return doc_[list][i];
  }

  // Depth first, parents before children: a node's slot in the asset.
  int visit(int n, uint32_t depth) {
    // Bounds the recursion here, and with it the one in build_template, which follows the same
    // children.
    if (depth > limits_.depth) fault(fmt::format("node {}: deeper than {}", n, limits_.depth));
    // Reached when the scene lists the same root twice.
    if (slot_[static_cast<size_t>(n)] >= 0) fault(fmt::format("node {}: reached twice", n));
    // The slot is taken before the children are visited. For A with children B and C, and D below
    // B, the slots are A 0, B 1, D 2, C 3.
    const int slot = static_cast<int>(out_.nodes.size());
    slot_[static_cast<size_t>(n)] = slot;
    out_.nodes.emplace_back();
    order_.push_back(n);
    // Collected in a local list and stored by slot afterwards: the recursion appends to
    // out_.nodes, which may move its elements and would break a reference held across it.
    std::vector<int> children;
    for (int c : m_.nodes[static_cast<size_t>(n)].children) children.push_back(visit(c, depth + 1));
    out_.nodes[static_cast<size_t>(slot)].children = std::move(children);
    return slot;
  }

  // Turns a glTF node index into a slot for joints, skeletons and animation targets. A node
  // outside the scene faults, as it gets no object that a bone or curve could use.
  int slot_of(int node, const std::string& use) const {
    if (node < 0 || static_cast<size_t>(node) >= m_.nodes.size()) fault(fmt::format("{}: node {} of {}", use, node, m_.nodes.size()));
    const int s = slot_[static_cast<size_t>(node)];
    if (s < 0) fault(fmt::format("{}: node {} is not in the scene", use, node));
    return s;
  }

  void read_node(int n) {
    const tinygltf::Node& g = m_.nodes[static_cast<size_t>(n)];
    // This reference stays valid because no node is added after read_forest.
    AssetNode& node = out_.nodes[static_cast<size_t>(slot_[static_cast<size_t>(n)])];
    const std::string where = fmt::format("node {}", n);
    // Unnamed nodes are named by glTF index, not slot. The name matters beyond display, as
    // animation paths are built from it.
    node.name = g.name.empty() ? fmt::format("node{}", n) : g.name;
    read_transform(g, node, where);
    read_extras(entry_of("nodes", static_cast<size_t>(n)), node, where);
    // A skin without a mesh enters as well, and faults in read_renderer.
    if (g.mesh >= 0 || g.skin >= 0) node.renderer = read_renderer(g, where);
  }

  void read_transform(const tinygltf::Node& g, AssetNode& node, const std::string& where) {
    // A matrix takes precedence; otherwise each part that is absent keeps the default of
    // AssetNode.
    if (g.matrix.size() == 16) {
      Mat4 m;
      // Both sides are column-major: element 12 lands in m[3][0], the X translation.
      for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(g.matrix[static_cast<size_t>(i)]);
      Vec3 skew;
      Vec4 perspective;
      Quat rotation;
      if (!glm::decompose(m, node.scale, rotation, node.position, skew, perspective)) fault(where + ": a matrix that is no transform");
      node.rotation = rotation;
    } else {
      if (g.translation.size() == 3) node.position = Vec3(g.translation[0], g.translation[1], g.translation[2]);
      // glTF stores x, y, z, w while the constructor takes w first.
      if (g.rotation.size() == 4)
        node.rotation = glm::normalize(Quat(static_cast<float>(g.rotation[3]), static_cast<float>(g.rotation[0]),
                                            static_cast<float>(g.rotation[1]), static_cast<float>(g.rotation[2])));
      if (g.scale.size() == 3) node.scale = Vec3(g.scale[0], g.scale[1], g.scale[2]);
    }
    const Quat& q = node.rotation;
    if (!finite(node.position) || !finite(node.scale) || !std::isfinite(q.w) || !finite(Vec3(q.x, q.y, q.z)))
      fault(where + ": a transform that is not finite");
    // The scale is left as it is: mirroring X on both sides of a scale along the axes changes
    // nothing.
    node.position = mirror(node.position);
    node.rotation = mirror(node.rotation);
  }

  // "active", "tag", "layer" and a "collider" of a node's (or the scene's) extras.
  static void read_extras(const json& entry, AssetNode& node, const std::string& where) {
    // Missing extras, or extras that are no object, are simply ignored. A known key with a wrong
    // type faults, and unknown keys are passed over.
    if (!entry.is_object() || !entry.contains("extras")) return;
    const json& x = entry["extras"];
    if (!x.is_object()) return;
    if (x.contains("active")) {
      if (!x["active"].is_boolean()) fault(where + ": extras \"active\" is not true or false");
      node.active = x["active"].get<bool>();
    }
    if (x.contains("tag")) {
      if (!x["tag"].is_string()) fault(where + ": extras \"tag\" is not a text");
      node.tag = x["tag"].get<std::string>();
    }
    if (x.contains("layer")) {
      if (!x["layer"].is_number_integer() || x["layer"].get<int64_t>() < 0 || x["layer"].get<int64_t>() > 31)
        fault(where + ": extras \"layer\" is not 0 to 31");
      node.layer = x["layer"].get<int>();
    }
    if (x.contains("collider")) node.collider = read_collider(x["collider"], where + ": extras \"collider\"");
  }

  static AssetCollider read_collider(const json& c, const std::string& where) {
    // "shape" is the one required key; the others keep the defaults of AssetCollider when absent.
    if (!c.is_object() || !c.contains("shape") || !c["shape"].is_string()) fault(where + ": no \"shape\"");
    AssetCollider out;
    const std::string shape = c["shape"].get<std::string>();
    if (shape == "capsule") out.shape = AssetCollider::Shape::Capsule;
    else if (shape == "box") out.shape = AssetCollider::Shape::Box;
    else if (shape == "sphere") out.shape = AssetCollider::Shape::Sphere;
    else fault(where + ": shape \"" + shape + "\" (capsule, box or sphere)");
    auto number = [&](const char* key, float& v) {
      if (!c.contains(key)) return;
      if (!c[key].is_number() || !std::isfinite(c[key].get<double>())) fault(fmt::format("{}: \"{}\" is not a number", where, key));
      v = c[key].get<float>();
    };
    auto vector = [&](const char* key, Vec3& v) {
      if (!c.contains(key)) return;
      const json& a = c[key];
      if (!a.is_array() || a.size() != 3 || !a[0].is_number() || !a[1].is_number() || !a[2].is_number())
        fault(fmt::format("{}: \"{}\" is not 3 numbers", where, key));
      v = Vec3(a[0].get<float>(), a[1].get<float>(), a[2].get<float>());
      if (!finite(v)) fault(fmt::format("{}: \"{}\" is not finite", where, key));
    };
    vector("center", out.center);
    // A position, so it is mirrored like the vertices. The default is mirrored too when "center"
    // is absent. The size is an extent and has no side.
    out.center = mirror(out.center);
    vector("size", out.size);
    number("radius", out.radius);
    number("height", out.height);
    // Read through the float helper and compared exactly, so 1.5 is refused before the cast could
    // cut it to 1.
    float direction = 1;
    number("direction", direction);
    if (direction != 0 && direction != 1 && direction != 2) fault(where + ": \"direction\" is not 0, 1 or 2");
    out.direction = static_cast<int>(direction);
    if (c.contains("trigger")) {
      if (!c["trigger"].is_boolean()) fault(where + ": \"trigger\" is not true or false");
      out.trigger = c["trigger"].get<bool>();
    }
    return out;
  }

  // Returns the index into out_.renderers, which the node keeps. The mesh index is tested here
  // because a node with only a skin also arrives.
  int read_renderer(const tinygltf::Node& g, const std::string& where) {
    if (g.mesh < 0 || static_cast<size_t>(g.mesh) >= m_.meshes.size())
      fault(fmt::format("{}: mesh {} of {}", where, g.mesh, m_.meshes.size()));
    AssetRenderer r;
    // 0 stands for no skin in the calls below; a real skin has at least one joint.
    uint32_t joints = 0;
    if (g.skin >= 0) {
      if (static_cast<size_t>(g.skin) >= m_.skins.size()) fault(fmt::format("{}: skin {} of {}", where, g.skin, m_.skins.size()));
      // Before read_mesh, which needs the joint count to check the vertices and takes the bind
      // poses this call leaves in bind_poses_.
      joints = read_skin(g.skin, r);
    }
    r.mesh = read_mesh(g.mesh, joints, r);
    out_.renderers.push_back(std::move(r));
    return static_cast<int>(out_.renderers.size() - 1);
  }

  // The skin's joints as bones, its inverse bind matrices as bind poses (kept for the mesh).
  uint32_t read_skin(int index, AssetRenderer& r) {
    const tinygltf::Skin& skin = m_.skins[static_cast<size_t>(index)];
    const std::string where = fmt::format("skin {}", index);
    if (skin.joints.empty() || skin.joints.size() > limits_.joints)
      fault(fmt::format("{}: {} joints (1 to {})", where, skin.joints.size(), limits_.joints));
    // The order of the joints is kept: the vertices' joint numbers index this list, and so do the
    // bind poses.
    for (int j : skin.joints) r.bones.push_back(slot_of(j, where));
    if (skin.skeleton >= 0) r.root_bone = slot_of(skin.skeleton, where + " skeleton");
    // An absent accessor index is negative and faults, so a skin has to bring its matrices.
    const AccessorView ibm = accessor_view(m_, skin.inverseBindMatrices, where + " inverse bind matrices", TINYGLTF_TYPE_MAT4, {kFloat});
    if (ibm.count != skin.joints.size())
      fault(fmt::format("{}: {} inverse bind matrices for {} joints", where, ibm.count, skin.joints.size()));
    // Holds one skin at a time; read_mesh copies it before the next skin is read.
    bind_poses_.clear();
    for (size_t i = 0; i < ibm.count; ++i) {
      Mat4 m;
      for (int k = 0; k < 16; ++k) {
        m[k / 4][k % 4] = ibm.number(i, k);
        if (!std::isfinite(m[k / 4][k % 4])) fault(fmt::format("{}: inverse bind matrix {} is not finite", where, i));
      }
      bind_poses_.push_back(mirror(m));
    }
    return static_cast<uint32_t>(skin.joints.size());
  }

  std::shared_ptr<const Mesh> read_mesh(int index, uint32_t joints, AssetRenderer& r) {
    const tinygltf::Mesh& gm = m_.meshes[static_cast<size_t>(index)];
    // A new mesh for each renderer, even when two nodes share a glTF mesh, because the bind poses
    // belong to the node's skin.
    auto mesh = std::make_shared<Mesh>();
    mesh->name = out_.name + "/" + (gm.name.empty() ? fmt::format("mesh{}", index) : gm.name);
    if (gm.primitives.empty()) fault(fmt::format("mesh {}: no primitives", index));
    // All primitives share one set of vertex arrays, each adding a submesh and a material, so
    // submesh i goes with material i.
    for (size_t p = 0; p < gm.primitives.size(); ++p)
      read_primitive(gm.primitives[p], fmt::format("mesh {} primitive {}", index, p), joints, *mesh, r);
    if (joints > 0) {
      mesh->bind_poses = bind_poses_;
    } else {
      // read_weights fills these without a skin too; they are dropped here, so an unskinned mesh
      // carries none.
      mesh->joints.clear();
      mesh->weights.clear();
    }
    return mesh;
  }

  void read_primitive(const tinygltf::Primitive& prim, const std::string& where, uint32_t joints, Mesh& mesh,
                      AssetRenderer& r) {
    // -1 is an unset mode, which glTF defines as triangles.
    if (prim.mode != -1 && prim.mode != TINYGLTF_MODE_TRIANGLES) fault(where + ": not triangles");
    // -1 for an absent attribute, which the tests below treat as "not given".
    auto attribute = [&](const char* name) {
      auto it = prim.attributes.find(name);
      return it == prim.attributes.end() ? -1 : it->second;
    };
    if (attribute("POSITION") < 0) fault(where + ": no POSITION");
    const AccessorView pos = accessor_view(m_, attribute("POSITION"), where + " POSITION", TINYGLTF_TYPE_VEC3, {kFloat});
    // Where this primitive's vertices begin in the shared arrays. Its indices count from 0 and are
    // moved up by this much.
    const size_t first = mesh.vertices.size();
    // Counted over the whole asset and tested before anything is stored. A mesh used by two nodes
    // counts twice, as it is read twice.
    vertices_ += pos.count;
    if (vertices_ > limits_.vertices) fault(fmt::format("{}: over {} vertices in the asset", where, limits_.vertices));
    auto same_count = [&](const AccessorView& v, const char* name) {
      if (v.count != pos.count) fault(fmt::format("{} {}: {} elements for {} vertices", where, name, v.count, pos.count));
      return v;
    };
    for (size_t i = 0; i < pos.count; ++i) {
      const Vec3 p(pos.number(i, 0), pos.number(i, 1), pos.number(i, 2));
      if (!finite(p)) fault(fmt::format("{} POSITION: vertex {} is not finite", where, i));
      mesh.vertices.push_back(mirror(p));
    }
    if (attribute("NORMAL") >= 0) {
      const AccessorView n = same_count(accessor_view(m_, attribute("NORMAL"), where + " NORMAL", TINYGLTF_TYPE_VEC3, {kFloat}), "NORMAL");
      for (size_t i = 0; i < n.count; ++i) {
        const Vec3 v(n.number(i, 0), n.number(i, 1), n.number(i, 2));
        if (!finite(v)) fault(fmt::format("{} NORMAL: vertex {} is not finite", where, i));
        mesh.normals.push_back(normalized(mirror(v)));
      }
    } else {
      // Pads up to the new vertex count, so primitives with and without normals can share a mesh
      // while the arrays stay parallel. Entries of earlier primitives are kept.
      mesh.normals.resize(mesh.vertices.size(), Vec3(0, 1, 0));
    }
    if (attribute("TEXCOORD_0") >= 0) {
      const AccessorView t = same_count(
          accessor_view(m_, attribute("TEXCOORD_0"), where + " TEXCOORD_0", TINYGLTF_TYPE_VEC2, {kFloat, kUByte, kUShort}, true),
          "TEXCOORD_0");
      for (size_t i = 0; i < t.count; ++i) {
        const Vec2 uv(t.number(i, 0), t.number(i, 1));
        if (!std::isfinite(uv.x) || !std::isfinite(uv.y)) fault(fmt::format("{} TEXCOORD_0: vertex {} is not finite", where, i));
        mesh.uvs.push_back(uv);
      }
    } else {
      // Padded for the same reason as the normals.
      mesh.uvs.resize(mesh.vertices.size(), Vec2(0, 0));
    }
    read_weights(attribute("JOINTS_0"), attribute("WEIGHTS_0"), where, joints, pos.count, mesh);

    // Starts at the current end of the shared index list; the count is filled in once the
    // triangles are added.
    SubMesh sub{static_cast<uint32_t>(mesh.indices.size()), 0};
    if (prim.indices >= 0) {
      const AccessorView ix = accessor_view(m_, prim.indices, where + " indices", TINYGLTF_TYPE_SCALAR, {kUByte, kUShort, kUInt});
      if (ix.count % 3 != 0) fault(fmt::format("{} indices: {} is no whole number of triangles", where, ix.count));
      for (size_t i = 0; i < ix.count; i += 3) {
        uint32_t t[3];
        for (int k = 0; k < 3; ++k) {
          t[k] = ix.integer(i + static_cast<size_t>(k), 0);
          // Tested against this primitive's own vertices before the shift, so an index cannot
          // reach into another primitive.
          if (t[k] >= pos.count) fault(fmt::format("{} indices: index {} is {}, past {} vertices", where, i + static_cast<size_t>(k), t[k], pos.count));
        }
        // The second and third corners change places because the mirror turns a triangle's facing
        // round. With first = 100, the triangle 0, 1, 2 becomes 100, 102, 101.
        mesh.indices.insert(mesh.indices.end(), {uint32_t(first + t[0]), uint32_t(first + t[2]), uint32_t(first + t[1])});
      }
    } else {
      // Without indices, each run of three vertices is one triangle, with the same swap of
      // corners.
      if (pos.count % 3 != 0) fault(fmt::format("{}: {} vertices are no whole number of triangles", where, pos.count));
      for (size_t i = 0; i < pos.count; i += 3)
        mesh.indices.insert(mesh.indices.end(), {uint32_t(first + i), uint32_t(first + i + 2), uint32_t(first + i + 1)});
    }
    sub.index_count = static_cast<uint32_t>(mesh.indices.size()) - sub.first_index;
    mesh.submeshes.push_back(sub);
    // Added even when the submesh is empty, which keeps the two lists in step.
    r.materials.push_back(read_material(prim.material, where));
  }

  // Appends one joint set and one weight set per vertex of the primitive, whichever path is taken.
  void read_weights(int joints_at, int weights_at, const std::string& where, uint32_t joints, size_t count, Mesh& mesh) {
    if ((joints_at >= 0) != (weights_at >= 0)) fault(where + ": JOINTS_0 without WEIGHTS_0 or the other way round");
    if (joints_at < 0) {
      // Full weight on joint 0: in a skinned mesh such a primitive follows the first bone rigidly.
      mesh.joints.resize(mesh.vertices.size(), {0, 0, 0, 0});
      mesh.weights.resize(mesh.vertices.size(), Vec4(1, 0, 0, 0));
      return;
    }
    const AccessorView j = accessor_view(m_, joints_at, where + " JOINTS_0", TINYGLTF_TYPE_VEC4, {kUByte, kUShort});
    const AccessorView w = accessor_view(m_, weights_at, where + " WEIGHTS_0", TINYGLTF_TYPE_VEC4, {kFloat, kUByte, kUShort}, true);
    if (j.count != count || w.count != count) fault(fmt::format("{}: JOINTS_0 or WEIGHTS_0 not one per vertex", where));
    for (size_t i = 0; i < count; ++i) {
      std::array<uint16_t, 4> ji{};
      Vec4 wi;
      for (int k = 0; k < 4; ++k) {
        const uint32_t joint = j.integer(i, k);
        wi[k] = w.number(i, k);
        if (!std::isfinite(wi[k]) || wi[k] < 0) fault(fmt::format("{} WEIGHTS_0: vertex {} weight {} is not a finite non-negative number", where, i, k));
        // Without a skin there is no count to check against, and read_mesh drops the numbers
        // afterwards.
        if (joints > 0 && joint >= joints) fault(fmt::format("{} JOINTS_0: vertex {} joint {} past {} joints", where, i, joint, joints));
        // The cast loses nothing, as the accessor admits only 8-bit and 16-bit joints.
        ji[static_cast<size_t>(k)] = static_cast<uint16_t>(joint);
      }
      mesh.joints.push_back(ji);
      mesh.weights.push_back(wi);
    }
  }

  // Makes a new Material on each call, so two primitives with the same glTF material get equal but
  // separate objects.
  std::shared_ptr<const Material> read_material(int index, const std::string& where) {
    auto m = std::make_shared<Material>();
    // glTF lets a primitive go without a material.
    if (index < 0) {
      m->name = "Default";
      return m;
    }
    if (static_cast<size_t>(index) >= m_.materials.size()) fault(fmt::format("{}: material {} of {}", where, index, m_.materials.size()));
    const tinygltf::Material& g = m_.materials[static_cast<size_t>(index)];
    m->name = g.name.empty() ? fmt::format("material{}", index) : g.name;
    const auto& c = g.pbrMetallicRoughness.baseColorFactor;
    // Without four components the engine's default colour stays.
    if (c.size() == 4) m->color = Color{float(c[0]), float(c[1]), float(c[2]), float(c[3])};
    if (!std::isfinite(m->color.r) || !std::isfinite(m->color.g) || !std::isfinite(m->color.b) || !std::isfinite(m->color.a))
      fault(fmt::format("material {}: base colour is not finite", index));
    m->transparent = g.alphaMode == "BLEND";
    m->double_sided = g.doubleSided;
    const int t = g.pbrMetallicRoughness.baseColorTexture.index;
    if (t >= 0) {
      if (static_cast<size_t>(t) >= m_.textures.size()) fault(fmt::format("material {}: texture {} of {}", index, t, m_.textures.size()));
      // Two steps: the material names a glTF texture, whose source is the image number that
      // textures_ is indexed by.
      const int image = m_.textures[static_cast<size_t>(t)].source;
      if (image < 0 || static_cast<size_t>(image) >= textures_.size() || !textures_[static_cast<size_t>(image)])
        fault(fmt::format("material {}: texture {} has no image", index, t));
      // Kept as a name only; build_template registers the texture itself with the world's
      // resources.
      m->texture = textures_[static_cast<size_t>(image)]->name;
    }
    return m;
  }

  // Channels become curves on the node's path below the asset's object; rotations as Euler angles.
  void read_animation(size_t index) {
    const tinygltf::Animation& a = m_.animations[index];
    auto clip = std::make_shared<AnimationClip>();
    clip->name = a.name.empty() ? fmt::format("animation{}", index) : a.name;
    // Raised below to the latest key of any curve, so a clip without channels has length 0.
    clip->length = 0;
    for (size_t c = 0; c < a.channels.size(); ++c) {
      const tinygltf::AnimationChannel& ch = a.channels[c];
      const std::string where = fmt::format("animation {} channel {}", index, c);
      if (ch.sampler < 0 || static_cast<size_t>(ch.sampler) >= a.samplers.size())
        fault(fmt::format("{}: sampler {} of {}", where, ch.sampler, a.samplers.size()));
      const tinygltf::AnimationSampler& s = a.samplers[static_cast<size_t>(ch.sampler)];
      const bool step = s.interpolation == "STEP";
      // An empty interpolation counts as LINEAR. Cubic splines are refused, as their outputs hold
      // tangents besides the values.
      if (!step && s.interpolation != "LINEAR" && !s.interpolation.empty()) fault(where + ": interpolation " + s.interpolation + " (LINEAR or STEP)");
      AnimationCurve curve;
      // Curves find their object by names, such as "hips/spine", with the asset's own object left
      // out.
      curve.path = path_of(slot_of(ch.target_node, where));
      // Rotations are the only targets with four components, so the type also tells the key loop
      // below which kind of value it reads.
      int type = TINYGLTF_TYPE_VEC3;
      if (ch.target_path == "translation") curve.property = AnimationCurve::Property::Position;
      else if (ch.target_path == "scale") curve.property = AnimationCurve::Property::Scale;
      else if (ch.target_path == "rotation") curve.property = AnimationCurve::Property::Rotation, type = TINYGLTF_TYPE_VEC4;
      else fault(where + ": target \"" + ch.target_path + "\" (translation, rotation or scale)");
      const AccessorView in = accessor_view(m_, s.input, where + " input", TINYGLTF_TYPE_SCALAR, {kFloat});
      const AccessorView out = accessor_view(m_, s.output, where + " output", type, {kFloat});
      // At least one key is needed, because the clip length is taken from the curve's last one.
      if (in.count == 0 || out.count != in.count) fault(fmt::format("{}: {} keys for {} times", where, out.count, in.count));
      Vec3 previous_euler{0, 0, 0};
      for (size_t k = 0; k < in.count; ++k) {
        const float t = in.number(k, 0);
        // The last key stored is the previous input key itself, since a step's hold key goes in
        // before it. Times must rise strictly, so a repeated time is refused.
        if (!std::isfinite(t) || t < 0 || (k > 0 && !(t > curve.keys.back().time))) fault(fmt::format("{}: time {} is not ascending", where, k));
        Vec3 v;
        if (type == TINYGLTF_TYPE_VEC4) {
          Quat q(out.number(k, 3), out.number(k, 0), out.number(k, 1), out.number(k, 2));
          // A length near zero is refused here because the normalisation below would divide by it.
          if (!std::isfinite(q.w) || !finite(Vec3(q.x, q.y, q.z)) || glm::length(q) < 1e-6f) fault(fmt::format("{}: key {} is no rotation", where, k));
          v = euler_angles(mirror(glm::normalize(q)));
          // The curves blend Euler angles linearly: take each angle the short way from the last key.
          if (k > 0)
            for (int i = 0; i < 3; ++i) v[i] = previous_euler[i] + std::remainder(v[i] - previous_euler[i], 360.0f);
          // The unwrapped angles are kept, so they may pass 180: after 170, an angle of -170
          // differs by -340, whose remainder is 20, and is stored as 190. The next key is measured
          // from 190.
          previous_euler = v;
        } else {
          v = Vec3(out.number(k, 0), out.number(k, 1), out.number(k, 2));
          if (!finite(v)) fault(fmt::format("{}: key {} is not finite", where, k));
          // Scales have no side, so only positions are mirrored.
          if (curve.property == AnimationCurve::Property::Position) v = mirror(v);
        }
        // A step holds each value until the next key's time.
        if (step && k > 0) curve.keys.push_back({std::nextafter(t, 0.0f), curve.keys.back().value});
        // With STEP, values a at 0 and b at 1 become three keys: a at 0, a at the last float
        // before 1, and b at 1. Linear blending then holds a and jumps.
        curve.keys.push_back({t, v});
      }
      clip->length = std::max(clip->length, curve.keys.back().time);
      clip->curves.push_back(std::move(curve));
    }
    out_.clips.push_back(std::move(clip));
  }

  // Climbs from the node to its top-level ancestor, putting each name in front. The names must
  // already be set, so this works only after the nodes are read.
  std::string path_of(int slot) const {
    std::string path = out_.nodes[static_cast<size_t>(slot)].name;
    for (int p = parent_slot(slot); p >= 0; p = parent_slot(p)) path = out_.nodes[static_cast<size_t>(p)].name + "/" + path;
    return path;
  }

  // Searches all child lists, as slots do not store their parent; each step of path_of costs one
  // pass over the nodes. -1 means a top-level node, which is listed in out_.root and not in any
  // node.
  int parent_slot(int slot) const {
    for (size_t i = 0; i < out_.nodes.size(); ++i)
      for (int c : out_.nodes[i].children)
        if (c == slot) return static_cast<int>(i);
    return -1;
  }

  // The model, document, output and limits are borrowed and must outlive the reader.
  const tinygltf::Model& m_;
  const json& doc_;
  ObjectAsset& out_;
  const ArchiveLimits& limits_;
  // By glTF image number, with null for an image that gave no texture.
  std::vector<std::shared_ptr<const Texture>> textures_;
  std::vector<int> slot_;   // glTF node index to asset slot
  std::vector<int> order_;  // glTF node indices in slot order
  // The skin read last, mirrored, waiting for read_mesh.
  std::vector<Mat4> bind_poses_;
  // Running total over all primitives read, for the cap.
  uint64_t vertices_ = 0;
  // -1 when the file has no scenes, and then no scene extras are read.
  int scene_ = -1;
};

}  // namespace

ObjectAsset read_glb_asset(std::span<const uint8_t> glb, const std::string& name, const ArchiveLimits& limits) {
  // Runs before tinygltf sees the bytes, so a URI or a required extension is refused first. The
  // document is kept for the extras.
  const json doc = glb_json(glb);
  ImageContext images{&limits, name, 0, {}};
  tinygltf::TinyGLTF loader;
  loader.SetFsCallbacks(no_files());
  // The hook writes into `images` during the load, and its textures are moved to the reader only
  // after that.
  loader.SetImageLoader(&load_png_image, &images);
  tinygltf::Model model;
  std::string error, warning;
  // The size fits in 32 bits: glb_json has already found it equal to the header's 32-bit length.
  if (!loader.LoadBinaryFromMemory(&model, &error, &warning, glb.data(), static_cast<unsigned>(glb.size()), "",
                                   tinygltf::REQUIRE_VERSION))
    fault("unreadable glTF: " + (error.empty() ? std::string("no reason given") : error.substr(0, error.find('\n'))));
  ObjectAsset asset;
  asset.name = name;
  AssetReader reader(model, doc, asset, limits, std::move(images.textures));
  reader.read();
  return asset;
}

}  // namespace eng
