/*
 * Turns the runtime's objects into a FramePlan: for each camera, lists of draws that passed
 * culling, with their level of detail chosen. PlanFrame clears the plan, refreshes the scene lists
 * if objects changed, then takes the cameras by depth and runs meshes, instanced copies, terrain
 * and skinned models through one frustum. The helpers append matrices and indices to arrays shared
 * by all passes, and a draw refers to them by offset, so an offset must be read before its data is
 * appended. AddItem is the common exit that counts a draw and files it as opaque or transparent.
 * Sorting comes last, once a pass has all its draws.
 */
#include "platform/render/render_plan.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace rl {

// Clearing the vectors lets their storage serve the next frame. The totals must return to zero
// here because planning only adds to them, across all cameras.
void FramePlan::Clear() {
    passes.clear();
    instanceData.clear();
    partData.clear();
    indexData.clear();
    sunDirection = {0, -1, 0};
    sunColor = {0, 0, 0, 1};
    triangles = terrainTriangles = sceneryTriangles = draws = instances = 0;
}

// The matrix is indexed column first, so a row is gathered from the same element of all four
// columns. The planes face inward: a point is inside one when dot(normal, point) + w is not
// negative.
Frustum::Frustum(const Mat4& m) {
    // Rows of the matrix combine into the clip planes (GL clip space: -w <= x, y, z <= w).
    const Vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const Vec4 r1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const Vec4 r2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const Vec4 r3{m[0][3], m[1][3], m[2][3], m[3][3]};
    // The clip rule -w <= x is the same as w + x >= 0, which is the fourth row plus the first
    // applied to the point; x <= w gives the difference. The other two axes follow the same
    // pattern.
    planes[0] = r3 + r0;
    planes[1] = r3 - r0;
    planes[2] = r3 + r1;
    planes[3] = r3 - r1;
    planes[4] = r3 + r2;
    planes[5] = r3 - r2;
    // Unit normals make a plane's result a distance in world units, which the sphere test compares
    // with a radius. The floor avoids dividing by zero for a degenerate matrix.
    for (Vec4& p : planes) p /= std::max(glm::length(Vec3(p)), 1e-12f);
}

// Tests the box corner lying furthest along the plane's normal; if even that is behind, the whole
// box is. For the plane x >= 5 and a box from x = 2 to 4, 4 - 5 is negative and the box goes. A
// box outside near a frustum corner may still pass, which costs a draw but loses nothing visible.
bool Frustum::Intersects(const Bounds& b) const {
    for (const Vec4& p : planes) {
        const Vec3 n{p};
        const Vec3 farthest{n.x >= 0 ? b.max.x : b.min.x, n.y >= 0 ? b.max.y : b.min.y,
                            n.z >= 0 ? b.max.z : b.min.z};
        if (glm::dot(n, farthest) + p.w < 0) return false;
    }
    return true;
}

bool Frustum::Intersects(Vec3 c, float r) const {
    for (const Vec4& p : planes)
        if (glm::dot(Vec3(p), c) + p.w < -r) return false;
    return true;
}

// Gives the axis-aligned box around the transformed one without visiting eight corners: each axis
// adds its half size times the absolute column. Half extents (2, 1, 1) turned 90 degrees about y
// become (1, 1, 2). The matrix must be affine, since w is dropped.
Bounds TransformBounds(const Bounds& local, const Mat4& m) {
    const Vec3 c = Vec3(m * Vec4(local.center(), 1));
    const Vec3 e = local.extents();
    const Vec3 ext = glm::abs(Vec3(m[0])) * e.x + glm::abs(Vec3(m[1])) * e.y + glm::abs(Vec3(m[2])) * e.z;
    return {c - ext, c + ext};
}

namespace {

// On each axis at most one of the two differences is positive, and inside the box neither is, so
// the distance there is 0. A point 3 units beyond one face gets 3.
float DistanceToBox(Vec3 p, const Bounds& b) {
    return glm::length(glm::max(glm::max(b.min - p, p - b.max), Vec3(0)));
}

// The scene's lists, gathered again only when its objects have changed since.
void Collect(const Runtime& rt, FramePlan::SceneLists& out) {
    // The lists hold plain pointers and take in the active and enabled states as they are now, so
    // they are right only as long as objectsVersion moves whenever any of that changes.
    if (out.objectsVersion == rt.objectsVersion()) return;
    out = {};
    out.objectsVersion = rt.objectsVersion();
    for (const auto& obj : rt.objects()) {
        if (obj->destroyed() || !obj->activeInHierarchy()) continue;
        for (const auto& c : obj->components()) {
            if (!c->enabled()) continue;
            if (auto* m = dynamic_cast<const MeshRenderer*>(c.get()))
                out.meshes.push_back(m);
            else if (auto* i = dynamic_cast<const InstancedRenderer*>(c.get()))
                out.instanced.push_back(i);
            else if (auto* t = dynamic_cast<const TerrainRenderer*>(c.get()))
                out.terrains.push_back(t);
            else if (auto* s = dynamic_cast<const SkinnedMeshRenderer*>(c.get()))
                out.skinned.push_back(s);
            else if (auto* l = dynamic_cast<const Light*>(c.get()); l && !out.sun)
                out.sun = l;
        }
    }
    for (const Camera* c : rt.FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled()) out.cameras.push_back(c);
}

// Layer 3 is tested against bit 8 of the mask. Layers outside 0..31 have no bit and are drawn by
// every camera; checking the range first also keeps the shift defined.
bool InMask(const Camera& cam, const Component& c) {
    const int layer = c.gameObject().layer;
    return layer < 0 || layer > 31 || (cam.cullingMask & (1u << layer)) != 0;
}

void AddItem(CameraPass& pass, FramePlan& plan, const DrawItem& item) {
    // A count of 0 means one plain draw, so it counts as one copy. A range of 300 indices drawn
    // for 5 copies adds 500 triangles but a single draw.
    const int copies = item.instanceCount ? static_cast<int>(item.instanceCount) : 1;
    const size_t tris = item.indexCount ? item.indexCount / 3 : item.mesh->triangleCount();
    plan.triangles += static_cast<int>(tris) * copies;
    plan.draws += 1;
    // Skinned draws carry an instance count too, but their part count sets them apart and keeps
    // them out of this total.
    if (item.instanceCount && !item.partCount) plan.instances += copies;
    (item.material->transparent ? pass.transparent : pass.opaque).push_back(item);
}

void PlanInstanced(const InstancedRenderer& r, CameraPass& pass, FramePlan& plan, const Frustum& frustum,
                   float farClip) {
    if (!r.mesh || r.mesh->indices.empty() || r.instances.empty()) return;
    // A cull distance of zero or less means no limit of its own, leaving the camera's far plane to
    // decide.
    const float cull = r.cullDistance > 0 ? std::min(r.cullDistance, farClip) : farClip;
    const bool useFar = r.farMesh && !r.farMesh->indices.empty();
    const InstancedRenderer::WorldCopies& world = r.worldCopies();
    // Near copies go to the front of the range, far copies to a second range after them (kept
    // aside in the plan's own list, which keeps its room from frame to frame).
    std::vector<Mat4>& farCopies = plan.farScratch;
    farCopies.clear();
    DrawItem nearItem{
        r.mesh.get(), &r.material, Mat4(1), static_cast<uint32_t>(plan.instanceData.size()), 0, 0};
    // Near placements go straight into instanceData, so nothing else may append there during the
    // loop or the near range would no longer be contiguous.
    for (size_t i = 0; i < world.spheres.size(); ++i) {
        const InstancedRenderer::Sphere& s = world.spheres[i];
        const float dist = glm::length(s.center - pass.position);
        // Measures to the near side of the sphere: with a limit of 100, a copy at 104 with radius
        // 5 reaches to 99 and stays.
        if (dist - s.radius > cull || !frustum.Intersects(s.center, s.radius)) continue;
        // A zoomed lens with lodScale 0.5 makes a copy at 150 count as 75, so with a farDistance
        // of 100 it keeps the detailed mesh.
        if (useFar && dist * pass.lodScale > r.farDistance)
            farCopies.push_back(world.placements[i]);
        else {
            plan.instanceData.push_back(world.placements[i]);
            ++nearItem.instanceCount;
        }
    }
    if (nearItem.instanceCount) AddItem(pass, plan, nearItem);
    if (!farCopies.empty()) {
        // The offset is taken after the near copies are in and before the far ones follow. Using
        // farDistance as the sort distance puts this draw behind the near one, whose distance is
        // 0.
        DrawItem farItem{r.farMesh.get(),
                         &r.material,
                         Mat4(1),
                         static_cast<uint32_t>(plan.instanceData.size()),
                         static_cast<uint32_t>(farCopies.size()),
                         r.farDistance};
        plan.instanceData.insert(plan.instanceData.end(), farCopies.begin(), farCopies.end());
        AddItem(pass, plan, farItem);
    }
}

// Decides whether two models may share a draw, which uses the first one's material for all. A
// material field that affects the picture has to be compared here, or later copies would take on
// the first one's value.
bool SameLook(const Material& a, const Material& b) {
    return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a && a.texture == b.texture && a.transparent == b.transparent &&
           a.unlit == b.unlit && a.doubleSided == b.doubleSided && a.water == b.water;
}

// A skinned copy's look as its instance data: the coat and pattern in the first column, rim, wrap
// and eye shine in the second.
Mat4 LookMatrix(const SkinLook& l) {
    Mat4 m(0);
    m[0] = Vec4(l.coat.r, l.coat.g, l.coat.b, l.pattern);
    m[1] = Vec4(l.rim, l.wrap, l.eyeShine, 0);
    return m;
}

// Every visible skinned model of the pass, gathered into one instanced draw per mesh and look: the
// copies' part matrices go one after another into the plan's part data.
void PlanSkinned(const std::vector<const SkinnedMeshRenderer*>& models, const Camera& cam, CameraPass& pass,
                 FramePlan& plan, const Frustum& frustum) {
    // A group becomes one draw. Its first model lends the material and the bone count; parts holds
    // that many matrices per copy, in copy order, and looks holds one matrix per copy.
    struct Group {
        const SkinnedMeshRenderer* first;
        const Mesh* drawn;
        std::vector<Mat4> parts;
        std::vector<Mat4> looks;
        uint32_t copies = 0;
        float nearest = 0;
    };
    std::vector<Group> groups;
    std::vector<Mat4> parts;
    // Pixels a world unit spans at a distance of one in a 720-row picture, as for the terrain.
    const float pixelsPerUnit = pass.projection[1][1] * 360;
    for (const SkinnedMeshRenderer* s : models) {
        if (!s->visible() || !s->mesh || s->mesh->indices.empty() || s->bones.empty() || !InMask(cam, *s))
            continue;
        const auto& bones = s->boneTransforms();
        const auto& rest = s->restBounds();
        parts.clear();
        Bounds world{};
        bool any = false;
        for (size_t i = 0; i < bones.size(); ++i) {
            const Transform* b = bones[i];
            // A part gone or switched off takes its vertices with it.
            if (!b || !b->gameObject().activeInHierarchy()) {
                // The zero matrix collapses the part's vertices to one point, so its triangles
                // cover nothing. The slot must still be filled to keep later bones at their own
                // index.
                parts.emplace_back(0.f);
                continue;
            }
            // The bind pose is applied first, taking a vertex from the rest pose into the bone's
            // space, and the bone then carries it into the world. A bone without a bind pose uses
            // the identity.
            const Mat4 m = b->localToWorldMatrix() * (i < s->bindPoses.size() ? s->bindPoses[i] : Mat4(1));
            parts.push_back(m);
            // The model's box is the union of its live parts' boxes, so it follows the animation.
            // This needs a rest box for each live bone index.
            const Bounds wb = TransformBounds(rest[i], m);
            world = any ? Bounds{glm::min(world.min, wb.min), glm::max(world.max, wb.max)} : wb;
            any = true;
        }
        // With no live part there is no box to test and nothing to draw.
        if (!any || !frustum.Intersects(world)) continue;
        const float dist = glm::length(world.center() - pass.position);
        const bool far = s->farMesh && !s->farMesh->indices.empty() && dist * pass.lodScale > s->farDistance;
        // Compares size on screen, multiplied out so a distance of 0 divides nothing. A 60 degree
        // lens gives about 624 pixels per unit, so a diagonal of 2 at distance 50 spans about 25
        // pixels and is distant when distantPixels is 30. This choice comes before the far mesh.
        const bool distant = s->distantMesh && !s->distantMesh->indices.empty() &&
                             glm::length(world.max - world.min) * pixelsPerUnit < s->distantPixels * dist;
        const Mesh* drawn = distant ? s->distantMesh.get() : far ? s->farMesh.get() : s->mesh.get();
        // Bone counts must match as well, because one draw has a single partCount by which its
        // copies step through the part data.
        auto g = std::find_if(groups.begin(), groups.end(), [&](const Group& x) {
            return x.drawn == drawn && x.first->bones.size() == s->bones.size() &&
                   SameLook(x.first->material, s->material);
        });
        // Inserting may move the vector's storage, so the iterator it returns replaces the old
        // one.
        if (g == groups.end()) g = groups.insert(groups.end(), Group{s, drawn, {}, {}, 0, dist});
        g->parts.insert(g->parts.end(), parts.begin(), parts.end());
        g->looks.push_back(LookMatrix(s->look));
        ++g->copies;
        g->nearest = std::min(g->nearest, dist);
    }
    for (const Group& g : groups) {
        // Both offsets are read before the group's data is appended. Three copies of 20 bones add
        // 60 part matrices and 3 looks, so if this group began at 0, the next starts at part 60
        // and instance 3.
        DrawItem item{g.drawn,  &g.first->material, Mat4(1), static_cast<uint32_t>(plan.instanceData.size()),
                      g.copies, g.nearest};
        item.firstPart = static_cast<uint32_t>(plan.partData.size());
        item.partCount = static_cast<uint32_t>(g.first->bones.size());
        plan.partData.insert(plan.partData.end(), g.parts.begin(), g.parts.end());
        plan.instanceData.insert(plan.instanceData.end(), g.looks.begin(), g.looks.end());
        AddItem(pass, plan, item);
    }
}

// The chosen chunks are one draw: their index lists, near to far, over the terrain's one grid of
// vertices. Skirts matter only where a chunk meets a neighbour of other detail (or one not drawn):
// edges between chunks of the same detail share their vertices exactly.
void PlanTerrain(const TerrainRenderer& t, CameraPass& pass, FramePlan& plan, const Frustum& frustum,
                 float farClip) {
    std::vector<size_t> picked;
    // Pixels per world unit at a distance of one in a 720-row picture: projection[1][1] is
    // 1 / tan(fov / 2). The lens counts, the screen's pixel count does not: a phone's finer
    // pixels show the same picture.
    const float pixelsPerUnit = pass.projection[1][1] * 360;
    // Select fills picked with chunk indices; the callback lets it drop what lies past the far
    // plane or outside the view.
    t.Select(
        pass.position, pixelsPerUnit,
        [&](const Bounds& b) { return DistanceToBox(pass.position, b) <= farClip && frustum.Intersects(b); },
        picked);
    if (picked.empty()) return;
    const auto& chunks = t.chunks();
    // Near chunks first, so the depth test spares the pixels they hide.
    auto distanceOf = [&](size_t i) { return DistanceToBox(pass.position, chunks[i].bounds); };
    std::sort(picked.begin(), picked.end(),
              [&](size_t a, size_t b) { return distanceOf(a) < distanceOf(b); });
    const float nearest = distanceOf(picked.front());
    const auto first = static_cast<uint32_t>(plan.indexData.size());
    // A field of 513 samples has 512 quads. The cell count rounds up so that a partial cell at the
    // border has its place: 500 quads in cells of 32 make 16.
    const int fieldQuads = t.heightField()->resolution - 1;
    const int cell = std::max(1, t.chunkQuads);
    const int cells = (fieldQuads + cell - 1) / cell;
    std::vector<int> stepAt(static_cast<size_t>(cells * cells), 0);  // 0: nothing drawn there
    // Gives the half-open range of cells a chunk covers. With cells of 32, a chunk of 128 quads
    // starting at 64 covers cells 2 to 5, returned as 2 and 6.
    auto cellSpan = [&](int from, int quads) {
        return std::pair{from / cell, std::min(cells, (from + quads + cell - 1) / cell)};
    };
    // All steps must be on the grid before edges are compared, since a chunk's neighbour may come
    // later in the near-to-far order; hence the second loop.
    for (size_t i : picked) {
        const auto& c = chunks[i];
        const auto [x0, x1] = cellSpan(c.x0, c.quads);
        const auto [z0, z1] = cellSpan(c.z0, c.quads);
        for (int z = z0; z < z1; ++z)
            for (int x = x0; x < x1; ++x) stepAt[static_cast<size_t>(z * cells + x)] = c.step;
    }
    // Cells beyond the terrain count as no difference, so its outer border gets no skirt. An
    // undrawn cell holds 0, which differs from the step of a drawn chunk.
    auto differs = [&](int x, int z, int step) {
        return x >= 0 && z >= 0 && x < cells && z < cells &&
               stepAt[static_cast<size_t>(z * cells + x)] != step;
    };
    for (size_t i : picked) {
        const auto& c = chunks[i];
        const auto [x0, x1] = cellSpan(c.x0, c.quads);
        const auto [z0, z1] = cellSpan(c.z0, c.quads);
        bool need[4] = {false, false, false, false};  // south, east, north, west
        // A coarse chunk can border several finer ones, so the whole length of an edge is checked;
        // one differing cell is enough to need that skirt.
        for (int x = x0; x < x1; ++x) {
            need[0] |= differs(x, z0 - 1, c.step);
            need[2] |= differs(x, z1, c.step);
        }
        for (int z = z0; z < z1; ++z) {
            need[1] |= differs(x1, z, c.step);
            need[3] |= differs(x0 - 1, z, c.step);
        }
        // The chunk's list holds the surface first, then the four skirts, with edgeStart[e] to
        // edgeStart[e + 1] bounding one. The skirts follow the same south, east, north, west order
        // as need.
        const auto& indices = t.Indices(i);
        plan.indexData.insert(plan.indexData.end(), indices.indices.begin(),
                              indices.indices.begin() + indices.surface);
        for (int e = 0; e < 4; ++e)
            if (need[e])
                plan.indexData.insert(plan.indexData.end(), indices.indices.begin() + indices.edgeStart[e],
                                      indices.indices.begin() + indices.edgeStart[e + 1]);
    }
    DrawItem item{&t.Grid(), &t.material, Mat4(1), 0, 0, nearest};
    item.planIndices = true;
    item.firstIndex = first;
    item.indexCount = static_cast<uint32_t>(plan.indexData.size()) - first;
    if (item.indexCount) AddItem(pass, plan, item);
}

// PlanFrame comes here for an unknown effect on each frame, so the names already reported are kept
// for the life of the program and a name is logged once.
void WarnUnknownEffect(const std::string& name) {
    static std::set<std::string> warned;
    if (warned.insert(name).second)
        Log::Warn(
            "image effect '{}' does not exist; the camera draws without it (known: \"Image Effects/Night "
            "Vision\", \"Image Effects/Grayscale\")",
            name);
}

}  // namespace

void PlanFrame(Runtime& rt, int width, int height, FramePlan& plan) {
    plan.Clear();
    Collect(rt, plan.scene);
    const FramePlan::SceneLists& scene = plan.scene;
    if (const Light* l = scene.sun) {
        plan.sunDirection = math::Normalized(l->transform().forward());
        plan.sunColor = {l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, 1};
    }
    // Sorting a copy leaves the cached list in the objects' order, and the stable sort then lets
    // cameras of equal depth keep that order.
    std::vector<const Camera*> cameras = scene.cameras;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    for (const Camera* cam : cameras) {
        CameraPass& pass = plan.passes.emplace_back();
        pass.camera = cam;
        const float fw = static_cast<float>(width), fh = static_cast<float>(height);
        const Rect r{std::clamp(cam->rect.x, 0.f, 1.f), std::clamp(cam->rect.y, 0.f, 1.f), cam->rect.width,
                     cam->rect.height};
        pass.viewport[0] = static_cast<int>(std::lround(r.x * fw));
        pass.viewport[1] = static_cast<int>(std::lround(r.y * fh));
        // The size is cut where the rectangle would leave the screen: on 1000 pixels, x 0.75 with
        // width 0.5 leaves 250. At least one pixel remains, so the aspect ratio below does not
        // divide by zero.
        pass.viewport[2] = std::max(1, static_cast<int>(std::lround(std::min(r.width, 1 - r.x) * fw)));
        pass.viewport[3] = std::max(1, static_cast<int>(std::lround(std::min(r.height, 1 - r.y) * fh)));
        pass.position = cam->transform().position();
        pass.view = cam->worldToCameraMatrix();
        const float fov = std::clamp(cam->fieldOfView, 0.01f, 179.f) * math::kDeg2Rad;
        // The near plane must be above zero and the far plane beyond it, or the projection would
        // divide by zero or turn depth round.
        const float nearZ = std::max(cam->nearClipPlane, 1e-4f);
        const float farZ = std::max(cam->farClipPlane, nearZ * 1.001f);
        pass.projection = glm::perspectiveLH_NO(
            fov, static_cast<float>(pass.viewport[2]) / static_cast<float>(pass.viewport[3]), nearZ, farZ);
        pass.viewProjection = pass.projection * pass.view;
        // Detail is tuned for a 60 degree lens; a narrower one magnifies, a wider one shrinks.
        pass.lodScale = std::tan(fov * 0.5f) / std::tan(30 * math::kDeg2Rad);
        // What the picture hides at its sides is culled as if the picture were that much narrower,
        // and not drawn at all: the pixels under the tube's black are never shaded.
        const float seen = std::clamp(cam->seenWidth, 0.05f, 1.f);
        // A width of 1000 with half of it seen hides 250 pixels on each side and leaves a scissor
        // of 500. Rounding down keeps a partly seen column in the picture.
        const int hidden =
            static_cast<int>(std::floor(static_cast<float>(pass.viewport[2]) * (1 - seen) / 2));
        pass.scissor[0] = pass.viewport[0] + hidden;
        pass.scissor[1] = pass.viewport[1];
        pass.scissor[2] = pass.viewport[2] - 2 * hidden;
        pass.scissor[3] = pass.viewport[3];
        // The narrowed matrix serves culling alone. The pass keeps its full projection, so the
        // picture's scale and shape do not change with seenWidth.
        const Frustum frustum(seen < 1 ? glm::perspectiveLH_NO(fov,
                                                               seen * static_cast<float>(pass.viewport[2]) /
                                                                   static_cast<float>(pass.viewport[3]),
                                                               nearZ, farZ) *
                                             pass.view
                                       : pass.viewProjection);

        for (const MeshRenderer* m : scene.meshes) {
            if (!m->visible() || !m->mesh || m->mesh->indices.empty() || !InMask(*cam, *m)) continue;
            const Mat4 model = m->transform().localToWorldMatrix();
            const Bounds wb = TransformBounds(m->localBounds(), model);
            if (!frustum.Intersects(wb)) continue;
            const float dist = glm::length(wb.center() - pass.position);
            // A negative determinant means the triangles' winding is reversed: scaling by (-1, 1,
            // 1) mirrors, while (-1, -1, 1) is a half turn and does not.
            DrawItem item{m->mesh.get(), &m->material, model, 0, 0, dist, glm::determinant(Mat4(model)) < 0};
            // A big mesh partly in view draws the runs of its triangles in view.
            const auto first = static_cast<uint32_t>(plan.indexData.size());
            bool whole = true;
            // Indices of visible pieces are copied on trial, before it is known whether the mesh
            // is cut at all.
            for (const MeshRenderer::Piece& piece : m->pieces()) {
                if (frustum.Intersects(TransformBounds(piece.bounds, model))) {
                    const auto from = m->mesh->indices.begin() + piece.firstIndex;
                    plan.indexData.insert(plan.indexData.end(), from, from + piece.indexCount);
                } else {
                    whole = false;
                }
            }
            // With every piece in view, or no pieces at all, the trial copy is dropped and the
            // mesh draws from its own indices.
            if (whole) {
                plan.indexData.resize(first);
            } else {
                item.planIndices = true;
                item.firstIndex = first;
                item.indexCount = static_cast<uint32_t>(plan.indexData.size()) - first;
                // An indexCount of 0 means the entire mesh to a DrawItem, so a mesh whose box is
                // in view but whose pieces are not must be skipped here.
                if (!item.indexCount) continue;
            }
            AddItem(pass, plan, item);
        }
        // The scenery and terrain shares are taken as the growth of the running total around their
        // own step, so other kinds of draw must not be planned in between.
        int before = plan.triangles;
        for (const InstancedRenderer* i : scene.instanced)
            if (InMask(*cam, *i)) PlanInstanced(*i, pass, plan, frustum, farZ);
        plan.sceneryTriangles += plan.triangles - before;
        before = plan.triangles;
        for (const TerrainRenderer* t : scene.terrains)
            if (InMask(*cam, *t)) PlanTerrain(*t, pass, plan, frustum, farZ);
        plan.terrainTriangles += plan.triangles - before;
        PlanSkinned(scene.skinned, *cam, pass, plan, frustum);

        // Near to far, so the depth test rejects hidden pixels before they are shaded.
        std::stable_sort(pass.opaque.begin(), pass.opaque.end(),
                         [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
        // Blending lays a surface over what is already there, so the furthest has to be drawn
        // first.
        std::stable_sort(pass.transparent.begin(), pass.transparent.end(),
                         [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
        // Effects keep the order in which GetComponents returns them. Unknown ones are left out of
        // the pass, so the camera still draws.
        for (const ImageEffect* e : cam->gameObject().GetComponents<ImageEffect>())
            if (e->enabled()) {
                if (ImageEffect::Known(e->shader))
                    pass.effects.push_back(e);
                else
                    WarnUnknownEffect(e->shader);
            }
    }
}

}  // namespace rl
