/*
 * Keeps a list of the living cameras for the current engine, picks cameras from it, and converts
 * points between screen, viewport and world. A camera joins the list when constructed and leaves
 * it when destroyed; the queries skip those that are disabled or on inactive objects. Screen
 * conversions go through viewport space, so position, rotation and view size are handled in one
 * pair of inverse functions.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {
bool Usable(const Camera* c) {
    return c->isActiveAndEnabled();
}
struct CameraList {
    std::vector<Camera*> cameras;
};
}  // namespace

std::vector<Camera*>& Camera::Registry() {
    return Engine::Get().Local<CameraList>().cameras;
}

Camera::Camera() : serial_(nextSerial_++) {
    Registry().push_back(this);
}

Camera::~Camera() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    if (!Engine::Exists()) return out;
    for (Camera* c : Registry())
        if (Usable(c)) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->depth_ != b->depth_ ? a->depth_ < b->depth_ : a->serial_ < b->serial_;
    });
    return out;
}

Camera* Camera::main() {
    if (!Engine::Exists()) return nullptr;
    Camera* best = nullptr;
    // Among tagged cameras the smallest serial wins, so the one created first is chosen whatever
    // its depth.
    for (Camera* c : Registry())
        if (Usable(c) && c->CompareTag("MainCamera") && (!best || c->serial_ < best->serial_)) best = c;
    if (best) return best;
    auto all = allCameras();
    return all.empty() ? nullptr : all.front();
}

Camera* Camera::FindCameraForLayer(int layer) {
    if (Camera* m = main(); m && m->Sees(layer)) return m;
    for (Camera* c : allCameras())
        if (c->Sees(layer)) return c;
    return nullptr;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) {
    return {s.x / pixelWidth(), s.y / pixelHeight(), s.z};
}
Vector3 Camera::ViewportToScreenPoint(Vector3 v) {
    return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Transform* t = transform();
    Vector3 p = t->position();
    float rad = t->rotationZ() * Mathf::Deg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    // Offsets from the view's centre before rotation. With size 640 and aspect 0.5625, viewport
    // (1, 0.5) gives lx = 360 and ly = 0.
    float lx = (v.x - 0.5f) * 2.f * orthographicSize_ * aspect();
    float ly = (v.y - 0.5f) * 2.f * orthographicSize_;
    return {p.x + c * lx - s * ly, p.y + s * lx + c * ly, p.z + v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    Transform* t = transform();
    Vector3 p = t->position();
    float rad = t->rotationZ() * Mathf::Deg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    float dx = w.x - p.x, dy = w.y - p.y;
    // Rotates by the negative angle, undoing the rotation of ViewportToWorldPoint.
    float lx = c * dx + s * dy, ly = -s * dx + c * dy;
    // A size of zero or less would divide by zero or mirror the result, so a tiny positive height
    // stands in.
    float h = orthographicSize_ > 0 ? orthographicSize_ : 1e-6f;
    return {lx / (2.f * h * aspect()) + 0.5f, ly / (2.f * h) + 0.5f, w.z - p.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}
Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    return ViewportToScreenPoint(WorldToViewportPoint(w));
}

}  // namespace eng
