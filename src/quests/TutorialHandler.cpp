// Runs the tutorial's blocks: which block starts, its steps one after another, and what a
// running block holds back (saving, the offers).
#include "quests/TutorialHandler.h"

#include <algorithm>
#include <cstdio>

#include "analytics/GameAnalitic.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "quests/CoalHintEvent.h"
#include "quests/Hole.h"

std::string_view TutorialHandler::NameOf(IterationName name) {
    switch (name) {
    case IterationName::none:
        return "none";
    case IterationName::hello:
        return "hello";
    case IterationName::firstQuest:
        return "firstQuest";
    case IterationName::getReward:
        return "getReward";
    case IterationName::lost:
        return "lost";
    case IterationName::summon:
        return "summon";
    }
    return "none";
}

std::string TutorialHandler::ReportText() {
    const auto done = std::count_if(GameData::tutorData.begin(), GameData::tutorData.end(),
                                    [](const TuttorialData& d) { return d.isComplete; });
    std::string out = "tutorial: " + std::to_string(done) + " of " + std::to_string(GameData::tutorData.size()) +
                      " blocks complete; this run:";
    if (finished.empty()) out += " none";
    for (size_t i = 0; i < finished.size(); ++i) {
        const Finished& f = finished[i];
        char line[128];
        std::snprintf(line, sizeof line, "%s %s at %.1f s (%.1f s%s)", i ? "," : "",
                      std::string(NameOf(f.name)).c_str(), f.startedAt, f.endedAt - f.startedAt,
                      f.early ? (", ended early at " + f.why).c_str() : "");
        out += line;
    }
    return out + "\n";
}

// Listening from creation on: the quest line raises its events as the scene initialises,
// before this handler wakes.
TutorialHandler::TutorialHandler() {
    _subs.Add(tutorEvent, [this](IterationName name) { SetNewIteration(name); });
}

void TutorialHandler::Start() {
    // Nobody to teach: the blocks wait, and the saved records stay exactly as they were.
    if (_mode == Mode::idle) return;
    std::vector<TuttorialData>& records = GameData::tutorData;
    const size_t had = records.size();
    if (records.size() < _tutorBlock.size()) records.resize(_tutorBlock.size());
    for (size_t i = 0; i < _tutorBlock.size(); ++i) {
        const bool fresh = i >= had;
        // A record new to this save: a player already past the block's feature has no use
        // for it (a returning player is never frozen by the first block).
        if (_mode == Mode::skip || (fresh && _tutorBlock[i].pastFeature && _tutorBlock[i].pastFeature()))
            records[i].isComplete = true;
    }
    for (size_t i = 0; i < _tutorBlock.size(); ++i) {
        if (records[i].isComplete) continue;
        if (i == 0 || records[i].isStarted) {
            RunBlock(static_cast<int>(i), _tutorBlock[i].tName);
            break;
        }
    }
}

int TutorialHandler::DefineIteration(IterationName name) const {
    for (size_t i = 0; i < _tutorBlock.size(); ++i)
        if (_tutorBlock[i].tName == name) return static_cast<int>(i);
    return 0;
}

void TutorialHandler::SetNewIteration(IterationName name) {
    if (_mode == Mode::idle || !object() || !object()->activeInHierarchy() || _tutorBlock.empty()) return;
    // The block starts on the next frame, once whatever raised it (a button that opens a
    // panel, a quest that just turned ready) has settled the screen; one block at a time.
    const auto block = static_cast<size_t>(DefineIteration(name));
    if (block < GameData::tutorData.size() && GameData::tutorData[block].isComplete) return;
    if (std::find(_pending.begin(), _pending.end(), name) == _pending.end()) _pending.push_back(name);
    starting = true;
}

void TutorialHandler::Update() {
    if (_startNext) {
        _startNext = false;
        if (running()) StartIteration();
    }
    while (!running() && !_pending.empty()) {
        const IterationName name = _pending.front();
        _pending.erase(_pending.begin());
        const int block = DefineIteration(name);
        if (static_cast<size_t>(block) < GameData::tutorData.size() && GameData::tutorData[block].isComplete) continue;
        RunBlock(block, name); // a name no block carries runs block 0 under that name
    }
    starting = !_pending.empty();
}

void TutorialHandler::RunBlock(int block, IterationName name) {
    if (block < 0 || static_cast<size_t>(block) >= _tutorBlock.size()) return;
    _block = block;
    _iName = name;
    _iteration = 0;
    _startedAt = engine::Time::unscaledTime;
    GameData::withoutSave = true;
    if (_offers) _offers->SetActive(false);
    // Over whatever was added to the screen since it was built.
    if (object()) object()->SetAsLastSibling();
    StartIteration();
}

const TutorialHandler::tData* TutorialHandler::currentStep() const {
    if (!running()) return nullptr;
    const std::vector<tData>& steps = _tutorBlock[static_cast<size_t>(_block)].data;
    return static_cast<size_t>(_iteration) < steps.size() ? &steps[static_cast<size_t>(_iteration)] : nullptr;
}

void TutorialHandler::StartIteration() {
    const bool frozen = _frozeBetween;
    _frozeBetween = false;
    const tData* step = currentStep();
    if (!step) {
        EndBlock(false);
        return;
    }
    if (step->triggerEvent) step->triggerEvent();
    GameAnalitic::Totorial(NameOf(_iName), _iteration);
    if (step->mascot) {
        if (_mascot) _mascot->SetCoalHint(step->message);
        return;
    }
    // A target that cannot be pressed now (hidden, disabled, under a panel) would freeze the
    // game for good: the block ends here instead and counts as done.
    tData shown = *step;
    if (shown.findObject) shown.lookObject = shown.findObject();
    std::string why;
    if (!_hole || !Hole::CanPress(shown.lookObject, why)) {
        _frozeBetween = frozen; // the game froze for this step: it runs again
        EndBlock(true, why);
        return;
    }
    _hole->SetNewHolePosition(shown);
}

void TutorialHandler::CompleteIteration() {
    if (!running()) return;
    ++_iteration;
    if (currentStep()) {
        // The next step comes on the next frame, once what the last tap pressed has settled
        // (a pop-up closed, a panel opened); the game stays frozen in between.
        engine::Time::timeScale = 0;
        _startNext = _frozeBetween = true;
        return;
    }
    EndBlock(false);
}

void TutorialHandler::EndBlock(bool early, std::string why) {
    if (!running()) return;
    const auto block = static_cast<size_t>(_block);
    if (block < GameData::tutorData.size()) GameData::tutorData[block].isComplete = true;
    finished.push_back({_tutorBlock[block].tName, _startedAt, engine::Time::unscaledTime, early,
                        early ? "step " + std::to_string(_iteration) + ": " + why : std::string()});
    _block = -1;
    _iteration = 0;
    _startNext = false;
    if (_frozeBetween) engine::Time::timeScale = 1;
    _frozeBetween = false;
    // Whatever step was showing lets the game go on.
    if (_mascot && _mascot->showing()) _mascot->Close();
    if (_hole && _hole->showing()) _hole->Close();
    GameData::withoutSave = false;
    if (_offers) _offers->SetActive(true);
}
