/*
 * Keeps shared read-only resources by type and name, for the current world. A lookup takes a
 * stored item first and otherwise asks the type's loader, if there is one, and stores what it
 * makes.
 */
#include "platform/resources.h"

#include <algorithm>

#include "platform/internal/world.h"

namespace eng {

// A name already in use gets the new resource; holders of the old pointer keep the old one.
void ResourceLibrary::add(std::type_index type, std::string name, std::shared_ptr<const void> resource) {
  shelves_[type].items[std::move(name)] = std::move(resource);
}

void ResourceLibrary::set_loader(std::type_index type, Loader loader) { shelves_[type].loader = std::move(loader); }

std::shared_ptr<const void> ResourceLibrary::find(std::type_index type, std::string_view name) {
  auto shelf = shelves_.find(type);
  if (shelf == shelves_.end()) return nullptr;
  auto& items = shelf->second.items;
  if (auto it = items.find(std::string(name)); it != items.end()) return it->second;
  if (!shelf->second.loader) return nullptr;
  std::shared_ptr<const void> made = shelf->second.loader(name);
  // A failed load is not remembered, so the next lookup asks the loader again.
  if (made) items.emplace(std::string(name), made);
  return made;
}

// Lists stored items only, not what a loader could still make.
std::vector<std::string> ResourceLibrary::names(std::type_index type) const {
  std::vector<std::string> out;
  if (auto shelf = shelves_.find(type); shelf != shelves_.end())
    for (const auto& [name, _] : shelf->second.items) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

ResourceLibrary& resources() { return current_world().resources(); }

}  // namespace eng
