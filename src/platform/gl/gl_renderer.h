#pragma once
// Draws a frame plan and the GUI draw list with OpenGL 3.3 core, keeping the GPU copies of meshes
// and textures current.
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "platform/gui.h"
#include "platform/render_plan.h"

namespace rl {
class Runtime;
}

namespace rl::gl {

class Program {
public:
    Program() = default;
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    bool Build(const char* vertex, const char* fragment, const char* label, std::string& error);
    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name);

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool Init(std::string& error);
    // Plans and draws every camera of the runtime, then the GUI, into the default framebuffer.
    void Draw(Runtime& rt, int width, int height);

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        uint64_t version = 0;
        long lastUsed = 0;
        GLsizei indexCount = 0;
        bool hasNormals = false;
    };
    struct GpuTexture {
        GLuint id = 0;
        uint64_t version = 0;
        long lastUsed = 0;
    };
    struct Target {
        GLuint fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };

    GpuMesh& Upload(const Mesh& mesh);
    GLuint Bind(const Texture* texture, int unit);
    void Sweep();
    void EnsureTarget(Target& t, int w, int h, bool withDepth);
    void DrawPass(const CameraPass& pass, const FramePlan& plan, Runtime& rt, int width, int height);
    void DrawSky(const CameraPass& pass, Runtime& rt);
    void DrawItems(const std::vector<DrawItem>& items);
    void DrawEffect(const ImageEffect& e, GLuint source, int w, int h);
    void DrawGui(const GuiDrawList& list, int width, int height);

    Program scene_, sky_, nightVision_, grayscale_, gui_;
    GLuint emptyVao_ = 0, instanceVbo_ = 0, guiVao_ = 0, guiVbo_ = 0, guiIbo_ = 0, white_ = 0;
    size_t instanceBytes_ = 0;
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::unordered_map<uint64_t, GpuTexture> textures_;
    Target targets_[2];
    FramePlan plan_;
    long frame_ = 0;
    int extraDraws_ = 0, extraTriangles_ = 0;
};

}  // namespace rl::gl
