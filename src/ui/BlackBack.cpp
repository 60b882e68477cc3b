// Panels on the modal backdrop.
#include "ui/BlackBack.h"

#include "engine/Object.h"
#include "ui/RayLockerBack.h"

// Until we first talk to the backdrop it does not know us, and may already be gone.
BlackBack::~BlackBack() {
    if (_registered && _blackBack) _blackBack->Forget(this);
}

void BlackBack::OnDestroy() {
    if (_registered && _blackBack) _blackBack->ForgetPanel(object());
}

RayLockerBack* BlackBack::backdrop() {
    if (_blackBack && !_registered) {
        _blackBack->Track(this);
        _registered = true;
    }
    return _blackBack;
}

void BlackBack::Awake() {
    if (!_homeTaken) TakeHome();
}

void BlackBack::TakeHome() {
    _homeTaken = true;
    _homeParent = object()->parent();
    _homePosition = object()->GetSiblingIndex();
}

void BlackBack::OnEnable() {
    RayLockerBack* back = backdrop();
    if (!back || back->moving()) return;
    back->SetBack(object(), _homeParent, _homePosition);
}

void BlackBack::Open() {
    if (!object()->activeSelf()) {
        object()->SetActive(true); // shown: OnEnable stacks it
        if (object()->activeInHierarchy()) return;
    }
    if (RayLockerBack* back = backdrop()) back->SetBack(object(), _homeParent, _homePosition);
}

void BlackBack::Close() {
    object()->SetActive(false);
    if (RayLockerBack* back = backdrop()) back->Remove();
}

void BlackBack::CloseAll() {
    object()->SetActive(false);
    if (RayLockerBack* back = backdrop()) back->RemoveAll();
}
