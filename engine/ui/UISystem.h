#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/UICamera.h"

namespace eng {

class UIWidget;
class UIPanel;
class BoxCollider;
class UIToggle;

// The engine module behind the widgets: keeps the enabled touch areas and event cameras and turns this
// frame's touches and typed text into widget events.
class UISystem : public EngineModule {
  public:
    static UISystem* Install(Engine& engine);
    // The running engine's (installed on first use), or nullptr without an engine.
    static UISystem* Get();

    void InputPhase() override;
    int order() const override { return 100; }  // after the input module

    GameObject* HitTest(Vector2 screenPoint);
    // Handles one finger's phase (the input phase calls it for each touch).
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };
    void ProcessTouch(int fingerId, Phase phase, Vector2 screenPos);
    // Gives the keyboard to go's text input (nullptr takes it away).
    void Select(GameObject* go);

    template <class T>
    struct Registry {
        std::vector<Ref<T>> items;
        void Add(T* t) {
            for (auto& r : items)
                if (r.get() == t) return;
            items.emplace_back(t);
        }
        void Remove(T* t) {
            std::erase_if(items, [t](const Ref<T>& r) { return r.get() == t || r.get() == nullptr; });
        }
    };
    Registry<BoxCollider> colliders;
    Registry<UICamera> cameras;
    Registry<UIToggle> toggles;  // enabled ones, for groups

    // Event state read through UICamera's statics.
    std::unordered_map<int, UICamera::MouseOrTouch> touches;
    const UICamera::MouseOrTouch* currentTouch = nullptr;
    Ref<UICamera> currentCamera;
    Ref<GameObject> hovered;
    Ref<GameObject> selected;
    Vector2 lastEventPosition;
    // The object under the mouse pointer, once the pointer has moved at all.
    Ref<GameObject> mouseOver;
    bool mouseSeen = false;
    bool mouseBaseline = false;
    Vector2 lastMouse;

  private:
    void ProcessText();
    void ProcessHover();
    void ProcessScroll();
    void Dispatch(UICamera::MouseOrTouch& t, GameObject* go, const std::function<void(Component&)>& fn);
    int RaycastDepth(GameObject* go) const;
    static bool Visible(GameObject* go);
};

}  // namespace eng
