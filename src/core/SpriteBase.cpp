// Rarity looks, loaded once.
#include "core/SpriteBase.h"

#include <optional>

#include "engine/AssetCatalog.h"
#include "engine/Services.h"

namespace {
// Empty until the first rareBack call and again after Reset.
std::optional<std::map<EnumData::Rare, IconBackItem>> gRareBack;
}

// The map is filled locally and stored only when complete, so a throwing load leaves the cache
// empty and the next call tries again.
const std::map<EnumData::Rare, IconBackItem>& SpriteBase::rareBack() {
    if (!gRareBack) {
        std::map<EnumData::Rare, IconBackItem> m;
        // Two items of one rarity share a key, so the later one wins.
        for (auto& item : engine::LoadCatalog<IconBackItem>(engine::Services::assets(), "RareBack"))
            m[item._rare] = item;
        gRareBack = std::move(m);
    }
    return *gRareBack;
}

// References handed out by rareBack dangle after this.
void SpriteBase::Reset() { gRareBack.reset(); }
