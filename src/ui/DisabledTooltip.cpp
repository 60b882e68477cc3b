// Why a disabled button cannot be pressed, shown where it was pressed.
#include "ui/DisabledTooltip.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "ui/SceneLife.h"

namespace {
constexpr float kWidth = 220, kHeight = 36;
constexpr float kCanvasWidth = 540;
} // namespace

engine::ui::Button* DisabledTooltip::button() {
    if (!_button && object()) _button = object()->GetComponent<engine::ui::Button>();
    return _button;
}

void DisabledTooltip::Start() {
    // The screen's one tooltip, unless one was given.
    if (!_tooltip && object())
        if (engine::Object* shared = object()->root()->Find(kSharedPath)) {
            _tooltip = shared;
            engine::Object* label = shared->Find("Text");
            _text = label ? label->GetComponent<engine::ui::Text>() : nullptr;
        }
    engine::ui::Button* b = button();
    if (b && !_downSub) _downSub = b->onPointerDown.Subscribe([this](engine::Vec2) { OnPointerDown(); });
}

void DisabledTooltip::OnDestroy() {
    if (_button && _downSub) _button->onPointerDown.Unsubscribe(_downSub);
    _downSub = 0;
}

bool DisabledTooltip::OnPointerDown() {
    engine::ui::Button* b = button();
    if (!b || b->interactable || !reason || !_tooltip || !_text) return false;
    const std::string why = reason();
    if (why.empty()) return false;
    _text->text = why;
    _shown = why;
    // Above the button where it is drawn (lists scroll it), kept on the canvas.
    const engine::Rect r = engine::ui::Pointer::VisibleRect(*b);
    const float x = std::clamp(r.x + r.w / 2 - kWidth / 2, 4.0f, kCanvasWidth - kWidth - 4);
    const float y = r.y >= kHeight + 4 ? r.y - kHeight - 2 : r.y + r.h + 2;
    _tooltip->SetPosition({x, y});
    _tooltip->SetActive(true);
    _left = _seconds;
    SetTicking(true);
    return true;
}

void DisabledTooltip::Update() {
    if (_left <= 0) {
        SetTicking(false);
        return;
    }
    _left -= engine::Time::unscaledDeltaTime;
    if (_left <= 0) Hide();
}

// The button's panel closing takes the reason with it.
void DisabledTooltip::OnDisable() {
    if (_left > 0 && SceneLife::Live(object())) Hide();
    _left = 0;
}

void DisabledTooltip::Hide() {
    _left = 0;
    // Another button may have taken the tooltip meanwhile: it is then that one's to hide.
    if (_tooltip && _text && _text->text == _shown) _tooltip->SetActive(false);
}

namespace DisabledTooltipLook {
engine::Object* Build(engine::Object& parent, engine::ui::Text*& text) {
    engine::Object* tip = parent.CreateChild(DisabledTooltip::kSharedName);
    tip->sortingOrder = 1000; // over the panels, pop-ups and the backdrop
    auto* back = tip->AddComponent<engine::ui::Image>();
    back->sprite = "pill";
    back->color = {30, 24, 50, 240};
    back->size = {kWidth, kHeight};
    back->raycastTarget = false;
    engine::Object* label = tip->CreateChild("Text");
    text = label->AddComponent<engine::ui::Text>();
    text->size = {kWidth, kHeight};
    text->fontSize = 18;
    text->color = {255, 226, 140, 255};
    text->raycastTarget = false;
    tip->SetActive(false);
    return tip;
}
} // namespace DisabledTooltipLook
