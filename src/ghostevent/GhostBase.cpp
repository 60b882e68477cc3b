// The shrine's health.
#include "ghostevent/GhostBase.h"

#include <algorithm>
#include <string>

#include "core/SafeMath.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ghostevent/GhostEventData.h"
#include "ghostevent/GhostEventManager.h"
#include "ghostevent/GhostFinishManager.h"

namespace ghostevent {

int GhostBase::health() const { return _manager && _manager->data() ? _manager->data()->ghostHealth() : 0; }

int GhostBase::curHealth() const { return _manager && _manager->data() ? _manager->data()->baseHealth : 0; }

void GhostBase::Refresh() {
    const int full = health(), left = curHealth();
    if (_healthText) _healthText->SetText(std::to_string(left) + "/" + std::to_string(full));
    if (_healthBar) _healthBar->fillAmount = full > 0 ? std::clamp(static_cast<float>(left) / full, 0.0f, 1.0f) : 0;
}

void GhostBase::SetDamage(int damage) {
    GhostEventData* data = _manager ? _manager->data() : nullptr;
    GhostFinishManager* finish = _manager ? _manager->fManager() : nullptr;
    if (!data || !finish || finish->levelOver()) return;
    // Held at 0: a health below it would take ten points a point off the fallen shrine's
    // total and show a negative health on the result.
    data->baseHealth = std::max(0, SafeMath::Sub(data->baseHealth, damage));
    Refresh();
    finish->SetCurrentStars();
    if (data->baseHealth <= 0) finish->Finish(false);
}

} // namespace ghostevent
