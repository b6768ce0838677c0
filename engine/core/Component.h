#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
struct Collision2D;
class Collider2D;

// Behaviour attached to a GameObject. Hooks are called by the frame loop (see Engine).
class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnClick() {}
    virtual void OnPress(bool pressed) {}
    virtual void OnDrag(Vector2 delta) {}
    // The mouse pointer came over (true) or left (false) the object's touch area; touches send none.
    virtual void OnHover(bool isOver) {}
    // The mouse wheel turned over the object's touch area, in notches (positive: up).
    virtual void OnScroll(float delta) {}

    // Runs the routine at once up to its first suspension; it then belongs to this component.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();
    // Calls fn after `seconds` of scaled time unless this component goes first.
    void Invoke(std::function<void()> fn, float seconds);
    void CancelInvoke();

  private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroying_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
    int registryIndex_ = -1;
};

}  // namespace eng

// The member templates above are defined at the end of GameObject.h.
#include "engine/core/GameObject.h"
