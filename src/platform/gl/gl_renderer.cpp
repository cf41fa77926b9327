#include "platform/gl/gl_renderer.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "platform/gl/gl_shaders.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace rl::gl {

namespace {

// Attribute slots shared by the scene shader and every mesh's vertex array.
enum : GLuint { kPosition = 0, kNormal = 1, kColor = 2, kUv = 3, kModel = 4 };

// GPU copies not drawn for this many frames are freed (their meshes or pictures are likely gone).
constexpr long kEvictAfterFrames = 180;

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

Program::~Program() {
    if (id_) glDeleteProgram(id_);
}

bool Program::Build(const char* vertex, const char* fragment, const char* label, std::string& error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, label, error);
    if (!vs) return false;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, label, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        error = Format("the {} shader does not link: {}", label, log);
        return false;
    }
    return true;
}

GLint Program::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    const GLint at = glGetUniformLocation(id_, name);
    uniforms_.emplace(name, at);
    return at;
}

Renderer::~Renderer() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
    for (Target& t : targets_) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    }
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteVertexArrays(1, &guiVao_);
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteBuffers(1, &guiVbo_);
    glDeleteBuffers(1, &guiIbo_);
    glDeleteTextures(1, &white_);
}

bool Renderer::Init(std::string& error) {
    if (!scene_.Build(kSceneVertex, kSceneFragment, "scene", error) ||
        !sky_.Build(kSkyVertex, kSkyFragment, "sky", error) ||
        !nightVision_.Build(kPostVertex, kNightVisionFragment, "night vision", error) ||
        !grayscale_.Build(kPostVertex, kGrayscaleFragment, "grayscale", error) ||
        !gui_.Build(kGuiVertex, kGuiFragment, "GUI", error))
        return false;
    glGenVertexArrays(1, &emptyVao_);
    glGenBuffers(1, &instanceVbo_);

    glGenVertexArrays(1, &guiVao_);
    glGenBuffers(1, &guiVbo_);
    glGenBuffers(1, &guiIbo_);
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

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    scene_.Use();
    glUniform1i(scene_.Uniform("uTexture"), 0);
    gui_.Use();
    glUniform1i(gui_.Uniform("uTexture"), 0);
    nightVision_.Use();
    glUniform1i(nightVision_.Uniform("uSource"), 0);
    grayscale_.Use();
    glUniform1i(grayscale_.Uniform("uSource"), 0);
    glUseProgram(0);
    return true;
}

Renderer::GpuMesh& Renderer::Upload(const Mesh& mesh) {
    GpuMesh& g = meshes_[mesh.id()];
    g.lastUsed = frame_;
    if (g.vao && g.version == mesh.version()) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    g.version = mesh.version();
    const size_t n = mesh.positions.size();
    g.hasNormals = mesh.normals.size() == n;
    const bool hasColors = mesh.colors.size() == n, hasUvs = mesh.uvs.size() == n;
    const size_t posBytes = n * sizeof(Vec3), nrmBytes = g.hasNormals ? n * sizeof(Vec3) : 0;
    const size_t colBytes = hasColors ? n * sizeof(Vec4) : 0, uvBytes = hasUvs ? n * sizeof(Vec2) : 0;
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(posBytes + nrmBytes + colBytes + uvBytes), nullptr,
                 GL_STATIC_DRAW);
    size_t at = 0;
    auto put = [&](GLuint slot, const void* data, size_t bytes, GLint comps) {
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
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    g.indexCount = static_cast<GLsizei>(mesh.indices.size());
    return g;
}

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
        const GLint mag = t->filterLinear ? GL_LINEAR : GL_NEAREST;
        GLint min = mag;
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
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
        glDeleteRenderbuffers(1, &t.depth);
        t.depth = 0;
    }
    t.width = w;
    t.height = h;
}

void Renderer::Draw(Runtime& rt, int width, int height) {
    const auto started = std::chrono::steady_clock::now();
    ++frame_;
    extraDraws_ = extraTriangles_ = 0;
    PlanFrame(rt, width, height, plan_);
    const auto planned = std::chrono::steady_clock::now();

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Whatever no camera covers stays black, as does a frame with no camera at all.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (!plan_.instanceData.empty()) {
        const size_t bytes = plan_.instanceData.size() * sizeof(Mat4);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        if (bytes > instanceBytes_) {
            instanceBytes_ = std::max(bytes, instanceBytes_ * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBytes_), nullptr, GL_STREAM_DRAW);
        } else {
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBytes_), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), plan_.instanceData.data());
    }
    for (const CameraPass& pass : plan_.passes) DrawPass(pass, plan_, rt, width, height);
    DrawGui(Gui::FrameDrawList(), width, height);

    glBindVertexArray(0);
    glUseProgram(0);
    if (frame_ % 60 == 0) Sweep();

    RenderStats& stats = rt.Get<RenderStats>();
    stats.triangles = plan_.triangles + extraTriangles_;
    stats.drawCalls = plan_.draws + extraDraws_;
    stats.cameras = static_cast<int>(plan_.passes.size());
    stats.instances = plan_.instances;
    stats.planMilliseconds = std::chrono::duration<double, std::milli>(planned - started).count();
    stats.cpuMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

void Renderer::DrawPass(const CameraPass& pass, const FramePlan& plan, Runtime& rt, int width, int height) {
    const Camera& cam = *pass.camera;
    const int* vp = pass.viewport;
    const bool offscreen = !pass.effects.empty();
    if (offscreen) {
        EnsureTarget(targets_[0], vp[2], vp[3], true);
        if (pass.effects.size() > 1) EnsureTarget(targets_[1], vp[2], vp[3], false);
        glBindFramebuffer(GL_FRAMEBUFFER, targets_[0].fbo);
        glViewport(0, 0, vp[2], vp[3]);
        glDisable(GL_SCISSOR_TEST);
        if (cam.clearFlags == CameraClearFlags::Depth || cam.clearFlags == CameraClearFlags::Nothing) {
            // The filter must see what earlier cameras drew under this one.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            glBlitFramebuffer(vp[0], vp[1], vp[0] + vp[2], vp[1] + vp[3], 0, 0, vp[2], vp[3],
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, targets_[0].fbo);
        }
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(vp[0], vp[1], vp[2], vp[3]);
        glScissor(vp[0], vp[1], vp[2], vp[3]);
        glEnable(GL_SCISSOR_TEST);
    }
    glDepthMask(GL_TRUE);
    switch (cam.clearFlags) {
        case CameraClearFlags::SolidColor:
            glClearColor(cam.backgroundColor.r, cam.backgroundColor.g, cam.backgroundColor.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Skybox:
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    const RenderSettings& rs = rt.Get<RenderSettings>();
    scene_.Use();
    glUniformMatrix4fv(scene_.Uniform("uViewProjection"), 1, GL_FALSE, &pass.viewProjection[0][0]);
    glUniform3fv(scene_.Uniform("uCameraPosition"), 1, &pass.position[0]);
    glUniform3f(scene_.Uniform("uSunDirection"), plan.sunDirection.x, plan.sunDirection.y,
                plan.sunDirection.z);
    glUniform3f(scene_.Uniform("uSunColor"), plan.sunColor.r, plan.sunColor.g, plan.sunColor.b);
    glUniform3f(scene_.Uniform("uAmbient"), rs.ambientLight.r, rs.ambientLight.g, rs.ambientLight.b);
    const int fogMode = !rs.fog                              ? 0
                        : rs.fogMode == FogMode::Linear      ? 1
                        : rs.fogMode == FogMode::Exponential ? 2
                                                             : 3;
    glUniform1i(scene_.Uniform("uFogMode"), fogMode);
    glUniform3f(scene_.Uniform("uFogColor"), rs.fogColor.r, rs.fogColor.g, rs.fogColor.b);
    glUniform3f(scene_.Uniform("uFogParams"), rs.fogDensity, rs.fogStartDistance, rs.fogEndDistance);
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
    glVertexAttrib3f(kNormal, 0, 1, 0);
    glVertexAttrib2f(kUv, 0, 0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // clockwise triangles face the viewer in the engine's left-handed space
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    DrawItems(pass.opaque);
    // The sky goes after the opaque world so it shades only the pixels nothing covered.
    if (cam.clearFlags == CameraClearFlags::Skybox) {
        DrawSky(pass, rt);
        scene_.Use();
        glEnable(GL_DEPTH_TEST);
    }
    if (!pass.transparent.empty()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        DrawItems(pass.transparent);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);

    if (offscreen) {
        int src = 0;
        for (size_t i = 0; i < pass.effects.size(); ++i) {
            const bool last = i + 1 == pass.effects.size();
            if (last) {
                glBindFramebuffer(GL_FRAMEBUFFER, 0);
                glViewport(vp[0], vp[1], vp[2], vp[3]);
            } else {
                glBindFramebuffer(GL_FRAMEBUFFER, targets_[1 - src].fbo);
                glViewport(0, 0, vp[2], vp[3]);
            }
            DrawEffect(*pass.effects[i], targets_[src].color, vp[2], vp[3]);
            src = 1 - src;
        }
    }
    glDisable(GL_SCISSOR_TEST);
    (void)width;
    (void)height;
}

void Renderer::DrawSky(const CameraPass& pass, Runtime& rt) {
    const RenderSettings& rs = rt.Get<RenderSettings>();
    const SkyMaterial& sky = rs.skybox;
    sky_.Use();
    const Mat4 inv = glm::inverse(pass.viewProjection);
    glUniformMatrix4fv(sky_.Uniform("uInverseViewProjection"), 1, GL_FALSE, &inv[0][0]);
    glUniform3fv(sky_.Uniform("uCameraPosition"), 1, &pass.position[0]);
    auto color3 = [&](const char* uniform, const char* name) {
        const Color c = sky.GetColor(name);
        glUniform3f(sky_.Uniform(uniform), c.r, c.g, c.b);
    };
    color3("uSkyColor", "_SkyColor");
    color3("uHorizonColor", "_HorizonColor");
    color3("uGroundColor", "_GroundColor");
    color3("uSunColor", "_SunColor");
    const Color tint = sky.GetColor("_Tint");
    glUniform4f(sky_.Uniform("uTint"), tint.r, tint.g, tint.b, tint.a);
    // The disc follows the scene's light when there is one, so the sun is where the shading says.
    Vec3 toSun = sky.sunDirection;
    if (plan_.sunColor.r + plan_.sunColor.g + plan_.sunColor.b > 0) toSun = -plan_.sunDirection;
    glUniform3f(sky_.Uniform("uSunDirection"), toSun.x, toSun.y, toSun.z);
    glUniform1f(sky_.Uniform("uSunSize"), sky.GetFloat("_SunSize") * math::kDeg2Rad);
    glUniform1f(sky_.Uniform("uStars"), sky.night ? std::max(sky.GetFloat("_Stars"), 0.f) : 0.f);
    const float exposure = sky.GetFloat("_Exposure");
    glUniform1f(sky_.Uniform("uExposure"), exposure > 0 ? exposure : 1.f);
    glUniform1i(sky_.Uniform("uFog"), rs.fog ? 1 : 0);
    glUniform3f(sky_.Uniform("uFogColor"), rs.fogColor.r, rs.fogColor.g, rs.fogColor.b);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    ++extraDraws_;
    ++extraTriangles_;
}

void Renderer::DrawItems(const std::vector<DrawItem>& items) {
    bool culling = true, mirrored = false;
    glEnable(GL_CULL_FACE);
    for (const DrawItem& item : items) {
        GpuMesh& g = Upload(*item.mesh);
        const Material& mat = *item.material;
        if (mat.doubleSided == culling) {
            culling = !mat.doubleSided;
            culling ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
        }
        if (item.mirrored != mirrored) {
            mirrored = item.mirrored;
            glFrontFace(mirrored ? GL_CCW : GL_CW);
        }
        glUniform4f(scene_.Uniform("uColor"), mat.color.r, mat.color.g, mat.color.b, mat.color.a);
        glUniform1i(scene_.Uniform("uUnlit"), mat.unlit ? 1 : 0);
        glUniform1i(scene_.Uniform("uFlat"), g.hasNormals ? 0 : 1);
        glUniform1i(scene_.Uniform("uDoubleSided"), mat.doubleSided ? 1 : 0);
        glUniform1i(scene_.Uniform("uUseTexture"), mat.texture ? 1 : 0);
        Bind(mat.texture.get(), 0);
        glBindVertexArray(g.vao);
        if (item.instanceCount) {
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
            for (GLuint c = 0; c < 4; ++c) {
                const size_t offset = item.firstInstance * sizeof(Mat4) + c * sizeof(Vec4);
                glEnableVertexAttribArray(kModel + c);
                glVertexAttribPointer(kModel + c, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                                      reinterpret_cast<void*>(offset));
                glVertexAttribDivisor(kModel + c, 1);
            }
            glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(item.instanceCount));
        } else {
            for (GLuint c = 0; c < 4; ++c) {
                glDisableVertexAttribArray(kModel + c);
                glVertexAttrib4fv(kModel + c, &item.model[static_cast<int>(c)][0]);
            }
            glDrawElements(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr);
        }
    }
    if (mirrored) glFrontFace(GL_CW);
}

void Renderer::DrawEffect(const ImageEffect& e, GLuint source, int w, int h) {
    Program& p = e.shader == "Image Effects/Night Vision" ? nightVision_ : grayscale_;
    p.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    if (&p == &nightVision_) {
        glUniform2f(p.Uniform("uResolution"), static_cast<float>(w), static_cast<float>(h));
        glUniform1f(p.Uniform("lum"), e.GetFloat("lum"));
        glUniform1f(p.Uniform("noiseFactor"), e.GetFloat("noiseFactor"));
        glUniform1f(p.Uniform("time"), e.GetFloat("time"));
    } else {
        glUniform1f(p.Uniform("amount"), e.GetFloat("amount"));
    }
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++extraDraws_;
    ++extraTriangles_;
}

void Renderer::DrawGui(const GuiDrawList& list, int width, int height) {
    if (list.commands.empty() || list.vertices.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gui_.Use();
    glUniform2f(gui_.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glBindVertexArray(guiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, guiVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(GuiVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    for (const GuiDrawCmd& cmd : list.commands) {
        if (!cmd.indexCount || cmd.firstIndex + cmd.indexCount > list.indices.size()) continue;
        Bind(cmd.texture, 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(cmd.firstIndex) * sizeof(uint32_t)));
        ++extraDraws_;
        extraTriangles_ += static_cast<int>(cmd.indexCount / 3);
    }
    glDisable(GL_BLEND);
}

}  // namespace rl::gl
