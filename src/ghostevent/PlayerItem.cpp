// A rival's gain over one interval.
#include "ghostevent/PlayerItem.h"

#include "engine/Random.h"

namespace ghostevent {

float PlayerItem::ClaclulateScore(int seconds, engine::RandomStream& random) const {
    const int rate = _scorePerDay + random.Range(-_spread, _spread + 1);
    return static_cast<float>(rate) / 86400.0f * static_cast<float>(seconds);
}

} // namespace ghostevent
