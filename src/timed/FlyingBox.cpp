// The flight of a bonus box and the tap that catches it.
#include "timed/FlyingBox.h"

#include <cmath>

#include "battle/Controll.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "timed/FlyBoxBanner.h"

void FlyingBox::Init() {
    if (_init) return;
    _init = true;
    _subs.Add(Controll::getOutUiPositionEvent, [this](engine::Vec2 p) { OnClick(p); });
    Hide();
}

bool FlyingBox::inFlight() const { return object()->activeSelf(); }

void FlyingBox::StartFly() {
    if (_banner) _banner->isRepeat = true;
    _t = 0;
    object()->SetPosition(_start);
    object()->SetActive(true);
}

void FlyingBox::Hide() {
    object()->SetActive(false);
    _t = 0;
    object()->SetPosition(_start);
}

void FlyingBox::Update() {
    const float dx = _end.x - _start.x, dy = _end.y - _start.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    _t += length > 0 && _speed > 0 ? engine::Time::deltaTime * _speed / length : 1.0f;
    if (_t >= 1) {
        Hide();
        return;
    }
    // Screen y grows downwards: the arc rises above the chord and comes down at the end.
    const float lift = 4 * _amplitude * _t * (1 - _t);
    object()->SetPosition({_start.x + dx * _t, _start.y + dy * _t - lift});
}

void FlyingBox::OnClick(engine::Vec2 position) {
    if (!inFlight()) return;
    const engine::ui::Widget* w =
        _sprite ? static_cast<const engine::ui::Widget*>(_sprite) : object()->GetComponent<engine::ui::Sprite>();
    if (!w || !w->Contains(position)) return;
    Hide();
    if (_banner) _banner->Show();
}
