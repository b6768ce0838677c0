#pragma once
#include <memory>
#include <string>

namespace eng {

// Shared by an object and every Ref to it: Ref reads null once `alive` is false.
struct LifeToken {
    bool alive = true;
};

// Base of everything a Ref can point at (GameObject, Transform, Component).
class Object {
  public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    bool alive() const { return life_->alive; }

  protected:
    void ShareLife(const std::shared_ptr<LifeToken>& other) { life_ = other; }
    void MarkDead() { life_->alive = false; }
    friend class Engine;
    friend class GameObject;

  private:
    std::shared_ptr<LifeToken> life_;
};

// A weak, non-owning handle to a scene object or component; null once the target is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->lifeToken() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.get()), life_(o.get() ? o.get()->lifeToken() : nullptr) {}

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace eng
