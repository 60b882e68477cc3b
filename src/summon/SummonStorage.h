// The storage of one summon kind: copies turn into levels, the owned bonus, the best item
// and the enhance-all button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/EnumData.h"
#include "engine/Subscription.h"

struct SummonInfo;
class SummonItem;
class ShowSummon;
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace engine {
class Object;
}

// One row of the enhancement popup.
struct EnhancedRow {
    int index = 0;
    int before = 0;
    int after = 0;
};

class SummonStorage {
public:
    using SummonType = EnumData::SummonType;

    SummonType _type = SummonType::armour;
    engine::ui::Text* _ownedText = nullptr;
    engine::ui::Button* _enhanceAllButton = nullptr;
    engine::Object* _enhanceNtf = nullptr;
    ShowSummon* _showSummon = nullptr;
    // Called with an item index whenever that item's level, count or marks change.
    std::function<void(int)> onItemChanged;
    // Called with each row the enhancement popup gains, and the owned texts before and after.
    std::function<void(const EnhancedRow&, const std::string&, const std::string&)> onEnhanced;

    // Binds the storage once: sizes the saved records, listens to granted copies, finds the
    // best item. Safe to call again.
    void Init();
    void Summon(SummonType kind, int index, bool show);
    void EnhanceItem(int index);
    void EnhanceButtonClick(int index);
    void EnhanceAll();
    bool CheckEnhanceRady() const;
    void ActivateEnhance(bool active);
    // "HP+12%" for armour, "ATK+12%" for the other kinds.
    std::string GetOwned() const;
    std::string OwnedText() const;
    void SetBestItem(int index);
    int FindBastItem() const;
    int bestIndex() const { return _bestItem; }
    bool enhanceActive() const { return _ntfIsSet; }

    // The saved record of an item of this kind, or null outside the catalogue.
    SummonInfo* Info(int index) const;
    int itemCount() const;

private:
    void Changed(int index) {
        if (onItemChanged) onItemChanged(index);
    }

    engine::Subscription _subs; // the hub outlives the storage
    engine::ui::Button* _boundButton = nullptr;
    std::string _owned;
    int _bestItem = -1;
    bool _ntfIsSet = false;
};
