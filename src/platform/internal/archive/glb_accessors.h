#pragma once
// Checked reads of glTF accessors: every index, byte range and component type is checked before a
// byte is read, with the sums and products overflow-checked.
#include <cstdint>
#include <initializer_list>
#include <string>

#include <tiny_gltf.h>

namespace eng::glb {

// An accessor's elements in its buffer: element i starts at base + i * stride.
struct AccessorView {
  const uint8_t* base = nullptr;
  size_t stride = 0;
  size_t count = 0;
  int component_type = 0;
  int components = 0;
  bool normalized = false;

  // Component c of element i as a float (normalised integers mapped to 0..1).
  float number(size_t i, int c) const;
  // Component c of element i of an unsigned integer accessor.
  uint32_t integer(size_t i, int c) const;
};

// The view of accessor `index` for a use named `use` ("mesh 2 POSITION"), which must have glTF type
// `type` and one of the component types given (a normalised integer type only when `normalized`
// allows it).
AccessorView accessor_view(const tinygltf::Model& model, int index, const std::string& use, int type,
                           std::initializer_list<int> component_types, bool allow_normalized = false);

}  // namespace eng::glb
