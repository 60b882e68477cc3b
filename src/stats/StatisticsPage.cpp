// Writing the statistics page from the game state.
#include "stats/StatisticsPage.h"

#include <algorithm>
#include <cmath>

#include "core/DateTimeManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/Object.h"
#include "engine/ui/Chart.h"
#include "engine/ui/Text.h"
#include "stats/StatisticsManager.h"

namespace {
// The smallest of 1, 2 and 5 times a power of ten that is at least `v` (v > 0).
double RoundUp(double v) {
    // p is the power of ten at or below v, so the loop tries p, 2p, 5p and 10p in rising order.
    // For v = 37, p is 10 and the result is 50.
    const double p = std::pow(10.0, std::floor(std::log10(v)));
    for (double k : {1.0, 2.0, 5.0, 10.0})
        if (k * p >= v) return k * p;
    // Reached only when floating-point rounding leaves even 10 * p just under v.
    return 10 * p;
}

std::string Count(double n) { return MyString::Suffixation(n); }
} // namespace

void StatisticsPage::Awake() {
    // The play time moves every second; the other figures move with it often enough.
    if (_clock)
        _subs.Add(_clock->everySecondEvent, [this] {
            // The subscription stays while the page is hidden, so a tick has to check visibility
            // before it rewrites the texts.
            if (object() && object()->activeInHierarchy()) Show();
        });
}

void StatisticsPage::OnEnable() { Show(); }

std::vector<std::pair<std::string, std::string>> StatisticsPage::Figures() {
    const StatisticsData& s = GameData::statistics;
    // The recorded highest can trail the current level until the next recording, so the larger of
    // the two is shown. It is widened to double before the + 1 below, which therefore cannot
    // overflow.
    const int32_t highest = std::max(s.highestLevel, GameData::level.level);
    return {
        {"Play time", MyString::GetAutoTime(static_cast<double>(s.playSeconds))},
        {"Highest level", Count(static_cast<double>(highest) + 1)},
        {"Enemies defeated", Count(s.kills)},
        {"Bosses beaten", Count(s.bosses)},
        {"Defeats", Count(s.defeats)},
        {"Dungeons won", Count(s.dungeonWins)},
        {"Dungeons lost", Count(s.dungeonLosses)},
        {"Relics found", Count(StatisticsManager::RelicsFound())},
        {"Coins earned", Count(s.coinsEarned)},
        {"Coins spent", Count(s.coinsSpent)},
        {"Gems earned", Count(s.gemsEarned)},
        {"Gems spent", Count(s.gemsSpent)},
        {"Best event score", Count(StatisticsManager::BestEventScore())},
    };
}

void StatisticsPage::Show() {
    const auto figures = Figures();
    // Texts and figures are paired by position alone: a figure inserted in Figures() shifts every
    // later value unless _figures changes with it.
    for (size_t i = 0; i < _figures.size() && i < figures.size(); ++i)
        if (_figures[i]) _figures[i]->SetText(figures[i].second);
    const std::vector<int32_t>& summons = GameData::statistics.summons;
    // A rarity that the saved list is too short to hold shows as 0.
    for (size_t i = 0; i < _summons.size(); ++i)
        if (_summons[i]) _summons[i]->SetText(Count(i < summons.size() ? summons[i] : 0));
    if (_chart) FillChart(*_chart, GameData::statistics.days);
}

void StatisticsPage::FillChart(engine::ui::Chart& chart, const std::vector<DayLevel>& days) {
    // Cleared before the empty check, so that no days leaves an empty chart instead of the
    // previous points.
    chart.points.clear();
    chart.xTicks.clear();
    chart.yTicks.clear();
    if (days.empty()) return;
    int32_t top = 0;
    for (const DayLevel& d : days) {
        chart.points.push_back({static_cast<float>(d.day) + 1, static_cast<float>(d.level) + 1});
        top = std::max(top, d.level);
    }
    // Takes the ends of the list as the ends of the axis, which relies on `days` being in
    // ascending order.
    const float first = chart.points.front().x, last = chart.points.back().x;
    // One day alone sits in the middle of an axis of three.
    chart.xMin = last > first ? first : first - 1;
    chart.xMax = last > first ? last : first + 1;
    chart.yMin = 0;
    // top starts at 0, so RoundUp gets at least 1 and its logarithm is defined. A stored level of
    // 36 is drawn as 37 under an axis top of 50.
    chart.yMax = static_cast<float>(RoundUp(static_cast<double>(top) + 1));
    auto dayTick = [&chart](float day) { chart.xTicks.push_back({day, std::to_string(static_cast<int64_t>(day))}); };
    dayTick(first);
    const float mid = std::round((first + last) / 2);
    // Days 1 to 4 give a middle tick at 3 (2.5 rounded). Days 1 to 2 round to 2, which is already
    // the last tick, so it is left out.
    if (mid > first && mid < last) dayTick(mid);
    if (last > first) dayTick(last);
    // Levels are whole: the middle tick only where it falls on one.
    chart.yTicks.push_back({0, "0"});
    const float half = chart.yMax / 2;
    // An axis top of 50 gets a tick at 25; a top of 5 would put it at 2.5 and gets none.
    if (half >= 1 && half == std::floor(half)) chart.yTicks.push_back({half, Count(half)});
    chart.yTicks.push_back({chart.yMax, Count(chart.yMax)});
}
