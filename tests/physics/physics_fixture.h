/*
 * Gives every physics test a world of its own: gtest constructs a new fixture per test, so bodies,
 * layer rules and time scale do not carry over. Box and Sphere place colliders that stay put as
 * scenery until Body adds a rigid body to them, and Steps then advances the whole runtime.
 */
#pragma once
// A headless runtime with a physics world and helpers that place simple colliders.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/runtime.h"
#include "platform/physics/physics.h"
#include "platform/render/terrain.h"

namespace rl::testing {

inline constexpr float kStep = 0.02f;

class PhysicsTest : public ::testing::Test {
protected:
    // Matches the physics step to the frame step, so each Step(kStep) runs one physics step and
    // tests can count in steps.
    PhysicsTest() { rt.time().fixedDeltaTime = kStep; }

    GameObject& Box(Vec3 at, Vec3 size = Vec3(1), int layer = 0) {
        GameObject& o = rt.CreateObject("box");
        o.layer = layer;
        o.transform().localPosition = at;
        o.AddComponent<BoxCollider>().size = size;
        return o;
    }
    GameObject& Sphere(Vec3 at, float radius) {
        GameObject& o = rt.CreateObject("sphere");
        o.transform().localPosition = at;
        o.AddComponent<SphereCollider>().radius = radius;
        return o;
    }
    Rigidbody& Body(GameObject& o, bool kinematic = false) {
        Rigidbody& rb = o.AddComponent<Rigidbody>();
        rb.isKinematic = kinematic;
        return rb;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) rt.Step(kStep);
    }
    PhysicsWorld& world() { return rt.Get<PhysicsWorld>(); }

    Runtime rt;
};

// Rolling hills over a 64 m square: smooth enough that bilinear heights and triangles agree closely.
inline std::shared_ptr<HeightField> Hills(int resolution = 65, float size = 64, Vec3 origin = {-32, 5, -32}) {
    auto f = std::make_shared<HeightField>();
    // With the defaults, 65 samples a side make 64 cells of 1 m. Heights are stored row by row
    // along x, at z * resolution + x.
    f->resolution = resolution;
    f->size = size;
    f->origin = origin;
    f->heights.resize(static_cast<size_t>(resolution * resolution));
    for (int z = 0; z < resolution; ++z)
        for (int x = 0; x < resolution; ++x)
            f->heights[static_cast<size_t>(z * resolution + x)] =
                3.f * std::sin(static_cast<float>(x) * 0.15f) * std::cos(static_cast<float>(z) * 0.11f) +
                0.05f * static_cast<float>(x);
    return f;
}

}  // namespace rl::testing
