// Exclusive panel buttons.
#include "ui/MultiCloser.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "ui/BlackBack.h"

// Closers exclude one another through the shared closeEven: Click, Open and Close announce the
// acting closer by Broadcast, and the others close on hearing it. The static event outlives each
// closer, so the subscription, whose callback captures this, must end here.
MultiCloser::~MultiCloser() {
    if (_sub) closeEven.Unsubscribe(_sub);
}

void MultiCloser::OnDestroy() {
    // The button may go before us when the object's behaviours are torn down.
    if (_clickSub && _button) _button->onClick.Unsubscribe(_clickSub);
    _clickSub = 0;
}

engine::ui::Button* MultiCloser::button() {
    if (!_button && object()) _button = object()->GetComponent<engine::ui::Button>();
    return _button;
}

// Click, Open and Close call this too, so a closer used before its Start still hears the others;
// _sub keeps it to one subscription.
void MultiCloser::Hook() {
    if (!_sub)
        _sub = closeEven.Subscribe([this](MultiCloser* from) {
            if (from != this) Close();
        });
}

void MultiCloser::Start() {
    Hook();
    if (!_clickSub)
        if (engine::ui::Button* b = button()) _clickSub = b->onClick.Subscribe([this] { Click(); });
}

void MultiCloser::Broadcast() {
    // A closer closing on a broadcast announces itself too; those inner broadcasts would only
    // repeat the outer one, and without this they would echo between closers for ever.
    if (_depth > 0) return;
    // The count is shared by all closers: when A opens, B closes, and B's own Broadcast returns at
    // once.
    ++_depth;
    closeEven.Raise(this);
    --_depth;
}

void MultiCloser::Click() {
    Hook();
    // Closes the others first; the callback in Hook skips the sender, so _isOpen below still holds
    // this button's own state.
    Broadcast();
    if (_isOpen)
        Close();
    else
        Open();
}

BlackBack* MultiCloser::panelBack() {
    if (!_backLooked && _openObject) {
        // Remembers that the lookup was done, so a panel without a BlackBack is not searched
        // again.
        _backLooked = true;
        _back = _openObject->GetComponent<BlackBack>();
    }
    return _back;
}

void MultiCloser::ShowSprite(bool open) {
    engine::ui::Button* b = button();
    if (!b) return;
    // Saved once, before the first change, so it holds the button's original look and not
    // _closeSprite.
    if (!_readySprite) _readySprite = b->sprite;
    b->sprite = open ? _closeSprite : *_readySprite;
}

void MultiCloser::Open() {
    Hook();
    _isOpen = true;
    if (_openObject) {
        if (BlackBack* back = panelBack())
            back->Open();
        else
            _openObject->SetActive(true);
    }
    ShowSprite(true);
    if (_notification) _notification->SetActive(false);
    Broadcast();
}

void MultiCloser::Close() {
    Hook();
    _isOpen = false;
    if (_openObject) {
        if (BlackBack* back = panelBack())
            back->CloseAll();
        else
            _openObject->SetActive(false);
    }
    ShowSprite(false);
    if (_notification) _notification->SetActive(true);
    Broadcast();
}

void MultiCloser::CloseAll() {
    if (_depth > 0) return;
    ++_depth;
    // Null matches no closer, so each subscribed one passes the check in Hook and closes.
    closeEven.Raise(nullptr);
    --_depth;
}

void MultiCloser::SetCloseStatus() {
    _isOpen = false;
    ShowSprite(false);
    if (_notification) _notification->SetActive(true);
}
