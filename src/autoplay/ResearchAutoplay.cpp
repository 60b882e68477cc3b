// The research and mastery autoplay policy.
#include "autoplay/ResearchAutoplay.h"
#include "autoplay/Press.h"
#include "autoplay/TutorialAutoplay.h"

#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "research/FinishResearchPanel.h"
#include "research/MasteryInfo.h"
#include "research/MasteryManager.h"
#include "research/MasteryObject.h"
#include "research/ResearchInfo.h"
#include "research/ResearchManager.h"
#include "research/ResearchObject.h"
#include "ui/BlackBack.h"

bool ResearchAutoplay::Press(engine::ui::Button* b) { return autoplay::Press(b, presses); }

void ResearchAutoplay::Update() {
    if (TutorialAutoplay::Teaching()) return;
    _wait -= engine::Time::unscaledDeltaTime;
    if (_wait > 0) return;
    _wait = _thinkEvery;
    Think();
}

void ResearchAutoplay::Think() {
    if (!_refs.research || !_refs.mastery) return;
    // Collected first, so that KeepResearching asks for the running research after the press.
    if (_refs.finish && _refs.finish->showing()) Press(_refs.collect);
    KeepResearching();
    SpendSkillPoints();
}

void ResearchAutoplay::KeepResearching() {
    ResearchManager& m = *_refs.research;
    // The index of the running research, negative when there is none.
    const int running = m.running();
    if (running < 0 && FireflyHeld() <= 0) return; // nothing to pay with
    // A skip is used only when progress is above the seconds it cuts and one is still left.
    const bool longWait = running >= 0 && GameData::researchData.progress > ResearchManager::kSkipSeconds &&
                          GameData::researchData.adCount > 0;
    // Stays at -1 while a research runs, which selects the skip branch further down. Among those
    // that can start, prices of 30, 20 and 20 choose the first 20.
    int best = -1;
    if (running < 0)
        for (size_t i = 0; i < m._itemBase.size(); ++i)
            if (m.CanStart(static_cast<int>(i)) && (best < 0 || m.PriceOf(static_cast<int>(i)) < m.PriceOf(best)))
                best = static_cast<int>(i);
    if (best < 0 && !longWait) return;
    // The panel is opened from its button, as a person would, and closed again after.
    if (!Press(_refs.researchEntry)) return;
    if (best >= 0) {
        // Nodes share their index with _itemBase. The node is pressed first, then the button on
        // the info panel.
        Press(_refs.researchNodes[static_cast<size_t>(best)]->_button);
        if (Press(_refs.researchInfo->_enhanceButton)) ++researchStarted;
    } else {
        // Here running is a valid index: without a startable research, only longWait leads this
        // far, and it requires one to be running.
        Press(_refs.researchNodes[static_cast<size_t>(running)]->_button);
        if (Press(_refs.researchInfo->_adButton)) ++skipsWatched;
    }
    // Reached from both branches, so a failed press does not leave the panel open.
    Press(_refs.researchClose);
}

void ResearchAutoplay::SpendSkillPoints() {
    MasteryManager& m = *_refs.mastery;
    if (GameData::mastery.skillPoint <= 0) return;
    int pick = -1;
    for (size_t i = 0; i < m._base.size() && pick < 0; ++i)
        if (m.CanEnhance(static_cast<int>(i))) pick = static_cast<int>(i);
    if (pick < 0 || !Press(_refs.masteryEntry)) return;
    // The lowest node first: it opens the tree above it, and its levels are the cheapest.
    while (pick >= 0) {
        Press(_refs.masteryNodes[static_cast<size_t>(pick)]->_button);
        // Without this break a failed press would choose the same node again and the loop would
        // not end.
        if (!Press(_refs.masteryInfo->_enhanceButton)) break;
        // The search restarts from node 0, because the level just bought may change which nodes
        // can be enhanced.
        pick = -1;
        for (size_t i = 0; i < m._base.size() && pick < 0; ++i)
            if (m.CanEnhance(static_cast<int>(i))) pick = static_cast<int>(i);
    }
    Press(_refs.masteryClose);
}
