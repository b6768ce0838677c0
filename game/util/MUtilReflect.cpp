/*
 * Keeps the callable methods in an engine-local map keyed by class and name. The key is the static
 * type used at the call, so a method registered for a base class is not found through a derived
 * one.
 */
#include "util/MUtilReflect.h"

#include <map>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace M {

namespace {
// A template because Erased is private to MUtilReflect and cannot be named here.
template <class Erased>
struct Methods {
    std::map<std::pair<std::type_index, std::string>, Erased> table;
};
}  // namespace

void MUtilReflect::Add(std::type_index type, const std::string& methodName, Erased method) {
    if (!eng::Engine::Exists()) return;
    // Registering the same class and name again replaces the earlier method.
    eng::Engine::Get().Local<Methods<Erased>>().table[{type, methodName}] = std::move(method);
}

const MUtilReflect::Erased* MUtilReflect::Find(std::type_index type, const std::string& methodName) {
    if (!eng::Engine::Exists()) return nullptr;
    auto& table = eng::Engine::Get().Local<Methods<Erased>>().table;
    auto it = table.find({type, methodName});
    return it == table.end() ? nullptr : &it->second;
}

void MUtilReflect::LogMissing(const std::string& methodName) {
    eng::Debug::LogError("[MUtilReflect] InvokeMethodWithReflection() no method " + methodName);
}

}  // namespace M
