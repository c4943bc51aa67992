// The built-in shapes. Round ones are lathed: a profile of rings from top to bottom turned about Y.
#include <cmath>
#include <numbers>

#include "platform/mesh.h"

namespace eng {

namespace {

constexpr int kSegments = 24;  // around Y
constexpr int kLatitudes = 16;  // pole to pole of spheres and capsule ends

// One ring of a lathe profile: radius, height and the outward normal in the XY half-plane.
struct Ring {
  float radius;
  float y;
  Vec2 normal;  // (outward, up)
  bool joins_next = true;  // false: a hard edge, the next ring starts a new band
};

void add_vertex(Mesh& m, Vec3 p, Vec3 n, Vec2 uv) {
  m.vertices.push_back(p);
  m.normals.push_back(normalized(n));
  m.uvs.push_back(uv);
}

// Adds a triangle whose front faces along its vertices' normals (clockwise seen from there).
void add_triangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
  Vec3 face = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
  if (glm::dot(face, m.normals[a] + m.normals[b] + m.normals[c]) < 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

Mesh lathe(std::string name, const std::vector<Ring>& rings) {
  Mesh m;
  m.name = std::move(name);
  const uint32_t per_ring = kSegments + 1;  // the seam is doubled for its uvs
  for (size_t k = 0; k < rings.size(); ++k) {
    const Ring& r = rings[k];
    for (int j = 0; j <= kSegments; ++j) {
      float phi = 2 * std::numbers::pi_v<float> * static_cast<float>(j) / kSegments;
      Vec3 around{std::cos(phi), 0, std::sin(phi)};
      add_vertex(m, around * r.radius + Vec3(0, r.y, 0), around * r.normal.x + Vec3(0, r.normal.y, 0),
                 {static_cast<float>(j) / kSegments, 1 - static_cast<float>(k) / static_cast<float>(rings.size() - 1)});
    }
  }
  for (size_t k = 0; k + 1 < rings.size(); ++k) {
    if (!rings[k].joins_next) continue;
    for (uint32_t j = 0; j < kSegments; ++j) {
      uint32_t a = static_cast<uint32_t>(k) * per_ring + j, b = a + 1, c = a + per_ring, d = c + 1;
      if (rings[k].radius > 0) add_triangle(m, a, b, d);
      if (rings[k + 1].radius > 0) add_triangle(m, a, d, c);
    }
  }
  return m;
}

// Rings of a half sphere of radius r from the pole (top = +1, bottom = -1) to the equator, shifted
// by y_offset; ordered top to bottom.
void hemisphere(std::vector<Ring>& out, float r, float y_offset, int top) {
  const int n = kLatitudes / 2;
  for (int i = 0; i <= n; ++i) {
    int step = top > 0 ? i : n - i;
    float theta = std::numbers::pi_v<float> * 0.5f * static_cast<float>(step) / n;  // from the pole
    float s = std::sin(theta), c = std::cos(theta) * static_cast<float>(top);
    out.push_back({r * s, y_offset + r * c, {s, c}});
  }
}

Mesh sphere() {
  std::vector<Ring> rings;
  for (int i = 0; i <= kLatitudes; ++i) {
    float theta = std::numbers::pi_v<float> * static_cast<float>(i) / kLatitudes;
    rings.push_back({0.5f * std::sin(theta), 0.5f * std::cos(theta), {std::sin(theta), std::cos(theta)}});
  }
  return lathe("Sphere", rings);
}

Mesh capsule() {
  std::vector<Ring> rings;
  hemisphere(rings, 0.5f, 0.5f, 1);
  hemisphere(rings, 0.5f, -0.5f, -1);
  return lathe("Capsule", rings);
}

Mesh cylinder() {
  return lathe("Cylinder", {{0, 1, {0, 1}},
                            {0.5f, 1, {0, 1}, false},
                            {0.5f, 1, {1, 0}},
                            {0.5f, -1, {1, 0}, false},
                            {0.5f, -1, {0, -1}},
                            {0, -1, {0, -1}}});
}

Mesh cube() {
  Mesh m;
  m.name = "Cube";
  const Vec3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (Vec3 n : normals) {
    // Two axes across the face.
    Vec3 u = std::abs(n.y) > 0 ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    Vec3 v = glm::cross(n, u);
    auto base = static_cast<uint32_t>(m.vertices.size());
    const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vec2 c : corners) add_vertex(m, n * 0.5f + u * (c.x - 0.5f) + v * (c.y - 0.5f), n, c);
    add_triangle(m, base, base + 1, base + 2);
    add_triangle(m, base, base + 2, base + 3);
  }
  return m;
}

// A grid of cells x cells over size x size metres, centred, in the plane of the axes u and v.
Mesh grid(std::string name, int cells, float size, Vec3 u, Vec3 v, Vec3 normal) {
  Mesh m;
  m.name = std::move(name);
  for (int i = 0; i <= cells; ++i)
    for (int j = 0; j <= cells; ++j) {
      float s = static_cast<float>(j) / static_cast<float>(cells), t = static_cast<float>(i) / static_cast<float>(cells);
      add_vertex(m, u * (s - 0.5f) * size + v * (t - 0.5f) * size, normal, {s, t});
    }
  const auto row = static_cast<uint32_t>(cells + 1);
  for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i)
    for (uint32_t j = 0; j < static_cast<uint32_t>(cells); ++j) {
      uint32_t a = i * row + j;
      add_triangle(m, a, a + 1, a + row + 1);
      add_triangle(m, a, a + row + 1, a + row);
    }
  return m;
}

}  // namespace

const std::vector<std::string_view>& builtin_mesh_names() {
  static const std::vector<std::string_view> names = {"Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"};
  return names;
}

std::optional<Mesh> builtin_mesh(std::string_view name) {
  if (name == "Cube") return cube();
  if (name == "Sphere") return sphere();
  if (name == "Capsule") return capsule();
  if (name == "Cylinder") return cylinder();
  if (name == "Plane") return grid("Plane", 10, 10, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
  if (name == "Quad") return grid("Quad", 1, 1, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
  return std::nullopt;
}

}  // namespace eng
