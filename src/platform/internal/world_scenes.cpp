// Scene loading: requests by build index or name, carried out at the end of the frame.
#include "platform/internal/files.h"
#include "platform/internal/scene_builder.h"
#include "platform/internal/world.h"

namespace eng {

// A scene name outside the build list names scenes/<name>.json, so that scenes of our own (the
// range, test scenes) load by name too; such a scene has no build index unless one is given.
std::optional<std::filesystem::path> World::scene_file(int build_index, const std::string& name) {
  // A name that is not empty takes precedence over the build index.
  const BuildEntry* entry = name.empty() ? builds_.by_index(build_index) : builds_.by_name(name);
  if (entry) return options_.scenes_dir / entry->file;
  if (!name.empty() && plain_file_name(name)) {
    std::filesystem::path file = options_.scenes_dir / (name + ".json");
    // With an error code, a file system error counts as a missing file instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  log_.error("scenes", name.empty() ? fmt::format("no scene with build index {} in the build list", build_index)
                                    : fmt::format("no scene named \"{}\"", name));
  return std::nullopt;
}

void World::request_load(int build_index, std::string name) {
  // A later request replaces an earlier one, but a request whose scene is not found leaves the
  // earlier one pending.
  if (auto file = scene_file(build_index, name)) pending_load_ = LoadRequest{*file, std::nullopt, -1};
}

void World::request_reload() {
  if (scene_file_name_.empty()) {
    log_.error("scenes", "no scene is running that could be loaded again");
    return;
  }
  // Uses the text kept from the last load, so changes to the file on disk do not show in a reload.
  pending_load_ = LoadRequest{scene_file_name_, scene_text_, scene_build_};
}

bool World::load_now(int build_index, const std::string& name, int as_build) {
  auto file = scene_file(build_index, name);
  return file && load_scene_file(*file, as_build);
}

void World::run_pending_load() {
  if (!pending_load_) return;
  LoadRequest request = std::move(*pending_load_);
  // Emptied before loading, so that a load requested by a hook of the new scene stays pending for
  // the next call.
  pending_load_.reset();
  if (request.text)
    load_scene_text(*request.text, request.file.string(), request.as_build);
  else
    load_scene_file(request.file, -1);
}

bool World::load_scene_file(const std::filesystem::path& file, int as_build) {
  std::string error;
  std::optional<std::string> text = read_text_file(file, error);
  if (!text) {
    log_.error("scenes", file.string() + ": cannot read the scene file: " + error);
    return false;
  }
  return load_scene_text(*text, file.string(), as_build);
}

// Builds the new scene beside the running one and destroys the old roots only after the build
// succeeded. On failure the old scene keeps running.
bool World::load_scene_text(std::string_view text, std::string_view file_name, int as_build) {
  std::string error;
  std::optional<nlohmann::json> doc = parse_json(text, error);
  if (!doc) {
    log_.error("scenes", fmt::format("{}: malformed JSON ({})", file_name, error));
    return false;
  }
  SceneBuilder builder(*this, options_.scenes_dir);
  std::vector<GameObject*> old_roots;
  // Collected before the build, or the new scene's roots would be among them.
  for (GameObject* root : root_objects())
    if (!root->survives_loads_) old_roots.push_back(root);
  try {
    builder.build_scene(*doc, std::string(file_name));
  } catch (const std::exception& e) {
    log_.error("scenes", std::string(e.what()) + "; the scene was not loaded");
    discard_staged(builder.staged());
    return false;
  }
  // Done after the build, so the cache gets no templates from a build that was discarded.
  for (auto& [key, asset] : builder.new_templates()) template_cache_[key] = asset;
  for (GameObject* root : old_roots) destroy_now(*root);
  scene_name_ = builder.scene_name();
  scene_templates_ = builder.templates();
  // The build number comes from the argument, then the override, then the build list by scene
  // name, and otherwise stays -1. With argument -1 and override 3 it is 3; the override is used up
  // by any successful load.
  if (as_build < 0) as_build = build_override_;
  build_override_ = -1;
  if (as_build < 0)
    if (const BuildEntry* entry = builds_.by_name(scene_name_)) as_build = entry->build;
  scene_build_ = as_build;
  // On a reload `text` views the copy held by the request, not this member, so the assignment does
  // not overwrite its own source.
  scene_text_ = text;
  scene_file_name_ = file_name;
  scene_loads_.push_back({time_.frame, scene_build_, scene_name_});
  log_.info("scenes", fmt::format("loaded scene \"{}\" as build {}", scene_name_, scene_build_));
  // Waking waits until the scene's name, build and templates are set, so awake() sees the new
  // scene. A root may have been destroyed by the hooks of an earlier one.
  for (GameObject* root : builder.roots())
    if (!root->destroyed_) wake_hierarchy(*root);
  compact();
  flush_store();
  return true;
}

const GameObject* World::find_template(std::string_view name) const {
  // Looks at root templates only; the first match wins.
  for (const GameObject* root : scene_templates_)
    if (root->name() == name) return root;
  return nullptr;
}

void World::discard_staged(const std::vector<GameObject*>& staged) {
  // Nothing staged has woken, so it goes without hooks.
  for (GameObject* object : staged) discard_template(*object);
  compact();
}

}  // namespace eng

namespace eng {

void World::discard_template(GameObject& root) {
  for (GameObject* o : subtree(root)) {
    // A list that names both an object and its descendant does not release the same handles twice.
    if (o->destroyed_) continue;
    for (auto& c : o->components_) release_handle(*c);
    release_handle(*o);
  }
  needs_compaction_ = true;
}

}  // namespace eng
