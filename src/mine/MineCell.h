// One cell of the mine's window: its item, whether it is reachable, dug or a cracked stone,
// and the widgets that show it.
#pragma once

#include "core/EnumData.h"
#include "engine/Behaviour.h"

class LootSpawner;
class MineItem;
class MineManager;
class ParticleEffect;
namespace engine {
class Object;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace engine

class MineCell final : public engine::Behaviour {
public:
    using CurrencyType = EnumData::CurrencyType;

    bool isOpen = false;
    bool isClear = false;
    bool _isEmpty = false;  // the reward has been taken
    bool _isStrone = false; // an intact stone
    int _item = 0;          // index of the authored item
    MineManager* _manager = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _icon = nullptr;
    engine::ui::Image* _rewardIcon = nullptr;
    engine::Object* _rays = nullptr;
    engine::Object* _lock = nullptr;
    engine::ui::Image* _healthBar = nullptr;
    engine::Object* _selectFrame = nullptr;
    LootSpawner* _lootSpawner = nullptr;        // the dug item's loot starts here
    ParticleEffect* _explosionEffect = nullptr; // every bomb blow on the cell
    ParticleEffect* _clearEffect = nullptr;     // an item other than empty rock dug out

    void SetData(const MineItem& item, EnumData::MineCellState state);
    void OnClick();
    void Unlock();
    void CheckOpen();
    void Explosion(CurrencyType type);
    void GetReward();
    void Select(bool on);
    const MineItem& item() const;
    int position() const;
};
