// A level's clock and result: the 60-second countdown on real time, the kill score, the
// running stars, and at the end the total, the record, the report and the result panel.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace engine {
class Object;
namespace ui {
class Text;
}
} // namespace engine

namespace ghostevent {

class GhostEventManager;

// Nights finished since the process started, for the run report: won and lost, and the most
// stars of each level.
struct GhostNightStats {
    long won = 0, lost = 0;
    std::array<int, 9> bestStars{-1, -1, -1, -1, -1, -1, -1, -1, -1};
};

class GhostFinishManager final : public engine::Behaviour {
public:
    static constexpr int kStarImages = 5;

    GhostEventManager* _manager = nullptr;
    engine::ui::Text* _timeText = nullptr;   // "COUNTDOWN: mm:ss"
    engine::ui::Text* _scoreText = nullptr;  // the kill score while the level runs
    engine::ui::Text* _recordText = nullptr; // "BEST RECORD: n"
    std::array<engine::Object*, kStarImages> _currentStars{};
    // The result panel.
    engine::Object* _resultPanel = nullptr;
    engine::ui::Text* _resultTitle = nullptr;
    engine::ui::Text* _resultScore = nullptr;
    engine::ui::Text* _resultTotal = nullptr;
    engine::ui::Text* _resultHealth = nullptr;
    std::array<engine::Object*, kStarImages> _resultStars{};
    std::vector<engine::ui::Text*> _killTexts; // one per ghost kind: "X n"

    // The result for the event quests: (stars, false), then (total, true).
    engine::Event<int, bool> questValue;
    // Raised once per level with whether it was won, after the result is taken.
    engine::Event<bool> finished;

    static inline GhostNightStats stats;
    static void ResetStats() { stats = GhostNightStats{}; }

    // A new level: the countdown full, the kills and the score at 0, the texts refreshed.
    void ResetCounter();
    void Update() override;
    void Finish(bool isWin);
    void SetScore();
    void SetCurrentStars();
    // The level was left without a result.
    void MarkClosed() { _over = true; }

    float remaining() const { return _time; }
    // Finished or left: nothing more happens to this level.
    bool levelOver() const { return _over; }
    int lastStars() const { return _lastStars; }
    bool lastWon() const { return _lastWon; }
    int32_t lastTotal() const { return _lastTotal; }

private:
    float _time = 0;
    bool _over = true;
    int _shownStars = -1;
    int _lastStars = 0;
    bool _lastWon = false;
    int32_t _lastTotal = 0;
};

} // namespace ghostevent
