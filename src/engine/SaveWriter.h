// Writes save texts to the preferences store on a thread of its own, so that the disk (its
// creates, renames and fsyncs) never holds up a frame. The game serialises on its own thread
// and hands in finished texts; a text waiting when a newer one comes is dropped whole, never
// written in part.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class IPrefs;

class SaveWriter {
public:
    // What one write came to.
    struct Outcome {
        bool ok = true;
        std::string error;
    };
    // The least wall time between the starts of two writes that are not urgent: below the
    // clock's one second, so that real-time play writes every tick, while a run faster than
    // real time writes its newest text about once a second.
    static constexpr double kMinGap = 0.9;

    // While a writer lives, `prefs` is written only through it.
    explicit SaveWriter(IPrefs& prefs, double minGapSeconds = kMinGap);
    // Writes what waits, then stops.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Whether a text handed in now would be written soon: nothing waits or is being written
    // and the last write began at least the gap ago. A text that would only be dropped need
    // not be made at all.
    bool Wants() const;
    // Hands in the newest text of `key`; one of the same key still waiting is dropped.
    // `refreshBackup`: the text it replaces becomes the backup (see IPrefs::RefreshBackupNext).
    void Submit(std::string key, std::string text, bool refreshBackup = false);
    // Waits until everything handed in is written.
    void Flush();
    // The outcomes of the writes finished since the last call, oldest first.
    std::vector<Outcome> TakeOutcomes();

private:
    void Run();
    struct Job {
        std::string key, text;
        bool refreshBackup = false;
    };
    IPrefs& _prefs;
    const std::chrono::duration<double> _minGap;
    mutable std::mutex _mutex;
    std::condition_variable _wake; // a job came, or the writer stops
    std::condition_variable _idle; // the last job is written
    std::vector<Job> _jobs;        // at most one per key, but for a key's first text
    std::set<std::string> _begun;  // keys whose first text has gone to the store
    std::vector<Outcome> _outcomes;
    bool _writing = false;
    bool _stop = false;
    std::optional<std::chrono::steady_clock::time_point> _lastStart; // none yet: the first is wanted
    std::thread _thread;
};

} // namespace engine
