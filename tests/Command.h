// Runs a shell command, for black-box tests of the real binary: its exit status and what it
// wrote to standard output. Every run has a deadline and a memory limit of its own, so a
// run that loops or grows without end is stopped and named instead of holding up the suite.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

struct CommandResult {
    int exitCode = -1; // -1 when it did not exit normally
    std::string out;
    int signal = 0;        // the signal that ended it, 0 when it exited
    bool timedOut = false; // stopped at its deadline
};

struct CommandLimits {
    // A sanitizer build runs several times slower; its deadlines grow with it.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr double kSlowdown = 4;
#else
    static constexpr double kSlowdown = 1;
#endif
    double seconds = 90 * kSlowdown;
    // What a run may hold: far above what the game needs, far below what a lost cap grows
    // to. A normal build limits the address space; AddressSanitizer reserves terabytes of
    // it for its shadow, so there the sanitizer's own limit on resident memory holds.
    long long megabytes = 1536;
};

// "ASAN_OPTIONS=..." holding the memory limit under AddressSanitizer: the options the caller
// set, with the limit added; empty in other builds. Made before the fork, set in the child.
inline std::string SanitizerOptions(const CommandLimits& limits) {
#if defined(__SANITIZE_ADDRESS__)
    const char* given = std::getenv("ASAN_OPTIONS");
    std::string options = std::string("ASAN_OPTIONS=") + (given ? given : "");
    if (given && *given) options += ":";
    return options + "hard_rss_limit_mb=" + std::to_string(limits.megabytes);
#else
    (void)limits;
    return "";
#endif
}

// In the child, between fork and exec: a process group of its own (so that the deadline
// stops everything it starts) and the memory limit. `options` comes from SanitizerOptions.
inline void LimitChild(const CommandLimits& limits, std::string& options) {
    ::setpgid(0, 0);
    if (!options.empty()) ::putenv(options.data());
#if defined(__SANITIZE_ADDRESS__)
    (void)limits;
#else
    const rlim_t bytes = static_cast<rlim_t>(limits.megabytes) << 20;
    const rlimit as{bytes, bytes};
    ::setrlimit(RLIMIT_AS, &as);
#endif
}

inline CommandResult RunCommand(const std::string& cmd, const CommandLimits& limits = {}) {
    CommandResult r;
    std::string options = SanitizerOptions(limits);
    int out[2];
    if (::pipe(out) != 0) return r;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(out[0]);
        ::close(out[1]);
        return r;
    }
    if (pid == 0) {
        LimitChild(limits, options);
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::setpgid(pid, pid); // also here, so that the group exists before any kill
    ::close(out[1]);
    using Clock = std::chrono::steady_clock;
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limits.seconds));
    char buf[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            r.timedOut = true;
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left < 1000 ? left : 1000));
        if (ready < 0) continue; // interrupted
        if (ready == 0) continue;
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) break; // the end of its output: it has ended or closed it
        r.out.append(buf, static_cast<size_t>(n));
    }
    ::close(out[0]);
    if (r.timedOut) ::kill(-pid, SIGKILL);
    int status = 0;
    // A run that closed its output early still has until the deadline to end.
    while (!r.timedOut && ::waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() >= deadline) {
            r.timedOut = true;
            ::kill(-pid, SIGKILL);
            break;
        }
        ::usleep(10000);
    }
    if (r.timedOut) ::waitpid(pid, &status, 0);
    if (WIFEXITED(status) && !r.timedOut) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    return r;
}
