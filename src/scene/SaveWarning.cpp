// The not-saved banner and its authoring.
#include "scene/SaveWarning.h"

#include "core/SaveData.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/Layout.h"

namespace scene {

void SaveWarning::Awake() {
    // A save may have failed before the scene was built (a save that is held at start).
    _subs.Add(SaveData::statusChanged, [this] { Refresh(); });
    Refresh();
}

void SaveWarning::Refresh() {
    const SaveData::Status& s = SaveData::status();
    if (_text) _text->SetText(s.failed ? "The game is not being saved: " + s.error : std::string());
    if (_banner) _banner->SetActive(s.failed);
}

SaveWarning* AddSaveWarning(engine::Object& canvas) {
    // Along the bottom of the battle, under the hero and clear of the buttons at the top.
    const engine::Rect r{10, 444, 520, 70};
    engine::Object* holder = canvas.CreateChild("SaveWarning");
    holder->SetActive(false); // wakes once its references are set
    engine::Object* banner = Layout::AddObject(*holder, "Banner", r);
    Layout::AddImage(*banner, "Back", r, "", engine::Color{168, 30, 28, 235}); // a plain red band
    engine::ui::Text* text = Layout::AddText(*banner, "Reason", Layout(r).Inset(12, 6, 12, 6).rect(), "", 18,
                                             engine::ui::Align::center, engine::Color::White());
    text->wrap = true;
    banner->SetActive(false);
    auto* warning = holder->AddComponent<SaveWarning>();
    warning->_banner = banner;
    warning->_text = text;
    holder->SetActive(true);
    return warning;
}

} // namespace scene
