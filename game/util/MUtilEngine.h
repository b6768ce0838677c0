/*
 * Tests engine objects for absence: a raw pointer must be non-null and alive, while a Ref is
 * judged by its get() alone.
 */
#pragma once
#include "engine/core/Object.h"

namespace M {

class MUtilEngine {
  public:
    static bool IsNullOrDestroyed(const eng::Object* object) { return object == nullptr || !object->alive(); }
    template <class T>
    static bool IsNullOrDestroyed(const eng::Ref<T>& ref) {
        return ref.get() == nullptr;
    }
};

}  // namespace M
