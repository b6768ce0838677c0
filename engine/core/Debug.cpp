/*
 * Filters log messages by level and passes those that remain to stderr and the registered sinks.
 * The three shorthand calls funnel into Write, which looks up the current engine's State once,
 * drops the line if it is below the threshold, prints it and then calls the sinks. That State is
 * created on first use and goes away with its engine, so the settings don't carry over to the next
 * one.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <map>
#include <string>

#include "engine/core/Engine.h"

namespace eng {

namespace {
struct State {
    // Read from the config once, when this State is first used; later changes go through
    // set_level.
    LogLevel level = Engine::Get().config().logLevel;
    bool toStderr = true;
    // Ids start at 1, which leaves 0 free for AddSink to return when there is no engine.
    int nextId = 1;
    std::map<int, Debug::Sink> sinks;
};
// Outside an engine (before the first, after the last) every line goes to stderr and nowhere else.
State* S() {
    return Engine::Exists() ? &Engine::Get().Local<State>() : nullptr;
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
    State* s = S();
    // With the level at Warning (2), Info (1) is dropped and Error (3) passes; None (4) drops all
    // four named levels.
    if (s && level < s->level) return;
    // A string_view need not end in a null character, which %s requires, and the sinks take a
    // std::string.
    std::string line(msg);
    if (!s || s->toStderr) std::fprintf(stderr, "[%s] %s\n", Name(level), line.c_str());
    if (!s) return;
    for (auto& [id, sink] : s->sinks)
        sink(level, line);
}

int Debug::AddSink(Sink sink) {
    State* s = S();
    if (!s) return 0;
    int id = s->nextId++;
    s->sinks[id] = std::move(sink);
    return id;
}
void Debug::RemoveSink(int id) {
    if (State* s = S()) s->sinks.erase(id);
}
void Debug::set_level(LogLevel l) {
    if (State* s = S()) s->level = l;
}
LogLevel Debug::level() {
    State* s = S();
    return s ? s->level : LogLevel::Debug;
}
void Debug::set_stderr(bool on) {
    if (State* s = S()) s->toStderr = on;
}

bool Debug::ParseLevel(std::string_view t, LogLevel& out) {
    // The transparent comparator lets find take the string_view without building a string.
    static const std::map<std::string, LogLevel, std::less<>> names{{"debug", LogLevel::Debug},
                                                                    {"info", LogLevel::Info},
                                                                    {"warning", LogLevel::Warning},
                                                                    {"error", LogLevel::Error},
                                                                    {"none", LogLevel::None}};
    auto it = names.find(t);
    // Matching is case-sensitive, and out keeps its old value when the text is unknown.
    if (it == names.end()) return false;
    out = it->second;
    return true;
}

}  // namespace eng
