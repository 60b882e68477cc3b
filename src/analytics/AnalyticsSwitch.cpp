// The analytics log's switch and delete action.
#include "analytics/AnalyticsSwitch.h"

#include <cstdio>
#include <string>

#include "core/GameData.h"
#include "engine/Analytics.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// Ties the settings panel's controls to the analytics setting and service. The widgets are wired
// when the object awakes, and each showing then sets what they display from the current setting.
// Deleting takes two clicks: the first only opens the question, and the confirm button runs the
// removal, whose outcome goes to the status text. Any of the widgets may be null.
void AnalyticsSwitch::Awake() {
    if (_toggle) _toggle->onValueChanged += [this](bool on) { OnToggle(on); };
    if (_deleteButton)
        _deleteButton->onClick += [this] {
            if (_confirm) _confirm->SetActive(true);
        };
    if (_confirmButton) _confirmButton->onClick += [this] { Delete(); };
    if (_cancelButton)
        _cancelButton->onClick += [this] {
            if (_confirm) _confirm->SetActive(false);
        };
}

void AnalyticsSwitch::OnEnable() {
    // Without the notification, since otherwise showing the panel would run OnToggle and set
    // recording again.
    if (_toggle) _toggle->SetIsOnWithoutNotify(GameData::settings.analytics);
    if (_confirm) _confirm->SetActive(false);
    if (_status) _status->text = kPrompt;
}

void AnalyticsSwitch::OnToggle(bool on) {
    GameData::settings.analytics = on;
    engine::Services::analytics().SetRecording(on);
}

void AnalyticsSwitch::Delete() {
    if (_confirm) _confirm->SetActive(false);
    std::string why;
    const bool removed = engine::Services::analytics().RemoveRecords(why);
    if (!removed) std::fprintf(stderr, "waveforge: the analytics log was not deleted: %s\n", why.c_str());
    if (_status) _status->text = removed ? kDeleted : "Could not delete every log file";
}
