// The STATISTICS page: the figures of the player's story, the copies summoned by rarity and
// the chart of the level reached per day of play. A view: it writes its texts from the game
// state when it shows and on each tick of the clock while it is shown.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Subscription.h"

struct DayLevel;
class DateTimeManager;
namespace engine::ui {
class Chart;
class Text;
} // namespace engine::ui

class StatisticsPage final : public engine::Behaviour {
public:
    // One text per figure, in the order of Figures(); one per rarity, common first.
    std::vector<engine::ui::Text*> _figures;
    std::vector<engine::ui::Text*> _summons;
    engine::ui::Chart* _chart = nullptr;
    DateTimeManager* _clock = nullptr;

    void Awake() override;
    void OnEnable() override;
    void Show();

    // Each figure's label and its value as the page writes it now.
    static std::vector<std::pair<std::string, std::string>> Figures();
    // The chart of `days`: a point per day of play (the first day is day 1) at the level
    // reached (the first level is 1, as "Highest level" counts them), with round ticks.
    static void FillChart(engine::ui::Chart& chart, const std::vector<DayLevel>& days);

private:
    engine::Subscription _subs;
};
