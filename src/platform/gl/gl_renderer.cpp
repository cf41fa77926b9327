/*
 * Draws a frame with OpenGL from a plan of camera passes, then lays the GUI over it. Draw and
 * Capture both call PlanFrame to fill plan_, set output_ to the framebuffer wanted, and run
 * DrawPlan, which uploads the frame's shared buffers before the passes use them. A pass draws its
 * scene straight to output_ or, when it has effects, into an offscreen target that the effects
 * then carry there. Meshes and textures are uploaded when first drawn, refreshed when their
 * version changes, and freed by Sweep after going unused. A current GL context is needed
 * throughout.
 */
#include "platform/gl/gl_renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <set>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/gl/gl_shaders.h"

namespace rl::gl {

namespace {

// Attribute slots shared by the scene shader and every mesh's vertex array.
enum : GLuint { kPosition = 0, kNormal = 1, kColor = 2, kUv = 3, kModel = 4, kBones = 8, kWeights = 9 };

// Part matrices a row of the parts texture holds (four texels each), as the scene shader reads them.
constexpr int kPartsPerRow = 64;

// The most rows of scene a night-vision view draws before the effect scales it to the screen.
constexpr int kNightVisionRows = 720;

// The goggles' round edge, in heights of the picture off its middle: from the first it darkens, past
// the second it is black. Only the circle inside is shaded; the world under it is drawn only in the
// circle's columns (and a few pixels more, which the scaled picture's filter reaches).
constexpr float kTubeFade[2] = {0.38f, 0.62f};
// The sides of the polygon the night-vision effect is drawn on, and the spare pixels left around
// the circle.
constexpr int kTubeSides = 32, kTubeMargin = 4;

// True only when night vision is the sole effect. This one test decides the smaller scene picture,
// the scissor to the circle and the black clear at the end, so those three stay in step.
bool NightVisionAlone(const CameraPass& pass) {
    return pass.effects.size() == 1 && pass.effects[0]->shader == "Image Effects/Night Vision";
}

// The rifle's camera draws over the world's, and under goggles each has them on. Drawn as two
// pictures, the world's would be copied out at the screen's size, back into a small one for the
// rifle, and shaded full size twice; drawn into one, a single pass at the screen's size puts the
// goggles on (on the world's pixels twice, as the two cameras always did).
bool SharesGoggles(const CameraPass& under, const CameraPass& over) {
    // A camera that clears colour would wipe out the picture below it, so only the two modes that
    // keep colour can share.
    const bool drawsOver = over.camera->clearFlags == CameraClearFlags::Depth ||
                           over.camera->clearFlags == CameraClearFlags::Nothing;
    if (!drawsOver || !NightVisionAlone(under) || !NightVisionAlone(over) ||
        !std::equal(std::begin(under.viewport), std::end(under.viewport), std::begin(over.viewport)))
        return false;
    // One pass draws one grain: the goggles differ in their gain at most (as the map sets both).
    const ImageEffect &a = *under.effects[0], &b = *over.effects[0];
    return a.GetFloat("noiseFactor") == b.GetFloat("noiseFactor") && a.GetFloat("time") == b.GetFloat("time");
}

// A pass whose sides nobody sees (a scope's tube) draws only its middle.
bool Narrowed(const CameraPass& p) {
    // Only the sizes are compared, which is enough for a scissor that lies inside its viewport.
    return p.scissor[2] < p.viewport[2] || p.scissor[3] < p.viewport[3];
}

// The scissor of `p` (or round both passes drawn into one picture), rounded outward: in a picture of
// the viewport alone drawn `scale` times its size, or in the window. With `tube`, no wider than the
// goggles' circle.
void ScissorTo(const CameraPass& p, const CameraPass* also, float scale, bool inViewport, bool tube = false) {
    // Turned from x, y, width, height into edges, so that the union with the second pass is a
    // plain min and max.
    int x0 = p.scissor[0], y0 = p.scissor[1], x1 = x0 + p.scissor[2], y1 = y0 + p.scissor[3];
    if (also) {
        x0 = std::min(x0, also->scissor[0]);
        y0 = std::min(y0, also->scissor[1]);
        x1 = std::max(x1, also->scissor[0] + also->scissor[2]);
        y1 = std::max(y1, also->scissor[1] + also->scissor[3]);
    }
    if (tube) {
        // For a 1920 x 1080 viewport at the origin the middle is 960 and the reach 0.62 * 1080 + 4
        // = 673.6, so the columns kept run from 286 to 1634.
        const float middle = static_cast<float>(p.viewport[0]) + static_cast<float>(p.viewport[2]) / 2;
        const float reach = kTubeFade[1] * static_cast<float>(p.viewport[3]) + kTubeMargin;
        x0 = std::max(x0, static_cast<int>(std::floor(middle - reach)));
        x1 = std::min(x1, static_cast<int>(std::ceil(middle + reach)));
    }
    // A picture of the viewport alone starts at its own 0, 0, so the viewport's corner is taken
    // off; in the window it stays.
    const int ox = inViewport ? p.viewport[0] : 0, oy = inViewport ? p.viewport[1] : 0;
    const auto down = [&](int v, int o) {
        return static_cast<int>(std::floor(static_cast<float>(v - o) * scale));
    };
    const auto up = [&](int v, int o) {
        return static_cast<int>(std::ceil(static_cast<float>(v - o) * scale));
    };
    // The width comes from the rounded edges and not from a rounded width, so no partly covered
    // pixel is lost. With scale 2/3, columns 100 to 200 become 66 to 134, a width of 68.
    glScissor(down(x0, ox), down(y0, oy), up(x1, ox) - down(x0, ox), up(y1, oy) - down(y0, oy));
}

// Whether a pass puts a colour on every pixel of a `width` x `height` picture before anything else.
bool PaintsAll(const CameraPass& pass, int width, int height) {
    // The viewport may reach beyond the picture. Depth and Nothing never qualify, because they
    // leave earlier colour showing.
    const int* vp = pass.viewport;
    const CameraClearFlags clear = pass.camera->clearFlags;
    return vp[0] <= 0 && vp[1] <= 0 && vp[0] + vp[2] >= width && vp[1] + vp[3] >= height && !Narrowed(pass) &&
           (clear == CameraClearFlags::Skybox || clear == CameraClearFlags::SolidColor);
}

// GPU copies not drawn for this many frames are freed (their meshes or pictures are likely gone).
constexpr long kEvictAfterFrames = 180;

// Returns the shader, which the caller must delete, or 0 with the driver's log in `error`.
GLuint Compile(GLenum type, const char* source, const char* label, std::string& error) {
    const GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = Format("the {} shader does not compile: {}", label, log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

// id_ is 0 when nothing was built or linking failed, and then there is nothing to delete.
Program::~Program() {
    if (id_) glDeleteProgram(id_);
}

namespace {
// The source's version line gives way to the backend's preamble (version and precisions).
std::string WithDefines(const char* source, const std::string& defines) {
    // GLSL wants #version ahead of everything else, so the defines go after the preamble and
    // before the rest of the source. A source without a line break is returned as it is, without
    // preamble or defines.
    const std::string s = source;
    const size_t eol = s.find('\n');
    return eol == std::string::npos ? s : ShaderPreamble() + defines + s.substr(eol + 1);
}
}  // namespace

// Compiles and links one program. `label` only names it in the error text. Call it once per
// Program: a second call would overwrite id_ without deleting the first program.
bool Program::Build(const char* vertex, const char* fragment, const char* label, std::string& error,
                    const std::string& defines) {
    const std::string vsText = WithDefines(vertex, defines), fsText = WithDefines(fragment, defines);
    const GLuint vs = Compile(GL_VERTEX_SHADER, vsText.c_str(), label, error);
    if (!vs) return false;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fsText.c_str(), label, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // The shaders are attached, so GL only marks them here and frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        error = Format("the {} shader does not link: {}", label, log);
        // id_ goes back to 0 so the destructor does not delete the same program again.
        glDeleteProgram(id_);
        id_ = 0;
        return false;
    }
    return true;
}

// Looks a location up once and remembers it. A name the program does not use gives -1, which is
// remembered too; GL ignores a glUniform call on -1, so callers can set uniforms that some
// variants lack.
GLint Program::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    const GLint at = glGetUniformLocation(id_, name);
    uniforms_.emplace(name, at);
    return at;
}

// Must run while the GL context is still current. Names still 0, such as targets that were never
// needed, are ignored by the glDelete calls.
Renderer::~Renderer() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
    for (Target* t : std::initializer_list<Target*>{&targets_[0], &targets_[1], &capture_, &scaled_}) {
        glDeleteFramebuffers(1, &t->fbo);
        glDeleteTextures(1, &t->color);
        glDeleteRenderbuffers(1, &t->depth);
    }
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteVertexArrays(1, &guiVao_);
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteBuffers(1, &frameIbo_);
    glDeleteBuffers(1, &guiVbo_);
    glDeleteBuffers(1, &guiIbo_);
    glDeleteTextures(1, &white_);
    glDeleteTextures(1, &partTexture_);
}

// Must succeed before Draw or Capture is called. It builds the fixed programs and the objects that
// live as long as the renderer; the other scene variants are built when an item first needs them.
bool Renderer::Init(std::string& error) {
    // The plain scene program is built now so a driver that cannot run it fails at the start.
    if (!SceneProgram(0)) {
        error = "the scene shader cannot be built (see the log)";
        return false;
    }
    if (!sky_.Build(kSkyVertex, kSkyFragment, "sky", error) ||
        !nightVision_.Build(kPostVertex, kNightVisionFragment, "night vision", error) ||
        !grayscale_.Build(kPostVertex, kGrayscaleFragment, "grayscale", error) ||
        !copy_.Build(kPostVertex, kCopyFragment, "copy", error) ||
        !gui_.Build(kGuiVertex, kGuiFragment, "GUI", error))
        return false;
    // Core GL refuses to draw with no vertex array bound, so the effect and copy draws, which read
    // no attributes, bind this empty one.
    glGenVertexArrays(1, &emptyVao_);
    glGenBuffers(1, &instanceVbo_);
    glGenBuffers(1, &frameIbo_);
    BuildSkyMeshes();

    glGenVertexArrays(1, &guiVao_);
    glGenBuffers(1, &guiVbo_);
    glGenBuffers(1, &guiIbo_);
    // A vertex array remembers its attribute layout and its index buffer, so DrawGui gets both
    // back by binding guiVao_. The GL_ARRAY_BUFFER binding is not part of it, which is why DrawGui
    // binds guiVbo_ again before filling it.
    glBindVertexArray(guiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, guiVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, guiIbo_);
    const auto stride = static_cast<GLsizei>(sizeof(GuiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GuiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GuiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GuiVertex, color)));
    glBindVertexArray(0);

    // Bind puts this single white pixel in place of a missing or empty texture, so drawing code
    // needs no separate case for it.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // The texture unit of a sampler is stored in its program, so setting it once here lasts for
    // the program's life.
    gui_.Use();
    glUniform1i(gui_.Uniform("uTexture"), 0);
    nightVision_.Use();
    glUniform1i(nightVision_.Uniform("uSource"), 0);
    grayscale_.Use();
    glUniform1i(grayscale_.Uniform("uSource"), 0);
    copy_.Use();
    glUniform1i(copy_.Uniform("uSource"), 0);
    glUseProgram(0);
    return true;
}

// Fills the dome, the sun disc and the stars on the CPU. DrawSky passes them through Upload like
// any other mesh, so they too can be swept when no sky is drawn and uploaded again later.
void Renderer::BuildSkyMeshes() {
    // Rings bunch up near the horizon, where the gradient and the fog change fastest.
    const float lats[] = {-90, -30, -12, -5, -1, 0, 1.5f, 4, 8, 13, 20, 30, 45, 65, 90};
    const int lons = 48;
    // Each of the 15 rings has 49 points, the last in the same place as the first, so the quads
    // close the circle without wrapping an index. That makes 735 points.
    for (float lat : lats)
        for (int i = 0; i <= lons; ++i) {
            const float a = static_cast<float>(i) / lons * 6.2831853f, l = lat * math::kDeg2Rad;
            skyDome_.positions.push_back({std::cos(l) * std::cos(a), std::sin(l), std::cos(l) * std::sin(a)});
        }
    const auto rings = static_cast<uint32_t>(std::size(lats));
    for (uint32_t r = 0; r + 1 < rings; ++r)
        for (uint32_t i = 0; i < lons; ++i) {
            // `a` lies on ring r and `b` straight above it on the next, 49 further on. For r = 1,
            // i = 0 they are 49 and 98, and the quad becomes the triangles 49, 98, 50 and 50, 98,
            // 99.
            const uint32_t a = r * (lons + 1) + i, b = a + lons + 1;
            skyDome_.indices.insert(skyDome_.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    // A fan of unit radius: the centre is index 0 and rim point i is index i + 1. The first
    // triangle, added at i = 1, is 0, 1, 2 and the last is 0, 24, 25.
    sunDisc_.positions.push_back(Vec3(0));
    for (int i = 0; i <= 24; ++i) {
        const float a = static_cast<float>(i) / 24 * 6.2831853f;
        sunDisc_.positions.push_back({std::cos(a), std::sin(a), 0});
        if (i)
            sunDisc_.indices.insert(sunDisc_.indices.end(),
                                    {0, static_cast<uint32_t>(i), static_cast<uint32_t>(i + 1)});
    }
    // A fixed star field, the same every night.
    uint32_t seed = 0x9e3779b9u;
    // An xorshift generator whose low 24 bits are scaled to the range 0 to 1. The seed must not be
    // zero, or it would return zero for ever.
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return static_cast<float>(seed & 0xffffff) / static_cast<float>(0xffffff);
    };
    // Points are drawn in a box over the upper half and dropped outside the unit ball, so the
    // directions do not crowd towards the box's corners. Very short ones are dropped before they
    // are normalized.
    while (stars_.positions.size() < 900) {
        const Vec3 d{next() * 2 - 1, next(), next() * 2 - 1};
        if (glm::length(d) > 1 || glm::length(d) < 0.2f) continue;
        // Brightness runs from 0.35 to 1. The product of two random numbers leans low, so faint
        // stars outnumber bright ones: 0.5 and 0.5 give about 0.51.
        const float b = 0.35f + 0.65f * next() * next();
        stars_.indices.push_back(static_cast<uint32_t>(stars_.positions.size()));
        stars_.positions.push_back(glm::normalize(d));
        stars_.colors.push_back({b, b, b * (0.9f + 0.2f * next()), 1});
    }
}

// Returns the scene program for a set of feature bits, building it on first use. For example,
// variant 6 is TEXTURED with DOUBLE_SIDED. A failed build is logged once and remembered, so it is
// not compiled again for each item; the result is then null and DrawItems skips the item.
Program* Renderer::SceneProgram(int variant) {
    if (scene_[variant]) return scene_[variant].get();
    if (sceneFailed_[variant]) return nullptr;
    std::string defines, error;
    if (variant & 1) defines += "#define FLAT\n";
    if (variant & 2) defines += "#define TEXTURED\n";
    if (variant & 4) defines += "#define DOUBLE_SIDED\n";
    if (variant & 8) defines += "#define WATER\n";
    if (variant & 16) defines += "#define SKINNED\n";
    auto p = std::make_unique<Program>();
    if (!p->Build(kSceneVertex, kSceneFragment, "scene", error, defines)) {
        Log::Error("{}", error);
        sceneFailed_[variant] = true;
        return nullptr;
    }
    p->Use();
    glUniform1i(p->Uniform("uTexture"), 0);
    glUniform1i(p->Uniform("uParts"), 1);
    scene_[variant] = std::move(p);
    return scene_[variant].get();
}

// `p` must already be in use, and DrawScene must have set pass_ and rt_. These values hold for a
// whole pass; what differs between items is set in DrawItems.
void Renderer::SetPassUniforms(Program& p) {
    const CameraPass& pass = *pass_;
    const RenderSettings& rs = rt_->Get<RenderSettings>();
    glUniformMatrix4fv(p.Uniform("uViewProjection"), 1, GL_FALSE, &pass.viewProjection[0][0]);
    glUniform3fv(p.Uniform("uCameraPosition"), 1, &pass.position[0]);
    glUniform3f(p.Uniform("uSunDirection"), plan_.sunDirection.x, plan_.sunDirection.y, plan_.sunDirection.z);
    glUniform3f(p.Uniform("uSunColor"), plan_.sunColor.r, plan_.sunColor.g, plan_.sunColor.b);
    glUniform3f(p.Uniform("uAmbient"), rs.ambientLight.r, rs.ambientLight.g, rs.ambientLight.b);
    // The shader gets a number: 0 for no fog, 1 linear, 2 exponential, 3 for the remaining mode.
    const int fogMode = !rs.fog                              ? 0
                        : rs.fogMode == FogMode::Linear      ? 1
                        : rs.fogMode == FogMode::Exponential ? 2
                                                             : 3;
    glUniform1i(p.Uniform("uFogMode"), fogMode);
    glUniform3f(p.Uniform("uFogColor"), rs.fogColor.r, rs.fogColor.g, rs.fogColor.b);
    glUniform3f(p.Uniform("uFogParams"), rs.fogDensity, rs.fogStartDistance, rs.fogEndDistance);
    // Water mirrors the sky as the sky pass paints it.
    const SkyMaterial& sky = rs.skybox;
    const Color tint = sky.GetColor("_Tint");
    // An exposure of zero or less counts as 1, the same rule as in DrawSky, so the reflection and
    // the sky agree.
    const float exposure = sky.GetFloat("_Exposure") > 0 ? sky.GetFloat("_Exposure") : 1.f;
    auto skyColor = [&](const char* uniform, const char* name) {
        const Color c = sky.GetColor(name);
        glUniform3f(p.Uniform(uniform), c.r * tint.r * exposure, c.g * tint.g * exposure,
                    c.b * tint.b * exposure);
    };
    skyColor("uSkyColor", "_SkyColor");
    skyColor("uHorizonColor", "_HorizonColor");
    // Wrapped every hour because a float loses fine steps as it grows: 7300 seconds is sent as
    // 100. The remainder is taken in double, before the cast.
    glUniform1f(p.Uniform("uTime"), static_cast<float>(std::fmod(rt_->time().time, 3600.0)));
    const bool goggles = std::any_of(pass.effects.begin(), pass.effects.end(), [](const ImageEffect* e) {
        return e->shader == "Image Effects/Night Vision";
    });
    glUniform1f(p.Uniform("uLamp"), goggles ? 1.f : 0.f);
}

// Returns the GPU copy of a mesh, uploading it only when it is new or its version has changed.
// Changed vertices therefore show only once the mesh has a new version. Each call also marks the
// copy as used, which keeps Sweep away from it.
Renderer::GpuMesh& Renderer::Upload(const Mesh& mesh) {
    GpuMesh& g = meshes_[mesh.id()];
    g.lastUsed = frame_;
    // The vao test covers a fresh entry whose starting version happens to equal the mesh's.
    if (g.vao && g.version == mesh.version()) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    g.version = mesh.version();
    const size_t n = mesh.positions.size();
    // An attribute counts only when it has one entry per vertex. Otherwise its slot is switched
    // off and the constant set in DrawScene is used, so a short array is never read past its end.
    g.hasNormals = mesh.normals.size() == n;
    const bool hasColors = mesh.colors.size() == n, hasUvs = mesh.uvs.size() == n;
    const bool hasBones = mesh.boneIndices.size() == n && mesh.boneWeights.size() == n;
    const size_t posBytes = n * sizeof(Vec3), nrmBytes = g.hasNormals ? n * sizeof(Vec3) : 0;
    const size_t colBytes = hasColors ? n * sizeof(Vec4) : 0, uvBytes = hasUvs ? n * sizeof(Vec2) : 0;
    const size_t boneBytes = hasBones ? n * sizeof(Vec4) : 0;
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    // The attributes lie in blocks one after another, not interleaved. With 100 vertices that have
    // normals and UVs, positions start at byte 0, normals at 1200 and UVs at 2400, for 3200 bytes
    // in all.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(posBytes + nrmBytes + colBytes + uvBytes + 2 * boneBytes), nullptr,
                 GL_STATIC_DRAW);
    size_t at = 0;
    auto put = [&](GLuint slot, const void* data, size_t bytes, GLint comps) {
        // Switched off explicitly, because an earlier version of the mesh may have had this
        // attribute and the vertex array still remembers it.
        if (!bytes) {
            glDisableVertexAttribArray(slot);
            return;
        }
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(at), static_cast<GLsizeiptr>(bytes), data);
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, comps, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<void*>(at));
        at += bytes;
    };
    put(kPosition, mesh.positions.data(), posBytes, 3);
    put(kNormal, mesh.normals.data(), nrmBytes, 3);
    put(kColor, mesh.colors.data(), colBytes, 4);
    put(kUv, mesh.uvs.data(), uvBytes, 2);
    put(kBones, mesh.boneIndices.data(), boneBytes, 4);
    put(kWeights, mesh.boneWeights.data(), boneBytes, 4);
    // This binding is recorded in the vertex array bound above, so drawing later needs only g.vao.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    g.indexCount = static_cast<GLsizei>(mesh.indices.size());
    return g;
}

// Binds a texture to a unit, uploading it first if its version has changed, and leaves that unit
// active. A null or empty texture gives the white pixel.
GLuint Renderer::Bind(const Texture* t, int unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    if (!t || t->width() <= 0 || t->height() <= 0) {
        glBindTexture(GL_TEXTURE_2D, white_);
        return white_;
    }
    GpuTexture& g = textures_[t->id()];
    g.lastUsed = frame_;
    if (!g.id) glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    if (g.version != t->version()) {
        g.version = t->version();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t->data());
        // Filter and wrap are set only together with new pixels, so a change to them takes effect
        // when the texture's version moves on.
        const GLint mag = t->filterLinear ? GL_LINEAR : GL_NEAREST;
        GLint min = mag;
        // The mipmapped filters need the smaller levels, so they are chosen only after those have
        // been generated.
        if (t->mipmaps) {
            glGenerateMipmap(GL_TEXTURE_2D);
            min = t->filterLinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
        }
        const GLint wrap = t->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    return g.id;
}

// Frees GPU copies that have not been drawn lately; if one is needed again, Upload or Bind makes
// it anew. Draw calls this every 60 frames, so a copy goes 180 to 239 frames after its last use.
// Captures do not advance frame_ and so do not age anything.
void Renderer::Sweep() {
    std::erase_if(meshes_, [&](auto& kv) {
        auto& m = kv.second;
        if (frame_ - m.lastUsed < kEvictAfterFrames) return false;
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
        return true;
    });
    std::erase_if(textures_, [&](auto& kv) {
        if (frame_ - kv.second.lastUsed < kEvictAfterFrames) return false;
        glDeleteTextures(1, &kv.second.id);
        return true;
    });
}

// Makes `t` a w x h picture, with or without depth, and does nothing when it already is one. A
// rebuild discards the contents and leaves t.fbo bound while an early return binds nothing, so
// callers bind the framebuffer they want afterwards.
void Renderer::EnsureTarget(Target& t, int w, int h, bool withDepth) {
    if (t.fbo && t.width == w && t.height == h && (t.depth != 0) == withDepth) return;
    if (!t.fbo) glGenFramebuffers(1, &t.fbo);
    if (!t.color) glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (withDepth) {
        if (!t.depth) glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    } else if (t.depth) {
        // Detached before it is deleted, so the framebuffer does not keep a depth buffer of the
        // old size.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
        glDeleteRenderbuffers(1, &t.depth);
        t.depth = 0;
    }
    t.width = w;
    t.height = h;
}

// Draws one frame to the window: the scene at sceneScale times the size, stretched to fit if
// smaller, then the GUI at full size so that its text stays sharp. Finally it fills in
// RenderStats.
void Renderer::Draw(Runtime& rt, int width, int height, float sceneScale) {
    const auto started = std::chrono::steady_clock::now();
    ++frame_;
    extraDraws_ = extraTriangles_ = 0;
    // Scales outside 0.1 to 1 are pulled in, and each side is at least one pixel. At 0.5, a 1920 x
    // 1080 window gets a 960 x 540 scene.
    const float scale = std::clamp(sceneScale, 0.1f, 1.f);
    const int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    const bool scaled = sw < width || sh < height;
    PlanFrame(rt, sw, sh, plan_);
    const auto planned = std::chrono::steady_clock::now();
    // output_ is the framebuffer that plain passes and the last effect of a pass write to; 0 is
    // the window.
    output_ = 0;
    if (scaled) {
        EnsureTarget(scaled_, sw, sh, true);
        output_ = scaled_.fbo;
    }
    DrawPlan(rt, sw, sh);
    if (scaled) {
        // Stretched by a draw, not a blit: the same linear filtering, and in the browser's software GL
        // a scaled blit costs a third more than the draw (a fifth of a phone-sized frame).
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        copy_.Use();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, scaled_.color);
        glBindVertexArray(emptyVao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        output_ = 0;
        ++extraDraws_;
    }
    DrawGui(Gui::FrameDrawList(), width, height);

    glBindVertexArray(0);
    glUseProgram(0);
    if (frame_ % 60 == 0) Sweep();

    RenderStats& stats = rt.Get<RenderStats>();
    stats.triangles = plan_.triangles + extraTriangles_;
    stats.terrainTriangles = plan_.terrainTriangles;
    stats.sceneryTriangles = plan_.sceneryTriangles;
    stats.drawCalls = plan_.draws + extraDraws_;
    stats.cameras = static_cast<int>(plan_.passes.size());
    stats.instances = plan_.instances;
    stats.sceneWidth = sw;
    stats.sceneHeight = sh;
    // Planning time is also contained in cpuMilliseconds. Both measure the time spent in this
    // function, not the time the GPU takes to finish the drawing.
    stats.planMilliseconds = std::chrono::duration<double, std::milli>(planned - started).count();
    stats.cpuMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

// Draws the scene without the GUI into its own target and returns it as RGBA with the top row
// first. It plans again at the requested size, which replaces plan_, and leaves RenderStats alone.
// False means an empty size or a target the driver cannot draw to.
bool Renderer::Capture(Runtime& rt, int width, int height, std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0) return false;
    EnsureTarget(capture_, width, height, true);
    glBindFramebuffer(GL_FRAMEBUFFER, capture_.fbo);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) return false;
    PlanFrame(rt, width, height, plan_);
    output_ = capture_.fbo;
    DrawPlan(rt, width, height);
    // Put back to the window so that no later drawing lands in the capture target.
    output_ = 0;
    glBindVertexArray(0);
    glUseProgram(0);
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> upward(row * static_cast<size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, capture_.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upward.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The rows are copied in reverse: with a height of 3, output row 0 comes from row 2 as GL
    // returned it.
    rgba.resize(upward.size());
    for (int y = 0; y < height; ++y)  // GL rows run from the bottom
        std::copy_n(upward.begin() + static_cast<long>(row * static_cast<size_t>(height - 1 - y)), row,
                    rgba.begin() + static_cast<long>(row * static_cast<size_t>(y)));
    // Blending and the goggles' mask leave other values in alpha, which would make parts of a
    // saved picture see-through.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

// Draws plan_ into output_. The instance, index and part data of all passes go up first, because
// the items in every pass refer to them by offset.
void Renderer::DrawPlan(Runtime& rt, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, output_);
    glViewport(0, 0, width, height);
    // glClear obeys the scissor and the write masks, so both are opened up before the clear below.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Whatever no camera covers stays black, as does a frame with no camera at all. A first camera
    // that paints all of the picture (its sky or its colour) leaves nothing to clear but the depth,
    // and that only when a camera draws on the picture without clearing it first (each other clears
    // its own, and one under goggles draws into a picture of its own).
    glClearColor(0, 0, 0, 1);
    const bool painted = !plan_.passes.empty() && PaintsAll(plan_.passes[0], width, height);
    const bool drawnOn = std::any_of(plan_.passes.begin(), plan_.passes.end(), [](const CameraPass& p) {
        return p.effects.empty() && p.camera->clearFlags == CameraClearFlags::Nothing;
    });
    if (const GLbitfield clear = (painted ? 0 : GL_COLOR_BUFFER_BIT) | (drawnOn ? GL_DEPTH_BUFFER_BIT : 0))
        glClear(clear);

    if (!plan_.instanceData.empty()) {
        const size_t bytes = plan_.instanceData.size() * sizeof(Mat4);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // The buffer at least doubles when it is too small, so slow growth does not resize it
        // every frame. With 64000 bytes held and 70000 needed, it becomes 128000.
        if (bytes > instanceBytes_) {
            instanceBytes_ = std::max(bytes, instanceBytes_ * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBytes_), nullptr, GL_STREAM_DRAW);
        } else {
            // Asking for the same size with no data lets the driver hand out fresh memory instead
            // of waiting for draws that still read the old contents.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBytes_), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), plan_.instanceData.data());
    }
    if (!plan_.indexData.empty()) {
        // An index buffer binds to a vertex array; the empty one holds it while it fills.
        glBindVertexArray(emptyVao_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, frameIbo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(plan_.indexData.size() * sizeof(uint32_t)),
                     plan_.indexData.data(), GL_STREAM_DRAW);
        glBindVertexArray(0);
    }
    if (!plan_.partData.empty()) UploadParts();
    const std::vector<CameraPass>& passes = plan_.passes;
    for (size_t i = 0; i < passes.size(); ++i) {
        // The second pass of such a pair is drawn inside the first one's DrawPass, so the extra
        // step of `i` keeps it from being drawn twice.
        if (i + 1 < passes.size() && SharesGoggles(passes[i], passes[i + 1])) {
            DrawPass(passes[i], rt, &passes[i + 1]);
            ++i;
        } else {
            DrawPass(passes[i], rt);
        }
    }
}

// Puts the part matrices into a float texture, 64 to a row and four texels each. Part 70, for
// example, lies in row 1, texels 24 to 27.
void Renderer::UploadParts() {
    const int rows = static_cast<int>((plan_.partData.size() + kPartsPerRow - 1) / kPartsPerRow);
    // Padded to whole rows, since GL reads complete rows: 65 matrices take 2 rows and so 128
    // entries. Without the padding the upload would read past the end of the vector.
    plan_.partData.resize(static_cast<size_t>(rows) * kPartsPerRow, Mat4(0));
    glActiveTexture(GL_TEXTURE1);
    if (!partTexture_) {
        glGenTextures(1, &partTexture_);
        glBindTexture(GL_TEXTURE_2D, partTexture_);
        // With the default filter GL expects mipmaps, and a texture without them would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glBindTexture(GL_TEXTURE_2D, partTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The texture only grows. A smaller frame overwrites the top rows and leaves old data below,
    // which its own parts do not reach.
    if (rows > partRows_) {
        partRows_ = rows;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kPartsPerRow * 4, rows, 0, GL_RGBA, GL_FLOAT,
                     plan_.partData.data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kPartsPerRow * 4, rows, GL_RGBA, GL_FLOAT,
                        plan_.partData.data());
    }
    glActiveTexture(GL_TEXTURE0);
}

// Draws one camera, or two that share goggles when `over` is given. With effects the scene goes to
// targets_[0] and the effects bring it to output_; without them it is drawn to output_ directly.
// Clearing is done here, so DrawScene expects the framebuffer, viewport and scissor to be ready.
void Renderer::DrawPass(const CameraPass& pass, Runtime& rt, const CameraPass* over) {
    const Camera& cam = *pass.camera;
    const int* vp = pass.viewport;
    const bool offscreen = !pass.effects.empty();
    // Night vision's own grain and glow hide a picture drawn smaller, so under it the scene is
    // drawn at most kNightVisionRows tall and the effect, at the screen's size, scales it up: a
    // phone's 2400 x 1080 shades under half the scene pixels, and the grain stays fine.
    const float scale = offscreen && NightVisionAlone(pass)
                            ? std::min(1.f, static_cast<float>(kNightVisionRows) / static_cast<float>(vp[3]))
                            : 1.f;
    if (offscreen) {
        // A 2400 x 1080 viewport under night vision alone gets a 1600 x 720 target, and other
        // effects get the full size.
        const int tw = std::max(1, static_cast<int>(std::lround(static_cast<float>(vp[2]) * scale)));
        const int th = std::max(1, static_cast<int>(std::lround(static_cast<float>(vp[3]) * scale)));
        EnsureTarget(targets_[0], tw, th, true);
        // The second target is needed only for a chain of effects. The scale is then 1, so both
        // targets have the viewport's size.
        if (pass.effects.size() > 1) EnsureTarget(targets_[1], vp[2], vp[3], false);
        glBindFramebuffer(GL_FRAMEBUFFER, targets_[0].fbo);
        glViewport(0, 0, tw, th);
        // A blit is clipped by the scissor as well, so it has to be off before the copy below.
        glDisable(GL_SCISSOR_TEST);
        if (cam.clearFlags == CameraClearFlags::Depth || cam.clearFlags == CameraClearFlags::Nothing) {
            // The filter must see what earlier cameras drew under this one.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, output_);
            glBlitFramebuffer(vp[0], vp[1], vp[0] + vp[2], vp[1] + vp[3], 0, 0, tw, th, GL_COLOR_BUFFER_BIT,
                              scale < 1 ? GL_LINEAR : GL_NEAREST);
            // The blit needed output_ as the read framebuffer; this binds the target for reading
            // and drawing again.
            glBindFramebuffer(GL_FRAMEBUFFER, targets_[0].fbo);
        } else if (Narrowed(pass)) {
            // No earlier frame's picture stays at the sides the pass leaves undrawn.
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        ScissorTo(pass, nullptr, scale, true, NightVisionAlone(pass));
        glEnable(GL_SCISSOR_TEST);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, output_);
        glViewport(vp[0], vp[1], vp[2], vp[3]);
        ScissorTo(pass, nullptr, 1, false);
        glEnable(GL_SCISSOR_TEST);
    }
    // The last draw may have left depth writes off, and then the depth clear below would do
    // nothing.
    glDepthMask(GL_TRUE);
    switch (cam.clearFlags) {
        case CameraClearFlags::SolidColor:
            glClearColor(cam.backgroundColor.r, cam.backgroundColor.g, cam.backgroundColor.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        // The sky needs no colour clear, because DrawSky paints the background before the world.
        // Depth keeps the colour on purpose.
        case CameraClearFlags::Skybox:
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    DrawScene(pass, rt);
    if (over) {
        // What the camera above draws is told from the world by alpha: 0 under it, its own where it
        // draws (1 for the opaque rifle).
        ScissorTo(pass, over, scale, true, true);
        // Only alpha is cleared, over the area of both passes, so the world's colours stay as
        // drawn.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        ScissorTo(*over, nullptr, scale, true, true);
        // With fresh depth, nothing in the world can hide what the upper camera draws. In Nothing
        // mode the old depth stays and still hides it.
        if (over->camera->clearFlags == CameraClearFlags::Depth) glClear(GL_DEPTH_BUFFER_BIT);
        DrawScene(*over, rt);
    }

    if (offscreen) {
        // `src` is the target being read, and the other one is written, so no effect samples the
        // picture it is drawing on. Three effects go from target 0 to 1, from 1 back to 0, and
        // from 0 to output_.
        int src = 0;
        for (size_t i = 0; i < pass.effects.size(); ++i) {
            const bool last = i + 1 == pass.effects.size();
            if (last) {
                glBindFramebuffer(GL_FRAMEBUFFER, output_);
                glViewport(vp[0], vp[1], vp[2], vp[3]);
                ScissorTo(pass, over, 1, false);
                glEnable(GL_SCISSOR_TEST);
                if (NightVisionAlone(pass)) {
                    // Black past the goggles' edge, where the effect is not drawn.
                    glClearColor(0, 0, 0, 1);
                    glClear(GL_COLOR_BUFFER_BIT);
                }
            } else {
                glBindFramebuffer(GL_FRAMEBUFFER, targets_[1 - src].fbo);
                glViewport(0, 0, vp[2], vp[3]);
                glDisable(GL_SCISSOR_TEST);
            }
            // For a shared pair the upper camera's effect supplies the settings, and the lower
            // one's is passed along for its own gain.
            if (over)
                DrawEffect(*over->effects[0], targets_[src].color, vp[2], vp[3], pass.effects[0]);
            else
                DrawEffect(*pass.effects[i], targets_[src].color, vp[2], vp[3]);
            src = 1 - src;
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

// Draws the sky, then the opaque items, then the transparent ones, into whatever DrawPass has
// bound. It stores the pass for SetPassUniforms, and the new serial makes each scene program take
// the pass's uniforms again on its first use.
void Renderer::DrawScene(const CameraPass& pass, Runtime& rt) {
    const Camera& cam = *pass.camera;
    pass_ = &pass;
    rt_ = &rt;
    ++passSerial_;
    // Fixed values for meshes that lack an attribute: white, a normal pointing up, UV 0, 0, and
    // full weight on the first bone.
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
    glVertexAttrib3f(kNormal, 0, 1, 0);
    glVertexAttrib2f(kUv, 0, 0);
    glVertexAttrib4f(kBones, 0, 0, 0, 0);
    glVertexAttrib4f(kWeights, 1, 0, 0, 0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // clockwise triangles face the viewer in the engine's left-handed space
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    // The sky goes first, untested, in place of a colour clear: on a software rasteriser one plain
    // pass over the view costs less than a clear and then a depth test of the whole dome after the
    // world. The opaque world covers it wherever it draws, so the picture is the same.
    if (cam.clearFlags == CameraClearFlags::Skybox) {
        DrawSky(pass, rt);
        glEnable(GL_DEPTH_TEST);
    }
    DrawItems(pass.opaque);
    if (!pass.transparent.empty()) {
        glEnable(GL_BLEND);
        // Alpha is blended by its own rule so that it adds up as coverage: half-transparent over 0
        // gives 0.5, and over 1 it stays 1. The goggles' mask relies on this.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent items are tested against the world's depth but write none, so they do not
        // cut each other out; their order in the list decides what lies on top.
        glDepthMask(GL_FALSE);
        DrawItems(pass.transparent);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

// Paints the dome, then the sun disc, then the stars, with depth and culling off, so the order of
// the draws decides what is in front. The caller has to switch the depth test on again.
void Renderer::DrawSky(const CameraPass& pass, Runtime& rt) {
    const RenderSettings& rs = rt.Get<RenderSettings>();
    const SkyMaterial& sky = rs.skybox;
    Program& sp = sky_;
    sp.Use();
    glUniformMatrix4fv(sp.Uniform("uViewProjection"), 1, GL_FALSE, &pass.viewProjection[0][0]);
    glUniform3fv(sp.Uniform("uCameraPosition"), 1, &pass.position[0]);
    auto color3 = [&](const char* uniform, const char* name) {
        const Color c = sky.GetColor(name);
        glUniform3f(sp.Uniform(uniform), c.r, c.g, c.b);
    };
    color3("uSkyColor", "_SkyColor");
    color3("uHorizonColor", "_HorizonColor");
    color3("uGroundColor", "_GroundColor");
    color3("uSunColor", "_SunColor");
    const Color tint = sky.GetColor("_Tint");
    glUniform4f(sp.Uniform("uTint"), tint.r, tint.g, tint.b, tint.a);
    // The disc follows the scene's light when there is one, so the sun is where the shading says.
    Vec3 toSun = math::Normalized(sky.sunDirection);
    // sunDirection is the way the light travels, so its opposite points to the sun. A light whose
    // colour adds up to zero counts as none, and the sky's own direction is kept.
    if (plan_.sunColor.r + plan_.sunColor.g + plan_.sunColor.b > 0) toSun = -plan_.sunDirection;
    glUniform3f(sp.Uniform("uSunDirection"), toSun.x, toSun.y, toSun.z);
    // The disc's angular radius as it shows at the centre of this view, in clip units across and up.
    const float sunRadius = std::tan(std::max(sky.GetFloat("_SunSize"), 0.f) * math::kDeg2Rad);
    // Multiplying by the projection's diagonal turns the tangent into clip units. A size of 2
    // degrees has a tangent of about 0.035, which in a view 90 degrees tall is some 19 pixels of
    // radius on 1080 rows.
    glUniform2f(sp.Uniform("uSunScreenRadius"), sunRadius * pass.projection[0][0],
                sunRadius * pass.projection[1][1]);
    const float exposure = sky.GetFloat("_Exposure");
    glUniform1f(sp.Uniform("uExposure"), exposure > 0 ? exposure : 1.f);
    glUniform1i(sp.Uniform("uFog"), rs.fog ? 1 : 0);
    glUniform3f(sp.Uniform("uFogColor"), rs.fogColor.r, rs.fogColor.g, rs.fogColor.b);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    auto draw = [&](const Mesh& m, int mode, GLenum primitive) {
        GpuMesh& g = Upload(m);
        glUniform1i(sp.Uniform("uMode"), mode);
        glBindVertexArray(g.vao);
        glDrawElements(primitive, g.indexCount, GL_UNSIGNED_INT, nullptr);
        ++extraDraws_;
        extraTriangles_ += primitive == GL_TRIANGLES ? g.indexCount / 3 : 0;
    };
    draw(skyDome_, 0, GL_TRIANGLES);
    if (sky.GetFloat("_SunSize") > 0) draw(sunDisc_, 1, GL_TRIANGLES);
    if (sky.night && sky.GetFloat("_Stars") > 0) {
        EnableProgramPointSize();
        // "_Stars" thins the field: 1 shows every star.
        GpuMesh& g = Upload(stars_);
        glUniform1i(sp.Uniform("uMode"), 2);
        glBindVertexArray(g.vao);
        // Taking the first part of the index list is enough to thin the field, because the stars
        // were made in random order. With 900 stars, 0.25 shows 225.
        const auto count =
            static_cast<GLsizei>(static_cast<float>(g.indexCount) * std::min(1.f, sky.GetFloat("_Stars")));
        glDrawElements(GL_POINTS, count, GL_UNSIGNED_INT, nullptr);
        ++extraDraws_;
    }
    // The world is drawn next and must be able to write its depth.
    glDepthMask(GL_TRUE);
}

// Draws the items in list order. Each goes one of four ways: with indices made for this frame, as
// copies built from parts, as plain instances, or singly with its own matrix. A vertex array
// remembers which slots are on, and the same mesh may arrive by different ways, so every way sets
// all four model slots itself.
void Renderer::DrawItems(const std::vector<DrawItem>& items) {
    // These mirror the GL state so that it is changed only when an item differs. They must match
    // what is set on entry: culling on here, clockwise fronts from DrawScene.
    bool culling = true, mirrored = false;
    Program* program = nullptr;
    glEnable(GL_CULL_FACE);
    for (const DrawItem& item : items) {
        GpuMesh& g = Upload(*item.mesh);
        const Material& mat = *item.material;
        // Equal values mean the current culling is wrong for this material, so it is flipped.
        if (mat.doubleSided == culling) {
            culling = !mat.doubleSided;
            culling ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
        }
        // A mirroring matrix reverses the winding on screen; without the switch the front faces
        // would be culled.
        if (item.mirrored != mirrored) {
            mirrored = item.mirrored;
            glFrontFace(mirrored ? GL_CCW : GL_CW);
        }
        // Water ignores normals, texture and double-sidedness when choosing its variant; the parts
        // bit can be added to either kind. A textured, two-sided mesh with normals gives 2 + 4 =
        // 6, and an untextured one made of parts and without normals gives 1 + 16 = 17.
        const int variant =
            (mat.water ? 8 : (g.hasNormals ? 0 : 1) | (mat.texture ? 2 : 0) | (mat.doubleSided ? 4 : 0)) |
            (item.partCount ? 16 : 0);
        Program* p = SceneProgram(variant);
        if (!p) continue;
        if (p != program) {
            program = p;
            p->Use();
            // Uniforms stay with their program, so going back to a variant already used in this
            // pass needs no second upload.
            if (scenePass_[variant] != passSerial_) {
                scenePass_[variant] = passSerial_;
                SetPassUniforms(*p);
            }
        }
        glUniform4f(p->Uniform("uColor"), mat.color.r, mat.color.g, mat.color.b, mat.color.a);
        glUniform1i(p->Uniform("uUnlit"), mat.unlit ? 1 : 0);
        Bind(mat.texture.get(), 0);
        glBindVertexArray(g.vao);
        if (item.planIndices) {
            // The frame's own indices stand in for the mesh's for this draw alone.
            if (!item.indexCount || item.firstIndex + item.indexCount > plan_.indexData.size()) continue;
            // This changes the index buffer stored in the mesh's own vertex array, so it is put
            // back after the draw. Otherwise the next ordinary draw of the mesh would use the
            // frame's indices.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, frameIbo_);
            for (GLuint c = 0; c < 4; ++c) {
                glDisableVertexAttribArray(kModel + c);
                glVertexAttrib4fv(kModel + c, &item.model[static_cast<int>(c)][0]);
            }
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(item.firstIndex * sizeof(uint32_t)));
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
            continue;
        }
        // An item may draw only a stretch of its mesh. With 900 indices, a first of 300 and a
        // count of 600 draw the last two thirds, starting at byte 1200. A count of zero or a
        // stretch past the end draws the whole mesh.
        const bool part =
            item.indexCount && item.firstIndex + item.indexCount <= static_cast<uint32_t>(g.indexCount);
        const auto count = part ? static_cast<GLsizei>(item.indexCount) : g.indexCount;
        const void* offset = reinterpret_cast<const void*>(part ? item.firstIndex * sizeof(uint32_t) : 0);
        if (item.partCount) {
            // The copy's look rides in the first two instance columns; the parts come from the texture.
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
            for (GLuint c = 0; c < 4; ++c) {
                if (c >= 2) {
                    glDisableVertexAttribArray(kModel + c);
                    continue;
                }
                // The first instance is chosen through the byte offset, since ES 3.0 has no draw
                // call that takes a starting instance. Instance 3, column 1 starts at 3 * 64 + 16
                // = 208.
                const size_t at = item.firstInstance * sizeof(Mat4) + c * sizeof(Vec4);
                glEnableVertexAttribArray(kModel + c);
                glVertexAttribPointer(kModel + c, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                                      reinterpret_cast<void*>(at));
                glVertexAttribDivisor(kModel + c, 1);
            }
            glUniform1i(p->Uniform("uFirstPart"), static_cast<GLint>(item.firstPart));
            glUniform1i(p->Uniform("uPartCount"), static_cast<GLint>(item.partCount));
            // Unit 1 is the one given to uParts in SceneProgram. Unit 0 is made active again
            // afterwards.
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, partTexture_);
            glActiveTexture(GL_TEXTURE0);
            glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset,
                                    static_cast<GLsizei>(std::max(1u, item.instanceCount)));
        } else if (item.instanceCount) {
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
            for (GLuint c = 0; c < 4; ++c) {
                const size_t offset = item.firstInstance * sizeof(Mat4) + c * sizeof(Vec4);
                glEnableVertexAttribArray(kModel + c);
                glVertexAttribPointer(kModel + c, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                                      reinterpret_cast<void*>(offset));
                // A divisor of 1 moves to the next matrix once per instance and not once per
                // vertex.
                glVertexAttribDivisor(kModel + c, 1);
            }
            glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset,
                                    static_cast<GLsizei>(item.instanceCount));
        } else {
            // With the arrays off, the four constants serve as the model matrix for every vertex.
            for (GLuint c = 0; c < 4; ++c) {
                glDisableVertexAttribArray(kModel + c);
                glVertexAttrib4fv(kModel + c, &item.model[static_cast<int>(c)][0]);
            }
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset);
        }
    }
    // The next list starts out assuming clockwise fronts.
    if (mirrored) glFrontFace(GL_CW);
}

// Draws one effect from `source` into the framebuffer already bound. Any shader name other than
// night vision's gets the grayscale program. `under` is the lower camera's effect when two passes
// share a picture, and null otherwise.
void Renderer::DrawEffect(const ImageEffect& e, GLuint source, int w, int h, const ImageEffect* under) {
    Program& p = e.shader == "Image Effects/Night Vision" ? nightVision_ : grayscale_;
    p.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    if (&p == &nightVision_) {
        glUniform2f(p.Uniform("uResolution"), static_cast<float>(w), static_cast<float>(h));
        glUniform3f(p.Uniform("uTube"), e.GetFloat("lum"), e.GetFloat("noiseFactor"), e.GetFloat("time"));
        if (under) glUniform1f(p.Uniform("uUnderLum"), under->GetFloat("lum"));
        // Set on each draw, because the program would otherwise keep the value from an earlier
        // shared pass.
        glUniform1f(p.Uniform("uUnderShown"), under ? 1.f : 0.f);
        glUniform2f(p.Uniform("uFade"), kTubeFade[0], kTubeFade[1]);
        // A polygon just round the circle (its sides' middles a margin outside it).
        const float reach = (kTubeFade[1] + static_cast<float>(kTubeMargin) / static_cast<float>(h)) /
                            std::cos(3.14159265f / kTubeSides);
        // A polygon's sides come closer to the centre than its corners, hence the division by the
        // cosine. At 1080 rows, (0.62 + 4 / 1080) / cos(pi / 32) puts the corners at about 0.627
        // heights.
        glUniform3f(p.Uniform("uDisc"), reach, static_cast<float>(w) / static_cast<float>(h), kTubeSides);
    } else {
        glUniform1f(p.Uniform("amount"), e.GetFloat("amount"));
    }
    glBindVertexArray(emptyVao_);
    const int triangles = &p == &nightVision_ ? kTubeSides : 1;
    // Night vision draws one triangle per side of the polygon, 32 in all or 96 vertices; the other
    // effect needs a single triangle.
    glDrawArrays(GL_TRIANGLES, 0, 3 * triangles);
    ++extraDraws_;
    extraTriangles_ += triangles;
}

// Draws the GUI over the finished frame, straight to the window whatever output_ is. CutIntoCells
// turns the list into vertices, indices and runs, and each run is one draw with one texture.
void Renderer::DrawGui(const GuiDrawList& list, int width, int height) {
    if (list.commands.empty() || list.vertices.empty()) return;
    // A picture over at least an eighth of the screen is drawn by its cells (see gui_cells.h).
    CutIntoCells(
        list,
        [this](const Texture& t) -> const AlphaCells* {
            // Measured once a picture has stayed the same for a frame: one painted anew every frame is
            // drawn whole rather than measured every frame.
            const auto it = textures_.find(t.id());
            if (it == textures_.end() || it->second.version != t.version()) return nullptr;
            // Kept with the GPU copy and measured again only when the version differs, so an
            // unchanged picture costs one measurement.
            if (it->second.cells.version != t.version()) it->second.cells = MeasureAlpha(t);
            return &it->second.cells;
        },
        static_cast<float>(width) * static_cast<float>(height) / 8, guiVertices_, guiIndices_, guiRuns_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gui_.Use();
    glUniform2f(gui_.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glBindVertexArray(guiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, guiVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(guiVertices_.size() * sizeof(GuiVertex)),
                 guiVertices_.data(), GL_STREAM_DRAW);
    // This fills guiIbo_, which became the bound index buffer along with guiVao_ above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(guiIndices_.size() * sizeof(uint32_t)),
                 guiIndices_.data(), GL_STREAM_DRAW);
    glDisable(GL_BLEND);
    bool blending = false;
    for (const GuiRun& run : guiRuns_) {
        // Blending is switched only where it changes between runs; those that need none are drawn
        // without its cost.
        if (run.blend != blending) {
            blending = run.blend;
            blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        }
        Bind(run.texture, 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(run.firstIndex) * sizeof(uint32_t)));
        ++extraDraws_;
        extraTriangles_ += static_cast<int>(run.indexCount / 3);
    }
    glDisable(GL_BLEND);
}

}  // namespace rl::gl
