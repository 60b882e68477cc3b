/*
 * Fills the collection view from the top down: Show gives each block the relics of one type, and
 * the block gives each relic to an entry. Blocks and entries are matched to the data by position
 * and none are created here, so spare ones are hidden and relics beyond the last entry are not
 * shown.
 */
#include "relics/RelicCollection.h"

#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "relics/RelicBase.h"

void RelicCollectionItem::SetData(const RelicItem& relic) {
    const RelicInfo& info = RelicBase::Info(relic.index());
    if (_back) _back->sprite = info.isEqip ? "relic_back_equipped" : "relic_back";
    if (_icon) _icon->sprite = relic.icon();
    if (_name) _name->text = relic.rName();
    if (_description) _description->text = relic.description();
    if (_lock) _lock->SetActive(!info.isOpen);
    if (_equipped) _equipped->SetActive(info.isEqip);
}

void RelicCollectionTypeContent::SetData(const std::vector<RelicItem*>& relics) {
    // The type is taken from the first relic, so a block given no relics keeps its previous name
    // and icon.
    if (!relics.empty() && _relicBase) {
        if (const RelicTypeItem* t = _relicBase->TypeItem(relics.front()->type())) {
            if (_name) _name->text = t->tName();
            if (_icon) _icon->sprite = t->icon();
        }
    }
    for (size_t i = 0; i < _items.size(); ++i) {
        _items[i]->object()->SetActive(i < relics.size());
        if (i < relics.size()) _items[i]->SetData(*relics[i]);
    }
}

void RelicCollectionTypeContent::OpenCollection() {
    if (_content) _content->SetActive(!_content->activeSelf());
}

void RelicCollection::Show() {
    const auto& types = _relicBase->reicsForType();
    for (size_t i = 0; i < _contents.size(); ++i) {
        _contents[i]->object()->SetActive(i < types.size());
        if (i < types.size()) _contents[i]->SetData(types[i].second);
    }
}
