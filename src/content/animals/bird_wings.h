#pragma once
// The birds' wings and tails: each wing an arm from the shoulder to the wrist and a hand beyond it,
// so a beat can fold the hand on the upstroke. Both taper to the tip and end in separate feathers,
// so the trailing edge is serrated and an eagle's hand spreads into fingers. Upper and under sides
// have their own colours: a hunter sees the wings from below, and the beat flashes them. The wing is
// arched behind a thick leading edge and the primaries curl up, so it has a shape from the side too.
#include "content/animals/animal_models.h"
#include "content/animals/body_plans.h"
#include "platform/render/mesh.h"

namespace rl::content {

enum class SkinDetail;  // animal_bodies.h

struct WingPlan {
    float armShare;                       // of the half span, shoulder to wrist
    float rootChord, wristChord;          // depth of the wing at the body and at the wrist
    float coverts;                        // share of the chord the coverts cover before the flight feathers
    int secondaries, primaries;           // feathers along the arm and fanned from the hand
    float innerSweep, outerSweep;         // degrees back from straight out: innermost and outermost primary
    float notch;                          // share of a feather's length that stands free of its neighbours
    float innerCurl, outerCurl;           // degrees the innermost and outermost primary turn up
    Color covert, feather, under, patch;  // patch: the secondaries' upper side (a duck's speculum)
};

const WingPlan& WingOf(AnimalKind bird);

// Where the hand hangs on the arm, in the arm's space (the right wing; the left mirrors x).
Vec3 WristOf(AnimalKind bird);

// The right wing's parts for `side` 1, the left one's for -1, in their own spaces: the arm from the
// shoulder, the hand from the wrist; span along x, chord along z (forward +z), upper side up.
// Far: fewer, broader feathers, for a bird a few dozen pixels wide; distant: two each, for a bird
// a few pixels wide.
Mesh ArmMesh(AnimalKind bird, float side, SkinDetail detail);
Mesh HandMesh(AnimalKind bird, float side, SkinDetail detail);

// A flat fan of tail feathers along the part's +y, upper side toward -z (the tail part is tipped
// back and down from the body).
Mesh BirdTail(AnimalKind bird);

}  // namespace rl::content
