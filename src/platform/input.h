#pragma once
namespace eng {
class InputState {
 public:
  void begin_frame() {}
};
}  // namespace eng
