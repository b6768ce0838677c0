#pragma once
// Runs the real game as a child process, its output captured; `killAt` > 0 ends it (exit 86) before that
// store write.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace scenario {

struct GameRun {
    int exitCode = -1;
    std::string output;  // stderr and stdout together, in order
};

// Runs the game with `args`; `killAt` > 0 ends it before that file replacement.
inline GameRun RunGame(const std::vector<std::string>& args, long killAt,
                       const std::filesystem::path& outFile) {
    pid_t pid = ::fork();
    if (pid == 0) {
        int fd = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        if (killAt > 0) ::setenv("MELLOW_KILL_AT_WRITE", std::to_string(killAt).c_str(), 1);
        ::setenv("MELLOW_TRACE_WRITES", "1", 1);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> argv;
        std::string exe = MELLOW_GAME_EXE;
        argv.push_back(exe.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(exe.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    GameRun r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(outFile);
    std::stringstream ss;
    ss << in.rdbuf();
    r.output = ss.str();
    return r;
}

}  // namespace scenario
