#pragma once
// A frame as lists of draws per camera: what is visible, at which detail, in which order. The GL
// backend submits a plan; headless runs make one to count what a frame would cost.
#include <vector>

#include "platform/render/render.h"

namespace rl {

class Runtime;

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 model{1};
    uint32_t firstInstance = 0;  // into FramePlan::instanceData
    uint32_t instanceCount = 0;  // 0: a single draw at `model`
    float distance = 0;          // from the camera, for sorting transparent draws
    bool mirrored = false;       // a negative scale turns the triangles' winding over
    uint32_t firstIndex = 0;     // a part of the mesh's indices; indexCount 0 draws them all
    uint32_t indexCount = 0;
    bool planIndices = false;  // firstIndex and indexCount point into FramePlan::indexData instead
    // A skinned mesh: each of the instanceCount copies takes partCount matrices from
    // FramePlan::partData, starting at firstPart (the copies' parts follow one another), and its
    // look (SkinLook) from instanceData at firstInstance.
    uint32_t firstPart = 0;
    uint32_t partCount = 0;
};

struct CameraPass {
    const Camera* camera = nullptr;
    Mat4 view{1}, projection{1}, viewProjection{1};
    Vec3 position{0};
    int viewport[4] = {0, 0, 0, 0};  // x, y, width, height in pixels from the bottom-left
    // The part of the viewport anyone sees (a scope's tube hides the sides): nothing is drawn
    // outside it, so no pixel there is shaded.
    int scissor[4] = {0, 0, 0, 0};
    float lodScale = 1;  // below 1 when the lens is zoomed in: detail is chosen as if nearer
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;  // far to near
    std::vector<const ImageEffect*> effects;
};

struct FramePlan {
    std::vector<CameraPass> passes;
    std::vector<Mat4> instanceData;
    std::vector<Mat4> partData;  // the parts of skinned meshes: rest pose to world
    // Index lists made for this frame (the terrain's chosen chunks), into their meshes' vertices.
    std::vector<uint32_t> indexData;
    Vec3 sunDirection{0, -1, 0};  // the way the light travels
    Color sunColor{0, 0, 0, 1};   // colour times intensity; black with no light
    int triangles = 0;
    int terrainTriangles = 0;  // of those, the ground's
    int sceneryTriangles = 0;  // and the instanced copies' (trees, bushes, rocks, grass)
    int draws = 0;
    int instances = 0;
    std::vector<Mat4> farScratch;  // the planner's own room, reused frame to frame
    // What the scene holds to draw and the cameras to draw it with, gathered once and kept until
    // the runtime's objects change (Runtime::objectsVersion): a frame's plan does not look through
    // every object and component of the map again.
    struct SceneLists {
        uint64_t objectsVersion = 0;
        std::vector<const MeshRenderer*> meshes;
        std::vector<const InstancedRenderer*> instanced;
        std::vector<const TerrainRenderer*> terrains;
        std::vector<const SkinnedMeshRenderer*> skinned;
        const Light* sun = nullptr;          // the first light
        std::vector<const Camera*> cameras;  // switched on, in the objects' order
    } scene;
    void Clear();  // all but the scene lists
};

// The six planes of a view-projection matrix, for culling boxes and spheres.
struct Frustum {
    Vec4 planes[6];
    explicit Frustum(const Mat4& viewProjection);
    bool Intersects(const Bounds& worldBox) const;
    bool Intersects(Vec3 center, float radius) const;
};

Bounds TransformBounds(const Bounds& local, const Mat4& m);

// Plans every enabled camera of the runtime, in depth order, for a screen of `width` x `height`.
void PlanFrame(Runtime& rt, int width, int height, FramePlan& out);

}  // namespace rl
