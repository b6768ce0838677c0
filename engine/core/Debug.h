#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

// Log lines go to every sink whose level they reach. Headless and tests: stderr and the harness.
// Sinks, level and the stderr switch belong to the current engine (the level starts at its config's);
// with no engine a line goes to stderr only and the setters do nothing.
class Debug {
  public:
    static void Log(std::string_view msg);
    static void LogWarning(std::string_view msg);
    static void LogError(std::string_view msg);
    static void Write(LogLevel level, std::string_view msg);
    using Sink = std::function<void(LogLevel, const std::string&)>;
    static int AddSink(Sink s);
    static void RemoveSink(int id);
    static void set_level(LogLevel l);  // lines below it are dropped
    static LogLevel level();
    static void set_stderr(bool on);
    static bool ParseLevel(std::string_view text, LogLevel& out);
};

}  // namespace eng
