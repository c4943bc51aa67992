/*
 * Turns an accessor index of a tinygltf model into a checked window on its buffer, from which
 * single components are then read. accessor_view follows the chain from accessor to buffer view to
 * buffer, faults at the first link that does not fit, and forms a pointer only at the end. The two
 * read methods rely on that work and check neither element nor component, so callers must stay
 * below count and components. A view owns no bytes: the model has to outlive it, unchanged.
 */
#include "platform/internal/archive/glb_accessors.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "platform/fault.h"

namespace eng::glb {

namespace {

// Bytes per component; 0 for a type not handled here.
size_t component_size(int type) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return 1;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return 2;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return 4;
    default: return 0;
  }
}

// Components per element, so a VEC3 of floats takes 3 * 4 = 12 bytes.
int component_count(int type) {
  switch (type) {
    case TINYGLTF_TYPE_SCALAR: return 1;
    case TINYGLTF_TYPE_VEC2: return 2;
    case TINYGLTF_TYPE_VEC3: return 3;
    case TINYGLTF_TYPE_VEC4: return 4;
    case TINYGLTF_TYPE_MAT4: return 16;
    default: return 0;
  }
}

// Faults instead of wrapping, since a wrapped sum would look small and pass the range checks.
uint64_t add(uint64_t a, uint64_t b, const std::string& use) {
  uint64_t r;
  if (__builtin_add_overflow(a, b, &r)) fault(fmt::format("{}: byte range overflows", use));
  return r;
}

uint64_t mul(uint64_t a, uint64_t b, const std::string& use) {
  uint64_t r;
  if (__builtin_mul_overflow(a, b, &r)) fault(fmt::format("{}: byte range overflows", use));
  return r;
}

}  // namespace

// Integers are scaled by their type's maximum: an unsigned byte of 51 gives 51 / 255 = 0.2. The
// normalized flag is not consulted here.
float AccessorView::number(size_t i, int c) const {
  const uint8_t* p = base + i * stride + static_cast<size_t>(c) * component_size(component_type);
  switch (component_type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
      float f;
      // Copied, as the address need not be aligned for a float.
      std::memcpy(&f, p, 4);
      return f;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return static_cast<float>(*p) / 255.0f;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
      uint16_t v;
      std::memcpy(&v, p, 2);
      return static_cast<float>(v) / 65535.0f;
    }
    default: return 0;
  }
}

// The raw value without scaling, for indices and joint numbers.
uint32_t AccessorView::integer(size_t i, int c) const {
  const uint8_t* p = base + i * stride + static_cast<size_t>(c) * component_size(component_type);
  switch (component_type) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return *p;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
      uint16_t v;
      std::memcpy(&v, p, 2);
      return v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
      uint32_t v;
      std::memcpy(&v, p, 4);
      return v;
    }
    default: return 0;
  }
}

AccessorView accessor_view(const tinygltf::Model& model, int index, const std::string& use, int type,
                           std::initializer_list<int> component_types, bool allow_normalized) {
  // A negative index, glTF's "absent" in tinygltf, faults too, so optional accessors must be
  // tested before the call.
  if (index < 0 || static_cast<size_t>(index) >= model.accessors.size())
    fault(fmt::format("{}: accessor {} of {}", use, index, model.accessors.size()));
  const std::string where = fmt::format("{} (accessor {})", use, index);
  const tinygltf::Accessor& a = model.accessors[static_cast<size_t>(index)];
  if (a.sparse.isSparse) fault(where + ": sparse accessors are not read");
  if (a.type != type) fault(where + ": wrong element type");
  if (std::find(component_types.begin(), component_types.end(), a.componentType) == component_types.end())
    fault(where + ": wrong component type");
  const bool is_float = a.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
  // Integers must match exactly: with allow_normalized set, plain integers are refused as well.
  // Floats skip this test.
  if (!is_float && a.normalized != allow_normalized) fault(where + ": wrong normalisation");
  if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= model.bufferViews.size())
    fault(fmt::format("{}: buffer view {} of {}", where, a.bufferView, model.bufferViews.size()));
  const tinygltf::BufferView& view = model.bufferViews[static_cast<size_t>(a.bufferView)];
  if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= model.buffers.size())
    fault(fmt::format("{}: buffer {} of {}", where, view.buffer, model.buffers.size()));
  const tinygltf::Buffer& buffer = model.buffers[static_cast<size_t>(view.buffer)];
  if (add(view.byteOffset, view.byteLength, where) > buffer.data.size())
    fault(fmt::format("{}: buffer view past the end of its buffer", where));

  const size_t element = component_size(a.componentType) * static_cast<size_t>(component_count(a.type));
  // A stride of 0 means tightly packed elements.
  const size_t stride = view.byteStride ? view.byteStride : element;
  if (stride < element) fault(where + ": stride shorter than an element");
  // Needed on its own because the range test below is skipped for an empty accessor.
  if (a.byteOffset > view.byteLength) fault(where + ": starts past the end of its buffer view");
  // With a count of 0, count - 1 would wrap.
  if (a.count > 0) {
    // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at
    // stride 16 end at 2 * 16 + 12 = 44, not 48.
    const uint64_t end = add(add(a.byteOffset, mul(a.count - 1, stride, where), where), element, where);
    if (end > view.byteLength) fault(where + ": past the end of its buffer view");
  }
  AccessorView v;
  v.base = buffer.data.data() + view.byteOffset + a.byteOffset;
  v.stride = stride;
  v.count = a.count;
  v.component_type = a.componentType;
  v.components = component_count(a.type);
  v.normalized = a.normalized;
  return v;
}

}  // namespace eng::glb
