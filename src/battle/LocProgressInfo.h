// The level display: wave bar, level text and difficulty mark; during a boss fight the boss
// bar with its timer takes its place. Running out of boss time is a defeat.
#pragma once

#include <string>
#include <vector>

#include "engine/Subscription.h"
#include "engine/Behaviour.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

class LocProgressInfo final : public engine::Behaviour {
public:
    engine::ui::Image* _wiveBar = nullptr;
    engine::ui::Text* _levelText = nullptr;
    engine::ui::Image* _difficultyImg = nullptr;
    std::vector<std::string> _difficultySpr; // one mark per hundred levels
    engine::Object* _levelUI = nullptr;
    engine::Object* _bossBar = nullptr;
    engine::ui::Image* _bossTimer = nullptr;   // the fill inside the boss bar
    engine::ui::Text* _bossTimeText = nullptr; // optional seconds left
    float _curBossTime = 0;

    void Start() override;
    void Update() override;

    void SetLevelData();
    void StartBossTimer();
    void HideBossBar(); // the level display shows in its place
    bool bossBarShown() const;
    // The last boss timer ran out (and nothing restarted it since).
    bool timedOut() const { return _timedOut; }

private:
    engine::Subscription _subs;
    bool _timedOut = false;
};
