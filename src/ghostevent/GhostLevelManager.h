// The event battle's levels: which are open (one a day, each after the one before it was
// won), the chosen one with its record, and a level's start, end and leaving.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

class GameModeManager;
namespace engine {
class Object;
class SkeletonAnimation;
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
    engine::ui::Text* _levelText = nullptr;  // "LEVEL n" while it runs
    engine::Object* _choicePanel = nullptr;  // the level choice, hidden while a level runs
    engine::ui::Text* _hintText = nullptr;   // why a level cannot start now
    engine::Object* _banner = nullptr;
    engine::Object* _bannerStart = nullptr; // the banner's face at the start
    engine::Object* _bannerEnd = nullptr;   // and at the end
    engine::SkeletonAnimation* _bannerAnimation = nullptr;
    GameModeManager* _modes = nullptr; // the main battle waits while a level runs

    // The level choice as the screen is made: records created, buttons opened, the day's
    // level chosen.
    void Init();
    // The battle page went out of sight (another page, the screen closed): the level is left.
    void OnDisable() override;
    void SelectLevel(int level);
    // The chosen level from its start: the start button and the result's "again".
    void StartLevel();
    // The countdown is over: the end banner, then the win.
    void FinishLevel();
    // Leaves the level under way without a result.
    void Close();
    // Opens the button of the highest unlocked level once its day has come.
    void OpenLevel();

    int selected() const { return _selected; }
    // A level is under way: starting, running, or ending with its banner.
    bool playing() const { return _phase != Phase::idle; }
    bool closed() const { return _closed; }

private:
    enum class Phase { idle, starting, running, ending };
    void OnBanner(const std::string& track);
    void LevelOver();

    bool _init = false;
    int _selected = -1;
    bool _closed = true;
    Phase _phase = Phase::idle;
};

} // namespace ghostevent
