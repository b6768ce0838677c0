#pragma once
#include <exception>
#include <functional>
#include <source_location>
#include <string>

namespace M {

// Checks that log where they fail: the caller's class and method, then its file and line.
class MAssert {
  public:
    static bool Assert(const std::function<bool()>& condition, const std::string& message,
                       bool pauseEnable = false,
                       std::source_location where = std::source_location::current());
    static bool Assert(const std::function<bool()>& condition, const std::exception& exception,
                       bool pauseEnable = false,
                       std::source_location where = std::source_location::current());
    template <class T>
    static bool AssertNotNull(const T* object, const std::string& message, bool pauseEnable = false,
                              std::source_location where = std::source_location::current()) {
        return Assert([object] { return object != nullptr; }, message, pauseEnable, where);
    }

    // "Class" and "Method" of a compiler's function signature.
    static void SplitFunctionName(const char* signature, std::string& className, std::string& methodName);
};

}  // namespace M
