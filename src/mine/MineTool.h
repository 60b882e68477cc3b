// One of the mine's three tools: which cells it reaches from the aimed cell, in the order
// its blows land, and the widgets that show it selected or aimed.
#pragma once

#include <vector>

#include "core/EnumData.h"
#include "engine/Behaviour.h"
#include "engine/Vec2.h"

class MineCell;
class MineManager;
class MineQuestManager;
namespace engine {
class Object;
class SkeletonAnimation;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace engine

class MineTool final : public engine::Behaviour {
public:
    using CurrencyType = EnumData::CurrencyType;
    static constexpr int kColumns = 6, kRows = 10, kCells = kColumns * kRows;

    CurrencyType _type = CurrencyType::axe;
    engine::ui::Button* _button = nullptr;
    engine::Object* _noUse = nullptr;
    engine::Object* _selctFarme = nullptr;
    float _animationDelay = 0.25f; // seconds to the first blow, and between shears blows
    MineQuestManager* _quest = nullptr;
    MineManager* _manager = nullptr;
    bool _isUse = false;
    std::vector<MineCell*> _currentCells;
    bool _isSelect = false;
    // The tool at work, over the grid: shown at _animationPosition for its "start" track.
    engine::SkeletonAnimation* _animation = nullptr;
    engine::Vec2 _animationPosition;

    // The grid positions a tool reaches from `position`, one group per blow, in order.
    static std::vector<std::vector<int>> Reach(CurrencyType type, int position);
    // Tool uses the mine quest counts for one action.
    static int QuestCredit(CurrencyType type) { return type == CurrencyType::axe ? 1 : 3; }
    // Seconds from the start of the action to blow `step`.
    float BlowTime(int step) const;

    void Select(bool on);
    void SelectAxe();
    void SelectBomb();
    void SelectShears();
    // Highlights the cells the tool would hit from `cell` (or clears the highlight).
    void SetTarget(MineCell* cell, bool isSelect);
    void ActivateForCell(MineCell* cell);
    void StartAnimation();
    int held() const;
    MineCell* aimed() const { return _aimed; }

    // The drag path: from the tool onto a cell shows the reach while the finger is over
    // it; letting go there uses the tool.
    engine::ui::Image* _toolIcon = nullptr; // follows the finger while dragging
    bool _isAction = false;
    void DragBegin(engine::Vec2 p);
    void Drag(engine::Vec2 p);
    void DragEnd(engine::Vec2 p);

private:
    void PlayAnimation(int position);

    MineCell* _aimed = nullptr;
    bool _animationBound = false;
};
