#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

// The engine's singleton rule: the existing component of type T, else a new object named `name` carrying
// one (kept across scene loads when `persistent`). The engine keeps the last answer until it is destroyed.
template <class T>
struct SingletonCache {
    Ref<T> instance;
};
template <class T>
T* SingletonInstance(const char* name, bool persistent) {
    Ref<T>& cache = Engine::Get().Local<SingletonCache<T>>().instance;
    if (T* t = cache.get()) return t;
    T* t = FindObjectOfType<T>(true);
    if (!t) {
        GameObject* g = GameObject::Create(name);
        if (persistent) DontDestroyOnLoad(g);
        t = g->AddComponent<T>();
    }
    cache = t;
    return t;
}

}  // namespace eng
