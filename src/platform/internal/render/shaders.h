#pragma once
// The renderer's GLSL 3.30 shaders: lit meshes and screen-space quads (UI images, text, GUI).

namespace eng::shaders {

inline constexpr int kMaxLights = 8;
// Joints a skinned mesh may have on the GPU path: 64 matrices fit the smallest uniform space GL 3.3
// promises. The object archive holds meshes to this many joints.
inline constexpr int kMaxBones = 64;

inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_joints;
layout(location = 4) in vec4 a_weights;
uniform mat4 u_model;
uniform mat4 u_view_projection;
uniform mat3 u_normal_matrix;
uniform bool u_skinned;
uniform int u_bone_count;
uniform mat4 u_bones[64];
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
void main() {
  vec4 world;
  if (u_skinned) {
    mat4 skin = mat4(0.0);
    for (int k = 0; k < 4; ++k) {
      int j = int(a_joints[k]);
      if (j < u_bone_count) skin += a_weights[k] * u_bones[j];
    }
    world = skin * vec4(a_position, 1.0);
    v_normal = mat3(skin) * a_normal;
  } else {
    world = u_model * vec4(a_position, 1.0);
    v_normal = u_normal_matrix * a_normal;
  }
  v_world = world.xyz;
  v_uv = a_uv;
  gl_Position = u_view_projection * world;
}
)";

// Lambert lighting from up to 8 lights (0 directional, 1 spot, 2 point) plus an ambient term;
// spot and point lights fade to nothing at their range.
inline constexpr const char* kMeshFragment = R"(#version 330 core
#define MAX_LIGHTS 8
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
uniform vec4 u_color;
uniform sampler2D u_texture;
uniform bool u_textured;
uniform bool u_unlit;
uniform vec3 u_ambient;
uniform int u_light_count;
uniform int u_light_type[MAX_LIGHTS];
uniform vec3 u_light_color[MAX_LIGHTS];
uniform vec3 u_light_position[MAX_LIGHTS];
uniform vec3 u_light_direction[MAX_LIGHTS];
uniform float u_light_range[MAX_LIGHTS];
uniform float u_light_cos_half_angle[MAX_LIGHTS];
out vec4 frag_color;
void main() {
  vec4 base = u_color;
  if (u_textured) base *= texture(u_texture, vec2(v_uv.x, 1.0 - v_uv.y));
  if (u_unlit) { frag_color = base; return; }
  vec3 n = normalize(v_normal);
  if (!gl_FrontFacing) n = -n;
  vec3 light = u_ambient;
  for (int i = 0; i < u_light_count; ++i) {
    vec3 to_light;
    float reach = 1.0;
    if (u_light_type[i] == 0) {
      to_light = -u_light_direction[i];
    } else {
      vec3 d = u_light_position[i] - v_world;
      float dist = length(d);
      to_light = d / max(dist, 1e-4);
      reach = clamp(1.0 - dist / max(u_light_range[i], 1e-4), 0.0, 1.0);
      reach *= reach;
      if (u_light_type[i] == 1) {
        float c = dot(-to_light, u_light_direction[i]);
        float edge = u_light_cos_half_angle[i];
        reach *= smoothstep(edge, mix(edge, 1.0, 0.15), c);
      }
    }
    light += u_light_color[i] * max(dot(n, to_light), 0.0) * reach;
  }
  frag_color = vec4(base.rgb * light, base.a);
}
)";

inline constexpr const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec2 a_corner;
uniform vec4 u_rect;
uniform vec2 u_screen;
uniform vec4 u_uv;
uniform float u_angle;  // radians counter-clockwise about the rectangle's centre
out vec2 v_uv;
out vec2 v_local;
void main() {
  float c = cos(u_angle), s = sin(u_angle);
  vec2 p = u_rect.xy + u_rect.zw * 0.5 + mat2(c, s, -s, c) * ((a_corner - 0.5) * u_rect.zw);
  gl_Position = vec4(p / u_screen * 2.0 - 1.0, 0.0, 1.0);
  v_uv = mix(u_uv.xy, u_uv.zw, a_corner);
  v_local = a_corner;
}
)";

// Fill methods: 1 horizontal (from the left), 2 vertical (from the bottom), 3 radial (from the
// bottom, clockwise).
inline constexpr const char* kQuadFragment = R"(#version 330 core
in vec2 v_uv;
in vec2 v_local;
uniform vec4 u_color;
uniform sampler2D u_texture;
uniform bool u_textured;
uniform int u_fill_method;
uniform float u_fill;
out vec4 frag_color;
void main() {
  if (u_fill_method == 1 && v_local.x > u_fill) discard;
  if (u_fill_method == 2 && v_local.y > u_fill) discard;
  if (u_fill_method == 3) {
    vec2 d = v_local - vec2(0.5);
    float a = atan(-d.x, -d.y);
    if (a < 0.0) a += 6.28318530718;
    if (a > u_fill * 6.28318530718) discard;
  }
  vec4 c = u_color;
  if (u_textured) c *= texture(u_texture, v_uv);
  frag_color = c;
}
)";

}  // namespace eng::shaders
