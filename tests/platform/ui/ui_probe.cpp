#include "platform/ui/ui_probe.h"

#include "platform/reflect.h"

namespace eng::test {

ENG_REGISTER_TYPE(UiProbe, Behaviour) {
  type.method("Pressed", &UiProbe::Pressed);
  type.method("Toggled", &UiProbe::Toggled);
  type.method("Slid", &UiProbe::Slid);
  type.method("Pick", &UiProbe::Pick);
  type.method("Fail", &UiProbe::Fail);
}

}  // namespace eng::test
