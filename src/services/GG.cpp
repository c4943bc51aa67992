/*
 * Sends "chaping" to the host with no arguments and logs once the call returns.
 */
#include "services/GG.h"

#include "platform/engine.h"
#include "platform/reflect.h"
#include "services/CallAndroidUtil.h"

void GG::gg() {
  CallAndroidUtil::GetInstance().CallAndroid("chaping", {});
  eng::log_info("GG", "111");
}

ENG_REGISTER_TYPE(GG, eng::Behaviour) { ENG_METHOD(gg); register_snake_copies(type); }
