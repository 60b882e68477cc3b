// Applying a mode's objects and announcing the change.
#include "battle/GameModeManager.h"

#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Object.h"

void GameModeManager::SetMode(EnumData::GameMode mode) {
    const ModeData* data = nullptr;
    for (const ModeData& m : _modes)
        if (m.gameMode == mode) {
            data = &m;
            break;
        }
    // A mode without an entry of its own shows what the first entry shows.
    if (!data && !_modes.empty()) data = &_modes.front();
    if (data) {
        for (engine::Object* o : data->openObjects)
            if (o) o->SetActive(true);
        for (engine::Object* o : data->hideObjects)
            if (o) o->SetActive(false);
    }
    // The mode asked for is the one that runs, whichever entry laid out the scene.
    GameData::gameMode = mode;
    if (data && data->modeEvent) data->modeEvent->Raise();
    EventManager::ChangeGameMode.Raise();
}
