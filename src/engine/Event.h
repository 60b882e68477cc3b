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
    ~Event() {
        if (_gone) *_gone = true;
    }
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
    // A listener may also destroy the event's owner (a button whose click replaces the
    // scene): the raise then stops without touching the dead event.
    void Raise(Args... args) {
        RaiseScope scope(*this);
        const size_t n = _entries.size();
        for (size_t i = 0; i < n && !scope.gone; ++i) {
            std::shared_ptr<Handler> h = _entries[i].handler; // keeps it alive through the call
            if (h) (*h)(args...);
        }
    }
    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

private:
    struct Entry {
        Id id;
        std::shared_ptr<Handler> handler;
    };
    // Also restores the event when a listener throws.
    struct RaiseScope {
        Event& event;
        bool* outer;
        bool gone = false;
        explicit RaiseScope(Event& e) : event(e), outer(e._gone) {
            event._gone = &gone;
            ++event._depth;
        }
        ~RaiseScope() {
            if (gone) {
                if (outer) *outer = true; // the enclosing raises must stop too
                return;
            }
            event._gone = outer;
            --event._depth;
            event.Compact();
        }
    };
    void Compact() {
        if (_depth > 0) return;
        std::erase_if(_entries, [](const Entry& e) { return !e.handler; });
    }
    std::vector<Entry> _entries;
    Id _nextId = 0;
    int _depth = 0;
    bool* _gone = nullptr; // set by the destructor when it runs inside a raise
};

} // namespace engine
