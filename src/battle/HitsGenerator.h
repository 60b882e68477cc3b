// A small pool of hint effects; a request with every hint busy shows nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vec2.h"

class HintEffect;

class HitsGenerator final : public engine::Behaviour {
public:
    engine::Object* _hint = nullptr; // the template
    int _count = 5;

    void Awake() override { Fill(); }
    // False when every hint was busy.
    bool StartEffect(const std::string& icon, const std::string& text, engine::Vec2 position);
    const std::vector<HintEffect*>& hints() const { return _hints; }
    void Fill();

private:
    std::vector<HintEffect*> _hints;
};
