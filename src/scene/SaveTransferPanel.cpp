// The settings' save export and import, and their authoring.
#include "scene/SaveTransferPanel.h"

#include <cstdio>

#include "balance/DataCalculation.h"
#include "core/MyString.h"
#include "core/SaveData.h"
#include "core/SaveTransfer.h"
#include "core/Sounds.h"
#include "engine/Clipboard.h"
#include "engine/Documents.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/Services.h"
#include "engine/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/Layout.h"
#include "scene/Scenes.h"
#include "ui/BlackBack.h"

namespace scene {

namespace {

using engine::Object;
using engine::Rect;
namespace ui = engine::ui;

// What the confirmation lists of the repairs before "and N more".
constexpr size_t kRepairsShown = 3;

// Does nothing in a scene without the sound object, so the buttons work there too, only silently.
void Click() {
    if (Sounds::chooseSound) Sounds::chooseSound->ButtonClick(0);
}

// Names at most kRepairsShown repairs and counts the others. Five of them read "Repaired 5 values:
// a; b; c; and 2 more", while three or fewer are all named with no ending.
std::string RepairedText(const SaveSummary& s) {
    if (s.repaired.empty()) return "Every value reads as it was written.";
    std::string text =
        "Repaired " + std::to_string(s.repaired.size()) + (s.repaired.size() == 1 ? " value: " : " values: ");
    for (size_t i = 0; i < s.repaired.size() && i < kRepairsShown; ++i) text += (i ? "; " : "") + s.repaired[i];
    if (s.repaired.size() > kRepairsShown)
        text += "; and " + std::to_string(s.repaired.size() - kRepairsShown) + " more";
    return text;
}

} // namespace

// Hooks up the handlers once, so the buttons have to be set before this runs. A button left null
// is passed over. Each handler plays the click first and then calls the method that does the work.
void SaveTransferPanel::Awake() {
    SetTicking(false); // nothing to do each frame until an import asks for the restart
    if (_exportButton)
        _exportButton->onClick += [this] {
            Click();
            Export();
        };
    if (_importButton)
        _importButton->onClick += [this] {
            Click();
            Import();
        };
    if (_confirmButton)
        _confirmButton->onClick += [this] {
            Click();
            Confirm();
        };
    if (_cancelButton)
        _cancelButton->onClick += [this] {
            Click();
            Cancel();
        };
}

void SaveTransferPanel::Update() {
    // The scene goes at the end of this frame, never under the button that asked for it.
    if (!_restart) return;
    // Cleared before the load, so that a further Update can't ask for the scene a second time.
    _restart = false;
    SetTicking(false);
    engine::SceneManager::LoadScene(_loadingScene);
}

// The parts are padded with zeros, so 6:07:08 in the morning becomes 060708, and names sort by
// local time. Import searches with the same prefix and suffix, so a changed name format must keep
// both. The buffer limits the name to 63 characters.
std::string SaveTransferPanel::ExportName() {
    const engine::LocalDateTime t = engine::Services::clock().LocalNow();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%04d%02d%02d-%02d%02d%02d%s", kFilePrefix, t.year, t.month, t.day, t.hour,
                  t.minute, t.second, kFileSuffix);
    return buf;
}

// Tries the clipboard and the file independently, so a failure of one leaves the other in place.
// The status line then tells which of the two worked.
void SaveTransferPanel::Export() {
    // The game as it stands: the text its next save would write.
    const std::string text = SaveData::FromGameData().ToJson();
    const bool copied = engine::Services::clipboard().SetText(text);
    // Kept in a variable because the name is used twice, for writing and for the message. With the
    // name x.json, the path /saves/x.json is shown as "in /saves as x.json", the slash dropped. A
    // path that doesn't end in the name is shown whole.
    const std::string name = ExportName();
    std::string path, error;
    const bool written = engine::Services::documents().Write(name, text, path, error);
    // The folder and the name apart, so that a long path wraps between them.
    const std::string where = path.ends_with("/" + name)
                                  ? "in " + path.substr(0, path.size() - name.size() - 1) + " as " + name
                                  : "as " + path;
    // There is one sentence for each of the four outcomes. `where` is used only after a successful
    // write and `error` only after a failed one.
    std::string said;
    if (copied && written)
        said = "Copied to the clipboard and saved " + where;
    else if (written)
        said = "Saved " + where + " (the clipboard would not take it)";
    else if (copied)
        said = "Copied to the clipboard; no file was written: " + error;
    else
        said = "Nothing was exported: the clipboard would not take it, and " + error;
    if (_status) _status->SetText(said);
}

// Looks for a save on the clipboard first and in the documents folder second, then fills the
// confirmation. Nothing is stored at this stage: the text waits in _pending until Confirm or
// Cancel.
void SaveTransferPanel::Import() {
    SaveData record;
    SaveSummary summary;
    // An empty `source` means that no save has been accepted yet. It is set only after Inspect has
    // succeeded, and both tests below rely on it.
    std::string source, error;
    if (const auto text = engine::Services::clipboard().GetText())
        if (SaveTransfer::Inspect(*text, record, summary, error)) source = "From the clipboard";
    std::string fileNote = "there is no export file in the documents folder";
    if (source.empty()) {
        // Drops what Inspect said about the clipboard. Otherwise, with no file found, that message
        // would be shown as if it came from the folder.
        error.clear();
        // Only the newest export is tried. If it is refused, the note names that file and the
        // reason, and older ones are not looked at.
        const auto file =
            engine::Services::documents().Newest(kFilePrefix, kFileSuffix, SaveTransfer::kMaxBytes, error);
        if (file && SaveTransfer::Inspect(file->text, record, summary, error))
            source = "From " + file->path;
        else if (file)
            fileNote = file->path + ": " + error;
        else if (!error.empty())
            fileNote = error;
    }
    // Neither place gave a usable save, so the panel stays closed and the status line gives the
    // reason found for the folder.
    if (source.empty()) {
        if (_status) _status->SetText("No save to import: the clipboard holds none, and " + fileNote);
        return;
    }
    // The record as the reader took it: what the game would load, and what is stored.
    _pending = record.ToJson();
    // Each text is optional, so a layout may leave out any of these figures. They come from the
    // summary that Inspect filled together with the record, so they describe the same save that is
    // pending.
    if (_source) _source->SetText(source);
    if (_level) _level->SetText(DataCalculation::LevelToText(summary.level, false));
    if (_coins) _coins->SetText(MyString::Suffixation(summary.coins));
    if (_gems) _gems->SetText(MyString::Suffixation(summary.gems));
    if (_heroes) _heroes->SetText(std::to_string(summary.heroes));
    if (_playTime) _playTime->SetText(SaveTransfer::PlayTime(summary.minutesPlayed));
    if (_repaired) _repaired->SetText(RepairedText(summary));
    if (_confirm) _confirm->Open();
}

// Stores the pending save and asks for a restart. With nothing pending it returns at once, so a
// second press, or one after Cancel, has no effect.
void SaveTransferPanel::Confirm() {
    if (_pending.empty()) return;
    std::string keptAs, error;
    const bool ok = SaveData::Import(_saveKey, _pending, keptAs, error);
    // Cleared whether or not the import worked. After a failure the player has to start again from
    // IMPORT, which reads the source afresh.
    _pending.clear();
    if (_confirm) _confirm->Close();
    if (!ok) {
        if (_status) _status->SetText("Nothing was imported: " + error);
        return;
    }
    // Only sets the flag and turns ticking on. Update does the loading, after this click handler
    // has returned.
    _restart = true;
    SetTicking(true);
}

// Drops the pending text as well as closing the panel, so a later Confirm finds nothing to store.
void SaveTransferPanel::Cancel() {
    _pending.clear();
    if (_confirm) _confirm->Close();
}

// Puts the behaviour on the canvas, not on the settings panel or the confirmation, so it can still
// tick towards the restart after the confirmation has closed. `body` is shortened by the two rows
// taken here, and whatever the caller adds next goes below them.
SaveTransferPanel* BuildSaveTransferRows(Object& canvas, Object& settingsPanel, Layout& body, Object& modals,
                                         RayLockerBack* backdrop) {
    auto* panel = canvas.AddComponent<SaveTransferPanel>();
    panel->_loadingScene = kLoadingScene;
    const Rect row = body.TakeTop(64, 10);
    Layout r(row);
    Object* holder = Layout::AddObject(settingsPanel, "SaveRow", row);
    Layout::AddImage(*holder, "Back", row, "row_back");
    Layout::AddText(*holder, "Label", r.Place({120, 30}, Layout::kLeft, {16, 0}), "Save", 22, ui::Align::left);
    panel->_importButton = Layout::AddButton(*holder, "SaveImport", r.Place({130, 44}, Layout::kRight, {-14, 0}),
                                             "button_blue", "IMPORT", 20);
    // Placed from the right edge past the import button: 14 of margin, 130 of button and 10 of gap
    // make 154.
    panel->_exportButton = Layout::AddButton(*holder, "SaveExport", r.Place({130, 44}, Layout::kRight, {-154, 0}),
                                             "button_blue", "EXPORT", 20);
    panel->_status = Layout::AddText(settingsPanel, "SaveStatus", body.TakeTop(44, 4), "", 16, ui::Align::center,
                                     {210, 200, 250, 255});
    // The status can hold a long path or an error, so it wraps inside its 44 units.
    panel->_status->wrap = true;

    // The confirmation: what the save holds, and the choice.
    const Rect box{40, 200, 460, 500};
    // Filled in by AddModalFrame through its last argument, so it can't be used before that call.
    ui::Button* close = nullptr;
    Object* confirm = Layout::AddModalFrame(modals, "ImportPanel", "Import this save?", box, close);
    // The heights are nearly used up. Of 500 - 62 - 20 = 418 units, the source takes 48, five
    // figures 200, the repairs 70, the note 46 and the buttons 52, 416 in all. Another figure of
    // 40 needs a taller box.
    Layout body2 = Layout(box).Inset(24, 62, 24, 20);
    panel->_source =
        Layout::AddText(*confirm, "Source", body2.TakeTop(40, 8), "", 16, ui::Align::center, {210, 200, 250, 255});
    panel->_source->wrap = true;
    // Each call cuts the next line from body2, which is captured by reference, so the calls below
    // set the order on screen. It returns the value text alone, as the label never changes.
    const auto figure = [&](const char* name, const char* label) {
        const Rect line = body2.TakeTop(36, 4);
        Layout l(line);
        Object* o = Layout::AddObject(*confirm, name, line);
        Layout::AddImage(*o, "Back", line, "row_back");
        Layout::AddText(*o, "Label", l.Place({180, 28}, Layout::kLeft, {12, 0}), label, 20, ui::Align::left);
        ui::Text* value =
            Layout::AddText(*o, "Value", l.Place({200, 28}, Layout::kRight, {-12, 0}), "", 20, ui::Align::right);
        value->bold = true;
        return value;
    };
    panel->_level = figure("ImportLevel", "Level");
    panel->_coins = figure("ImportCoins", "Coins");
    panel->_gems = figure("ImportGems", "Gems");
    panel->_heroes = figure("ImportHeroes", "Heroes");
    panel->_playTime = figure("ImportPlayTime", "Play time");
    panel->_repaired =
        Layout::AddText(*confirm, "Repaired", body2.TakeTop(64, 6), "", 16, ui::Align::center, {255, 226, 140, 255});
    panel->_repaired->wrap = true;
    Layout::AddText(*confirm, "Note", body2.TakeTop(40, 6),
                    "It replaces the game you play now, which is kept as a copy in the save folder.", 16,
                    ui::Align::center)
        ->wrap = true;
    auto buttons = Layout(body2.TakeBottom(52)).Row(2, 20);
    panel->_cancelButton = Layout::AddButton(*confirm, "ImportCancel", buttons[0], "button_blue", "CANCEL", 22);
    panel->_confirmButton = Layout::AddButton(*confirm, "ImportConfirm", buttons[1], "button_go", "IMPORT", 22);
    auto* bb = confirm->AddComponent<BlackBack>();
    bb->_blackBack = backdrop;
    bb->TakeHome();
    // The frame's close button goes through Cancel and not straight to the backdrop. Closing the
    // panel this way must also forget the pending save.
    close->onClick += [panel] { panel->Cancel(); };
    panel->_confirm = bb;
    return panel;
}

} // namespace scene
