/*
 * Converts and calls the effect here, because the header only declares RelicEffect.
 */
#include "relics/RelicItem.h"

#include "relics/RelicEffect.h"

IRelic* RelicItem::relic() const { return _effect.get(); }

std::string RelicItem::description() const {
    return _effect ? _description + " " + _effect->Description() : _description;
}
