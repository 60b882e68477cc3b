// The autoplay policy in the mine.
#include "autoplay/MineAutoplay.h"
#include "autoplay/Press.h"
#include "autoplay/TutorialAutoplay.h"

#include "balance/DataCalculation.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "mine/MineCell.h"
#include "mine/MineManager.h"
#include "mine/MineTool.h"
#include "scene/MinePanels.h"

namespace {
using CT = EnumData::CurrencyType;

// A cell a blow would dig out.
bool Diggable(const MineCell& c) { return !c._isEmpty && !c.item()._isRoom; }
} // namespace

bool MineAutoplay::Press(engine::ui::Button* b) { return autoplay::Press(b, presses); }

// Tries each cell as the centre and counts the diggable cells over all steps of the tool's reach.
// Only a higher count replaces the best, so counts of 2, 5 and 5 choose the first 5. With nothing
// to dig it returns -1 and leaves cleared at 0.
int MineAutoplay::BestTarget(const MineManager& mine, int type, int& cleared) {
    int best = -1;
    cleared = 0;
    for (int p = 0; p < MineManager::kCells; ++p) {
        int n = 0;
        for (const auto& step : MineTool::Reach(static_cast<CT>(type), p))
            for (int q : step) n += Diggable(*mine.cells()[static_cast<size_t>(q)]);
        if (n > cleared) {
            cleared = n;
            best = p;
        }
    }
    return best;
}

void MineAutoplay::Update() {
    if (TutorialAutoplay::Teaching()) return;
    _wait -= engine::Time::unscaledDeltaTime;
    if (_wait > 0) return;
    _wait = _thinkEvery;
    Think();
}

bool MineAutoplay::WantsMine() const {
    const auto& m = GameData::mineData;
    if (!m) return false;
    // With a cap of 10 and _nearlyFull at 3, the visit starts from 7 axes. A single bomb or pair
    // of shears is enough by itself.
    return m->axe >= DataCalculation::AxeCount() - _nearlyFull || m->bomb > 0 || m->shears > 0 ||
           (_depthRewardButton && _depthRewardButton->interactable) ||
           (_questRewardButton && _questRewardButton->interactable);
}

void MineAutoplay::Think() {
    if (!_mine || !GameData::mineData) return;
    // Opening takes up a whole look; the first step in the mine waits for the next one.
    if (!_inMine) {
        if (!WantsMine() || !Press(_openButton)) return;
        _inMine = true;
        ++sessions;
        return;
    }
    if (!_closeButton || !_closeButton->object()->activeInHierarchy()) {
        _inMine = false; // closed under us (a key, a tap outside)
        return;
    }
    // Act answers true both for a step taken and for a wait, so the mine is closed only when it
    // reports nothing left.
    if (!Act()) {
        Press(_closeButton);
        _inMine = false;
    }
}

// One step in the open mine; false when there is nothing left worth doing.
bool MineAutoplay::Act() {
    if (Press(_depthRewardButton) || Press(_questRewardButton)) return true;
    // Returning false here would make Think close the mine in the middle of a blow or a scroll.
    if (!_mine->toolIsRady || _mine->isMoveContent()) return true; // wait for the blows and the scroll
    const MineData& m = *GameData::mineData;
    // Free tools: the placements renew every day.
    if (m.axe <= 0 && Press(_adButtons.empty() ? nullptr : _adButtons[0])) return true;
    if (m.bomb <= 0 && Press(_adButtons.size() > 1 ? _adButtons[1] : nullptr)) return true;
    if (m.shears <= 0 && Press(_adButtons.size() > 2 ? _adButtons[2] : nullptr)) return true;
    // Room parts pay on a tap.
    for (MineCell* c : _mine->cells())
        if (c->isOpen && c->item()._isRoom && !c->_isEmpty && c->item().isReward() && Press(c->_button)) return true;
    // The axe holds slot 0 of _toolButtons, so kind k sits at k + 1: bomb at 1, shears at 2.
    const CT kinds[] = {CT::bomb, CT::shears};
    for (size_t k = 0; k < 2; ++k) {
        const int held = k == 0 ? m.bomb : m.shears;
        if (held <= 0 || _toolButtons.size() <= k + 1) continue;
        int cleared = 0;
        const int p = BestTarget(*_mine, static_cast<int>(kinds[k]), cleared);
        // A tool that would clear fewer than three cells is kept for a better spot.
        if (p < 0 || cleared < 3) continue;
        engine::ui::Button* cell = _mine->cells()[static_cast<size_t>(p)]->_button;
        // The tool is chosen first, then the same cell is pressed twice. If one of the three
        // presses fails, the next kind gets its turn, and after that the axe.
        if (Press(_toolButtons[k + 1]) && Press(cell) && Press(cell)) return true;
    }
    if (m.axe <= 0) return false;
    // The axe: the deepest open cell, a rewarding one first.
    MineCell* pick = nullptr;
    int pickScore = -1;
    for (int p = MineManager::kCells - 1; p >= 0; --p) {
        MineCell* c = _mine->cells()[static_cast<size_t>(p)];
        if (!c->isOpen || c->isClear) continue;
        // The row number is the depth, and a reward adds 10: a rewarding cell in row 2 scores 12
        // and beats a plain one in row 5. The reward wins as long as the plain cell is less than
        // ten rows deeper.
        const int score = p / MineManager::kColumns + (c->item().isReward() ? 10 : 0);
        // The scan runs from the last cell backwards and needs a higher score to switch, so on a
        // tie the later position stays.
        if (score > pickScore) {
            pickScore = score;
            pick = c;
        }
    }
    if (!pick) return false;
    // Chosen again before each dig, as a bomb or shears may have been selected. The result is
    // ignored; the press on the cell decides the step.
    Press(_toolButtons.empty() ? nullptr : _toolButtons[0]);
    return Press(pick->_button);
}

namespace autoplay {
MineAutoplay* AddMineAutoplay(engine::Object& managers, const scene::MineRefs& refs) {
    auto* player = managers.CreateChild("MineAutoplayer")->AddComponent<MineAutoplay>();
    player->_mine = refs.mine;
    player->_openButton = refs.openButton;
    player->_closeButton = refs.closeButton;
    player->_toolButtons = refs.toolButtons;
    player->_adButtons = refs.adButtons;
    player->_depthRewardButton = refs.depthRewardButton;
    player->_questRewardButton = refs.questRewardButton;
    return player;
}
} // namespace autoplay
