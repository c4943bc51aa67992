#include "platform/mesh_renderer.h"

#include "platform/reflect.h"

namespace eng {

ENG_REGISTER_TYPE(MeshFilter, Component) { type.field("mesh", &MeshFilter::mesh); }

ENG_REGISTER_TYPE(MeshRenderer, Component) { type.field("materials", &MeshRenderer::materials); }

}  // namespace eng
