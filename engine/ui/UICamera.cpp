/*
 * Converts between screen and world positions for an interface camera and gives static access to
 * the input state held by the UISystem. Without a UISystem the static queries answer null, zero or
 * -1. Enabled cameras register themselves there, which is how FindCameraForLayer finds them, and
 * Notify delivers an event to the components of one object.
 */
#include "engine/ui/UICamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"

namespace eng {

Camera* UICamera::cachedCamera() const {
    return GetComponent<Camera>();
}

Vector3 UICamera::ScreenToWorld(Vector2 screen) const {
    if (Camera* cam = cachedCamera()) return cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    // Without a Camera one unit is one pixel and the origin is the screen's centre: on an 800
    // pixel wide screen, x = 500 becomes 100. WorldToScreen reverses this.
    return {screen.x - Camera::pixelWidth() * 0.5f, screen.y - Camera::pixelHeight() * 0.5f, 0};
}

Vector2 UICamera::WorldToScreen(Vector3 world) const {
    if (Camera* cam = cachedCamera()) return cam->WorldToScreenPoint(world);
    return {world.x + Camera::pixelWidth() * 0.5f, world.y + Camera::pixelHeight() * 0.5f};
}

GameObject* UICamera::HitTest(Vector2 screenPoint) {
    auto* s = UISystem::Get();
    return s ? s->HitTest(screenPoint) : nullptr;
}

bool UICamera::Raycast(Vector2 screenPoint) {
    auto* s = UISystem::Get();
    if (!s) return false;
    GameObject* hit = s->HitTest(screenPoint);
    // Unlike HitTest, this records the result, so a miss clears the hovered object.
    s->hovered = hit;
    return hit != nullptr;
}

GameObject* UICamera::hoveredObject() {
    auto* s = UISystem::Get();
    return s ? s->hovered.get() : nullptr;
}

GameObject* UICamera::selectedObject() {
    auto* s = UISystem::Get();
    return s ? s->selected.get() : nullptr;
}

void UICamera::set_selectedObject(GameObject* go) {
    if (auto* s = UISystem::Get()) s->Select(go);
}

const UICamera::MouseOrTouch* UICamera::currentTouch() {
    auto* s = UISystem::Get();
    return s ? s->currentTouch : nullptr;
}

int UICamera::currentTouchID() {
    const MouseOrTouch* t = currentTouch();
    return t ? t->fingerId : -1;
}

UICamera* UICamera::current() {
    auto* s = UISystem::Get();
    return s ? s->currentCamera.get() : nullptr;
}

Vector2 UICamera::lastEventPosition() {
    auto* s = UISystem::Get();
    return s ? s->lastEventPosition : Vector2{};
}

int UICamera::touchCount() {
    auto* s = UISystem::Get();
    return s ? static_cast<int>(s->touches.size()) : 0;
}

UICamera* UICamera::FindCameraForLayer(int layer) {
    auto* s = UISystem::Get();
    if (!s) return nullptr;
    for (auto& r : s->cameras.items) {
        UICamera* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // Bit number `layer` must be set: a mask of 32 accepts layer 5 only.
        if (!((c->eventReceiverMask >> layer) & 1)) continue;
        Camera* cam = c->cachedCamera();
        // The first match in list order wins. Without a Camera the mask alone decides.
        if (!cam || cam->Sees(layer)) return c;
    }
    return nullptr;
}

void UICamera::Notify(GameObject* go, const std::function<void(Component&)>& fn) {
    if (!go || !go->activeInHierarchy()) return;
    // A handler may remove components or destroy the object: hold weak references.
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        targets.emplace_back(c.get());
    for (auto& r : targets) {
        Component* c = r.get();
        // Checked again before each call, since an earlier handler may have disabled this
        // component or deactivated the object, which silences the rest.
        if (c && c->enabled() && go->activeInHierarchy()) fn(*c);
    }
}

void UICamera::OnEnable() {
    if (auto* s = UISystem::Get()) s->cameras.Add(this);
}

void UICamera::OnDisable() {
    if (auto* s = UISystem::Get()) s->cameras.Remove(this);
}

}  // namespace eng
