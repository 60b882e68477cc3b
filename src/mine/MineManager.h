// The mine: the window of 6 x 10 cells over an endless field, its generation from the
// authored items, the tool actions and their timed blows, and the scroll that recycles the
// top row as a new bottom row one metre deeper.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/EnumData.h"
#include "engine/Behaviour.h"
#include "engine/Vec2.h"
#include "mine/MineItem.h"

class DepthManager;
class HitsGenerator;
class MineCell;
class MineCurrencyManager;
class MineQuestManager;
class MineTool;
namespace engine {
class Object;
}

class MineManager final : public engine::Behaviour {
public:
    using CurrencyType = EnumData::CurrencyType;
    static constexpr int kColumns = 6, kRows = 10, kCells = kColumns * kRows;
    static constexpr float kScrollSpeed = 800;

    MineTool* currentTool = nullptr;
    MineTool* _defaultTool = nullptr;
    std::vector<MineTool*> _tools;
    bool toolIsRady = true;
    HitsGenerator* hitsGenerator = nullptr;
    MineQuestManager* _questManager = nullptr;
    MineCurrencyManager* _cManager = nullptr;
    DepthManager* _depthManager = nullptr;
    engine::Object* _noAxePanel = nullptr;
    std::function<void()> openNoAxePanel; // shows _noAxePanel as a modal
    engine::Object* _content = nullptr;   // the cells' parent; it scrolls
    std::vector<MineCell*> _cells;        // display order: position p is cell p
    std::vector<MineItem> _data;
    std::vector<int32_t> _itemsList; // the generation bag
    float _cellSize = 64;
    float _cVertical = 0;

    // A currency and the point its loot flies to. Points after the fourth are hidden
    // badges that pop in while loot comes to them.
    struct CurrencyPoint {
        CurrencyType type = CurrencyType::coins;
        engine::Object* point = nullptr;
    };
    std::vector<CurrencyPoint> _poins;
    engine::Object* _lootPiece = nullptr; // template of one flying loot piece
    engine::Object* _lootLayer = nullptr; // the flying pieces' parent, over the grid

    // Counters for the run report.
    long toolsUsed[3] = {0, 0, 0}; // axe, bomb, shears actions

    void Init();
    void CreateMine();
    int GenerateItem(int cellIndex);
    void NewLine();
    int GetNoRoomIndex();
    void RevertLine();
    void CreateItemCell(int dataIndex, int index);
    void StartCreateItemCell();
    void CreateItemsList();
    void ClearCells(MineCell* cell);
    void CheckOpenedCell(int index);
    void UnlocCell(int index);
    void NoAxe();
    // The first point of that currency (the first point when none matches), or null.
    engine::Object* GetCurrencyPoint(CurrencyType type);
    int GetCellIndex(const MineCell* cell) const;
    // The cell whose button lies under a canvas point, or null.
    MineCell* CellAt(engine::Vec2 p) const;
    void SetDefaultTool();
    bool isDefault() const { return currentTool == _defaultTool; }
    const std::vector<MineCell*>& cells() const { return _cells; }
    // The authored item, the index clamped to the catalogue.
    const MineItem& Item(int index) const;
    MineItem& Item(int index);

    // Runs the blows of `tool` on the cells of Reach(tool, position) at their times;
    // false when no action could start.
    bool StartAction(MineTool* tool, int position);
    bool isMoveContent() const { return _isMoveContent; }
    int queuedCells() const { return static_cast<int>(_currCells.size()); }
    bool roomBeingLaid() const { return _room >= 0; }

    // Checks authored items; throws engine::AssetError naming the problem.
    static void Validate(const std::vector<MineItem>& items);

    void Update() override;

private:
    struct Blow {
        float at = 0;
        std::vector<MineCell*> cells;
    };
    struct PointShow {
        engine::Object* point = nullptr;
        float wait = 0;
        bool shown = false; // waiting to hide it again
    };
    void PlaceCells();
    void RunBlows(float dt);
    void EndAction();
    void RunPointShows(float dt);

    int _room = -1; // the room being laid, or -1
    int _roomX = 0, _roomY = 0;
    int _roomColumn = 1;
    bool _isMoveContent = false;
    float _scroll = 0;
    std::vector<MineCell*> _currCells;
    MineTool* _actionTool = nullptr;
    std::vector<Blow> _blows;
    std::vector<MineCell*> _highlighted;
    float _actionTime = 0;
    float _actionEnd = 0;
    std::vector<PointShow> _pointShows;
};
