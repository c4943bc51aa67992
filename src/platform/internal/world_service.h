#pragma once
// World services: the engine parts behind the scene's service components (physics, navigation,
// animation, audio, UI). Each registers once; every engine instance makes its own of each, and the
// frame calls them at their phases.
#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

class World;

class WorldService {
 public:
  virtual ~WorldService() = default;
  // Phase 3, once per physics step: after the behaviours' physics hooks, the simulation of one step,
  // then its contact events.
  virtual void simulate_step(double /*step*/) {}
  virtual void deliver_contacts() {}
  // Phase 4: UI events dispatched to their handlers.
  virtual void dispatch_ui() {}
  // Phase 7: animation and agents advance by the frame's game time.
  virtual void advance(double /*game_delta*/) {}
  // Phase 8, after the late hooks: the cameras' drawing.
  virtual void draw() {}
  // The end of the frame, after destroys and a scene load (for example audio's per-frame update).
  virtual void end_frame(double /*real_delta*/) {}
};

using ServiceFactory = std::unique_ptr<WorldService> (*)(World&);

// Registers a service type in static initialisation; returns its slot in every world.
size_t register_service(ServiceFactory factory);
const std::vector<ServiceFactory>& service_factories();

template <class T>
struct ServiceSlot {
  static inline size_t index = static_cast<size_t>(-1);
};

}  // namespace eng

// Registers a world service made by `T(World&)`. Place it in the service's source file.
#define ENG_REGISTER_SERVICE(T)                                                                      \
  static const bool eng_service_registered_##T = [] {                                                \
    ::eng::ServiceSlot<T>::index = ::eng::register_service(                                          \
        [](::eng::World& w) -> std::unique_ptr<::eng::WorldService> { return std::make_unique<T>(w); }); \
    return true;                                                                                     \
  }()
