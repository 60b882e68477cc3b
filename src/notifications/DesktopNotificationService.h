// Local notifications on a desktop. With a user session manager, a pending notification is
// a transient user timer that shows it through the desktop's notification daemon when due,
// whether the game still runs or not. Without one, the pending notification is written to
// a file in the save directory and the player is told so once on stderr. Every helper
// program is started directly with a fixed argument list: no shell, no saved text.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "notifications/LocalNotificationService.h"

class DesktopNotificationService final : public LocalNotificationService {
public:
    // What the service looks for on the machine; FromProcess() reads the environment.
    struct Environment {
        std::string path;       // the program search path
        std::string runtimeDir; // the user's runtime directory, where the manager listens
        static Environment FromProcess();
    };
    // The helper programs, found once; unset when the machine lacks one.
    struct Tools {
        std::string systemdRun, systemctl, notifySend;
        bool complete() const { return !systemdRun.empty() && !systemctl.empty() && !notifySend.empty(); }
    };

    static constexpr const char* kPendingFile = "pending_notification.json";

    explicit DesktopNotificationService(std::string saveDir, const Environment& env = Environment::FromProcess());
    ~DesktopNotificationService() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const std::string& channelId, const LocalNotification& notification) override;
    void CancelAll() override;

    // Whether notifications go through the session manager (else to the file).
    bool scheduling() const { return _scheduling; }
    std::string pendingPath() const;
    // The argument lists the service runs, for a unit name.
    std::vector<std::string> ScheduleCommand(const std::string& channelId, const LocalNotification& n) const;
    std::vector<std::string> CancelCommand() const;
    const std::string& unit() const { return _unit; }

    static std::optional<std::string> FindProgram(const std::string& name, const std::string& path);

private:
    // Runs a helper and waits (a short while) for it; false when it could not start or failed.
    bool Run(const std::vector<std::string>& args);
    void Record(const std::string& channelId, const LocalNotification& n);
    void Reap();

    std::string _saveDir;
    Tools _tools;
    bool _scheduling = false;
    bool _told = false;
    std::string _unit;
    std::map<std::string, NotificationChannel> _channels;
    std::vector<int> _children; // helpers still running after their wait
};
