// The event battle's levels: which are open (one a day, each after the one before it was
// won), the chosen one with its record, and a level's start, end and leaving.
#pragma once

#include <vector>

#include "engine/Behaviour.h"

class GameModeManager;
namespace engine {
class Object;
namespace ui {
class Text;
}
} // namespace engine

namespace ghostevent {

class GhostEventManager;
class GhostLevelObject;

class GhostLevelManager final : public engine::Behaviour {
public:
    GhostEventManager* _manager = nullptr;
    std::vector<GhostLevelObject*> _levels;  // the level buttons, level 0 first
    engine::ui::Text* _dayText = nullptr;    // "DAY n BEST:"
    engine::ui::Text* _recordText = nullptr; // the chosen level's record

    // The level choice as the screen is made: records created, buttons opened, the day's
    // level chosen.
    void Init();
    void SelectLevel(int level);
    // Opens the button of the highest unlocked level once its day has come.
    void OpenLevel();

    int selected() const { return _selected; }

private:
    bool _init = false;
    int _selected = -1;
};

} // namespace ghostevent
