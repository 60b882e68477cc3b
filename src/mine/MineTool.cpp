// Tool reach, selection and aiming.
#include "mine/MineTool.h"

#include <cmath>

#include "core/GameData.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "mine/MineCell.h"
#include "mine/MineManager.h"
#include "mine/MineState.h"

// Works out which grid cells a tool hits and carries a tap or a drag through to its use. Cells are
// indexed row by row, six to a row, and a position off the grid reaches nothing. Taps enter at
// ActivateForCell and drags at DragBegin, Drag and DragEnd; both aim through SetTarget, which
// fills _currentCells and sets _isUse, and fire through StartAnimation. That asks the manager to
// start the action and plays the animation only if it agrees.
std::vector<std::vector<int>> MineTool::Reach(CurrencyType type, int position) {
    std::vector<std::vector<int>> steps;
    if (position < 0 || position >= kCells) return steps;
    const int c = position % kColumns, r = position / kColumns;
    switch (type) {
    case CurrencyType::axe:
        steps.push_back({position});
        break;
    // Distance sorts cells into three blows: the centre, the four side neighbours at 1, then the
    // diagonals at 1.41 and the cells two away in a straight line. A knight's move, at 2.24, falls
    // outside. Near an edge the groups shrink: from position 0 they are {0}, {1, 6} and {2, 7,
    // 12}.
    case CurrencyType::bomb: {
        steps.assign(3, {});
        for (int p = 0; p < kCells; ++p) {
            const float dc = static_cast<float>(p % kColumns - c), dr = static_cast<float>(p / kColumns - r);
            const float d = std::sqrt(dc * dc + dr * dr);
            if (d == 0)
                steps[0].push_back(p);
            else if (d <= 1.1f)
                steps[1].push_back(p);
            else if (d <= 2.2f)
                steps[2].push_back(p);
        }
        break;
    }
    // Only the column of the aimed cell matters. Position 20 is column 2, so six single blows hit
    // 2, 8, 14, 20, 26 and 32, and the seventh hits 38 with its neighbours 37 and 39. The column
    // checks keep that last blow from wrapping into another row.
    case CurrencyType::shears: {
        for (int row = 0; row < 6; ++row) steps.push_back({row * kColumns + c});
        std::vector<int> last{6 * kColumns + c};
        if (c > 0) last.push_back(6 * kColumns + c - 1);
        if (c < kColumns - 1) last.push_back(6 * kColumns + c + 1);
        steps.push_back(last);
        break;
    }
    default:
        break;
    }
    return steps;
}

// Steps count from 0. With a delay of 0.25 the bomb's rings land at 0.25, 0.35 and 0.45 seconds,
// while the shears' seventh blow, step 6, lands at 1.75.
float MineTool::BlowTime(int step) const {
    switch (_type) {
    case CurrencyType::bomb:
        return _animationDelay + 0.1f * static_cast<float>(step);
    case CurrencyType::shears:
        return _animationDelay * static_cast<float>(step + 1);
    default:
        return _animationDelay;
    }
}

int MineTool::held() const {
    const auto& m = GameData::mineData;
    if (!m) return 0;
    if (_type == CurrencyType::bomb) return m->bomb;
    if (_type == CurrencyType::shears) return m->shears;
    return m->axe;
}

void MineTool::Select(bool on) {
    _isSelect = on;
    if (on && _manager) {
        // The nested call passes false and so skips this branch, which ends the recursion after
        // one level.
        if (_manager->currentTool && _manager->currentTool != this) _manager->currentTool->Select(false);
        _manager->currentTool = this;
    }
    if (!on) SetTarget(nullptr, false);
    mine::Show(_selctFarme, on);
}

void MineTool::SelectAxe() { Select(true); }
void MineTool::SelectBomb() { Select(true); }
void MineTool::SelectShears() { Select(true); }

// The old highlight goes before any early return, so a refused or null target leaves nothing
// selected and _isUse false.
void MineTool::SetTarget(MineCell* cell, bool isSelect) {
    for (MineCell* c : _currentCells) c->Select(false);
    _currentCells.clear();
    _isUse = false;
    mine::Show(_noUse, false);
    if (!cell || !isSelect || !_manager) return;
    const int p = _manager->GetCellIndex(cell);
    if (_type == CurrencyType::axe && (!cell->isOpen || cell->isClear)) {
        mine::Show(_noUse, true); // the axe digs only open cells
        return;
    }
    for (const auto& step : Reach(_type, p))
        for (int q : step) _currentCells.push_back(_manager->cells()[static_cast<size_t>(q)]);
    for (MineCell* c : _currentCells) c->Select(true);
    _isUse = !_currentCells.empty();
}

void MineTool::ActivateForCell(MineCell* cell) {
    // Deselecting empties _currentCells but keeps _aimed, so the test below needs both: a
    // remembered cell without a highlight has to be aimed again.
    if (!_manager || !_manager->toolIsRady || held() <= 0) return;
    // Bombs and shears show their reach on the first tap; a tap on the aimed cell fires.
    if (_type != CurrencyType::axe && (_currentCells.empty() || _aimed != cell)) {
        SetTarget(cell, true);
        _aimed = cell;
        return;
    }
    // An axe aims and fires in one tap, so this call also decides whether the cell may be dug.
    SetTarget(cell, true);
    if (!_isUse) return;
    _aimed = cell;
    StartAnimation();
}

void MineTool::StartAnimation() {
    if (!_manager || !_aimed) return;
    const int p = _manager->GetCellIndex(_aimed);
    if (_manager->StartAction(this, p)) PlayAnimation(p);
    // Forgotten even when the manager refuses, so the next bomb or shears tap aims afresh instead
    // of firing.
    _aimed = nullptr;
}

void MineTool::PlayAnimation(int position) {
    if (!_animation || !_animation->object() || position < 0) return;
    // Shears cut down the column and finish at its row-6 cell; the others work where aimed.
    if (_type == CurrencyType::shears) position = 6 * kColumns + position % kColumns;
    const MineCell* cell = _manager->cells()[static_cast<size_t>(position)];
    // The centre of the cell's button is preferred, then the object's position; with neither, the
    // last position stays.
    if (cell->_button) {
        const engine::Rect r = cell->_button->screenRect();
        _animationPosition = {r.x + r.w / 2, r.y + r.h / 2};
    } else if (cell->object()) {
        _animationPosition = cell->object()->position();
    }
    engine::Object* o = _animation->object();
    // Handlers add up on the event, so the one that hides the object is bound on the first play
    // only.
    if (!_animationBound) {
        _animationBound = true;
        _animation->onComplete += [o](const std::string& track) {
            if (track == "start") o->SetActive(false);
        };
    }
    o->SetPosition(_animationPosition);
    o->SetActive(true);
    _animation->Play("start", false);
}

void MineTool::DragBegin(engine::Vec2 p) {
    if (!_manager || !_manager->toolIsRady || held() <= 0) return;
    // Drag and DragEnd do nothing without this flag, which is why they use _manager without
    // checking it again.
    _isAction = true;
    if (_toolIcon) {
        _toolIcon->object()->SetPosition({p.x - _toolIcon->size.x / 2, p.y - _toolIcon->size.y / 2});
        mine::Show(_toolIcon->object(), true);
    }
}

void MineTool::Drag(engine::Vec2 p) {
    if (!_isAction) return;
    if (_toolIcon) _toolIcon->object()->SetPosition({p.x - _toolIcon->size.x / 2, p.y - _toolIcon->size.y / 2});
    MineCell* over = _manager->CellAt(p);
    // Movement within one cell stops here, so the reach is rebuilt only when the finger crosses
    // into another cell or off the grid.
    if (over == _aimed) return;
    _aimed = over;
    SetTarget(over, over != nullptr);
}

void MineTool::DragEnd(engine::Vec2 p) {
    if (!_isAction) return;
    _isAction = false;
    if (_toolIcon) mine::Show(_toolIcon->object(), false);
    MineCell* over = _manager->CellAt(p);
    // Readiness and the held count are tested again because either may have changed since the drag
    // began.
    if (over && over == _aimed && _isUse && _manager->toolIsRady && held() > 0) {
        StartAnimation();
        return;
    }
    SetTarget(nullptr, false);
    _aimed = nullptr;
}
