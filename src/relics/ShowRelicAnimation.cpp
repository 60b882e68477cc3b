/*
 * Copies a found relic's icon, name and description into the reveal before switching it on, so it
 * never appears with the previous relic's texts; Close only hides it.
 */
#include "relics/ShowRelicAnimation.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "relics/RelicItem.h"

void ShowRelicAnimation::StartAnimation(const RelicItem& relic) {
    if (_icon) _icon->sprite = relic.icon();
    if (_name) _name->text = relic.rName();
    if (_description) _description->text = relic.description();
    if (_animation) _animation->SetActive(true);
}

void ShowRelicAnimation::Close() {
    if (_animation) _animation->SetActive(false);
}
