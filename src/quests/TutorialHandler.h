// The tutorial: authored blocks of steps, each run once. The first block starts by itself at
// start-up, a named block when its event is raised (by the main quest line or a trigger
// button). The game is frozen during each step and saving is suspended while a block runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Subscription.h"

namespace engine {
class Object;
}
class CoalHintEvent;
class Hole;

class TutorialHandler final : public engine::Behaviour {
public:
    enum class IterationName : int32_t { none = 0, hello = 1, firstQuest = 2, getReward = 3, lost = 4, summon = 5 };

    // Whether there is a player to teach. A headless run with nobody pressing (no script,
    // no built-in player) leaves the tutorial and its saved records alone; `skip` counts
    // every block complete before the game starts.
    enum class Mode { idle, teach, skip };

    // One step: the mascot with a bubble, or the darkened screen with a hole around
    // `lookObject`.
    struct tData {
        bool mascot = false;
        std::string message;
        engine::Object* lookObject = nullptr;
        bool hole = true;          // drawn with the hole; kept for authoring
        bool isCustomHole = false; // the hole takes the target's size
        bool finger = false;       // point at it, and take only taps inside the hole
        std::function<void()> triggerEvent;
        // A target known only when the step starts (what the player just drew); it takes
        // the place of `lookObject`.
        std::function<engine::Object*()> findObject;
    };
    struct tBlock {
        IterationName tName = IterationName::none;
        std::vector<tData> data;
        // A save made before the tutorial existed counts the block complete when this says
        // the player is already past what it teaches.
        std::function<bool()> pastFeature;
    };

    // A block that ran to its end (or ended early), for the run report.
    struct Finished {
        IterationName name = IterationName::none;
        double startedAt = 0; // unscaled seconds since the start of the run
        double endedAt = 0;
        bool early = false; // ended at a step whose target could not be pressed
        std::string why;    // and what stopped it
    };

    // Raised with the name of the block that should start now.
    static inline engine::Event<IterationName> tutorEvent;
    static inline std::vector<Finished> finished;
    // A block was raised and starts on the next frame: whoever raised it leaves the screen be.
    static inline bool starting = false;

    CoalHintEvent* _mascot = nullptr;
    Hole* _hole = nullptr;
    engine::Object* _offers = nullptr; // hidden while a block runs
    std::vector<tBlock> _tutorBlock;
    Mode _mode = Mode::idle;

    int _block = -1; // the running block, -1 when none
    int _iteration = 0;
    IterationName _iName = IterationName::none;

    TutorialHandler();
    void Start() override;
    void Update() override;

    void SetNewIteration(IterationName name);
    int DefineIteration(IterationName name) const;
    void StartIteration();
    void CompleteIteration();

    bool running() const { return _block >= 0; }
    const tData* currentStep() const;

    static std::string_view NameOf(IterationName name);
    // The run report's line: the blocks finished in this run, when, and for how long.
    static std::string ReportText();
    static void Reset() {
        tutorEvent.Clear();
        finished.clear();
        starting = false;
    }

private:
    void RunBlock(int block, IterationName name);
    void EndBlock(bool early, std::string why = {});

    engine::Subscription _subs;
    std::vector<IterationName> _pending; // raised, to start on the next frame
    double _startedAt = 0;
    bool _startNext = false;    // the next step starts on the coming frame
    bool _frozeBetween = false; // and the game stands still until it does
};
