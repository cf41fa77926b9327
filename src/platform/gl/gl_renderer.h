#pragma once
// Draws a frame plan and the GUI draw list with OpenGL 3.3 core, keeping the GPU copies of meshes
// and textures current.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gl/gl_api.h"
#include "platform/gl/gui_cells.h"
#include "platform/gui/gui.h"
#include "platform/render/render_plan.h"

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
    // `defines` ("#define X\n" lines) go right after each source's version line.
    bool Build(const char* vertex, const char* fragment, const char* label, std::string& error,
               const std::string& defines = "");
    bool valid() const { return id_ != 0; }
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
    // Plans and draws every camera of the runtime, then the GUI, into the default framebuffer. Below a
    // `sceneScale` of 1 the cameras draw into a smaller picture, which is then stretched over the
    // screen under the GUI.
    void Draw(Runtime& rt, int width, int height, float sceneScale = 1);
    // Draws the cameras alone (no GUI) off screen at `width` x `height` and reads the picture back,
    // top row first; false when no such target can be had.
    bool Capture(Runtime& rt, int width, int height, std::vector<uint8_t>& rgba);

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
        AlphaCells cells;  // measured when the GUI first draws it big
    };
    struct Target {
        GLuint fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };

    GpuMesh& Upload(const Mesh& mesh);
    GLuint Bind(const Texture* texture, int unit);
    void Sweep();
    void EnsureTarget(Target& t, int w, int h, bool withDepth);
    void DrawPlan(Runtime& rt, int width, int height);  // every pass of plan_ into output_
    void UploadParts();                                 // the plan's part matrices into the parts texture
    // A pass, and `over` (the next pass, when it draws over this one under the same goggles) into
    // the same picture before the effect goes on.
    void DrawPass(const CameraPass& pass, Runtime& rt, const CameraPass* over = nullptr);
    void DrawScene(const CameraPass& pass, Runtime& rt);  // the pass's items and sky into what is bound
    void DrawSky(const CameraPass& pass, Runtime& rt);
    void DrawItems(const std::vector<DrawItem>& items);
    // `under`: the goggles of a pass drawn under this one in the same picture (its pixels have alpha 0
    // there), which they get first, as if each camera had put its own on in turn.
    void DrawEffect(const ImageEffect& e, GLuint source, int w, int h, const ImageEffect* under = nullptr);
    void DrawGui(const GuiDrawList& list, int width, int height);

    // Scene program variants by feature bits: 1 flat, 2 textured, 4 double-sided, 8 water, 16 skinned.
    Program* SceneProgram(int variant);
    void BuildSkyMeshes();
    void SetPassUniforms(Program& p);

    static constexpr int kSceneVariants = 32;
    std::unique_ptr<Program> scene_[kSceneVariants];
    long scenePass_[kSceneVariants] = {};
    bool sceneFailed_[kSceneVariants] = {};
    const CameraPass* pass_ = nullptr;
    long passSerial_ = 0;
    Runtime* rt_ = nullptr;
    Program sky_, nightVision_, grayscale_, copy_, gui_;
    Mesh skyDome_, sunDisc_, stars_;
    GLuint emptyVao_ = 0, instanceVbo_ = 0, guiVao_ = 0, guiVbo_ = 0, guiIbo_ = 0, white_ = 0;
    size_t instanceBytes_ = 0;
    GLuint frameIbo_ = 0;                 // the plan's own index lists, made again each frame
    std::vector<GuiVertex> guiVertices_;  // the GUI's list with its big pictures cut into cells
    std::vector<uint32_t> guiIndices_;
    std::vector<GuiRun> guiRuns_;
    GLuint partTexture_ = 0;
    int partRows_ = 0;
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::unordered_map<uint64_t, GpuTexture> textures_;
    Target targets_[2];
    Target capture_;
    Target scaled_;      // the cameras' picture below full size
    GLuint output_ = 0;  // the framebuffer the passes end in: the window's, or capture_
    FramePlan plan_;
    long frame_ = 0;
    int extraDraws_ = 0, extraTriangles_ = 0;
};

}  // namespace rl::gl
