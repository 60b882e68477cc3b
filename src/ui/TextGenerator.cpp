// The floating-text pool.
#include "ui/TextGenerator.h"

#include <algorithm>

#include "core/MyString.h"
#include "engine/Object.h"
#include "ui/FlyText.h"

// Lends out a fixed set of cloned floating texts for messages and for summed amounts. Start fills
// the pool once, and before that every request returns false. A text is in the ready list until
// TakeReady hands it out, and comes back through AddReady. Texts and pool hold raw pointers to
// each other, so each side clears its own when it goes.
TextGenerator::~TextGenerator() {
    for (FlyText* t : _texts) t->_pool = nullptr;
}

void TextGenerator::OnDestroy() {
    // A text in flight lives outside the pool and would never find its way home.
    for (FlyText* t : _texts)
        if (t->object() && !t->object()->IsDescendantOf(object())) t->object()->Destroy();
}

void TextGenerator::Start() { Fill(); }

void TextGenerator::Fill() {
    if (_filled || !_flyText) return;
    _filled = true;
    for (int i = 0; i < _count; ++i) {
        engine::Object* copy = _flyText->Clone(nullptr);
        FlyText* fly = copy->GetComponent<FlyText>();
        // A template without a FlyText would fail the same way for every copy, so filling ends
        // here; the copy has no parent yet and must be deleted by hand.
        if (!fly) {
            delete copy;
            return;
        }
        fly->_pool = this;
        _texts.push_back(fly);
        // Inactive while it is placed, so it wakes up (and enters the ready list) under us.
        copy->SetActive(false);
        object()->AddChild(std::unique_ptr<engine::Object>(copy));
        copy->SetActive(true);
    }
}

// A text listed twice could be handed out again while still in flight.
void TextGenerator::AddReady(FlyText* t) {
    if (std::find(_radyText.begin(), _radyText.end(), t) == _radyText.end()) _radyText.push_back(t);
}

void TextGenerator::Forget(FlyText* t) {
    std::erase(_radyText, t);
    std::erase(_texts, t);
}

FlyText* TextGenerator::TakeReady() {
    for (auto it = _radyText.begin(); it != _radyText.end(); ++it) {
        FlyText* t = *it;
        // It keeps its place in the list and can be taken once it is active again.
        if (!t->object()->activeSelf()) continue; // hidden by someone: cannot fly
        _radyText.erase(it);
        return t;
    }
    return nullptr;
}

bool TextGenerator::StartFly(const std::string& message, bool bonus, engine::Vec2 position) {
    FlyText* t = TakeReady();
    if (!t) return false;
    t->StartFly(message, bonus, position);
    return true;
}

bool TextGenerator::StartFly(const std::string& message, bool bonus, engine::Vec2 position,
                             const std::string& iconSprite) {
    FlyText* t = TakeReady();
    if (!t) return false;
    t->StartFly(message, bonus, position, iconSprite);
    return true;
}

bool TextGenerator::StartFly(const std::string& message, bool bonus) {
    return StartFly(message, bonus, object()->position());
}

size_t TextGenerator::flyingCount() const {
    return static_cast<size_t>(
        std::count_if(_texts.begin(), _texts.end(), [](const FlyText* t) { return t->flying(); }));
}

bool TextGenerator::AddAmount(const void* target, double amount, bool bonus, engine::Vec2 position) {
    FlyText* same = nullptr;
    FlyText* smallest = nullptr;
    int alive = 0;
    for (FlyText* t : _texts) {
        if (!t->flying()) continue;
        ++alive;
        // The youngest number for the target wins; a null target never joins another.
        if (target && t->_key == target && t->age() <= _mergeWindow && (!same || t->age() < same->age())) same = t;
        if (!smallest || t->_amount < smallest->_amount) smallest = t;
    }
    if (same) {
        same->_amount += amount;
        // One bonus hit marks the sum for good: 30 with bonus plus a plain 12 shows 42 as bonus.
        same->Retext(MyString::Suffixation(same->_amount), bonus || same->_bonus);
        return true;
    }
    // A limit above the pool size means nothing: with 5 texts, a _maxAlive of 8 or 0 gives 5, and
    // 3 gives 3.
    const int cap =
        _maxAlive > 0 ? std::min(_maxAlive, static_cast<int>(_texts.size())) : static_cast<int>(_texts.size());
    FlyText* t = alive < cap ? TakeReady() : nullptr;
    if (!t) {
        // Every number is up: the smallest makes way, unless the new one is smaller still.
        if (!smallest || smallest->_amount >= amount) return false;
        // Stopping has to put a text back in the ready list for the next take to succeed. An equal
        // amount does not get this far: 50 against a smallest of 50 is dropped.
        smallest->Stop();
        t = TakeReady();
        if (!t) return false;
    }
    t->StartFly(MyString::Suffixation(amount), bonus, position);
    t->_key = target;
    t->_amount = amount;
    return true;
}
