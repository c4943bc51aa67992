/*
 * Registers the two mesh components with reflection, one field each.
 */
#include "platform/mesh_renderer.h"

#include "platform/reflect.h"

namespace eng {

ENG_REGISTER_TYPE(MeshFilter, Component) { ENG_FIELD(mesh); }

ENG_REGISTER_TYPE(MeshRenderer, Component) { ENG_FIELD(materials); }

}  // namespace eng
