// Desktop notifications through the user's session manager, or a pending file.
#include "notifications/DesktopNotificationService.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "engine/Json.h"

// Delivers one reminder at a time, either as a systemd user timer that runs notify-send or as a
// JSON file in the save directory. The constructor finds the helpers and fixes the unit name that
// scheduling and cancelling share. Send stops the timer of that name before starting another and
// falls back to Record if that fails. Run launches the helpers; those that outlast its wait stay
// in _children until Reap or the destructor collects them.
extern char** environ;

namespace {

// Any stat failure, such as a directory that may not be searched, counts as absent.
bool Exists(const std::string& p) {
    struct stat st {};
    return !p.empty() && ::stat(p.c_str(), &st) == 0;
}

// The record kept in the save directory when nothing can deliver the notification.
struct PendingRecord {
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    int64_t fireTime = 0;
    template <class V> void Visit(V& v) {
        v("channel", channel);
        v("title", title);
        v("text", text);
        v("smallIcon", smallIcon);
        v("largeIcon", largeIcon);
        v("fireTime", fireTime);
    }
};

// High importance also maps to normal, so the idle channel, registered as high, goes out with
// normal urgency.
const char* Urgency(NotificationImportance i) { return i == NotificationImportance::low ? "low" : "normal"; }

// Writes `dir/name` whole through a temporary of this process's own, made new (never opened
// through a link or over a file that is there) and renamed over the file; the rename
// replaces a link at the name itself, not what it points to. The temporary is named as the
// save store names its own, so a start after a crash clears it away.
bool WriteFileAtomically(const std::string& dir, const std::string& name, const std::string& text) {
    const std::string path = dir + "/" + name;
    const std::string tmp = dir + "/." + name + ".tmp-" + std::to_string(::getpid());
    ::unlink(tmp.c_str()); // an earlier process's of the same number; a link goes, not its target
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    if (::close(fd) != 0 || !synced || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}
} // namespace

DesktopNotificationService::Environment DesktopNotificationService::Environment::FromProcess() {
    Environment e;
    if (const char* p = std::getenv("PATH")) e.path = p;
    if (const char* r = std::getenv("XDG_RUNTIME_DIR")) e.runtimeDir = r;
    return e;
}

// Takes the first executable match in search order. Empty and relative entries are skipped, so the
// working directory never supplies a helper: "/usr/bin::bin" searches only /usr/bin.
std::optional<std::string> DesktopNotificationService::FindProgram(const std::string& name, const std::string& path) {
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = path.find(':', start);
        const std::string dir = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && dir[0] == '/') {
            const std::string full = dir + "/" + name;
            if (::access(full.c_str(), X_OK) == 0) return full;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return std::nullopt;
}

DesktopNotificationService::DesktopNotificationService(std::string saveDir, const Environment& env)
    : _saveDir(std::move(saveDir)) {
    auto find = [&](const char* name) { return FindProgram(name, env.path).value_or(""); };
    // The order must match the fields of Tools. A helper not found becomes an empty string, which
    // makes complete() false and turns scheduling off.
    _tools = {find("systemd-run"), find("systemctl"), find("notify-send")};
    // The user manager listens on its private socket in the runtime directory while the
    // user has a session.
    const bool manager = !env.runtimeDir.empty() && Exists(env.runtimeDir + "/systemd/private");
    _scheduling = manager && _tools.complete();
    // One reminder per save directory: two games on different saves keep their own.
    char name[40];
    // The prefix takes 19 characters, the hash 16 hex digits and the terminator one: 36 of the 40
    // bytes.
    std::snprintf(name, sizeof name, "waveforge-reminder-%016zx", std::hash<std::string>{}(_saveDir));
    _unit = name;
}

// Waits without a limit for the helpers still running, so that none is left as a zombie.
DesktopNotificationService::~DesktopNotificationService() {
    for (int pid : _children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
}

std::string DesktopNotificationService::pendingPath() const { return _saveDir + "/" + kPendingFile; }

void DesktopNotificationService::RegisterChannel(const NotificationChannel& channel) {
    _channels[channel.id] = channel;
}

std::vector<std::string> DesktopNotificationService::ScheduleCommand(const std::string& channelId,
                                                                     const LocalNotification& n) const {
    NotificationImportance importance = NotificationImportance::normal;
    if (auto it = _channels.find(channelId); it != _channels.end()) importance = it->second.importance;
    // A delay of zero or less becomes one second.
    const int32_t delay = n.delaySeconds > 1 ? n.delaySeconds : 1;
    // Everything up to the notify-send path is for systemd-run; the rest is the command the timer
    // runs. The --collect option unloads the unit even after a failure, which frees its name for
    // the next reminder.
    return {_tools.systemdRun,
            "--user",
            "--quiet",
            "--collect",
            "--unit=" + _unit,
            "--on-active=" + std::to_string(delay) + "s",
            "--timer-property=AccuracySec=1s",
            _tools.notifySend,
            "--app-name=Waveforge",
            std::string("--urgency=") + Urgency(importance),
            "--icon=" + n.largeIcon,
            n.title,
            n.text};
}

std::vector<std::string> DesktopNotificationService::CancelCommand() const {
    return {_tools.systemctl, "--user", "--quiet", "stop", _unit + ".timer"};
}

void DesktopNotificationService::Reap() {
    std::erase_if(_children, [](int pid) {
        int status = 0;
        // Zero means still running; a collected child and an error both drop the entry.
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

bool DesktopNotificationService::Run(const std::vector<std::string>& args) {
    Reap();
    // posix_spawn wants mutable strings, so argv points into this copy, which must stay unchanged
    // until the spawn.
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // This call does not search PATH, so argv[0] has to be the full path from FindProgram.
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    // The helpers answer at once; the next command must not overtake this one (a cancel
    // must not stop the timer scheduled after it), so wait for it, a second at most.
    for (int i = 0; i < 200; ++i) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (r < 0) return false;
        const timespec pause{0, 5'000'000};
        ::nanosleep(&pause, nullptr);
    }
    // A helper still running counts as success, so Send does not write the pending file as well.
    _children.push_back(pid);
    return true;
}

void DesktopNotificationService::Record(const std::string& channelId, const LocalNotification& n) {
    const PendingRecord r{channelId, n.title, n.text, n.smallIcon, n.largeIcon, n.fireTime};
    const bool written = WriteFileAtomically(_saveDir, kPendingFile, engine::json::Write(r) + "\n");
    if (!_told) {
        _told = true;
        if (written)
            std::fprintf(stderr,
                         "waveforge: no user session manager to show reminders; the idle reminder waits in %s\n",
                         pendingPath().c_str());
        else
            std::fprintf(stderr, "waveforge: no user session manager to show reminders, and %s cannot be written\n",
                         pendingPath().c_str());
    }
}

void DesktopNotificationService::Send(const std::string& channelId, const LocalNotification& notification) {
    if (_scheduling) {
        // A new reminder replaces the one pending: a unit name is taken while its timer waits.
        Run(CancelCommand());
        // The cancel's result is ignored, since stopping fails when no timer is loaded; only a
        // failed schedule leads to the file.
        if (Run(ScheduleCommand(channelId, notification))) return;
    }
    Record(channelId, notification);
}

// The file is removed in both modes, because Send can fall back to it even while scheduling is on.
void DesktopNotificationService::CancelAll() {
    if (_scheduling) Run(CancelCommand());
    ::unlink(pendingPath().c_str());
}
