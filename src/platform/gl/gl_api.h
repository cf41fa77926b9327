#pragma once
// The OpenGL the GL backend draws with: 3.3 core through epoxy on the desktop, OpenGL ES 3.0 (WebGL2)
// in the browser. The shaders are written for both (see gl_shaders.h); the few calls only one has
// are here.
#include <string>

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace rl::gl {

// The first lines of every shader: the GLSL version and, for ES, the default precisions (ES asks
// for one of float in fragment shaders, and the stages must agree on int).
inline const char* ShaderPreamble() {
#ifdef __EMSCRIPTEN__
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
    return "#version 330 core\n";
#endif
}

// Point sprites size themselves from the vertex shader: switched on in core GL, always so in ES.
inline void EnableProgramPointSize() {
#ifndef __EMSCRIPTEN__
    glEnable(GL_PROGRAM_POINT_SIZE);
#endif
}

}  // namespace rl::gl
