// The mine entry's badge: on while a depth reward or a mine quest waits to be claimed, or
// while the axes are full and could be digging.
#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class Object;
}

class MineBadge final : public engine::Behaviour {
public:
    engine::Object* _badge = nullptr;
    std::vector<engine::Object*> _sources; // any of them shown turns the badge on

    void Update() override;
};
