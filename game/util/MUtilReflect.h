#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace M {

// C++ has no run-time method lookup: a class lists the public methods that may be called by name.
class MUtilReflect {
  public:
    template <class T>
    using Method = std::function<std::any(T&, const std::vector<std::any>&)>;

    template <class T>
    static void RegisterMethod(const std::string& methodName, Method<T> method) {
        methods()[{std::type_index(typeid(T)), methodName}] =
            [m = std::move(method)](void* target, const std::vector<std::any>& args) {
                return m(*static_cast<T*>(target), args);
            };
    }

    // What the method returns; an empty value (and an error line) when the class lists no such method.
    template <class T>
    static std::any InvokeMethodWithReflection(T& target, const std::string& methodName,
                                               const std::vector<std::any>& args = {}) {
        auto it = methods().find({std::type_index(typeid(T)), methodName});
        if (it == methods().end()) {
            LogMissing(methodName);
            return {};
        }
        return it->second(&target, args);
    }

  private:
    using Erased = std::function<std::any(void*, const std::vector<std::any>&)>;
    static std::map<std::pair<std::type_index, std::string>, Erased>& methods();
    static void LogMissing(const std::string& methodName);
};

}  // namespace M
