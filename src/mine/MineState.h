// Small helpers the mine's managers share: the mine record, created when absent, and
// showing or hiding an optional object.
#pragma once

#include <memory>

#include "core/GameData.h"
#include "engine/Object.h"

namespace mine {

inline MineData& Data() {
    if (!GameData::mineData) GameData::mineData = std::make_shared<MineData>();
    return *GameData::mineData;
}

inline void Show(engine::Object* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

// A widget's object.
template <class W> void Show(W* w, bool on) {
    if (w) Show(w->object(), on);
}

} // namespace mine
