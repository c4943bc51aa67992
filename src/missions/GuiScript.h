#pragma once
// The mission flow. Until the flow itself is built this is the interface the targets, the mission
// scripts and the player's health call: the shared flags and the two entry points.
#include "platform/behaviour.h"
#include "platform/ref.h"

class GuiScript : public eng::Behaviour {
 public:
  static inline eng::Ref<GuiScript> Instance;  // the current mission's flow, set when it starts
  static inline bool completed = false;
  static inline bool failed = false;
  static inline bool nextbool = false;

  void start() override;
  // Called after each kill: decides from the score whether the mission is complete.
  void ComlpleteFuction();
  // Called by the reporters of a failure after they set `failed`.
  void FailFuction();
};
