// A defeat hint row's button and highlight.
#include "battle/LostOfferObject.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void LostOfferObject::SetButton(bool isEnable) {
    if (_moveTo && _moveTo->object()) _moveTo->object()->SetActive(isEnable);
    if (_activeBack && _activeBack->object()) _activeBack->object()->SetActive(isEnable);
}
