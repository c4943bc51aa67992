/*
 * Keeps the service factories in a function-local static, so registering works in whatever order
 * source files are initialised.
 */
#include "platform/internal/world_service.h"

namespace eng {

namespace {
std::vector<ServiceFactory>& factories() {
  static std::vector<ServiceFactory> list;
  return list;
}
}  // namespace

size_t register_service(ServiceFactory factory) {
  factories().push_back(factory);
  return factories().size() - 1;
}

const std::vector<ServiceFactory>& service_factories() { return factories(); }

}  // namespace eng
