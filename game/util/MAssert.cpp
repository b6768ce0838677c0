/*
 * Evaluates a condition and, when it fails, logs a warning built from the caller's source
 * location, then returns false so that the caller can react. Execution goes on either way.
 */
#include "util/MAssert.h"

#include <string_view>

#include "engine/core/Debug.h"

namespace M {

// For "void ns::Foo::Bar(int) const" the steps leave "ns::Foo::Bar", then class "Foo" and method
// "Bar". A free function gets an empty class name, and a null signature empties both.
void MAssert::SplitFunctionName(const char* signature, std::string& className, std::string& methodName) {
    std::string_view s = signature ? signature : "";
    // The parameters go first, because their spaces and colons would mislead the searches from the
    // right.
    if (auto paren = s.find('('); paren != std::string_view::npos) s = s.substr(0, paren);
    if (auto space = s.rfind(' '); space != std::string_view::npos) s = s.substr(space + 1);
    if (auto colons = s.rfind("::"); colons != std::string_view::npos) {
        std::string_view cls = s.substr(0, colons);
        if (auto outer = cls.rfind("::"); outer != std::string_view::npos) cls = cls.substr(outer + 2);
        className = std::string(cls);
        methodName = std::string(s.substr(colons + 2));
    } else {
        className.clear();
        methodName = std::string(s);
    }
}

bool MAssert::Assert(const std::function<bool()>& condition, const std::string& message, bool pauseEnable,
                     std::source_location where) {
    // An empty condition counts as failed.
    if (condition && condition()) return true;
    std::string cls, method;
    SplitFunctionName(where.function_name(), cls, method);
    // No debugger to break into: pauseEnable only matters where one is attached.
    (void)pauseEnable;
    eng::Debug::LogWarning("[" + cls + "] " + method + "() : " + message + "\nFile -> " + where.file_name() +
                           " (" + std::to_string(where.line()) + ")");
    return false;
}

bool MAssert::Assert(const std::function<bool()>& condition, const std::exception& exception,
                     bool pauseEnable, std::source_location where) {
    // Passes `where` on, since the default argument would name this overload instead of the
    // caller.
    return Assert(condition, std::string(exception.what()), pauseEnable, where);
}

}  // namespace M
