// Floating texts: one flight from the start point to a spread end point, then back home.
#include "ui/FlyText.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/RectSizeForText.h"
#include "ui/TextGenerator.h"

#include <algorithm>

namespace {
// The text fades out over the last part of the flight.
constexpr float kFadeFrom = 0.6f;
} // namespace

FlyText::FlyText(const FlyText& o)
    : Cloneable(o), _bonusColor(o._bonusColor), _spread(o._spread), _speed(o._speed), _distance(o._distance),
      _fixParent(o._fixParent), _bounds(o._bounds) {
    // References into the template's own subtree follow the copy; others stay shared.
    _textRef = CloneRef(o.object(), o._text ? o._text->object() : nullptr);
    _iconRef = CloneRef(o.object(), o._icon ? o._icon->object() : nullptr);
    _text = _textRef.valid() ? nullptr : o._text;
    _icon = _iconRef.valid() ? nullptr : o._icon;
}

engine::ui::Text* FlyText::text() {
    if (!_text && object()) _text = object()->GetComponent<engine::ui::Text>();
    return _text;
}

void FlyText::Awake() {
    if (_textRef.valid()) _text = _textRef.Resolve<engine::ui::Text>(object());
    if (_iconRef.valid()) _icon = _iconRef.Resolve<engine::ui::Image>(object());
    _textRef = {};
    _iconRef = {};
    _homeParent = object()->parent();
    _homeIndex = object()->GetSiblingIndex();
}

void FlyText::OnEnable() {
    if (_pool && !_flying) _pool->AddReady(this);
}

FlyText::~FlyText() {
    if (_pool) _pool->Forget(this);
}

void FlyText::StartFly(const std::string& message, bool bonus, engine::Vec2 position) {
    if (_icon) _icon->object()->SetActive(false);
    Begin(message, bonus, position);
}

void FlyText::StartFly(const std::string& message, bool bonus, engine::Vec2 position, const std::string& iconSprite) {
    if (_icon) {
        _icon->sprite = iconSprite;
        _icon->object()->SetActive(true);
    }
    Begin(message, bonus, position);
}

void FlyText::Style(const std::string& message, bool bonus) {
    engine::ui::Text* t = text();
    if (t && !_captured) {
        // The look of a plain text is the template's own; bonus texts grow from it.
        _captured = true;
        _baseSize = t->fontSize;
        _baseColor = t->color;
    }
    _bonus = bonus;
    if (t) {
        const uint8_t alpha = t->color.a;
        t->fontSize = bonus ? _baseSize * 2 : _baseSize;
        t->color = bonus ? _bonusColor : _baseColor;
        t->color.a = _flying ? alpha : _baseColor.a;
        t->SetText(message);
    }
}

void FlyText::Retext(const std::string& message, bool bonus) {
    if (!_flying) return;
    Style(message, bonus);
    // A longer number must still fit where it flies.
    const engine::Vec2 at = object()->position();
    _start = Inside(_start);
    _end = Inside(_end);
    object()->SetPosition(Inside(at));
}

void FlyText::Stop() {
    if (_flying) Finish();
}

void FlyText::Begin(const std::string& message, bool bonus, engine::Vec2 position) {
    Style(message, bonus);
    _start = position;
    _end = position + engine::Vec2{engine::Random::Range(-_spread, _spread), _distance};
    // Both ends inside the bounds keep the whole straight flight inside them.
    _start = Inside(_start);
    _end = Inside(_end);
    _progress = 0;
    _flying = true;
    SetTicking(true);
    if (!_fixParent) {
        // Off the pool, so a moving owner does not drag the text along.
        engine::Object* home = object()->parent();
        engine::Object* free = home && home->parent() ? home->parent() : home;
        if (free && free != home) object()->SetParent(free, -1, false);
    }
    object()->SetPosition(_start);
}

engine::Vec2 FlyText::Inside(engine::Vec2 p) {
    engine::ui::Text* t = text();
    if (!t || _bounds.w <= 0 || _bounds.h <= 0) return p;
    // The text is drawn centred on its rectangle and may be wider than it (a bonus number).
    const engine::Rect r = t->screenRect();
    const float k = r.w > 0 && t->size.x > 0 ? r.w / t->size.x : 1;
    const float halfW = std::max(r.w, RectSizeForText::PreferredWidth(*t) * k) / 2;
    const float halfH = std::max(r.h, static_cast<float>(t->fontSize) * 1.2f * k) / 2;
    const engine::Vec2 toCentre = r.center() - object()->position();
    auto fit = [](float c, float half, float lo, float hi) {
        return hi - lo <= 2 * half ? (lo + hi) / 2 : std::clamp(c, lo + half, hi - half);
    };
    const engine::Vec2 c = p + toCentre;
    return engine::Vec2{fit(c.x, halfW, _bounds.x, _bounds.x + _bounds.w),
                        fit(c.y, halfH, _bounds.y, _bounds.y + _bounds.h)} -
           toCentre;
}

void FlyText::Update() {
    if (!_flying) {
        SetTicking(false);
        return;
    }
    object()->SetPosition(engine::Vec2::Lerp(_start, _end, _progress));
    if (engine::ui::Text* t = text()) {
        const float fade = _progress <= kFadeFrom ? 1.0f : 1.0f - (_progress - kFadeFrom) / (1.0f - kFadeFrom);
        t->color.a = static_cast<uint8_t>(_baseColor.a * (fade < 0 ? 0 : fade));
    }
    _progress += engine::Time::deltaTime * _speed;
    if (_progress >= 1) Finish();
}

void FlyText::Finish() {
    _flying = false;
    _progress = 0;
    _key = nullptr;
    _amount = 0;
    if (_icon) _icon->object()->SetActive(false);
    if (engine::ui::Text* t = text()) {
        t->SetText("");
        t->color.a = _baseColor.a;
    }
    if (_homeParent && object()->parent() != _homeParent) object()->SetParent(_homeParent, _homeIndex, false);
    object()->SetPosition(_start);
    if (_pool) _pool->AddReady(this);
}
