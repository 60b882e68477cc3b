// The app-analytics service the game reports to: named events with ordered parameters of
// three kinds, error reports, and session pause and resume. Sinks: null (the default), in
// memory (tests) and a JSON Lines file in the save directory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class IWallClock;

// One parameter of an event. The kind is part of the report: the same key may be text in
// one event and an integer in another.
struct AnalyticsParam {
    enum class Kind { string, integer, real };
    std::string key;
    Kind kind = Kind::string;
    std::string text;
    int32_t integer = 0;
    double real = 0;

    static AnalyticsParam String(std::string key, std::string value);
    static AnalyticsParam Int(std::string key, int32_t value);
    static AnalyticsParam Double(std::string key, double value);
    bool operator==(const AnalyticsParam&) const = default;
};

// Parameters in the order they were added; that order is what the file keeps.
using AnalyticsParams = std::vector<AnalyticsParam>;

class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void LogEvent(std::string_view name, const AnalyticsParams& params) = 0;
    virtual void LogError(std::string_view message, std::string_view stackTrace) = 0;
    virtual void PauseSession() = 0;
    virtual void ResumeSession() = 0;
    // The player's say over records: while off, every report is dropped before it reaches
    // the sink's store (nothing is opened, written or rotated).
    virtual void SetRecording(bool on) = 0;
    virtual bool recording() const = 0;
    // Removes what the sink has kept. False, with `why`, when something had to stay.
    virtual bool RemoveRecords(std::string& why) = 0;
};

// Drops everything.
class NullAnalyticsSink final : public IAnalyticsSink {
public:
    void LogEvent(std::string_view, const AnalyticsParams&) override {}
    void LogError(std::string_view, std::string_view) override {}
    void PauseSession() override {}
    void ResumeSession() override {}
    void SetRecording(bool on) override { _recording = on; }
    bool recording() const override { return _recording; }
    bool RemoveRecords(std::string&) override { return true; }

private:
    bool _recording = true;
};

// Keeps every report in order, for tests.
class MemoryAnalyticsSink final : public IAnalyticsSink {
public:
    struct Record {
        std::string name; // "error", "session_pause" and "session_resume" for the non-events
        AnalyticsParams params;
    };
    void LogEvent(std::string_view name, const AnalyticsParams& params) override;
    void LogError(std::string_view message, std::string_view stackTrace) override;
    void PauseSession() override;
    void ResumeSession() override;
    void SetRecording(bool on) override { _recording = on; }
    bool recording() const override { return _recording; }
    bool RemoveRecords(std::string&) override {
        records.clear();
        return true;
    }

    // Records named `name`, in order.
    std::vector<const Record*> Named(std::string_view name) const;
    std::vector<std::string> Names() const;
    void Clear() { records.clear(); }

    std::vector<Record> records;

private:
    bool _recording = true;
};

// Appends one JSON object per line, in the common shape of app-analytics exports:
// {"seq":N,"event_name":"...","event_timestamp":<Unix microseconds>,"event_params":[{"key":..,
// "value":{"string_value"|"int_value"|"double_value":..}}, ...]}. The sequence number goes on
// from the last line already in the file (one outside 0..kMaxSeq counts as none), so appended
// sessions stay in one numbering. At kMaxBytes the file is renamed to "<path>.1" (replacing an
// older one) and a new file begins. The path is opened without following a link. While the
// disk has less than the reserve free, reports are dropped, so that the room left is the
// save's; they go on once there is room again. A sink that cannot write says so once on
// stderr and drops every later report: analytics never stops play.
// While recording is off the file is closed and nothing touches it; turned on again, the
// sink counts on from what the files hold then, as at a start. RemoveRecords deletes the
// file and its rotated copy (a link by either name goes as a name; what it points at is never
// touched) and the numbering starts over.
class JsonlFileSink final : public IAnalyticsSink {
public:
    static constexpr int64_t kMaxBytes = 8 * 1024 * 1024;
    static constexpr int64_t kReserveBytes = 64 * 1024 * 1024;
    // Sequence numbers stay integers that every JSON reader holds exactly.
    static constexpr int64_t kMaxSeq = (int64_t{1} << 53) - 1;
    // Reports between two looks at the free room (and at the start, and after each 64 KB).
    static constexpr int kRecheckEvery = 256;

    JsonlFileSink(std::string path, const IWallClock& wallClock, int64_t maxBytes = kMaxBytes,
                  int64_t reserveBytes = kReserveBytes);
    ~JsonlFileSink() override;
    JsonlFileSink(const JsonlFileSink&) = delete;
    JsonlFileSink& operator=(const JsonlFileSink&) = delete;

    void LogEvent(std::string_view name, const AnalyticsParams& params) override;
    void LogError(std::string_view message, std::string_view stackTrace) override;
    void PauseSession() override;
    void ResumeSession() override;
    void SetRecording(bool on) override;
    bool recording() const override { return _recording; }
    bool RemoveRecords(std::string& why) override;

    bool failed() const { return _failed; }
    // Whether reports are held back for want of room.
    bool waitingForRoom() const { return _noRoom; }
    void SetReserve(int64_t bytes) { _reserve = bytes; }
    int64_t seq() const { return _seq; }
    const std::string& path() const { return _path; }

    // The line a report becomes (without the newline); exposed for tests.
    static std::string Line(int64_t seq, std::string_view name, int64_t timestampMicros, const AnalyticsParams& params);

private:
    void Write(std::string_view name, const AnalyticsParams& params);
    bool Open();
    void Close();
    // The last sequence number the file (or else its rotated copy) holds; 0 for none.
    int64_t SeqOnDisk() const;
    void Fail(const char* what, int err);
    // False while the disk under the file has less than the reserve free.
    bool Room();

    std::string _path;
    const IWallClock& _clock;
    int64_t _maxBytes;
    int64_t _reserve;
    std::FILE* _file = nullptr;
    int64_t _size = 0;
    int64_t _seq = 0;
    bool _failed = false;
    bool _noRoom = false;
    bool _recording = true;
    int _untilCheck = 0;       // reports before the next look at the free room
    int64_t _checkedSize = -1; // the size at that look
};

} // namespace engine
