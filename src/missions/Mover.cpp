/*
 * Sends a navigation agent to the tagged destination each frame, and switches the agent off while
 * Attackers::attack is set.
 */
#include "missions/Mover.h"

#include "missions/Attackers.h"
#include "platform/engine.h"
#include "platform/navigation.h"
#include "platform/reflect.h"

namespace {
constexpr const char* kDestinationTag = "destination";
}

void Mover::start() {
  eng::GameObject* found = eng::Engine::current().find_with_tag(kDestinationTag);
  // May be null if the object is not there yet; tagged searches again in update.
  Destination = found ? &found->transform() : nullptr;
}

void Mover::update() {
  auto& agent = game_object().require_component<eng::NavMeshAgent>();
  if (Attackers::attack) {
    agent.set_enabled(false);
    return;
  }
  // Undoes the switch-off above once the attack has ended.
  agent.set_enabled(true);
  agent.set_destination(tagged(Destination, kDestinationTag).position());
}

ENG_REGISTER_TYPE(Mover, MissionScript) { ENG_FIELD(Destination); register_snake_copies(type); }
