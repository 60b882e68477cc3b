// The rise and fade of a hint.
#include "battle/HintEffect.h"

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Plays one hint: StartEffect places it, resets its colours and marks it busy, then Update lifts
// and fades it until it hides itself. The busy flag is also what HitsGenerator reads to find a
// free hint, so it is cleared only when the effect has run out.
void HintEffect::Bind() {
    engine::Object* o = object();
    if (!o || _boundTo == o) return;
    _boundTo = o;
    _icon = nullptr;
    _text = nullptr;
    if (engine::Object* i = o->Find("Icon")) _icon = i->GetComponent<engine::ui::Image>();
    if (engine::Object* t = o->Find("Text")) _text = t->GetComponent<engine::ui::Text>();
}

void HintEffect::StartEffect(const std::string& icon, const std::string& text, engine::Vec2 position) {
    Bind();
    _busy = true;
    _progress = 0;
    _start = position;
    object()->SetPosition(position);
    if (_icon) {
        _icon->sprite = icon;
        _icon->color = _iconStart;
    }
    if (_text) {
        _text->SetText(text);
        _text->color = _textStart;
    }
    object()->SetActive(true);
}

void HintEffect::Update() {
    if (!_busy) return;
    // Unscaled time keeps hints moving while the game is slowed or paused; at speed 1.2 one lasts
    // about 0.83 s.
    _progress += engine::Time::unscaledDeltaTime * _speed;
    // Capped so that a long last frame ends exactly at the full rise and the end colours.
    const float p = _progress > 1 ? 1 : _progress;
    object()->SetPosition({_start.x, _start.y - _distance * p});
    if (_icon) _icon->color = engine::Color::Lerp(_iconStart, _iconEnd, p);
    if (_text) _text->color = engine::Color::Lerp(_textStart, _textEnd, p);
    if (_progress >= 1) {
        _busy = false;
        object()->SetActive(false);
    }
}
