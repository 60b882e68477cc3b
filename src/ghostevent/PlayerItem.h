// One authored slot of the event leaderboard: a rival's portrait, name and daily rate with
// its spread. Slot 0 is the player, whose rate is never used.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Json.h"

namespace engine {
class RandomStream;
}

namespace ghostevent {

class PlayerItem {
public:
    int32_t _index = 0;
    std::string _icon;
    std::string _name;
    int32_t _scorePerDay = 0;
    int32_t _spread = 0;

    template <class V> void Visit(V& v) {
        v("_index", _index);
        v("_icon", _icon);
        v("_name", _name);
        v("_scorePerDay", _scorePerDay);
        v("_spread", _spread);
    }

    const std::string& pName() const { return _name; }
    // The score this rival gains in `seconds`, at a daily rate drawn afresh within its spread
    // from the leaderboard's own sequence.
    float ClaclulateScore(int seconds, engine::RandomStream& random) const;
};

} // namespace ghostevent
