// EXPORT and IMPORT in the settings: the save copied to the clipboard and written to the
// player's documents folder, and a save taken from the clipboard (or the newest export in
// that folder) shown in a confirmation with what it holds before it replaces the game. On
// confirm the replaced save is kept as auto.before-import-<time>.json and the game starts
// over on the import. It sits on the canvas, which stays active.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class BlackBack;
class RayLockerBack;
namespace engine {
class Object;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace scene {

class Layout;

class SaveTransferPanel final : public engine::Behaviour {
public:
    // Exports are named "waveforge-save-<local time>.json"; the newest one is imported when
    // the clipboard holds no save.
    static constexpr const char* kFilePrefix = "waveforge-save-";
    static constexpr const char* kFileSuffix = ".json";

    engine::ui::Button* _exportButton = nullptr;
    engine::ui::Button* _importButton = nullptr;
    engine::ui::Text* _status = nullptr; // where the export went, or why nothing was imported
    BlackBack* _confirm = nullptr;       // the confirmation panel
    engine::ui::Text* _source = nullptr; // where the save was found
    engine::ui::Text* _level = nullptr;
    engine::ui::Text* _coins = nullptr;
    engine::ui::Text* _gems = nullptr;
    engine::ui::Text* _heroes = nullptr;
    engine::ui::Text* _playTime = nullptr;
    engine::ui::Text* _repaired = nullptr;
    engine::ui::Button* _confirmButton = nullptr;
    engine::ui::Button* _cancelButton = nullptr;
    std::string _saveKey = "auto";
    int _loadingScene = 0; // the scene that loads the save and then the main scene

    void Awake() override;
    void Update() override;

    void Export();
    void Import();
    void Confirm();
    void Cancel();
    // The file name of an export made now.
    static std::string ExportName();

private:
    std::string _pending; // the save the confirmation shows, as it would be stored
    bool _restart = false;
};

// Builds the settings panel's EXPORT and IMPORT row and its status line from the top of
// `body`, and the confirmation panel (hidden) on `modals` over `backdrop`. The rows take
// kSaveTransferRowsHeight.
inline constexpr float kSaveTransferRowsHeight = 64 + 10 + 44 + 4;
SaveTransferPanel* BuildSaveTransferRows(engine::Object& canvas, engine::Object& settingsPanel, Layout& body,
                                         engine::Object& modals, RayLockerBack* backdrop);

} // namespace scene
