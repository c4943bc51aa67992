#pragma once
// The input script's "aim" test aid: turns the active camera rig so that the view centre points at
// an object, or, with "intercept", at where the object will be when a bullet of the current rifle
// reaches it. An intercept reads the object's velocity over the last frame, so the runner records
// the positions of the objects such events name at the end of every frame.
#include <map>
#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/input_script.h"
#include "platform/math.h"

namespace sniper {

class Aim {
 public:
  explicit Aim(const eng::InputScript& script);
  // Records where the objects of intercept events stand after a frame.
  void after_frame(eng::Engine& engine);
  void aim(eng::Engine& engine, const eng::ScriptEvent& event) const;

 private:
  struct Track {
    bool seen = false;
    eng::Vec3 position{0, 0, 0};
    eng::Vec3 velocity{0, 0, 0};  // world units per second of game time
  };
  std::map<std::string, Track> tracks_;
};

// The time at which a bullet fired now from the origin at `speed` meets a target at `offset` from it
// moving at `velocity`, without drop; none when it never does.
std::optional<float> intercept_time(eng::Vec3 offset, eng::Vec3 velocity, float speed);

}  // namespace sniper
