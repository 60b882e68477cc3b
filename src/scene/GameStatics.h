// One call that returns every static of the game (state, hub, caches, battle and analytics
// counters, engine) to its process-start state, for a fresh start and for each test.
#pragma once

namespace scene {

void ResetGameStatics();

} // namespace scene
