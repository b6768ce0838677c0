#pragma once
#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace M {

// C++ has no run-time method lookup: a class lists the public methods that may be called by name. The list
// belongs to the current engine; with none, nothing is listed.
class MUtilReflect {
  public:
    template <class T>
    using Method = std::function<std::any(T&, const std::vector<std::any>&)>;

    template <class T>
    static void RegisterMethod(const std::string& methodName, Method<T> method) {
        Add(std::type_index(typeid(T)), methodName,
            [m = std::move(method)](void* target, const std::vector<std::any>& args) {
                return m(*static_cast<T*>(target), args);
            });
    }

    // What the method returns; an empty value (and an error line) when the class lists no such method.
    template <class T>
    static std::any InvokeMethodWithReflection(T& target, const std::string& methodName,
                                               const std::vector<std::any>& args = {}) {
        const Erased* method = Find(std::type_index(typeid(T)), methodName);
        if (!method) {
            LogMissing(methodName);
            return {};
        }
        return (*method)(&target, args);
    }

  private:
    using Erased = std::function<std::any(void*, const std::vector<std::any>&)>;
    static void Add(std::type_index type, const std::string& methodName, Erased method);
    static const Erased* Find(std::type_index type, const std::string& methodName);
    static void LogMissing(const std::string& methodName);
};

}  // namespace M
