#include "contact_probe.h"

#include "platform/reflect.h"

namespace eng::test {

ENG_REGISTER_TYPE(ContactProbe, Behaviour) {
  type.field("label", &ContactProbe::label);
  type.field("fault_on_enter", &ContactProbe::fault_on_enter);
  type.field("controller_motion", &ContactProbe::controller_motion);
}

}  // namespace eng::test
