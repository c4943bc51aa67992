/*
 * Registers the probe with reflection, exposing five methods; on_gui stays a plain override.
 */
#include "platform/ui/ui_probe.h"

#include "platform/reflect.h"

namespace eng::test {

ENG_REGISTER_TYPE(UiProbe, Behaviour) {
  ENG_METHOD(Pressed);
  ENG_METHOD(Toggled);
  ENG_METHOD(Slid);
  ENG_METHOD(Pick);
  ENG_METHOD(Fail);
}

}  // namespace eng::test
