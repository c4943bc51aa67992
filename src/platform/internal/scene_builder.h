#pragma once
// Builds the objects of a scene or template file in the world, staged: nothing wakes until the
// whole file has been read; any error names the file, the object and the field, and the caller
// discards everything staged.
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/internal/world.h"

namespace eng {

struct SceneError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SceneBuilder {
 public:
  SceneBuilder(World& world, std::filesystem::path scenes_dir) : world_(world), scenes_dir_(std::move(scenes_dir)) {}

  // Reads a scene document; throws SceneError. Afterwards roots() holds the new scene's root
  // objects in file order and staged() everything made (for discarding on error).
  void build_scene(const nlohmann::json& doc, const std::string& file);
  const std::string& scene_name() const { return scene_name_; }
  const std::vector<GameObject*>& roots() const { return roots_; }
  const std::vector<GameObject*>& staged() const { return staged_; }
  // Template assets made by this build ("file#id" and the ids inside), to enter the engine's cache
  // once the build succeeds.
  const std::vector<std::pair<std::string, TemplateAsset>>& new_templates() const { return new_templates_; }
  // The root of every template the scene and its includes brought in, new or cached, in file order.
  const std::vector<GameObject*>& templates() const { return templates_; }

 private:
  struct FieldAssignment {
    Component* component;
    const FieldInfo* field;
    const nlohmann::json* value;
    std::string where;  // "file: object 'id', Type.field"
  };
  void read_templates(const nlohmann::json& doc, const std::string& file, std::unordered_map<std::string, GameObject*>& ids);
  void read_includes(const nlohmann::json& doc, const std::string& file, std::unordered_map<std::string, GameObject*>& ids);
  GameObject& read_object(const nlohmann::json& entry, const std::string& file, Transform* parent, bool as_template,
                          std::unordered_map<std::string, GameObject*>& ids, const std::string& where);
  void read_components(GameObject& object, const nlohmann::json& list, const std::string& where,
                       std::vector<FieldAssignment>& out);
  void read_set(GameObject& instance, const nlohmann::json& s, const std::string& where,
                std::vector<FieldAssignment>& fields);
  void read_pose(GameObject& object, const nlohmann::json& entry, const std::string& where);
  void assign(const FieldAssignment& a, const std::unordered_map<std::string, GameObject*>& ids);
  void write_value(void* address, FieldKind kind, const FieldShape& shape, const nlohmann::json& v,
                   const std::unordered_map<std::string, GameObject*>& ids, const std::string& where);
  GameObject* resolve_ref(const nlohmann::json& v, const std::unordered_map<std::string, GameObject*>& ids,
                          const std::string& where);
  // The document of an included file, named relative to the scenes folder.
  nlohmann::json read_include(const std::string& file, const std::string& include);

  World& world_;
  std::filesystem::path scenes_dir_;
  std::string scene_name_;
  std::vector<GameObject*> roots_;
  std::vector<GameObject*> staged_;
  std::vector<std::pair<std::string, TemplateAsset>> new_templates_;
  std::vector<GameObject*> templates_;
  std::vector<FieldAssignment> template_fields_;
  std::vector<FieldAssignment> object_fields_;
  std::set<std::string> included_;
  std::vector<std::unique_ptr<nlohmann::json>> include_docs_;  // alive while their fields are assigned
};

}  // namespace eng
