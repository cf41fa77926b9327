#pragma once
// An animal's skin as it is built: smooth tubes lofted through cross-sections (trunk, neck, skull,
// legs, tail), each ring carried by one part or shared between two neighbours so the skin bends at a
// joint instead of breaking, and rigid pieces (antlers, hooves, feathers) carried by one part. All of
// it lies in the model's rest pose, in the model's own space.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/mesh.h"

namespace rl::content {

// Which parts carry a vertex: `bone` alone, or shared with `other` at weight `share`.
struct Carry {
    int bone = 0;
    int other = 0;
    float share = 0;
};

// One cross-section of a tube: an ellipse round `centre` in the plane of `across` and `up`, half as
// wide as `width`, reaching `top` up and `bottom` down (unequal halves give a back and a belly).
struct Ring {
    Vec3 centre;
    Vec3 across{1, 0, 0}, up{0, 1, 0};
    float width = 0, top = 0, bottom = 0;
    Carry carry;
};

// The colour of a tube at `along` (0 first ring .. 1 last) and `height` round the ring (-1 the lowest
// point, 1 the highest).
using Paint = std::function<Color(float along, float height)>;

// How a vertex takes the coat of one animal of a kind: `vary` 1 takes the animal's own tint, 0 keeps
// the kind's colour (antlers, hooves, eyes); `shine` 1 marks the eyes that reflect a light.
struct Finish {
    float vary = 1;
    float shine = 0;
};

// A named run of a skin's triangles (its trunk, skull, antlers): what a hit-zone check looks at.
struct SkinPiece {
    std::string name;
    size_t firstIndex = 0, indexCount = 0;
};

// The part that carries the most of vertex `v`.
size_t CarrierOf(const Mesh& mesh, size_t v);

class SkinBuilder {
public:
    // What is added from now on belongs to the piece `name`.
    void Piece(std::string name);
    // A tube through `rings`, `around` vertices to a ring, closed at both ends, normals smooth.
    void Loft(std::span<const Ring> rings, int around, const Paint& paint, Finish finish = {});
    // A closed tube straight along `axis` from `from` with `stations` rings; at t in 0..1 along
    // `length`, `profile(t)` gives the half sizes (width, top, bottom) and `carry(t)` the parts.
    void Pod(Vec3 from, Vec3 axis, Vec3 across, float length, int stations, int around,
             const std::function<Vec3(float)>& profile, const std::function<Carry(float)>& carry,
             const Paint& paint, Finish finish = {});
    // A piece moved by `place` into the model's space, carried by `bone` alone.
    void Rigid(const Mesh& piece, const Mat4& place, int bone, Finish finish = {});

    Mesh Take();
    std::vector<SkinPiece> TakePieces();

private:
    void Mark(size_t from, Carry carry, Finish finish);
    Mesh mesh_;
    std::vector<SkinPiece> pieces_;
};

}  // namespace rl::content
