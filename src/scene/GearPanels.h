// The Gear tab: a storage grid per kind, the equip slots, enhance-all and the item card.
#pragma once

#include "scene/SummonPanels.h"

namespace scene {

void BuildGear(const PanelRefs& panel, engine::Object& popups, MainScreen& screen, SummonManager& m, SummonRefs& refs);

} // namespace scene
