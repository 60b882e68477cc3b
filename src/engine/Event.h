// Multicast, synchronous notification. Listeners run in subscription order; a listener may
// subscribe, unsubscribe or raise again while a raise is under way.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Id Subscribe(Handler h) {
        Id id = ++_nextId;
        _entries.push_back(Entry{id, std::make_shared<Handler>(std::move(h))});
        return id;
    }
    Event& operator+=(Handler h) {
        Subscribe(std::move(h));
        return *this;
    }
    void Unsubscribe(Id id) {
        for (auto& e : _entries)
            if (e.id == id) e.handler.reset();
        Compact();
    }
    void Clear() {
        for (auto& e : _entries) e.handler.reset();
        Compact();
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& e : _entries) n += e.handler ? 1 : 0;
        return n;
    }

    // Listeners subscribed during this raise are not called by it (they hear the next one);
    // listeners removed during it are skipped if not yet called.
    void Raise(Args... args) {
        const size_t n = _entries.size();
        ++_depth;
        for (size_t i = 0; i < n; ++i) {
            std::shared_ptr<Handler> h = _entries[i].handler; // keeps it alive through the call
            if (h) (*h)(args...);
        }
        --_depth;
        Compact();
    }
    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

private:
    struct Entry {
        Id id;
        std::shared_ptr<Handler> handler;
    };
    void Compact() {
        if (_depth > 0) return;
        std::erase_if(_entries, [](const Entry& e) { return !e.handler; });
    }
    std::vector<Entry> _entries;
    Id _nextId = 0;
    int _depth = 0;
};

} // namespace engine
