#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

// A named scene object with a transform and components. Its scene (or parent) owns it.
class GameObject : public Object {
  public:
    // Made through Create or Instantiate only.
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    // A new active object under `parent` (or a root of the active scene).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    static GameObject* Create(std::string name, GameObject* parent) {
        return Create(std::move(name), parent ? parent->transform() : nullptr);
    }
    // The first active object with that name, or that "a/b" path, in any loaded scene.
    static GameObject* Find(std::string_view path);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void set_layer(int l) { layer_ = l; }

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    // Destroy was called; the object goes at the end of the frame.
    bool destroying() const { return destroying_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, parent first; inactive objects only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](GameObject* g) {
            if (!found) found = g->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        VisitHierarchy(includeInactive, [&](GameObject* g) {
            for (auto* t : g->GetComponents<T>())
                out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = transform(); t; t = t->parent())
            if (auto* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Visits this object and its descendants depth first; the visitor returns false to stop.
    template <class F>
    bool VisitHierarchy(bool includeInactive, F&& visit) {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!visit(this)) return false;
        for (size_t i = 0; i < transform_.children_.size(); ++i)
            if (!transform_.children_[i]->gameObject()->VisitHierarchy(includeInactive, visit)) return false;
        return true;
    }

  private:
    friend class Engine;
    friend class Scene;
    friend class Transform;
    friend class Component;
    void AttachComponent(std::unique_ptr<Component> c);
    void RefreshActive(bool parentActive);
    void MoveToScene(Scene* s);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    Scene* scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> ownedChildren_;
};

// Free helpers for object lifetime.
void Destroy(GameObject* obj, float delaySeconds = 0);
void Destroy(Component* c);
void DestroyImmediate(GameObject* obj);
void DontDestroyOnLoad(GameObject* obj);
// The active scene, then the persistent one.
std::vector<Scene*> LoadedScenes();

// The first component of type T in the loaded scenes (active objects only unless includeInactive).
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Scene* s : LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            for (T* t : root->GetComponentsInChildren<T>(includeInactive))
                out.push_back(t);
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    for (Scene* s : LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace eng
