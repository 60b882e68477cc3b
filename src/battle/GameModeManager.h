// Switches the battle scene between the standard mode, the dungeons and the event: each mode
// shows and hides its own objects, then everyone hears that the mode changed.
#pragma once

#include <memory>
#include <vector>

#include "core/EnumData.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

struct ModeData {
    EnumData::GameMode gameMode = EnumData::GameMode::standart;
    std::vector<engine::Object*> openObjects;
    std::vector<engine::Object*> hideObjects;
    std::shared_ptr<engine::Event<>> modeEvent; // optional, raised when the mode starts
};

class GameModeManager final : public engine::Behaviour {
public:
    std::vector<ModeData> _modes;

    void StandartMode() { SetMode(EnumData::GameMode::standart); }
    void BossRushMode() { SetMode(EnumData::GameMode::bossRush); }
    void GoldRushMode() { SetMode(EnumData::GameMode::goldRush); }
    void LairRaidMode() { SetMode(EnumData::GameMode::lairRaid); }
    void GhostEventMode() { SetMode(EnumData::GameMode::ghostEvent); }

    void SetMode(EnumData::GameMode mode);
};
