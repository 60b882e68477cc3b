// The pop and the flight of a loot item.
#include "battle/LootItem.h"

#include "battle/ProcAnimation.h"
#include "engine/Object.h"
#include "engine/Time.h"

// Drop lobs the piece and turns ticking on, Update counts down the wait and calls MoveItem, and
// the end event of that second flight calls Over, which destroys the object or puts it back and
// hides it. Bind attaches the event handler, so Drop runs it first.
void LootItem::Bind() {
    engine::Object* o = object();
    if (!o || _boundTo == o) return;
    _boundTo = o;
    _startPosition = o->localPosition;
    _animation = o->GetComponent<ProcAnimation>();
    if (_animation)
        _animation->EndAnimation += [this] {
            // An end raised while the piece is still popping out, at stage 1, is ignored.
            if (_stage == 2) Over();
        };
}

void LootItem::Drop(engine::Vec2 start, engine::Vec2 end, engine::Vec2 invent) {
    Bind();
    engine::Object* o = object();
    if (!o || !_animation) return;
    o->SetActive(true);
    o->SetPosition(start);
    // The canvas is the world here: a screen point needs no conversion.
    _inventPosition = invent;
    _animation->BalisticShot(start, end, _height, _speed * 0.5f);
    _stage = 1;
    SetTicking(true);
    // The wait runs from the pop, not from the landing.
    _wait = _delayBetweenAnim;
}

void LootItem::MoveItem() {
    if (!_animation || !object()) return;
    _stage = 2;
    _animation->ClearShot(object()->position(), _inventPosition, _speed * 3);
}

void LootItem::Over() {
    _stage = 0;
    engine::Object* o = object();
    if (!o) return;
    if (destroyAfterOverMove) {
        o->Destroy();
        return;
    }
    o->localPosition = _startPosition;
    o->SetActive(false);
}

void LootItem::Update() {
    if (_stage != 1) {
        SetTicking(false);
        return;
    }
    _wait -= engine::Time::deltaTime;
    if (_wait <= 0) MoveItem();
}
