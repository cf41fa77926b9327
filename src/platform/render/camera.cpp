/*
 * Finds the active main camera and converts points between world, viewport (0 to 1 across the
 * camera's rect) and screen pixels. World points pass through the view and projection matrices;
 * the way back rebuilds the view-space point from the field of view and aspect, then applies the
 * object's rotation and position. In both directions z carries the distance along the camera's
 * forward axis, so a converted point can be turned back.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/render/render.h"

namespace rl {

Camera* Camera::main() {
    if (!Runtime::HasCurrent()) return nullptr;
    for (auto& obj : Runtime::Current().objects()) {
        if (obj->destroyed() || !obj->CompareTag("MainCamera") || !obj->activeInHierarchy()) continue;
        for (Camera* c : obj->GetComponents<Camera>())
            if (c->enabled()) return c;
    }
    return nullptr;
}

int Camera::pixelWidth() const {
    return gameObject().runtime().Get<Input>().screenWidth();
}
int Camera::pixelHeight() const {
    return gameObject().runtime().Get<Input>().screenHeight();
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A rect without height would divide by zero, so it counts as square.
    return r.height > 0 ? r.width / r.height : 1.f;
}

Mat4 Camera::worldToCameraMatrix() const {
    // The lens ignores the object's scale: a scaled camera rig must not stretch the view.
    const Transform& t = transform();
    const Mat4 cameraToWorld = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(cameraToWorld);
}

Mat4 Camera::projectionMatrix() const {
    const float fov = std::clamp(fieldOfView, 0.01f, 179.f) * math::kDeg2Rad;
    const float nearZ = std::max(nearClipPlane, 1e-4f);
    // Far stays beyond near even when the fields are equal or swapped; otherwise the projection
    // would divide by zero.
    const float farZ = std::max(farClipPlane, nearZ * 1.001f);
    return glm::perspectiveLH_NO(fov, aspect(), nearZ, farZ);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 cam = worldToCameraMatrix() * Vec4(world, 1);
    const Vec4 clip = projectionMatrix() * cam;
    // Clip w is the view depth here, so a point level with the camera has w near 0 and would
    // divide by zero.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, cam.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    const Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    const float halfH = std::tan(std::clamp(fieldOfView, 0.01f, 179.f) * math::kDeg2Rad * 0.5f);
    const float halfW = halfH * aspect();
    // With a 90 degree field of view and aspect 2, viewport (1, 0.5) at depth 10 gives (20, 0, 10)
    // before rotation.
    const Vec3 cam{(v.x * 2 - 1) * halfW * v.z, (v.y * 2 - 1) * halfH * v.z, v.z};
    return transform().position() + transform().rotation() * cam;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ViewportPointToRay(Vec3 v) const {
    // The incoming z is ignored: the ray starts on the near plane and points away from the camera
    // position.
    const Vec3 onNear = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    return {onNear, math::Normalized(onNear - transform().position())};
}

Ray Camera::ScreenPointToRay(Vec3 s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

}  // namespace rl
