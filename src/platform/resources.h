#pragma once
// Resources by name: meshes, materials, sprites, audio clips, animation clips and fonts that scenes
// and templates name. A resource field in a scene file is the resource's name; an unknown name is an
// error naming the file, the object and the field.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

// A field holding a shared, read-only resource of type T, and the name it was found by.
template <class T>
class ResourceRef {
 public:
  ResourceRef() = default;
  ResourceRef(std::string name, std::shared_ptr<const T> resource)
      : name_(std::move(name)), resource_(std::move(resource)) {}
  const T* get() const { return resource_.get(); }
  const T* operator->() const { return resource_.get(); }
  const T& operator*() const { return *resource_; }
  explicit operator bool() const { return resource_ != nullptr; }
  const std::string& name() const { return name_; }
  const std::shared_ptr<const T>& shared() const { return resource_; }

 private:
  std::string name_;
  std::shared_ptr<const T> resource_;
};

// The resources of one engine instance, by type and name. A type may have a loader that makes a
// resource the first time its name is asked for (files on disk, generated placeholders).
class ResourceLibrary {
 public:
  using Loader = std::function<std::shared_ptr<const void>(std::string_view name)>;

  template <class T>
  void add(std::string name, std::shared_ptr<const T> resource) {
    add(typeid(T), std::move(name), std::static_pointer_cast<const void>(std::move(resource)));
  }
  template <class T>
  void set_loader(std::function<std::shared_ptr<const T>(std::string_view)> loader) {
    set_loader(typeid(T), [loader = std::move(loader)](std::string_view name) {
      return std::static_pointer_cast<const void>(loader(name));
    });
  }
  // nullptr when the name is unknown (and no loader makes it).
  template <class T>
  std::shared_ptr<const T> find(std::string_view name) {
    return std::static_pointer_cast<const T>(find(typeid(T), name));
  }
  template <class T>
  ResourceRef<T> ref(std::string_view name) {
    return ResourceRef<T>(std::string(name), find<T>(name));
  }

  void add(std::type_index type, std::string name, std::shared_ptr<const void> resource);
  void set_loader(std::type_index type, Loader loader);
  std::shared_ptr<const void> find(std::type_index type, std::string_view name);
  std::vector<std::string> names(std::type_index type) const;

 private:
  struct Shelf {
    std::unordered_map<std::string, std::shared_ptr<const void>> items;
    Loader loader;
  };
  std::unordered_map<std::type_index, Shelf> shelves_;
};

// The current engine's resources.
ResourceLibrary& resources();

}  // namespace eng
