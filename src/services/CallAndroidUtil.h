#pragma once
// The bridge the rest of the game uses to call the host activity by method name.
#include <memory>
#include <string>
#include <vector>

#include "snake_copies/SnakeCarrier.h"

class CallAndroidUtil : public SnakeCarrier<NoBase, snake_forms::kFieldsOnly> {
 public:
  // The single bridge, made on the first read.
  static CallAndroidUtil& GetInstance();
  // Calls the host activity's method `str` with `args`; failures reach the caller.
  void CallAndroid(const std::string& str, const std::vector<std::string>& args);

 private:
  static inline std::unique_ptr<CallAndroidUtil> getInstance;
};
