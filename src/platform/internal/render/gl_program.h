#pragma once
// A linked GL shader program with uniforms looked up by name.
#include <string>

#include <epoxy/gl.h>

namespace eng {

class GlProgram {
 public:
  // Compiles and links; a failure throws eng::Fault with the GL log.
  GlProgram(const char* vertex_source, const char* fragment_source);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void use() const { glUseProgram(id_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace eng
