// The Wavefront OBJ subset: positions, texture coordinates, normals and triangle or quad faces.
#include <charconv>

#include "platform/internal/files.h"
#include <cmath>
#include <map>
#include <tuple>

#include <fmt/format.h>

#include "platform/mesh.h"

namespace eng {

namespace {

// Splits on runs of spaces and tabs, so no word is empty. The words are views into the line and
// stay valid only as long as its text does.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// The whole word has to be a number: "1.5x" fails because parsing stops early. from_chars accepts
// "inf" and "nan", which the isfinite test turns away.
bool parse_float(std::string_view s, float& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// One index of a face corner: 1-based, or negative counting back from the end; 0 when absent.
bool parse_index(std::string_view s, size_t count, int& out) {
  // An absent index succeeds with -1; parse_face itself refuses a corner without a position.
  if (s.empty()) {
    out = -1;
    return true;
  }
  long value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || value == 0) return false;
  // With 8 elements, "3" gives 2 and "-1" gives 7, while "9" and "-9" fall outside and fail. The
  // count covers what has been read so far, so a face can refer only to elements above it.
  long resolved = value > 0 ? value - 1 : static_cast<long>(count) + value;
  if (resolved < 0 || resolved >= static_cast<long>(count)) return false;
  out = static_cast<int>(resolved);
  return true;
}

// The position, texture coordinate and normal indices of one corner, 0-based, with -1 for absent.
// The ordering lets it serve as a map key.
struct Corner {
  int v = -1, t = -1, n = -1;
  auto key() const { return std::tie(v, t, n); }
  bool operator<(const Corner& o) const { return key() < o.key(); }
};

// Reads one text into one mesh. The lists and the mesh grow as lines are parsed and are not reset,
// so each text needs a new parser.
class ObjParser {
 public:
  explicit ObjParser(std::string name) { mesh_->name = std::move(name); }

  MeshRead parse(std::string_view text) {
    int line_number = 0;
    size_t pos = 0;
    // The <= lets the last line through without a newline. Text ending in a newline yields one
    // more blank line, which parse_line accepts.
    while (pos <= text.size()) {
      size_t end = text.find('\n', pos);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(pos, end - pos);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      ++line_number;
      if (std::string error = parse_line(line); !error.empty())
        return {nullptr, fmt::format("{}: line {}: {}", mesh_->name, line_number, error)};
      pos = end + 1;
    }
    if (mesh_->indices.empty()) return {nullptr, fmt::format("{}: no faces", mesh_->name)};
    // Has to wait until the last line is read, since a later face can still add to a shared
    // vertex.
    fill_missing_normals();
    return {mesh_, ""};
  }

 private:
  std::string parse_line(std::string_view line) {
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    auto w = words(line);
    if (w.empty()) return "";
    std::string_view key = w[0];
    if (key == "v" || key == "vn") {
      // Words after the third number are ignored, such as a w coordinate.
      if (w.size() < 4) return fmt::format("'{}' needs three numbers", key);
      Vec3 p;
      for (int i = 0; i < 3; ++i)
        if (!parse_float(w[static_cast<size_t>(i) + 1], p[i])) return fmt::format("bad number \"{}\"", w[static_cast<size_t>(i) + 1]);
      // Normals are mirrored along with positions, or they would no longer match the surface.
      p.x = -p.x;  // right-handed to left-handed
      (key == "v" ? positions_ : normals_).push_back(key == "v" ? p : normalized(p));
      return "";
    }
    if (key == "vt") {
      if (w.size() < 3) return "'vt' needs two numbers";
      Vec2 t;
      for (int i = 0; i < 2; ++i)
        if (!parse_float(w[static_cast<size_t>(i) + 1], t[i])) return fmt::format("bad number \"{}\"", w[static_cast<size_t>(i) + 1]);
      uvs_.push_back(t);
      return "";
    }
    if (key == "f") return parse_face(w);
    // Grouping and material statements are accepted but have no effect, so the file becomes a
    // single mesh.
    if (key == "o" || key == "g" || key == "s" || key == "usemtl" || key == "mtllib") return "";
    return fmt::format("unknown statement \"{}\"", key);
  }

  std::string parse_face(const std::vector<std::string_view>& w) {
    const size_t corners = w.size() - 1;
    if (corners != 3 && corners != 4) return fmt::format("a face of {} corners (3 or 4 expected)", corners);
    uint32_t ids[4];
    for (size_t i = 0; i < corners; ++i) {
      std::string_view c = w[i + 1];
      std::vector<std::string_view> parts;
      for (size_t k = 0, start = 0; k <= c.size(); ++k)
        if (k == c.size() || c[k] == '/') {
          // Empty parts are kept, so "5//2" gives "5", "" and "2": a normal without a texture
          // coordinate.
          parts.push_back(c.substr(start, k - start));
          start = k + 1;
        }
      if (parts.size() > 3) return fmt::format("bad face corner \"{}\"", c);
      // Pads a short corner such as "5" with empty parts, so all three can be read below.
      parts.resize(3);
      Corner corner;
      if (parts[0].empty() || !parse_index(parts[0], positions_.size(), corner.v) ||
          !parse_index(parts[1], uvs_.size(), corner.t) || !parse_index(parts[2], normals_.size(), corner.n))
        return fmt::format("bad or out-of-range index in \"{}\"", c);
      ids[i] = vertex(corner);
    }
    // Reversed winding: counter-clockwise in OBJ is clockwise here after the mirror.
    add_triangle(ids[0], ids[2], ids[1]);
    // Corners 0 1 2 3 become the triangles 0 2 1 and 0 3 2, which share the diagonal 0-2.
    if (corners == 4) add_triangle(ids[0], ids[3], ids[2]);
    return "";
  }

  // Corners with the same three indices share one vertex; a different texture coordinate or normal
  // at the same position makes another. The size passed to try_emplace is taken before the push,
  // so it is the new vertex's index.
  uint32_t vertex(const Corner& c) {
    auto [it, added] = corners_.try_emplace(c, static_cast<uint32_t>(mesh_->vertices.size()));
    if (added) {
      mesh_->vertices.push_back(positions_[static_cast<size_t>(c.v)]);
      mesh_->uvs.push_back(c.t >= 0 ? uvs_[static_cast<size_t>(c.t)] : Vec2(0, 0));
      // A zero normal marks the vertex for fill_missing_normals.
      mesh_->normals.push_back(c.n >= 0 ? normals_[static_cast<size_t>(c.n)] : Vec3(0, 0, 0));
    }
    return it->second;
  }

  void add_triangle(uint32_t a, uint32_t b, uint32_t c) { mesh_->indices.insert(mesh_->indices.end(), {a, b, c}); }

  // Corners given without a normal take the sum of the normals of their faces.
  void fill_missing_normals() {
    // Recorded before summing, because the first face added makes a normal non-zero and it would
    // no longer look missing.
    std::vector<bool> missing(mesh_->normals.size());
    for (size_t i = 0; i < missing.size(); ++i) missing[i] = mesh_->normals[i] == Vec3(0, 0, 0);
    auto& m = *mesh_;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
      // Left unnormalised: its length is twice the triangle's area, so larger faces weigh more in
      // the sum.
      Vec3 face = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
      for (uint32_t v : {a, b, c})
        if (missing[v]) m.normals[v] += face;
    }
    for (size_t i = 0; i < missing.size(); ++i)
      if (missing[i]) m.normals[i] = normalized(m.normals[i]);
  }

  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
  std::vector<Vec3> positions_, normals_;
  std::vector<Vec2> uvs_;
  std::map<Corner, uint32_t> corners_;
};

}  // namespace

MeshRead read_obj(std::string_view text, std::string name) { return ObjParser(std::move(name)).parse(text); }

// The mesh is named after the file stem, and the full path is put in front of parse errors.
MeshRead read_obj_file(const std::filesystem::path& path) {
  std::string error;
  std::optional<std::string> text = read_text_file(path, error);
  if (!text) return {nullptr, fmt::format("{}: cannot be read: {}", path.string(), error)};
  MeshRead read = read_obj(*text, path.stem().string());
  if (!read.mesh) read.error = fmt::format("{}: {}", path.string(), read.error);
  return read;
}

}  // namespace eng
