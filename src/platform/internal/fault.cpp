/*
 * Throws a Fault with the given text, so control never returns.
 */
#include "platform/fault.h"

namespace eng {

void fault(const std::string& what) { throw Fault(what); }

}  // namespace eng
