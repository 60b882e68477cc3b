// Authoring of the number and statistics rows of the settings panel, and of the STATISTICS
// page with the manager that counts what it shows.
#pragma once

#include <vector>

namespace engine {
class Object;
namespace ui {
class Button;
class Chart;
} // namespace ui
} // namespace engine
class BlackBack;
class DateTimeManager;
class DungeHandler;
class StatisticsManager;
class StatisticsPage;

namespace scene {

class Layout;
class MainScreen;

struct SettingsNumberRows {
    // The height the rows take off the settings panel, gaps included.
    static constexpr float kHeight = 2 * 74;
    std::vector<engine::ui::Button*> notationButtons; // letters, scientific, engineering
    engine::ui::Button* statisticsButton = nullptr;
};

// The notation selector and the STATISTICS button, cut off the top of `rows` in `panel`.
SettingsNumberRows BuildSettingsNumberRows(engine::Object& panel, Layout& rows);

struct StatisticsRefs {
    StatisticsManager* manager = nullptr;
    StatisticsPage* page = nullptr;
    BlackBack* panel = nullptr;
    engine::ui::Chart* chart = nullptr;
    engine::ui::Button* close = nullptr;
};

// The counting manager on `managers` and the page among `modals`, opened by `open` over the
// settings panel.
StatisticsRefs BuildStatistics(MainScreen& screen, engine::Object& modals, engine::Object& managers,
                               DateTimeManager* clock, DungeHandler* dungeons, engine::ui::Button* open);

} // namespace scene
