// The idle-reward tile and its flight.
#include "timed/IdleRewardCell.h"

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Fills a tile with its pictures and count, then moves it frame by frame. SetData, SetCount and
// Fly bind first, so the parts are looked up once, whichever call comes earliest. Fly records the
// start and Update carries the tile along a straight line until it destroys itself.
void IdleRewardCell::Awake() { Bind(); }

void IdleRewardCell::Bind() {
    // A tile is filled while its panel may be closed, before it ever wakes.
    if (_bound) return;
    _bound = true;
    auto find = [this]<class W>(const char* name, W*& out) {
        if (engine::Object* o = object()->Find(name)) out = o->GetComponent<W>();
    };
    find("Back", _back);
    find("Icon", _icon);
    find("Count", _countText);
    _speed = _moveSpeed + engine::Random::Range(-_moveSpread, _moveSpread);
    // With the defaults the speed lies between 1.2 and 2.0, a flight of about 0.5 to 0.83 seconds.
    // At zero or below, progress would never reach 1 and the tile would never go.
    if (_speed <= 0.1f) _speed = 0.1f;
}

void IdleRewardCell::SetData(const std::string& icon, const std::string& back, int32_t amount) {
    Bind();
    if (_icon) _icon->sprite = icon;
    if (_back) _back->sprite = back;
    SetCount(amount);
}

void IdleRewardCell::SetCount(int32_t amount) {
    Bind();
    count = amount;
    if (_countText) _countText->text = "x" + std::to_string(amount);
}

void IdleRewardCell::Fly() {
    Bind();
    if (_flying) return;
    _flying = true;
    _progress = 0;
    _from = object()->position();
    if (_flyLayer) object()->SetParent(_flyLayer, -1, true);
    // Where nobody sees it (the panel is closed) there is no flight: the tile simply goes.
    if (!object()->activeInHierarchy()) object()->Destroy();
}

void IdleRewardCell::OnDisable() {
    // Hidden on its way, it never arrives: it goes now.
    if (_flying) object()->Destroy();
}

void IdleRewardCell::Update() {
    if (!_flying) return;
    _progress += engine::Time::unscaledDeltaTime * _speed;
    const float t = _progress < 1 ? _progress : 1;
    object()->SetPosition({_from.x + (_target.x - _from.x) * t, _from.y + (_target.y - _from.y) * t});
    const float s = 1 + (_minScale - 1) * t;
    object()->localScale = {s, s};
    if (_progress >= 1) object()->Destroy();
}
