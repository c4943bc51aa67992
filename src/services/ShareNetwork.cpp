/*
 * Wraps the link text in a plain-text send intent and starts it as an activity each time shareText
 * is invoked.
 */
#include "services/ShareNetwork.h"

#include "platform/reflect.h"
#include "platform/share_intent.h"

void ShareNetwork::shareText() {
  eng::Intent intent;
  intent.setAction(eng::IntentAction::Send).setType("text/plain").putExtra(eng::IntentExtra::Text, link);
  eng::start_activity(intent);
}

ENG_REGISTER_TYPE(ShareNetwork, eng::Behaviour) {
  register_snake_copies(type);
  ENG_FIELD(link);
  ENG_FIELD(subject);
  ENG_METHOD(shareText);
}
