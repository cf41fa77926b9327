#include "content/animals/animal_ragdoll.h"

#include <algorithm>
#include <string_view>

namespace rl::content {

namespace {

// Lighter than water, so a body shot on the lake floats.
constexpr float kDensity = 600;  // kg per cubic metre
// The joints hold a light limb on a heavy trunk poorly: no solid weighs less than this share of it.
constexpr float kLeastShare = 0.05f;
constexpr float kDegrees = 57.29578f;

// The pieces a bone's solid is fitted round and weighed by. Ears bend, so they have no solid.
bool Fits(std::string_view piece) {
    return piece == "trunk" || piece == "neck" || piece == "skull" || piece == "legs" || piece == "tail" ||
           piece == "wings";
}

// Antlers and tusks do not bend: the head's solid wraps them too, so a fallen stag's head lies propped
// on an antler rather than with its tines in the ground. They add no weight.
bool Props(std::string_view piece) {
    return piece == "horn" || piece == "ears";
}

std::string_view LastName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The joint a bone turns in about its parent, by the bone's name; a cone's twist is about the solid's
// long axis.
void Joint(RagdollBone& b, std::string_view name) {
    const auto cone = [&b](float swing, float twist) {
        b.joint = RagdollJoint::Cone;
        b.swingY = b.swingZ = swing;
        b.twist = twist;
        if (b.axis == 1) b.jointAxes = math::AngleAxis(90, {0, 0, 1});
        if (b.axis == 2) b.jointAxes = math::AngleAxis(-90, {0, 1, 0});
    };
    const auto hinge = [&b](Quat axes, float low, float high) {
        b.joint = RagdollJoint::Hinge;
        b.jointAxes = axes;
        b.low = low;
        b.high = high;
    };
    // Wide enough for every pose the clips give (a grazing stag's neck, wings at the top of a beat), so
    // the body falls from the pose it was struck in rather than first snapping back into range.
    if (name == "Neck") cone(60 / kDegrees, 15 / kDegrees);
    if (name == "Head") cone(40 / kDegrees, 15 / kDegrees);
    if (name == "Tail") cone(45 / kDegrees, 10 / kDegrees);
    if (name.starts_with("Wing")) cone(70 / kDegrees, 25 / kDegrees);
    // A wing's hand folds up and down about the fore and aft axis.
    if (name.starts_with("Hand")) hinge(math::Identity(), -50 / kDegrees, 25 / kDegrees);
    // Legs swing fore and aft, a little further back than forward, and never splay: a struck body
    // tips over its feet onto its side as one, rather than sinking between its legs.
    if (name.starts_with("Leg")) hinge(math::AngleAxis(90, {0, 1, 0}), -50 / kDegrees, 40 / kDegrees);
}

}  // namespace

std::vector<RagdollBone> RagdollBonesOf(AnimalKind kind, const AnimalSkin& skin,
                                        std::span<const Mat4> bindPoses) {
    const std::span<const std::string_view> paths = BonePaths(kind);
    std::vector<Bounds> boxes(paths.size(), Bounds{Vec3(1e9f), Vec3(-1e9f)});
    std::vector<std::vector<Vec3>> fitted(paths.size()), props(paths.size());
    for (const SkinPiece& piece : skin.pieces) {
        const bool fits = Fits(piece.name);
        if (!fits && !Props(piece.name)) continue;
        for (size_t i = piece.firstIndex; i < piece.firstIndex + piece.indexCount; ++i) {
            const uint32_t v = skin.mesh.indices[i];
            const size_t bone = CarrierOf(skin.mesh, v);
            if (bone >= boxes.size()) continue;
            const Vec3 p = Vec3(bindPoses[bone] * Vec4(skin.mesh.positions[v], 1));
            (fits ? fitted : props)[bone].push_back(p);
            if (fits) boxes[bone] = {glm::min(boxes[bone].min, p), glm::max(boxes[bone].max, p)};
        }
    }
    std::vector<RagdollBone> bones;
    float trunkMass = 1;
    for (size_t i = 0; i < paths.size(); ++i) {
        RagdollBone b;
        b.path = std::string(paths[i]);
        // Every part hangs from the trunk or from the part it is a child of ("Body/Neck/Head").
        const size_t slash = paths[i].rfind('/');
        if (i > 0) {
            const std::string_view up = paths[i].substr(0, slash);
            b.parent = static_cast<int>(std::find(paths.begin(), paths.end(), up) - paths.begin());
        }
        Bounds box = boxes[i];
        if (box.min.x > box.max.x) box = {Vec3(-0.03f), Vec3(0.03f)};  // a part that carries nothing
        const Vec3 half = glm::max((box.max - box.min) * 0.5f, Vec3(0.01f));
        b.center = box.center();
        int longest = 0, shortest = 0;
        for (int k = 1; k < 3; ++k) {
            if (half[k] > half[longest]) longest = k;
            if (half[k] < half[shortest]) shortest = k;
        }
        const float middle = half.x + half.y + half.z - half[longest] - half[shortest];
        float volume = 8 * half.x * half.y * half.z;
        if (i == 0 || half[shortest] < 0.4f * middle) {
            // The trunk, and flat parts (a wing): boxes.
            b.shape = RagdollShape::Box;
            b.halfSize = half;
        } else {
            b.shape = RagdollShape::Capsule;
            b.axis = longest;
            const float r = 0.5f * (half[(longest + 1) % 3] + half[(longest + 2) % 3]);
            b.halfSize = Vec3(r);
            b.halfSize[longest] = std::max(half[longest], r);
            volume = 3.14159f * r * r * 2 * b.halfSize[longest];
        }
        b.mass = volume * kDensity;
        if (i == 0) trunkMass = b.mass;
        b.mass = std::max(b.mass, trunkMass * kLeastShare);
        if (!props[i].empty() && !fitted[i].empty()) {
            b.shape = RagdollShape::Hull;
            b.hull = std::move(fitted[i]);
            b.hull.insert(b.hull.end(), props[i].begin(), props[i].end());
        }
        Joint(b, LastName(paths[i]));
        bones.push_back(std::move(b));
    }
    return bones;
}

}  // namespace rl::content
