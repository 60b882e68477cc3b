// The tutorial's overlay on the main screen (the dark cover with its hole, the finger, the
// mascot with its bubble) and the authored blocks with their texts and targets.
#pragma once

#include <vector>

#include "quests/TutorialHandler.h"

class CoalHintEvent;
class Hole;
class MultiCloser;
namespace engine {
class Object;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace scene {

// What the blocks point at; a target left null ends its block where it is reached.
struct TutorialTargets {
    MultiCloser* powerTab = nullptr;
    engine::Object* attackRow = nullptr; // the Power tab's attack row
    engine::Object* levelInfo = nullptr; // the level display
    engine::ui::Button* callBoss = nullptr;
    engine::ui::Button* lostClose = nullptr;  // the defeat panel's X starts the defeat block
    engine::ui::Button* questClaim = nullptr; // the main quest banner's button
    engine::ui::Button* idleEntry = nullptr;  // the piggy bank starts the idle block
    engine::Object* idlePool = nullptr;       // what the pool holds
    MultiCloser* summonTab = nullptr;
    engine::ui::Button* freeGear = nullptr;     // the gear group's free batch
    engine::ui::Button* freeGearTake = nullptr; // and its pop-up's button that takes it
    engine::ui::Button* revealSkip = nullptr;
    engine::ui::Button* revealClose = nullptr;
    MultiCloser* gearTab = nullptr;
    std::vector<engine::ui::Button*> gearCells; // the weapon and armour cells, in order
    engine::ui::Button* cardEquip = nullptr;
    engine::Object* offers = nullptr; // hidden while a block runs
};

struct TutorialRefs {
    TutorialHandler* handler = nullptr;
    CoalHintEvent* mascot = nullptr;
    Hole* hole = nullptr;
    engine::Object* overlay = nullptr;  // Canvas/Tutorial
    engine::Object* holeArea = nullptr; // the clear hole, which takes the taps inside it
    engine::Object* mascotView = nullptr;
    engine::ui::Text* message = nullptr;
};

// The blocks in their order: block 0 (`hello`) starts by itself at the first start-up.
std::vector<TutorialHandler::tBlock> TutorialBlocks(const TutorialTargets& targets);

// Builds the overlay on `canvas` (over everything built before it) and the handler with the
// blocks; `mode` says whether anyone is there to teach.
TutorialRefs BuildTutorial(engine::Object& canvas, const TutorialTargets& targets, TutorialHandler::Mode mode);

} // namespace scene
