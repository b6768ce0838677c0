#include "engine/core/Debug.h"

#include <cstdio>
#include <map>
#include <string>

namespace eng {

namespace {
struct State {
    LogLevel level = LogLevel::Debug;
    bool toStderr = true;
    int nextId = 1;
    std::map<int, Debug::Sink> sinks;
};
State& S() {
    static State s;
    return s;
}
const char* Name(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        default:
            return "";
    }
}
}  // namespace

void Debug::Log(std::string_view msg) {
    Write(LogLevel::Debug, msg);
}
void Debug::LogWarning(std::string_view msg) {
    Write(LogLevel::Warning, msg);
}
void Debug::LogError(std::string_view msg) {
    Write(LogLevel::Error, msg);
}

void Debug::Write(LogLevel level, std::string_view msg) {
    State& s = S();
    if (level < s.level) return;
    std::string line(msg);
    if (s.toStderr) std::fprintf(stderr, "[%s] %s\n", Name(level), line.c_str());
    for (auto& [id, sink] : s.sinks)
        sink(level, line);
}

int Debug::AddSink(Sink sink) {
    int id = S().nextId++;
    S().sinks[id] = std::move(sink);
    return id;
}
void Debug::RemoveSink(int id) {
    S().sinks.erase(id);
}
void Debug::set_level(LogLevel l) {
    S().level = l;
}
LogLevel Debug::level() {
    return S().level;
}
void Debug::set_stderr(bool on) {
    S().toStderr = on;
}

bool Debug::ParseLevel(std::string_view t, LogLevel& out) {
    static const std::map<std::string, LogLevel, std::less<>> names{{"debug", LogLevel::Debug},
                                                                    {"info", LogLevel::Info},
                                                                    {"warning", LogLevel::Warning},
                                                                    {"error", LogLevel::Error},
                                                                    {"none", LogLevel::None}};
    auto it = names.find(t);
    if (it == names.end()) return false;
    out = it->second;
    return true;
}

}  // namespace eng
