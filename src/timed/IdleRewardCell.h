// One item tile of the idle-reward panel: back, icon and "x" count. On a claim it leaves its
// scroll area and flies to the inventory button, shrinking, then goes.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Vec2.h"

namespace engine {
class Object;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

class IdleRewardCell final : public engine::Cloneable<IdleRewardCell> {
public:
    // Authored presentation; the children "Back", "Icon" and "Count" are found on wake.
    float _moveSpeed = 1.6f;  // flights per second
    float _moveSpread = 0.4f; // each tile's speed differs by up to this either way
    float _minScale = 0.3f;
    engine::Vec2 _target;                // the inventory button
    engine::Object* _flyLayer = nullptr; // unclipped layer the tile flies over

    int32_t count = 0;

    IdleRewardCell() = default;
    // A copy finds the parts of its own tree.
    IdleRewardCell(const IdleRewardCell& o)
        : Cloneable(o), _moveSpeed(o._moveSpeed), _moveSpread(o._moveSpread), _minScale(o._minScale),
          _target(o._target), _flyLayer(o._flyLayer) {}

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void SetData(const std::string& icon, const std::string& back, int32_t amount);
    void SetCount(int32_t amount);
    // Leaves the area and flies to the target; destroyed on arrival.
    void Fly();
    bool flying() const { return _flying; }
    engine::ui::Text* countText() const { return _countText; }
    engine::ui::Image* icon() const { return _icon; }

private:
    void Bind();
    bool _bound = false;
    engine::ui::Image* _back = nullptr;
    engine::ui::Image* _icon = nullptr;
    engine::ui::Text* _countText = nullptr;
    float _speed = 0;
    float _progress = 0;
    engine::Vec2 _from;
    bool _flying = false;
};
