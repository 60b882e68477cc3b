// Authoring of the analytics log's rows in the settings panel.
#include "scene/AnalyticsRows.h"

#include "analytics/AnalyticsSwitch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace scene {

namespace {
// Builds two rows in a settings panel, one with the log's toggle and one with its status and
// delete button, plus a hidden question laid over both. The controls are handed to one
// AnalyticsSwitch component, which is returned to the caller.
constexpr engine::Color kPale{200, 190, 240, 255};
}

// Takes both strips from the top of `body`, so whatever the caller lays out next from the top goes
// below them. The objects themselves are added to `panel`.
AnalyticsSwitch* BuildAnalyticsRows(engine::Object& panel, Layout& body) {
    namespace ui = engine::ui;
    using engine::Object;
    using engine::Rect;
    const Rect keepRow = body.TakeTop(64, 10);
    const Rect deleteRow = body.TakeTop(64, 10);

    Object* keep = Layout::AddObject(panel, "AnalyticsRow", keepRow);
    Layout::AddImage(*keep, "Back", keepRow, "row_back");
    Layout k(keepRow);
    Layout::AddText(*keep, "Label", k.Place({260, 28}, Layout::kTopLeft, {16, 6}), "Analytics log", 22,
                    ui::Align::left);
    Layout::AddText(*keep, "Where", k.Place({280, 20}, Layout::kBottomLeft, {16, -8}),
                    "What you do, kept in analytics.jsonl", 14, ui::Align::left, kPale);
    // The component sits on the first row but also holds controls from the second row and the
    // question.
    auto* sw = keep->AddComponent<AnalyticsSwitch>();
    sw->_toggle = Layout::Add<ui::Toggle>(*keep, "AnalyticsToggle", k.Place({76, 38}, Layout::kRight, {-20, 0}));

    Object* del = Layout::AddObject(panel, "AnalyticsDeleteRow", deleteRow);
    Layout::AddImage(*del, "Back", deleteRow, "row_back");
    Layout d(deleteRow);
    sw->_status = Layout::AddText(*del, "Status", d.Place({250, 30}, Layout::kLeft, {16, 0}), AnalyticsSwitch::kPrompt,
                                  17, ui::Align::left);
    sw->_deleteButton = Layout::AddButton(*del, "DeleteAnalyticsLog", d.Place({136, 44}, Layout::kRight, {-14, 0}),
                                          "button_red", "DELETE LOG", 18);

    // The question covers both rows until it is answered.
    const Rect cr{keepRow.x, keepRow.y, keepRow.w, deleteRow.y + deleteRow.h - keepRow.y};
    // The height runs from the first row's top to the second's bottom, gap included: rows 64 high
    // at y 0 and 74 give 138.
    Object* confirm = Layout::AddObject(panel, "DeleteAnalyticsConfirm", cr);
    Layout::AddImage(*confirm, "Back", cr, "popup_back")->raycastTarget = true;
    // The question text and the buttons share this inset area, so a lower row height leaves them
    // less room.
    Layout c(Layout(cr).Inset(14, 10, 14, 10));
    Layout::AddText(*confirm, "Question", c.TakeTop(62, 6),
                    "Delete analytics.jsonl and its older copy? What they hold cannot be brought back.", 19,
                    ui::Align::center, kPale)
        ->wrap = true;
    const auto buttons = Layout(c.TakeBottom(48)).Row(2, 16);
    sw->_confirmButton = Layout::AddButton(*confirm, "DeleteAnalyticsYes", buttons[0], "button_red", "DELETE", 20);
    sw->_cancelButton = Layout::AddButton(*confirm, "DeleteAnalyticsKeep", buttons[1], "button_blue", "KEEP", 20);
    sw->_confirm = confirm;
    // Hidden only after its children are built; the component keeps the pointer in _confirm to
    // reach it later.
    confirm->SetActive(false);
    return sw;
}

} // namespace scene
