// Browser launching.
#include "app/client/XdgUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>

// Each opening starts a child process and returns without waiting for it; its pid is kept until a
// later Open, a Reap or the destructor finds it finished.
extern char** environ;

namespace app::client {

XdgUrlOpener::~XdgUrlOpener() { Reap(); }

std::vector<std::string> XdgUrlOpener::Command(std::string_view url) { return {"xdg-open", std::string(url)}; }

bool XdgUrlOpener::Open(std::string_view url) {
    Reap();
    if (!engine::IUrlOpener::IsWebAddress(url)) return false;
    std::vector<std::string> args = Command(url);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    _children.push_back(pid);
    return true;
}

void XdgUrlOpener::Reap() {
    std::erase_if(_children, [](int pid) {
        int status = 0;
        // Zero means still running and keeps the pid; a collected child or an error drops it.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

} // namespace app::client
