#pragma once
// What the scene draws: materials, mesh and instance renderers, the terrain, cameras, the sun,
// fog and sky, and the image effects of a camera. All of it is plain data and works headless; the
// window's GL backend reads it each frame.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/service.h"
#include "platform/physics/heightfield.h"
#include "platform/physics/ray.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace rl {

struct Material {
    Color color{1, 1, 1, 1};   // multiplies the vertex colours and the texture
    TexturePtr texture;        // null: colour only
    bool transparent = false;  // blended, drawn after the opaque world, far to near
    bool unlit = false;        // ignores the sun and the ambient light (sky props, muzzle flashes)
    bool doubleSided = false;  // leaves and cards seen from both sides
    // Open water: ripples run over it with game time, it mirrors the sky more the flatter it is seen
    // and the sun glints on it. Meant for a level surface facing up.
    bool water = false;
};

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr m, Material mat) : mesh(std::move(m)), material(std::move(mat)) {}

    MeshPtr mesh;
    Material material;

    // Hides the mesh without switching the component off (scripts toggle scopes and muzzle flashes).
    void SetVisible(bool v) { visible_ = v; }
    bool visible() const { return visible_; }
    // The mesh's bounds in its own space, kept until the mesh changes.
    const Bounds& localBounds() const;
    // A big mesh as runs of its triangles in their order, each with its bounds in the mesh's space,
    // so that a frame draws only the runs in view of a track, a river or a jetty that crosses the
    // map; none for a mesh small enough to cull whole. Kept until the mesh changes.
    struct Piece {
        uint32_t firstIndex = 0, indexCount = 0;
        Bounds bounds;
    };
    static constexpr uint32_t kPieceTriangles = 256;
    const std::vector<Piece>& pieces() const;

private:
    bool visible_ = true;
    mutable Bounds bounds_;
    mutable uint64_t boundsMesh_ = 0, boundsVersion_ = 0;
    mutable std::vector<Piece> pieces_;
    mutable uint64_t piecesMesh_ = 0, piecesVersion_ = 0;
};

// One mesh moved by the parts of a model (an animal's body, neck, head, legs, wings): each vertex
// names the parts that carry it and their weights, and the vertex shader moves it with them, so a
// whole model is one draw and every model sharing the mesh and material is drawn in the same one.
// The mesh lies in the model's rest pose; `bindPoses[i]` takes that pose into part i's own space.
// Parts are named by their path below this object ("" is the object itself), so a copy of the
// object moves with its own parts; a part that is missing or switched off hides what it carries.
// How one skinned model is lit beyond its material, so copies that share a draw still differ. A
// vertex's first texture coordinate says how much it takes `coat` and the dappling (1 fur, 0 horn),
// its second marks an eye. The defaults light a skinned mesh as any other mesh.
struct SkinLook {
    Color coat{1, 1, 1, 1};  // multiplies the colours of the vertices that take it
    float pattern = 0;       // phase of a faint dappling across the rest pose; 0 with rim 0: none
    float rim = 0;           // light round the outline, from the sky and the sun behind
    float wrap = 0;          // 0 hard light; toward 1 the light wraps round the form into the shade
    float eyeShine = 0;      // eyes return a light that comes from behind the viewer, in the dark
};

class SkinnedMeshRenderer : public Component {
public:
    SkinnedMeshRenderer() = default;
    // A copy finds its parts on its own object.
    SkinnedMeshRenderer(const SkinnedMeshRenderer& o)
        : Component(o),
          mesh(o.mesh),
          farMesh(o.farMesh),
          farDistance(o.farDistance),
          distantMesh(o.distantMesh),
          distantPixels(o.distantPixels),
          material(o.material),
          bones(o.bones),
          bindPoses(o.bindPoses),
          look(o.look),
          visible_(o.visible_) {}

    MeshPtr mesh;
    // Optional: a lighter mesh on the same parts, drawn beyond `farDistance` (scaled by the lens).
    MeshPtr farMesh;
    float farDistance = 60;
    // Optional: the lightest mesh on the same parts, drawn while the model spans fewer than
    // `distantPixels` of a picture 720 rows tall. Chosen by its size through the lens, so the same
    // model through a zoomed scope keeps its detail.
    MeshPtr distantMesh;
    float distantPixels = 0;
    Material material;
    std::vector<std::string> bones;
    std::vector<Mat4> bindPoses;
    SkinLook look;

    void SetVisible(bool v) { visible_ = v; }
    bool visible() const { return visible_; }
    // The parts' transforms on this object (null where a path leads nowhere).
    const std::vector<const Transform*>& boneTransforms() const;
    // Per part, the bounds of the vertices it carries, in the rest pose; kept until the mesh changes.
    const std::vector<Bounds>& restBounds() const;

private:
    bool visible_ = true;
    mutable std::vector<const Transform*> bones_;
    mutable const GameObject* bonesOf_ = nullptr;
    mutable std::vector<std::string> bonesFor_;
    mutable std::vector<Bounds> restBounds_;
    mutable uint64_t boundsMesh_ = 0, boundsVersion_ = 0;
};

// Many copies of one mesh (trees, grass, rocks) in one draw per camera; copies beyond
// `farDistance` switch to the simpler `farMesh` when there is one.
class InstancedRenderer : public Component {
public:
    MeshPtr mesh;
    MeshPtr farMesh;  // optional
    Material material;
    float farDistance = 80;
    float cullDistance = 0;  // copies beyond this are not drawn; 0: the camera's far plane
    // Placement of each copy, relative to this object.
    std::vector<Mat4> instances;

    // Call after editing `instances` in place, so the culling spheres are measured again.
    void MarkChanged() { ++version_; }
    struct Sphere {
        Vec3 center;
        float radius;
    };
    // The copies in the world: each one's placement and culling sphere. Scenery stands still, so
    // they are worked out again only when the copies, the mesh or this object's placement change,
    // not every frame.
    struct WorldCopies {
        std::vector<Mat4> placements;
        std::vector<Sphere> spheres;
    };
    const WorldCopies& worldCopies() const;

private:
    uint64_t version_ = 1;
    mutable WorldCopies world_;
    mutable Mat4 worldOf_{0};
    mutable uint64_t worldVersion_ = 0, worldMesh_ = 0, worldMeshVersion_ = 0, worldFarMesh_ = 0,
                     worldFarMeshVersion_ = 0;
    mutable size_t worldCount_ = 0;
};

// A colour band of the terrain: used up to `height` (world units).
struct TerrainBand {
    float height;
    Color color;
};

// Draws a height field as a quadtree of chunks: every chunk is a grid of the same number of quads,
// so a chunk covering four times the ground is a quarter as detailed. A chunk splits into finer ones
// while what its coarser grid gets wrong (height, colour, shading) would show as more than
// `pixelError` pixels from the camera, so far or flat ground stays in a few coarse chunks (few
// triangles, few draws) and a zoomed lens, which magnifies that error, sees far ground in detail.
// Chunk edges hang a skirt below the surface so neighbours of different detail leave no cracks.
// The field is placed in world space by its own origin.
class TerrainRenderer : public Component {
public:
    using ColorFunction = std::function<Color(float height, float slopeDeg)>;
    using GroundColorFunction = std::function<Color(Vec3 world, float slopeDeg)>;
    TerrainRenderer() = default;
    explicit TerrainRenderer(std::shared_ptr<const HeightField> field) { SetHeightField(std::move(field)); }
    // A copy shares the heights and colours and builds its own chunk meshes.
    TerrainRenderer(const TerrainRenderer& o);

    Material material;  // multiplies the vertex colours
    // Quads per chunk side (a power of two); call Refresh after a change. Small chunks fit the detail
    // closely to the ground and cost no draws: the chosen chunks are one draw.
    int chunkQuads = 4;
    // The most by which the drawn ground may stray from the ground at full detail, in pixels of a
    // picture 720 rows tall (a taller picture shows the same share of itself). It bounds the worst
    // spot of a chunk; most of the ground strays far less.
    float pixelError = 16;

    void SetHeightField(std::shared_ptr<const HeightField> field);
    const std::shared_ptr<const HeightField>& heightField() const { return field_; }
    // Colour per vertex from its height and slope (degrees from level).
    void SetColorFunction(ColorFunction fn);
    // Colour per vertex from where it lies (fields, paths, the floor of a wood) and its slope;
    // takes the place of the height colours while set.
    void SetGroundColorFunction(GroundColorFunction fn);
    // Colour by height bands (sorted by height), with `steepColor` on slopes steeper than
    // `steepSlopeDeg`.
    void SetBands(std::vector<TerrainBand> bands, Color steepColor, float steepSlopeDeg = 40);
    // Call when the heights changed in place: every chunk is built again.
    void Refresh();

    struct Chunk {
        int x0, z0, quads;  // first sample and quads per side covered
        int step;           // samples skipped between vertices (1: full detail)
        float skirt;        // how far the edge curtain hangs below the surface
        float surfaceMin;   // lowest height of the surface itself
        // How far this chunk's grid strays from the full detail, in world units: the height, and
        // the colour and shading lost (a full change of colour counts as the width of one of its
        // quads, the blur it becomes). 0 at full detail.
        float error;
        Bounds bounds;    // world space, skirts included
        int children[4];  // -1: a leaf at full detail
    };
    // Every chunk of the tree; the root is the first.
    const std::vector<Chunk>& chunks() const {
        MeasureErrors();
        return chunks_;
    }
    // The chunks to draw for a camera at `eye`, each at the detail its distance asks for;
    // `visible` culls whole branches. `pixelsPerUnit` is what one world unit spans at a distance of
    // one in a picture 720 rows tall: 360 / tan(fov / 2), so a scope's narrow lens asks for more
    // detail.
    template <class Visible>
    void Select(Vec3 eye, float pixelsPerUnit, Visible&& visible, std::vector<size_t>& out) const {
        MeasureErrors();
        if (!chunks_.empty()) SelectFrom(0, eye, pixelsPerUnit, visible, out);
    }
    // Every field sample as a vertex, row by row (sample x, z at z * resolution + x), then the same
    // samples again hung the skirt's depth below (from resolution² on): every chunk at every
    // detail indexes into it, so the chosen chunks share one vertex buffer. No indices of its own.
    const Mesh& Grid() const;
    // One chunk's triangles as indices into Grid(), built on first use: the surface first (0 up to
    // `surface`), then the skirts of the south, east, north and west edges, skirt k spanning
    // edgeStart[k] up to edgeStart[k + 1]. A skirt is a curtain down from the edge, facing out, that
    // covers the gap to a neighbour whose coarser edge runs above or below this one.
    struct ChunkIndices {
        std::vector<uint32_t> indices;
        uint32_t surface = 0;
        uint32_t edgeStart[5] = {};
    };
    const ChunkIndices& Indices(size_t chunk) const;
    Color ColorAt(float height, float slopeDeg) const;

private:
    template <class Visible>
    void SelectFrom(size_t i, Vec3 eye, float pixelsPerUnit, Visible& visible,
                    std::vector<size_t>& out) const {
        const Chunk& c = chunks_[i];
        if (!visible(c.bounds)) return;
        if (c.children[0] < 0 || !WantsSplit(c, eye, pixelsPerUnit)) {
            out.push_back(i);
            return;
        }
        for (int child : c.children)
            if (child >= 0) SelectFrom(static_cast<size_t>(child), eye, pixelsPerUnit, visible, out);
    }
    bool WantsSplit(const Chunk& c, Vec3 eye, float pixelsPerUnit) const;
    int BuildNode(int x0, int z0, int quads);
    struct Sample {
        Vec3 normal;
        Color color;
    };
    Sample SampleAt(int x, int z) const;
    float ChunkError(const Chunk& c, const Mesh& grid) const;
    void BuildChunks();
    std::shared_ptr<const HeightField> field_;
    ColorFunction colorFn_;
    GroundColorFunction groundFn_;
    // The chunks' errors are measured when first asked for: a run that draws nothing (headless)
    // never pays for them.
    void MeasureErrors() const;
    mutable std::vector<Chunk> chunks_;
    mutable bool measured_ = false;
    float lowest_ = 0, highest_ = 1;  // the field's, for the height colours
    mutable std::unique_ptr<Mesh> grid_;
    mutable std::vector<std::unique_ptr<ChunkIndices>> indices_;
};

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;  // cameras draw from low to high depth
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    uint32_t cullingMask = 0xffffffffu;  // bit n draws objects of layer n
    Rect rect{0, 0, 1, 1};               // part of the screen, 0..1 from the bottom-left
    // The share of the picture's width, about its middle, that anyone sees: a scope's tube hides the
    // sides, so nothing wholly beyond them is drawn. 1: all of it.
    float seenWidth = 1;

    // The first enabled camera tagged "MainCamera" of the current runtime, or null.
    static Camera* main();

    // The size of the screen the camera draws to: the runtime's input keeps it current.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    Rect pixelRect() const;

    // Camera space is left-handed like the world: +Z forward from the lens.
    Mat4 worldToCameraMatrix() const;
    // Maps camera space to GL clip space.
    Mat4 projectionMatrix() const;

    // Screen points are pixels from the bottom-left, as touches are; z is the distance in front of
    // the camera in world units. Viewport points are 0..1 across the camera's rectangle.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Ray ScreenPointToRay(Vec3 screen) const;
    Ray ViewportPointToRay(Vec3 viewport) const;
};

enum class LightType { Directional };

// The sun: shines along its object's forward.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color{1, 0.96f, 0.88f, 1};
    float intensity = 1;
};

// The sky behind everything: a gradient from horizon to zenith, a sun disc by day and stars by
// night. Its colours are named like a shader's properties ("_Tint" multiplies the whole sky).
class SkyMaterial {
public:
    bool night = false;
    Vec3 sunDirection = math::Normalized(Vec3(0.3f, 0.5f, 0.8f));  // towards the sun

    static SkyMaterial Day();
    static SkyMaterial Night();

    // Known colours: "_Tint", "_SkyColor" (zenith), "_HorizonColor", "_GroundColor", "_SunColor".
    void SetColor(std::string_view name, Color c);
    Color GetColor(std::string_view name) const;  // white for a name never set
    bool HasColor(std::string_view name) const;
    // Known floats: "_SunSize" (disc radius in degrees), "_Stars" (0..1 density), "_Exposure".
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;  // 0 for a name never set

private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
};

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings : public Service {
public:
    RenderSettings() : skybox(SkyMaterial::Day()) {}
    bool fog = false;
    Color fogColor{0.6f, 0.68f, 0.75f, 1};
    float fogDensity = 0.01f;
    FogMode fogMode = FogMode::Exponential;
    float fogStartDistance = 0, fogEndDistance = 300;  // linear fog
    Color ambientLight{0.35f, 0.37f, 0.42f, 1};
    SkyMaterial skybox;
};

// A full-screen filter run on a camera's picture, chosen by name, with named float parameters.
// "Image Effects/Night Vision" (lum, noiseFactor, time): green amplified light, scan noise and a
// round vignette, like a night-vision scope. "Image Effects/Grayscale" (amount).
class ImageEffect : public Component {
public:
    ImageEffect() = default;
    explicit ImageEffect(std::string shaderName) : shader(std::move(shaderName)) {}
    std::string shader;

    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;  // the effect's default when never set
    static bool Known(std::string_view shaderName);

private:
    std::map<std::string, float, std::less<>> floats_;
};

// Counts of the frame last drawn (or planned headless).
class RenderStats : public Service {
public:
    int triangles = 0;
    int terrainTriangles = 0;  // of those, the ground's
    int sceneryTriangles = 0;  // and the instanced copies' (trees, bushes, rocks, grass)
    int drawCalls = 0;
    int cameras = 0;
    int instances = 0;                    // copies drawn by instanced renderers
    int sceneWidth = 0, sceneHeight = 0;  // pixels the cameras drew at (below the screen's at a render scale)
    double planMilliseconds = 0;          // choosing what to draw: culling, detail, sorting
    double cpuMilliseconds = 0;  // planning and submitting the frame (the software GL shades vertices here)
};

}  // namespace rl
