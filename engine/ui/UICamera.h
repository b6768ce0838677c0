#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Camera;
class BoxCollider;

// Put on a camera object: turns touches into OnPress / OnDrag / OnClick on the topmost enabled touch area
// (BoxCollider) that the camera sees, ranked by panel depth, then widget depth. A touch area above the
// others swallows the touch whether or not anything on it reacts.
class UICamera : public Component {
  public:
    // State of one finger while it is down.
    struct MouseOrTouch {
        int fingerId = 0;
        Vector2 pos;         // screen point
        Vector2 pressPos;    // where it went down
        Vector2 delta;       // since the previous event
        Vector2 totalDelta;  // since the press
        Ref<GameObject> pressed;
        Ref<GameObject> current;  // under the finger now
        Ref<UICamera> camera;
        bool dragStarted = false;
        bool clickAllowed = true;
    };

    // Layers whose touch areas this camera tests (bit i: layer i); the camera's culling mask also applies.
    int eventReceiverMask = -1;
    // Screen pixels a finger may travel and still click.
    float touchClickThreshold = 40;
    // Screen pixels before OnDrag starts.
    float touchDragThreshold = 5;

    Camera* cachedCamera() const;
    Vector3 ScreenToWorld(Vector2 screen) const;
    Vector2 WorldToScreen(Vector3 world) const;

    // The touch area the screen point falls on (topmost of every UICamera), or nullptr.
    static GameObject* HitTest(Vector2 screenPoint);
    // Whether the screen point lies over an interface touch area; sets hoveredObject.
    static bool Raycast(Vector2 screenPoint);
    static bool IsOverUI(Vector2 screenPoint) { return HitTest(screenPoint) != nullptr; }
    static GameObject* hoveredObject();
    // The object that has the keyboard (a text input), or nullptr.
    static GameObject* selectedObject();
    static void set_selectedObject(GameObject* go);
    // The touch being dispatched (valid during OnPress / OnDrag / OnClick), else nullptr.
    static const MouseOrTouch* currentTouch();
    static int currentTouchID();
    static UICamera* current();
    static Vector2 lastEventPosition();
    // Number of fingers currently pressing an interface object.
    static int touchCount();
    // The UICamera that sees `layer`, or nullptr.
    static UICamera* FindCameraForLayer(int layer);

    // Calls fn on every enabled component of go (the widget events go to the hit object only).
    static void Notify(GameObject* go, const std::function<void(Component&)>& fn);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
