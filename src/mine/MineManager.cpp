// Mine generation, restoring, opening, tool actions and scrolling.
#include "mine/MineManager.h"

#include <algorithm>

#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/SafeMath.h"
#include "mine/MineState.h"
#include "engine/Animation.h"
#include "engine/AssetCatalog.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "mine/DepthManager.h"
#include "mine/MineCell.h"
#include "mine/MineCurrencyManager.h"
#include "mine/MineQuestManager.h"
#include "mine/MineTool.h"

namespace {
using State = EnumData::MineCellState;
constexpr int kLastUpperCell = 35; // positions past this lie in rows 6 to 9

std::string Where(const MineItem& item, const char* field) {
    return "Mine: item " + std::to_string(item._index) + ": " + field;
}
} // namespace

// Stops at the first bad item. Generation relies on these rules without checking them again, so
// loosening one here means guarding the code that uses it.
void MineManager::Validate(const std::vector<MineItem>& items) {
    using engine::AssetError;
    if (items.empty()) throw AssetError("Mine: no mine items");
    bool dealable = false;
    const int n = static_cast<int>(items.size());
    for (const MineItem& it : items) {
        if (it._dropChance < 0) throw AssetError(Where(it, "_dropChance") + ": negative");
        if (it._count < 0) throw AssetError(Where(it, "_count") + ": negative");
        if (it._lodeChance < 0 || it._lodeChance > 100) throw AssetError(Where(it, "_lodeChance") + ": not 0 to 100");
        // GetNoRoomIndex refills the bag until it finds an item that is no room; without one of
        // positive chance it would loop forever.
        if (!it._isRoom && it._dropChance > 0) dealable = true;
        // Rooms with chance 0 are parts laid by other rooms, so they need no layout of their own.
        if (it._isRoom && it._dropChance > 0) {
            if (it._room.empty()) throw AssetError(Where(it, "_room") + ": a dealt room needs a layout");
            const size_t w = it._room.front().items.size();
            // NewLine draws the left column from Range(1, 5 - width). Width 3 leaves just column
            // 1, and width 4 would leave an empty range.
            if (w < 1 || w > 3) throw AssetError(Where(it, "_room") + ": a room is 1 to 3 cells wide");
            for (const RoomData& row : it._room) {
                if (row.items.size() != w) throw AssetError(Where(it, "_room") + ": rows of different widths");
                for (int32_t part : row.items)
                    if (part < 0 || part >= n || !items[static_cast<size_t>(part)]._isRoom)
                        throw AssetError(Where(it, "_room") + ": " + std::to_string(part) + " is no room part");
            }
        }
        if (it._isChest) {
            // Summed in 64 bits, since several large 32-bit chances could overflow an int32_t.
            int64_t total = 0;
            for (const ChestData& c : it._chest) {
                if (c.chance < 0 || c.count < 0) throw AssetError(Where(it, "_chest") + ": negative chance or count");
                total += c.chance;
            }
            if (total <= 0) throw AssetError(Where(it, "_chest") + ": a chest needs a reward with a chance");
        }
    }
    if (!dealable) throw AssetError("Mine: no item outside rooms has a positive _dropChance");
}

// With 20 items, -3 reads item 0 and 50 reads item 19. The catalogue must not be empty, or the
// clamp's upper bound falls below its lower one; Validate refuses that case.
const MineItem& MineManager::Item(int index) const {
    return _data[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(_data.size()) - 1))];
}
MineItem& MineManager::Item(int index) {
    return _data[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(_data.size()) - 1))];
}

// The order matters: the data is checked before it is used, the room grids exist before a row can
// lay one, and cells and tools get their back pointer before cells are filled and unlocked.
// CreateMine also ensures that GameData::mineData exists before the depth and currency managers
// start.
void MineManager::Init() {
    if (_data.empty()) _data = engine::LoadIndexedCatalog<MineItem>(engine::Services::assets(), "Mine");
    Validate(_data);
    for (MineItem& it : _data) it.InitRoom();
    for (MineCell* c : _cells) c->_manager = this;
    for (MineTool* t : _tools) t->_manager = this;
    CreateItemsList();
    CreateMine();
    SetDefaultTool();
    if (_depthManager) _depthManager->Init();
    if (_cManager) _cManager->Init();
}

// Adds one full set to whatever the bag still holds: an item with _dropChance 3 gets three more
// entries, one with 0 gets none. Callers decide when a refill is due.
void MineManager::CreateItemsList() {
    for (const MineItem& it : _data)
        for (int32_t i = 0; i < it._dropChance; ++i) _itemsList.push_back(it._index);
}

void MineManager::CreateMine() {
    const bool fresh = !GameData::mineData;
    if (fresh) {
        auto m = std::make_shared<MineData>();
        m->axe = DataCalculation::AxeCount();
        m->bomb = m->shears = 2;
        m->axeAD = m->bombAD = m->shearsAD = MineCurrencyManager::kAdPerDay;
        GameData::mineData = m;
    }
    MineData& m = *GameData::mineData;
    // The saved field is used just when it has exactly 60 entries, because StartCreateItemCell
    // indexes it by position without a further size check.
    if (!fresh && m.items.size() == static_cast<size_t>(kCells)) {
        StartCreateItemCell();
    } else {
        // A new mine, or a field saved with another size: rebuilt, stocks and currencies kept.
        m.items.assign(kCells, MineItemData{});
        // The field starts as item 0 throughout; the NewLine call then scrolls it once, so the
        // bottom row is the first one dealt from the bag.
        for (int p = 0; p < kCells; ++p) CreateItemCell(0, p);
        NewLine();
    }
    // The way into the mine: bare rock and room parts here are unlocked at once, while an item
    // that must be dug is left as it is. This runs for restored mines too.
    for (int p = 0; p < 5; ++p) {
        MineCell* c = _cells[static_cast<size_t>(p)];
        const MineItem& it = Item(c->_item);
        if (it._index == 0 || it._isRoom) c->Unlock();
    }
    if (_questManager) _questManager->Init();
}

void MineManager::StartCreateItemCell() {
    const auto& items = GameData::mineData->items;
    for (int p = 0; p < kCells; ++p) {
        const MineItemData& saved = items[static_cast<size_t>(p)];
        // A damaged save reads as the nearest valid cell: unknown items are empty rock,
        // unknown states locked.
        const bool known = saved.index >= 0 && saved.index < static_cast<int>(_data.size());
        // The range is tested before the cast, so a saved state of 7 becomes full and not an enum
        // value without a name.
        const State state = saved.state >= 0 && saved.state <= 3 ? static_cast<State>(saved.state) : State::full;
        MineCell* c = _cells[static_cast<size_t>(p)];
        c->SetData(Item(known ? saved.index : 0), state);
        // Open rock and room parts count as dug, as they did when they were unlocked.
        const MineItem& it = Item(c->_item);
        if (state != State::full && (it._index == 0 || it._isRoom)) c->isClear = true;
    }
}

// The saved index and the cell are written together, so a later restore finds the same item at the
// same position. An invalid position is ignored, and an invalid item is clamped by Item.
void MineManager::CreateItemCell(int dataIndex, int index) {
    if (index < 0 || index >= static_cast<int>(_cells.size())) return;
    MineItemData& saved = GameData::mineData->items[static_cast<size_t>(index)];
    saved.index = Item(dataIndex)._index;
    _cells[static_cast<size_t>(index)]->SetData(Item(dataIndex), State::full);
}

// Picks an item without taking it from the bag; NewLine removes the entry once it knows what the
// cell really gets.
int MineManager::GenerateItem(int cellIndex) {
    const int r = engine::Random::Range(0, 100);
    if (cellIndex % kColumns != 0) {
        const int left = _cells[static_cast<size_t>(cellIndex - 1)]->_item;
        // Lodes: with _lodeChance 30, rolls 0 to 29 repeat the left neighbour, provided the bag
        // still has an entry of it, so veins can't exceed the dealt shares. Rows must be filled
        // from left to right for this, since the neighbour has to be the new one.
        if (static_cast<float>(r) < Item(left)._lodeChance &&
            std::find(_itemsList.begin(), _itemsList.end(), left) != _itemsList.end())
            return left;
    }
    if (_itemsList.empty()) CreateItemsList();
    return _itemsList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_itemsList.size())))];
}

int MineManager::GetNoRoomIndex() {
    // A full set joins the bag only when it holds no such entry: adding one on every call
    // would grow the bag by a set for each cell beside a room, without bound.
    for (;;) {
        // Takes the first match in bag order, not a random one, and leaves it in the bag for
        // NewLine to remove.
        auto it = std::find_if(_itemsList.begin(), _itemsList.end(), [this](int32_t i) { return !Item(i)._isRoom; });
        if (it != _itemsList.end()) return *it;
        CreateItemsList();
    }
}

// Derives each place from the cell's position in _cells: with a size of 64, position 8 is column
// 2, row 1, at (128, 64).
void MineManager::PlaceCells() {
    for (int p = 0; p < static_cast<int>(_cells.size()); ++p) {
        engine::Object* o = _cells[static_cast<size_t>(p)]->object();
        if (!o) continue;
        o->localPosition = {static_cast<float>(p % kColumns) * _cellSize, static_cast<float>(p / kColumns) * _cellSize};
    }
}

// Recycles the top row's cell objects as the bottom row: position 6 becomes 0, and 0 becomes 54.
// The saved items shift by the same six entries, so position p means the same cell in both lists.
// The new bottom cells keep their old contents until NewLine fills them.
void MineManager::RevertLine() {
    std::rotate(_cells.begin(), _cells.begin() + kColumns, _cells.end());
    auto& items = GameData::mineData->items;
    items.erase(items.begin(), items.begin() + kColumns);
    items.resize(kCells);
    for (int p = kCells - kColumns; p < kCells; ++p)
        if (engine::Object* o = _cells[static_cast<size_t>(p)]->object()) o->SetAsLastSibling();
    PlaceCells();
    // Done together with PlaceCells: the cells move by one row while the content returns to its
    // rest height, so the picture doesn't jump.
    if (_content) _content->localPosition.y = _cVertical;
    _scroll = 0;
}

// Shifts the window, deals the bottom row, then opens what waited for it. A room spans several
// calls: _room, _roomX and _roomY remember the next part to lay, and while _room is set no second
// room can start.
void MineManager::NewLine() {
    RevertLine();
    for (int i = 0; i < kColumns; ++i) {
        const int p = kCells - kColumns + i;
        int a = GenerateItem(p);
        if (Item(a)._isRoom) {
            if (_room < 0) {
                _room = a;
                // Width 2 draws from Range(1, 3), whose upper end is excluded, so the room starts
                // in column 1 or 2 and the outermost columns stay free of it.
                _roomColumn = engine::Random::Range(1, 5 - Item(a).roomWidth());
                _roomX = _roomY = 0;
            } else {
                // The room drawn beside another leaves the bag as dealt, or rooms left in
                // the bag would pile up with every refill until nearly every draw is a room.
                auto drawn = std::find(_itemsList.begin(), _itemsList.end(), a);
                if (drawn != _itemsList.end()) _itemsList.erase(drawn);
                a = GetNoRoomIndex();
            }
        }
        if (_room >= 0) {
            const MineItem& room = Item(_room);
            // A room drawn to the right of its own start column misses this row and begins in the
            // next one. Drawn at column 3 with start column 1, it lays its first part one line
            // later.
            if (i == _roomColumn + _roomX) {
                a = room._roomItm[static_cast<size_t>(_roomY)][static_cast<size_t>(_roomX)];
                if (++_roomX >= room.roomWidth()) {
                    _roomX = 0;
                    if (++_roomY >= room.roomHeight()) _room = -1;
                }
            } else {
                a = GetNoRoomIndex();
            }
        }
        CreateItemCell(a, p);
        // One entry leaves the bag for the item actually placed, lode repeats included. A room
        // part that isn't in the bag costs nothing.
        auto bagEntry = std::find(_itemsList.begin(), _itemsList.end(), a);
        if (bagEntry != _itemsList.end()) _itemsList.erase(bagEntry);
    }
    // The cells that waited for this row open their neighbours at their new positions.
    const size_t waiting = _currCells.size();
    // The count is fixed beforehand because ClearCells may queue a cell again. One at position 50
    // has moved to 44, still too low, so it returns to the queue and asks for another scroll;
    // looping until the queue is empty would not end.
    for (size_t k = 0; k < waiting && !_currCells.empty(); ++k) {
        MineCell* c = _currCells.front();
        _currCells.erase(_currCells.begin());
        ClearCells(c);
    }
    // Positions 55 to 58 are unlocked where the cell straight above, 49 to 52, is already clear.
    for (int p = kCells - 5; p < kCells - 1; ++p) CheckOpenedCell(p);
    if (_depthManager)
        _depthManager->AddDepth();
    else
        GameData::mineData->depth = SafeMath::Add(std::max(GameData::mineData->depth, 0), 1);
}

// Opens the neighbours of a dug cell, without wrapping round the row ends: position 35 opens 34,
// 41 and 29. From position 36 on, the cell waits in _currCells instead and requests a scroll, so
// fresh rows arrive before digging reaches the bottom. The queue holds a cell once, however often
// it is reported.
void MineManager::ClearCells(MineCell* cell) {
    const int p = GetCellIndex(cell);
    if (p < 0) return;
    if (p > kLastUpperCell) {
        if (std::find(_currCells.begin(), _currCells.end(), cell) == _currCells.end()) _currCells.push_back(cell);
        _isMoveContent = true;
        return;
    }
    if (p % kColumns > 0) UnlocCell(p - 1);
    if (p % kColumns != kColumns - 1) UnlocCell(p + 1);
    UnlocCell(p + kColumns);
    if (p >= kColumns) UnlocCell(p - kColumns);
}

void MineManager::CheckOpenedCell(int index) {
    if (index < kColumns || index >= kCells) return;
    if (_cells[static_cast<size_t>(index - kColumns)]->isClear) _cells[static_cast<size_t>(index)]->Unlock();
}

void MineManager::UnlocCell(int index) {
    if (index < 0 || index >= static_cast<int>(_cells.size())) return;
    _cells[static_cast<size_t>(index)]->CheckOpen();
}

void MineManager::NoAxe() {
    if (openNoAxePanel)
        openNoAxePanel();
    else
        mine::Show(_noAxePanel, true);
}

// More than a lookup: for a badge point, each call also queues a show in _pointShows, so call it
// just when loot is really sent.
engine::Object* MineManager::GetCurrencyPoint(CurrencyType type) {
    if (_poins.empty()) return nullptr;
    size_t i = 0;
    while (i < _poins.size() && _poins[i].type != type) ++i;
    if (i == _poins.size()) i = 0;
    engine::Object* point = _poins[i].point;
    if (i >= 4 && point) _pointShows.push_back({point, 0.3f, false});
    return point;
}

void MineManager::RunPointShows(float dt) {
    // A badge point, 0.3 s after loot was sent to it, hides when it shows, or else pops in
    // and hides again 2 s later.
    for (size_t i = 0; i < _pointShows.size();) {
        // This reference is valid until the erase below, which leaves i unchanged because the next
        // entry has moved into its slot.
        PointShow& s = _pointShows[i];
        s.wait -= dt;
        if (s.wait > 0) {
            ++i;
            continue;
        }
        if (!s.shown && !s.point->activeSelf()) {
            s.point->SetActive(true);
            if (auto* anim = s.point->GetComponent<engine::SkeletonAnimation>()) anim->Play("start", false);
            s.shown = true;
            s.wait = 2;
            ++i;
            continue;
        }
        s.point->SetActive(false);
        _pointShows.erase(_pointShows.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Positions change with every scroll, so they are looked up when needed and not stored in the
// cell. The result -1 means the cell isn't in the window.
int MineManager::GetCellIndex(const MineCell* cell) const {
    for (size_t i = 0; i < _cells.size(); ++i)
        if (_cells[i] == cell) return static_cast<int>(i);
    return -1;
}

MineCell* MineManager::CellAt(engine::Vec2 p) const {
    for (MineCell* c : _cells)
        if (c->_button && c->_button->Contains(p)) return c;
    return nullptr;
}

void MineManager::SetDefaultTool() {
    if (_defaultTool) _defaultTool->Select(true);
}

// Turns each step of the tool's reach into a timed blow. The stock is checked here but charged in
// EndAction, and clearing toolIsRady keeps a second action from starting on the same unit in
// between.
bool MineManager::StartAction(MineTool* tool, int position) {
    if (!tool || !toolIsRady || tool->held() <= 0) return false;
    const auto reach = MineTool::Reach(tool->_type, position);
    if (reach.empty()) return false;
    toolIsRady = false;
    _actionTool = tool;
    _actionTime = 0;
    _blows.clear();
    for (size_t s = 0; s < reach.size(); ++s) {
        Blow b;
        b.at = tool->BlowTime(static_cast<int>(s));
        // Blows keep cell pointers, taken from the positions at the moment of aiming.
        for (int q : reach[s]) b.cells.push_back(_cells[static_cast<size_t>(q)]);
        _blows.push_back(std::move(b));
    }
    _actionEnd = _blows.back().at;
    // The highlight passes from the tool to this action, so RunBlows or EndAction can switch it
    // off after the default tool has been selected again.
    _highlighted = tool->_currentCells;
    tool->_currentCells.clear();
    SetDefaultTool();
    return true;
}

void MineManager::RunBlows(float dt) {
    _actionTime += dt;
    if (!_highlighted.empty() && _actionTime >= 0.1f) {
        for (MineCell* c : _highlighted) c->Select(false);
        _highlighted.clear();
    }
    // A slow frame lands all blows that are due, in order: with blows at 0.1 and 0.2 s, a frame
    // ending at 0.25 s runs both. The list must be sorted by time, as just its front is tested.
    while (!_blows.empty() && _blows.front().at <= _actionTime) {
        const Blow b = std::move(_blows.front());
        _blows.erase(_blows.begin());
        for (MineCell* c : b.cells) c->Explosion(_actionTool->_type);
    }
    if (_blows.empty()) EndAction();
}

// Charges one unit per action, however many cells were hit, and passes the tool's credit to the
// quests. The type is read first because _actionTool is cleared here.
void MineManager::EndAction() {
    const CurrencyType type = _actionTool->_type;
    EventManager::AddCurrency(type, -1, false);
    const int k = type == CurrencyType::axe ? 0 : (type == CurrencyType::bomb ? 1 : 2);
    ++toolsUsed[k];
    if (_questManager) _questManager->UseAxe(MineTool::QuestCredit(type));
    for (MineCell* c : _highlighted) c->Select(false);
    _highlighted.clear();
    _actionTool = nullptr;
    toolIsRady = true;
}

void MineManager::Update() {
    // Unscaled time keeps blows and scrolling at the same speed whatever the game's time scale is.
    const float dt = engine::Time::unscaledDeltaTime;
    // Runs before the scroll test, so an action ending in this frame lets the scroll begin in the
    // same frame.
    if (_actionTool) RunBlows(dt);
    if (!_pointShows.empty()) RunPointShows(dt);
    // The window scrolls once the running action has landed all its blows, so that every
    // blow hits the cells that were aimed at.
    if (!_isMoveContent || !toolIsRady) return;
    // At 800 units a second, a cell of 64 takes 0.08 s to scroll by.
    _scroll += dt * kScrollSpeed;
    if (_scroll < _cellSize) {
        if (_content) _content->localPosition.y = _cVertical - _scroll;
        return;
    }
    // Must be cleared before NewLine, which may set it again for cells that still wait; clearing
    // it afterwards would drop their request.
    _isMoveContent = false;
    NewLine();
}
