// The social SDK stand-in's state.
#include "analytics/SocialSdk.h"

// Holds one shared state that gates activations: they count only once an initialisation has
// succeeded, until a failed one or a reset.
void SocialSdk::Init(InitCallback onInitComplete, HideCallback onHideUnity) {
    _onHide = std::move(onHideUnity);
    const bool ok = !_failNext;
    // Used up here, before the callback runs.
    _failNext = false;
    _initialized = ok;
    if (onInitComplete) onInitComplete(ok);
}

void SocialSdk::ActivateApp() {
    if (_initialized) ++_activations;
}

void SocialSdk::RaiseHide(bool isGameShown) {
    if (_onHide) _onHide(isGameShown);
}

void SocialSdk::Reset() {
    _initialized = false;
    _failNext = false;
    _activations = 0;
    _onHide = nullptr;
}
