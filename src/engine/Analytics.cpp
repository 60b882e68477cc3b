// Analytics sinks: in memory and JSON Lines on disk.
#include "engine/Analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <charconv>
#include <cstring>

#include "engine/Utf8.h"
#include "engine/WallClock.h"

namespace engine {

// Builds typed event parameters and records events in one of two sinks. The memory sink keeps them
// in a vector that can be searched by name. The file sink formats each event as one JSON line and
// appends it in Write, which opens the file on first use, moves it aside before it outgrows its
// limit and flushes after each line. Sequence numbers carry on from the file found at
// construction. A failure goes through Fail, after which Write drops what it is given.
AnalyticsParam AnalyticsParam::String(std::string key, std::string value) {
    AnalyticsParam p;
    p.key = std::move(key);
    // The kind tells Line which value field to read; the other fields keep their defaults.
    p.kind = Kind::string;
    p.text = std::move(value);
    return p;
}

AnalyticsParam AnalyticsParam::Int(std::string key, int32_t value) {
    AnalyticsParam p;
    p.key = std::move(key);
    p.kind = Kind::integer;
    p.integer = value;
    return p;
}

AnalyticsParam AnalyticsParam::Double(std::string key, double value) {
    AnalyticsParam p;
    p.key = std::move(key);
    p.kind = Kind::real;
    p.real = value;
    return p;
}

// --- memory ---------------------------------------------------------------------------

void MemoryAnalyticsSink::LogEvent(std::string_view name, const AnalyticsParams& params) {
    if (_recording) records.push_back(Record{std::string(name), params});
}

void MemoryAnalyticsSink::LogError(std::string_view message, std::string_view stackTrace) {
    if (!_recording) return;
    records.push_back(Record{"error",
                             {AnalyticsParam::String("message", std::string(message)),
                              AnalyticsParam::String("stack_trace", std::string(stackTrace))}});
}

void MemoryAnalyticsSink::PauseSession() {
    if (_recording) records.push_back(Record{"session_pause", {}});
}
void MemoryAnalyticsSink::ResumeSession() {
    if (_recording) records.push_back(Record{"session_resume", {}});
}

// The pointers lead into records, and logging another event may move its elements, so use the
// result before that.
std::vector<const MemoryAnalyticsSink::Record*> MemoryAnalyticsSink::Named(std::string_view name) const {
    std::vector<const Record*> out;
    for (auto& r : records)
        if (r.name == name) out.push_back(&r);
    return out;
}

std::vector<std::string> MemoryAnalyticsSink::Names() const {
    std::vector<std::string> out;
    out.reserve(records.size());
    for (auto& r : records) out.push_back(r.name);
    return out;
}

// --- JSON Lines -----------------------------------------------------------------------

namespace {

// Quoted and escaped; bytes that are not UTF-8 become U+FFFD so every line stays valid JSON.
void AppendJsonString(std::string& out, std::string_view s) {
    out.push_back('"');
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Bytes from 0x80 up belong to multi-byte sequences, which are copied whole. A length of 0
        // marks a bad byte; only that one is skipped, so a valid character right after it
        // survives.
        if (c >= 0x80) {
            const size_t n = utf8::SequenceLength(s, i);
            if (n == 0) {
                out.append("\\ufffd");
                ++i;
            } else {
                out.append(s.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (c < 0x20 || c == 0x7f) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out.append(buf);
            } else {
                out.push_back(static_cast<char>(c));
            }
        }
        ++i;
    }
    out.push_back('"');
}

void AppendInt(std::string& out, int64_t v) {
    // An int64_t needs at most 20 characters with its sign, so to_chars cannot run out of room. It
    // writes no terminator, hence the end taken from r.ptr.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// Shortest text that reads back the same double, always with a fraction or an exponent so
// that readers keep it a real ("110.0", not "110"). JSON has no NaN or infinity: null.
void AppendReal(std::string& out, double v) {
    // NaN differs from itself, and infinity minus infinity is NaN, which differs from 0.
    if (v != v || v - v != 0) {
        out.append("null");
        return;
    }
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string_view text(buf, static_cast<size_t>(r.ptr - buf));
    out.append(text);
    // "1e+30" already has its exponent and stays as it is.
    if (text.find_first_of(".e") == std::string_view::npos) out.append(".0");
}

// The sequence number of the last complete line of a file, or -1. Only a regular file is
// read: a pipe at the path would hold up the start for ever.
int64_t LastSeqIn(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) return -1;
    struct stat st {};
    std::FILE* f = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? ::fdopen(fd, "rb") : nullptr;
    if (!f) {
        ::close(fd);
        return -1;
    }
    int64_t result = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long size = std::ftell(f);
        const long want = size < 65536 ? size : 65536;
        if (want > 0 && std::fseek(f, size - want, SEEK_SET) == 0) {
            std::string tail(static_cast<size_t>(want), '\0');
            const size_t got = std::fread(tail.data(), 1, tail.size(), f);
            tail.resize(got);
            static constexpr std::string_view kKey = "{\"seq\":";
            const size_t at = tail.rfind(kKey);
            if (at != std::string::npos) {
                const char* p = tail.data() + at + kKey.size();
                int64_t v = 0;
                auto r = std::from_chars(p, tail.data() + tail.size(), v);
                // Whatever a hand or a fault put there, counting on from it must not overflow.
                if (r.ec == std::errc{} && v >= 0 && v <= JsonlFileSink::kMaxSeq) result = v;
            }
        }
    }
    std::fclose(f);
    return result;
}

} // namespace

// The sequence number must stay first, because LastSeqIn finds a line by its opening key. The
// newline is left to Write.
std::string JsonlFileSink::Line(int64_t seq, std::string_view name, int64_t timestampMicros,
                                const AnalyticsParams& params) {
    std::string out;
    out.reserve(96 + params.size() * 48);
    out.append("{\"seq\":");
    AppendInt(out, seq);
    out.append(",\"event_name\":");
    AppendJsonString(out, name);
    out.append(",\"event_timestamp\":");
    AppendInt(out, timestampMicros);
    out.append(",\"event_params\":[");
    bool first = true;
    for (const auto& p : params) {
        if (!first) out.push_back(',');
        first = false;
        out.append("{\"key\":");
        AppendJsonString(out, p.key);
        out.append(",\"value\":{");
        switch (p.kind) {
        case AnalyticsParam::Kind::string:
            out.append("\"string_value\":");
            AppendJsonString(out, p.text);
            break;
        case AnalyticsParam::Kind::integer:
            out.append("\"int_value\":");
            AppendInt(out, p.integer);
            break;
        case AnalyticsParam::Kind::real:
            out.append("\"double_value\":");
            AppendReal(out, p.real);
            break;
        }
        out.append("}}");
    }
    out.append("]}");
    return out;
}

JsonlFileSink::JsonlFileSink(std::string path, const IWallClock& wallClock, int64_t maxBytes, int64_t reserveBytes)
    : _path(std::move(path)), _clock(wallClock), _maxBytes(maxBytes), _reserve(reserveBytes), _seq(SeqOnDisk()) {}

JsonlFileSink::~JsonlFileSink() { Close(); }

int64_t JsonlFileSink::SeqOnDisk() const {
    int64_t last = LastSeqIn(_path);
    if (last < 0) last = LastSeqIn(_path + ".1");
    return last < 0 ? 0 : last;
}

void JsonlFileSink::Close() {
    if (_file) std::fclose(_file);
    _file = nullptr;
}

void JsonlFileSink::SetRecording(bool on) {
    if (on == _recording) return;
    _recording = on;
    Close();
    if (!on) return;
    // Whatever happened to the files meanwhile (removed, rotated, written by hand), the
    // numbering goes on from what they hold now. A sink that had failed tries once more.
    _seq = SeqOnDisk();
    _failed = false;
    _untilCheck = 0;
}

bool JsonlFileSink::RemoveRecords(std::string& why) {
    Close();
    why.clear();
    for (const std::string& file : {_path, _path + ".1"}) {
        struct stat st {};
        if (::lstat(file.c_str(), &st) != 0) {
            if (errno == ENOENT) continue;
        } else if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) {
            // unlink never follows a link: a link goes, what it points at stays.
            if (::unlink(file.c_str()) == 0 || errno == ENOENT) continue;
        } else {
            errno = EINVAL; // a directory, a pipe or a device is no log of ours to delete
        }
        if (!why.empty()) why += "; ";
        why += file + ": " + (errno == EINVAL ? std::string("not a log file, left as it is") : std::strerror(errno));
    }
    if (!why.empty()) return false;
    // The name is free again: a sink that could not write there may try once more.
    _seq = 0;
    _failed = false;
    return true;
}

bool JsonlFileSink::Open() {
    // The reports hold the same play as the saves and are as private: 0600, also for a file
    // an older version made readable to others (a device given as the path stays as it is).
    // Non-blocking: a pipe with no reader fails at once instead of waiting for one.
    // Never through a link: the reports go to this file or nowhere.
    const int fd = ::open(_path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0600);
    struct stat st {};
    bool open = fd >= 0 && ::fstat(fd, &st) == 0;
    // A pipe or a socket would take the reports somewhere else, or hold them up.
    if (open && !S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode)) {
        open = false;
        errno = ENXIO;
    }
    const bool shared = open && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0;
    if (!open || (shared && ::fchmod(fd, 0600) != 0) || !(_file = ::fdopen(fd, "a+b"))) {
        const int err = errno;
        if (fd >= 0) ::close(fd);
        Fail("could not open", err);
        return false;
    }
    if (std::fseek(_file, 0, SEEK_END) != 0) {
        Fail("could not seek in", errno);
        return false;
    }
    _size = std::ftell(_file);
    // A line cut short by a crash or a full disk gets its end, so the next line stands alone.
    if (_size > 0) {
        char last = '\n';
        const bool endsWithNewline = ::pread(fd, &last, 1, static_cast<off_t>(_size - 1)) != 1 || last == '\n';
        if (!endsWithNewline) {
            if (std::fputc('\n', _file) == EOF) {
                Fail("could not write", errno ? errno : EIO);
                return false;
            }
            ++_size;
        }
    }
    return true;
}

void JsonlFileSink::Fail(const char* what, int err) {
    _failed = true;
    Close();
    std::fprintf(stderr, "waveforge: analytics: %s %s: %s; further reports are dropped\n", what, _path.c_str(),
                 std::strerror(err));
}

bool JsonlFileSink::Room() {
    if (--_untilCheck > 0 && (_checkedSize < 0 || _size - _checkedSize < 64 * 1024)) return !_noRoom;
    _untilCheck = kRecheckEvery;
    _checkedSize = _size;
    struct statvfs vfs {};
    if (::fstatvfs(::fileno(_file), &vfs) != 0) return !_noRoom;
    const auto unit = static_cast<int64_t>(vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize);
    const int64_t blocks = static_cast<int64_t>(vfs.f_bavail);
    const int64_t free = blocks > INT64_MAX / std::max<int64_t>(unit, 1) ? INT64_MAX : blocks * unit;
    const bool room = free >= _reserve;
    if (room == !_noRoom) return room;
    _noRoom = !room;
    if (_noRoom)
        std::fprintf(stderr,
                     "waveforge: analytics: the disk under %s is nearly full (%lld MB free); reports are "
                     "dropped until there is room, so that the save has it\n",
                     _path.c_str(), static_cast<long long>(free / (1024 * 1024)));
    else
        std::fprintf(stderr, "waveforge: analytics: there is room on the disk again; reports go on\n");
    return room;
}

void JsonlFileSink::Write(std::string_view name, const AnalyticsParams& params) {
    if (!_recording || _failed) return;
    if (!_file && !Open()) return;
    if (!Room()) return;
    std::string line = Line(_seq + 1, name, _clock.NowUnixMicros(), params);
    line.push_back('\n');
    const int64_t len = static_cast<int64_t>(line.size());
    if (_size > 0 && _size + len > _maxBytes) {
        Close();
        const std::string old = _path + ".1";
        if (std::rename(_path.c_str(), old.c_str()) != 0) {
            Fail("could not rotate", errno);
            return;
        }
        if (!Open()) return;
    }
    errno = 0;
    if (std::fwrite(line.data(), 1, line.size(), _file) != line.size() || std::fflush(_file) != 0) {
        Fail("could not write", errno ? errno : EIO);
        return;
    }
    _size += len;
    ++_seq;
}

void JsonlFileSink::LogEvent(std::string_view name, const AnalyticsParams& params) { Write(name, params); }

void JsonlFileSink::LogError(std::string_view message, std::string_view stackTrace) {
    Write("error", {AnalyticsParam::String("message", std::string(message)),
                    AnalyticsParam::String("stack_trace", std::string(stackTrace))});
}

void JsonlFileSink::PauseSession() { Write("session_pause", {}); }
void JsonlFileSink::ResumeSession() { Write("session_resume", {}); }

} // namespace engine
