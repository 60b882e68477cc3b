// Listeners an object holds on events that outlive it (the game-wide hub): dropped when the
// holder goes, so a destroyed enemy or projectile is never called again. A copy listens to
// nothing: a cloned object subscribes for itself.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/Event.h"

namespace engine {

class Subscription {
public:
    Subscription() = default;
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription&) { return *this; }
    ~Subscription() { Clear(); }

    template <class... A, class F> void Add(engine::Event<A...>& event, F&& handler) {
        const auto id = event.Subscribe(std::forward<F>(handler));
        _drops.push_back([&event, id] { event.Unsubscribe(id); });
    }
    void Clear() {
        for (auto& drop : _drops) drop();
        _drops.clear();
    }
    bool empty() const { return _drops.empty(); }

private:
    std::vector<std::function<void()>> _drops;
};

} // namespace engine
