#pragma once
// Weak, generation-checked handles. A handle to something destroyed reads as none, exactly like one
// never set; it is never dereferenced.
#include <cstdint>
#include <functional>

namespace eng {

struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 = none
  bool operator==(const Handle&) const = default;
  explicit operator bool() const { return generation != 0; }
};

}  // namespace eng

template <>
struct std::hash<eng::Handle> {
  size_t operator()(const eng::Handle& h) const noexcept {
    return (static_cast<size_t>(h.generation) << 32) ^ h.index;
  }
};
