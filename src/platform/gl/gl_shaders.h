#pragma once
// Shader sources of the GL backend. They use only what OpenGL ES 3.0 also has, so the phone build
// swaps the version line and nothing else.
namespace rl::gl {

extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kPostVertex;
extern const char* const kNightVisionFragment;
extern const char* const kGrayscaleFragment;
extern const char* const kCopyFragment;
extern const char* const kGuiVertex;
extern const char* const kGuiFragment;

}  // namespace rl::gl
