// Finding objects and components in the running world.
#include <functional>

#include "platform/internal/world.h"

namespace eng {

// Disabled components are returned too, since only the object's active state is tested;
// call_on_all filters them itself.
std::vector<Component*> World::find_objects_of_type(const TypeInfo& type) const {
  std::vector<Component*> out;
  for (const auto& o : objects_) {
    if (!o->active_in_hierarchy_ || o->destroyed_) continue;
    for (const auto& c : o->components_)
      if (!c->destroyed_ && c->type_->is_a(type)) out.push_back(c.get());
  }
  return out;
}

std::vector<GameObject*> World::root_objects() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->destroyed_ && !o->transform_->parent_) out.push_back(o.get());
  return out;
}

// A name without a slash matches at any depth, and the first match in scene order wins. With a
// slash the first part must name a root: "/Door" finds only a root called Door, while "Door" also
// finds a child.
GameObject* World::find(std::string_view name_or_path, bool include_inactive) const {
  auto visible = [include_inactive](const GameObject& o) { return include_inactive || o.active_in_hierarchy_; };
  if (name_or_path.find('/') == std::string_view::npos) {
    for (const auto& o : objects_)
      if (visible(*o) && !o->destroyed_ && o->name_ == name_or_path) return o.get();
    return nullptr;
  }
  std::string_view path = name_or_path;
  // The path holds at least one slash here, so front() has a character to read.
  if (path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view root_name = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (const auto& o : objects_) {
    // Roots may share a name: when one lacks the rest of the path, the loop goes on to the next.
    if (o->destroyed_ || o->transform_->parent_ || o->name_ != root_name || !visible(*o)) continue;
    Transform* t = rest.empty() ? o->transform_ : o->transform_->find(rest);
    // An active root can hold an inactive child, so the object found is tested as well.
    if (t && visible(t->game_object())) return &t->game_object();
  }
  return nullptr;
}

std::vector<GameObject*> World::find_all_with_tag(std::string_view tag, bool first_only) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (o->active_in_hierarchy_ && !o->destroyed_ && o->tag_ == tag) {
      out.push_back(o.get());
      if (first_only) break;
    }
  return out;
}

int World::count_with_tag(std::string_view tag) const {
  int count = 0;
  for (const auto& o : objects_)
    if (o->active_in_hierarchy_ && !o->destroyed_ && o->tag_ == tag) ++count;
  return count;
}

}  // namespace eng
