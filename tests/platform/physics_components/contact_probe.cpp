/*
 * Makes the probe's label, fault switch and controller motion settable from scene text.
 */
#include "contact_probe.h"

#include "platform/reflect.h"

namespace eng::test {

ENG_REGISTER_TYPE(ContactProbe, Behaviour) {
  ENG_FIELD(label);
  ENG_FIELD(fault_on_enter);
  ENG_FIELD(controller_motion);
}

}  // namespace eng::test
