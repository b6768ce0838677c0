/*
 * Turns each frame's touches, typed text, pointer position and wheel into component events.
 * HitTest finds the object at a screen point, and Dispatch runs its handlers with currentTouch and
 * currentCamera set for just that long. A finger's record in `touches` lives from Began to Ended
 * or Canceled, and the object it pressed gets the drags and the release wherever the finger goes.
 * `selected` decides which text input receives the keys.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace eng {

UISystem* UISystem::Install(Engine& engine) {
    if (auto* m = engine.GetModule<UISystem>()) return m;
    return engine.AddModule<UISystem>();
}

UISystem* UISystem::Get() {
    if (!Engine::Exists()) return nullptr;
    return Install(Engine::Get());
}

int UISystem::RaycastDepth(GameObject* go) const {
    // The object's own widget decides. Without one, the lowest enabled widget below it counts, so
    // children at 3005 and 3010 give 3005; failing that, a panel of depth 2 gives 2000.
    if (auto* w = go->GetComponent<UIWidget>()) return w->raycastDepth();
    int best = INT_MAX;
    for (auto* w : go->GetComponentsInChildren<UIWidget>())
        if (w->enabled()) best = std::min(best, w->raycastDepth());
    if (best != INT_MAX) return best;
    UIPanel* p = UIPanel::Find(go->transform());
    return p ? p->depth() * 1000 : 0;
}

bool UISystem::Visible(GameObject* go) {
    // A touch area takes touches only while what draws it shows: its own widget, else the nearest widget
    // or panel above it. A faded-out cover lets touches through.
    if (auto* w = go->GetComponent<UIWidget>()) return w->enabled() && w->finalAlpha() >= 0.001f;
    for (Transform* t = go->transform(); t; t = t->parent()) {
        GameObject* g = t->gameObject();
        if (auto* w = g->GetComponent<UIWidget>()) return w->finalAlpha() >= 0.001f;
        if (auto* p = g->GetComponent<UIPanel>()) return p->finalAlpha() >= 0.001f;
    }
    // With neither widget nor panel up to the root, nothing can have faded the area out.
    return true;
}

GameObject* UISystem::HitTest(Vector2 screenPoint) {
    std::vector<UICamera*> cams;
    for (auto& r : cameras.items)
        if (UICamera* c = r.get(); c && c->isActiveAndEnabled()) cams.push_back(c);
    // The camera drawn last (highest depth) sees its touches first.
    std::stable_sort(cams.begin(), cams.end(), [](UICamera* a, UICamera* b) {
        Camera* ca = a->cachedCamera();
        Camera* cb = b->cachedCamera();
        // A strict comparison in a stable sort leaves cameras of equal depth in the order they
        // were registered. One without a Camera counts as depth 0.
        return (ca ? ca->depth() : 0.f) > (cb ? cb->depth() : 0.f);
    });
    for (UICamera* uc : cams) {
        Camera* cam = uc->cachedCamera();
        Vector3 world = uc->ScreenToWorld(screenPoint);
        GameObject* best = nullptr;
        int bestDepth = INT_MIN;
        for (auto& r : colliders.items) {
            BoxCollider* c = r.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            GameObject* go = c->gameObject();
            int layer = go->layer();
            // One bit per layer: an object on layer 5 needs bit 5 (0x20) in the mask.
            if (!((uc->eventReceiverMask >> layer) & 1)) continue;
            if (cam && !cam->Sees(layer)) continue;
            if (!c->Contains(world)) continue;
            if (!Visible(go)) continue;
            // Content outside what its panel shows cannot be hit, though its collider is still
            // there.
            if (UIPanel* p = UIPanel::Find(go->transform()); p && !p->IsVisible(world)) continue;
            int d = RaycastDepth(go);
            if (d >= bestDepth) {  // equal depth: the later one lies on top
                best = go;
                bestDepth = d;
            }
        }
        // Depths are compared within one camera only: a hit here wins over anything a later camera
        // sees, however high its depth.
        if (best) return best;
    }
    return nullptr;
}

void UISystem::Dispatch(UICamera::MouseOrTouch& t, GameObject* go,
                        const std::function<void(Component&)>& fn) {
    if (!go) return;
    // Saved and put back because a handler may cause another dispatch; the outer handlers then
    // find their own touch and camera again. lastEventPosition is not restored.
    const UICamera::MouseOrTouch* prevTouch = currentTouch;
    Ref<UICamera> prevCam = currentCamera;
    currentTouch = &t;
    currentCamera = t.camera;
    lastEventPosition = t.pos;
    UICamera::Notify(go, fn);
    currentTouch = prevTouch;
    currentCamera = prevCam;
}

void UISystem::Select(GameObject* go) {
    GameObject* old = selected.get();
    if (old == go) return;
    // Stored before the inputs are told, so a nested Select for the same object returns at the
    // check above.
    selected = go;
    if (old)
        if (auto* in = old->GetComponent<UIInput>()) in->set_isSelected(false);
    if (go)
        if (auto* in = go->GetComponent<UIInput>()) in->set_isSelected(true);
}

void UISystem::ProcessTouch(int fingerId, Phase phase, Vector2 pos) {
    if (phase == Phase::Began) {
        UICamera::MouseOrTouch& t = touches[fingerId];
        // A finger id can be used again, so the record starts afresh.
        t = {};
        t.fingerId = fingerId;
        t.pos = t.pressPos = pos;
        GameObject* hit = HitTest(pos);
        t.pressed = hit;
        t.current = hit;
        if (hit) t.camera = UICamera::FindCameraForLayer(hit->layer());
        hovered = hit;
        // A press anywhere else takes the keyboard from a text input.
        Select(hit && hit->GetComponent<UIInput>() ? hit : nullptr);
        Dispatch(t, hit, [](Component& c) { c.OnPress(true); });
        return;
    }
    auto it = touches.find(fingerId);
    // A finger whose Began was not seen here has no record and is ignored.
    if (it == touches.end()) return;
    UICamera::MouseOrTouch& t = it->second;
    UICamera* cam = t.camera.get();
    float clickThreshold = cam ? cam->touchClickThreshold : 40.f;
    float dragThreshold = cam ? cam->touchDragThreshold : 5.f;
    Vector2 delta = pos - t.pos;
    t.delta = delta;
    t.pos = pos;
    t.totalDelta = pos - t.pressPos;
    // Nothing sets this back during the press: a finger that strays too far and returns no longer
    // clicks.
    if (t.totalDelta.magnitude() > clickThreshold) t.clickAllowed = false;

    if (phase == Phase::Moved || phase == Phase::Stationary) {
        if (phase == Phase::Stationary || !t.pressed) return;
        if (!t.dragStarted) {
            // With a threshold of 5, moves of 3 and 3 pixels in one direction send nothing at
            // first and then a single drag of 6.
            if (t.totalDelta.magnitude() <= dragThreshold) return;
            t.dragStarted = true;
            delta = t.totalDelta;  // the first drag carries the motion since the press
            t.delta = delta;
        }
        Dispatch(t, t.pressed.get(), [delta](Component& c) { c.OnDrag(delta); });
        return;
    }

    // Ended or Canceled.
    GameObject* under = phase == Phase::Ended ? HitTest(pos) : nullptr;
    t.current = under;
    // A copy that no longer depends on the touch record; it is asked again before the click, since
    // the release handlers may have destroyed the object.
    Ref<GameObject> pressed = t.pressed;
    Dispatch(t, pressed.get(), [](Component& c) { c.OnPress(false); });
    // A click follows the release and needs the finger to lift over the object it pressed. A
    // canceled touch gets only the release.
    if (phase == Phase::Ended && t.clickAllowed && pressed.get() && under == pressed.get())
        Dispatch(t, pressed.get(), [](Component& c) { c.OnClick(); });
    // Erased by id and not through `it`: should a handler add a touch, a rehash would invalidate
    // iterators, while references such as t stay valid.
    touches.erase(fingerId);
}

void UISystem::ProcessText() {
    GameObject* go = selected.get();
    UIInput* in = go && go->activeInHierarchy() ? go->GetComponent<UIInput>() : nullptr;
    // An inactive or disabled input stays selected but receives no keys.
    if (!in || !in->isActiveAndEnabled()) return;
    in->ProcessKeys(Input::inputString(), Input::compositionString(), Input::GetKeyDown(KeyCode::Backspace),
                    Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter));
}

void UISystem::InputPhase() {
    for (const Touch& touch : Input::touches()) {
        Phase p = Phase::Moved;
        switch (touch.phase) {
            case TouchPhase::Began:
                p = Phase::Began;
                break;
            case TouchPhase::Moved:
                p = Phase::Moved;
                break;
            case TouchPhase::Stationary:
                p = Phase::Stationary;
                break;
            case TouchPhase::Ended:
                p = Phase::Ended;
                break;
            case TouchPhase::Canceled:
                p = Phase::Canceled;
                break;
        }
        ProcessTouch(touch.fingerId, p, touch.position);
    }
    // Runs after the touches, so text typed in this frame goes to the input a press has just
    // selected.
    ProcessText();
    ProcessHover();
    ProcessScroll();
}

void UISystem::ProcessScroll() {
    const Vector2 turn = Input::mouseScrollDelta();
    if (turn.y == 0) return;
    const Vector3 m = Input::mousePosition();
    // The wheel borrows a temporary touch that never enters `touches`, so it cannot disturb a
    // finger's press or drag.
    UICamera::MouseOrTouch t;
    t.pos = {m.x, m.y};
    GameObject* under = HitTest(t.pos);
    if (!under) return;
    t.camera = UICamera::FindCameraForLayer(under->layer());
    Dispatch(t, under, [d = turn.y](Component& c) { c.OnScroll(d); });
}

void UISystem::ProcessHover() {
    Vector3 m3 = Input::mousePosition();
    Vector2 m{m3.x, m3.y};
    if (!mouseSeen) {
        // Runs without a mouse (headless, touch screens) never hover: wait for the pointer to move.
        if (!mouseBaseline) {
            // The first call only notes where the pointer is; hovering starts once a later
            // position differs from it.
            lastMouse = m;
            mouseBaseline = true;
            return;
        }
        if (m == lastMouse) return;
        mouseSeen = true;
    }
    lastMouse = m;
    // While the button is held the hover stays with what it pressed.
    if (Input::GetMouseButton(0)) return;
    // Tested every frame: content may slide under a still pointer.
    GameObject* old = mouseOver.get();
    GameObject* now = HitTest(m);
    if (now == old) return;
    // Updated before the events go out, so handlers already find the new object here. The old one
    // is told first, and the temporary touch carries a position but no camera.
    mouseOver = now;
    UICamera::MouseOrTouch t;
    t.pos = m;
    if (old) Dispatch(t, old, [](Component& c) { c.OnHover(false); });
    if (now) Dispatch(t, now, [](Component& c) { c.OnHover(true); });
}

}  // namespace eng
