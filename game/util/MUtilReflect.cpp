#include "util/MUtilReflect.h"

#include "engine/core/Debug.h"

namespace M {

std::map<std::pair<std::type_index, std::string>, MUtilReflect::Erased>& MUtilReflect::methods() {
    static std::map<std::pair<std::type_index, std::string>, Erased> table;
    return table;
}

void MUtilReflect::LogMissing(const std::string& methodName) {
    eng::Debug::LogError("[MUtilReflect] InvokeMethodWithReflection() no method " + methodName);
}

}  // namespace M
