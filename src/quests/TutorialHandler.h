// The tutorial: authored blocks of steps, each run once. A named block starts when its
// event is raised (by the main quest line or a trigger button).
#pragma once

#include <cstdint>

#include "engine/Event.h"

class TutorialHandler {
public:
    enum class IterationName : int32_t { none = 0, hello = 1, firstQuest = 2, getReward = 3, lost = 4, summon = 5 };

    // Raised with the name of the block that should start now.
    static inline engine::Event<IterationName> tutorEvent;

    static void Reset() { tutorEvent.Clear(); }
};
