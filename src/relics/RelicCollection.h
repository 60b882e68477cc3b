// The read-only collection view: one block per relic type, one entry per relic with its
// icon, name, full description, lock and equipped markers. A block's button folds it.
#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine
class RelicBase;
class RelicItem;

class RelicCollectionItem final : public engine::Behaviour {
public:
    engine::ui::Image* _back = nullptr;
    engine::ui::Image* _icon = nullptr;
    engine::ui::Text* _name = nullptr;
    engine::ui::Text* _description = nullptr;
    engine::Object* _lock = nullptr;
    engine::Object* _equipped = nullptr;
    void SetData(const RelicItem& relic);
};

class RelicCollectionTypeContent final : public engine::Behaviour {
public:
    engine::ui::Text* _name = nullptr;
    engine::ui::Image* _icon = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::Object* _content = nullptr; // the items, folded away by the button
    std::vector<RelicCollectionItem*> _items;
    RelicBase* _relicBase = nullptr;

    void SetData(const std::vector<RelicItem*>& relics);
    void OpenCollection();
};

class RelicCollection final : public engine::Behaviour {
public:
    RelicBase* _relicBase = nullptr;
    std::vector<RelicCollectionTypeContent*> _contents;
    // Fills every block from the catalogue; run each time the view is shown.
    void Show();
};
