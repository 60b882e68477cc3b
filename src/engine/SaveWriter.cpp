// The save writer's thread.
#include "engine/SaveWriter.h"

#include <algorithm>

#include "engine/Prefs.h"

namespace engine {

SaveWriter::SaveWriter(IPrefs& prefs, double minGapSeconds)
    : _prefs(prefs), _minGap(minGapSeconds), _thread([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    _thread.join();
}

bool SaveWriter::Wants() const {
    std::lock_guard lock(_mutex);
    return _jobs.empty() && !_writing && (!_lastStart || std::chrono::steady_clock::now() - *_lastStart >= _minGap);
}

void SaveWriter::Submit(std::string key, std::string text, bool refreshBackup) {
    {
        std::lock_guard lock(_mutex);
        // A newer text replaces the one waiting, except a key's very first: that one always
        // reaches the store, which makes it the backup once the next comes (a short fast run
        // whose first text was replaced before the thread took it would end with no backup).
        auto same = std::find_if(_jobs.rbegin(), _jobs.rend(), [&](const Job& j) { return j.key == key; });
        const bool first = same != _jobs.rend() && !_begun.count(key) &&
                           std::none_of(_jobs.begin(), same.base() - 1, [&](const Job& j) { return j.key == key; });
        if (same != _jobs.rend() && !first) {
            same->text = std::move(text);
            same->refreshBackup = same->refreshBackup || refreshBackup;
        } else {
            _jobs.push_back(Job{std::move(key), std::move(text), refreshBackup});
        }
    }
    _wake.notify_one();
}

void SaveWriter::Flush() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _jobs.empty() && !_writing; });
}

std::vector<SaveWriter::Outcome> SaveWriter::TakeOutcomes() {
    std::lock_guard lock(_mutex);
    std::vector<Outcome> out;
    out.swap(_outcomes);
    return out;
}

void SaveWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
        if (_jobs.empty()) return; // stopping, and everything is written
        Job job = std::move(_jobs.front());
        _jobs.erase(_jobs.begin());
        _writing = true;
        _begun.insert(job.key);
        _lastStart = std::chrono::steady_clock::now();
        lock.unlock();
        Outcome outcome;
        if (job.refreshBackup) _prefs.RefreshBackupNext(job.key);
        outcome.ok = _prefs.Set(job.key, job.text);
        if (!outcome.ok) outcome.error = _prefs.lastError();
        lock.lock();
        _writing = false;
        _outcomes.push_back(std::move(outcome));
        if (_jobs.empty()) _idle.notify_all();
    }
}

} // namespace engine
