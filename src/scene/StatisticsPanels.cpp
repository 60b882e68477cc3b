// The settings panel's number rows and the statistics page, laid out for the portrait window.
#include "scene/StatisticsPanels.h"

#include <string>

#include "core/GameData.h"
#include "core/IconBackItem.h"
#include "core/MyString.h"
#include "core/Sounds.h"
#include "core/SpriteBase.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Chart.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/Layout.h"
#include "scene/MainScreen.h"
#include "stats/StatisticsManager.h"
#include "stats/StatisticsPage.h"
#include "ui/BlackBack.h"

namespace scene {

namespace {

using engine::Color;
using engine::Object;
using engine::Rect;
using engine::ui::Align;

// Builds two rows for the settings panel, and the statistics page with the manager that does the
// counting. The settings rows are cut from the caller's layout, so what follows them there starts
// lower. BuildStatistics sets up the manager, then fills the page from top to bottom: figures,
// summons by rarity, and the chart in what is left. The value texts are stored in the page in the
// order they are made, and that order is how the page finds them. The page opens from the button
// passed in and closes from its own frame.
constexpr Color kPale{200, 210, 230, 255};
constexpr Color kGold{255, 226, 140, 255};
constexpr Rect kPage{15, 30, 510, 900};

// Plays the plain button sound. Without a sounds object the press is silent, and the panel still
// opens or closes.
void Click() {
    if (Sounds::chooseSound) Sounds::chooseSound->ButtonClick(0);
}

} // namespace

// Takes two strips of 64 plus a gap of 10 off rows, 148 in total. SettingsNumberRows::kHeight
// states the same sum, so the two must be changed together.
SettingsNumberRows BuildSettingsNumberRows(Object& panel, Layout& rows) {
    SettingsNumberRows refs;
    const Rect r = rows.TakeTop(64, 10);
    Object* holder = Layout::AddObject(panel, "NotationRow", r);
    Layout::AddImage(*holder, "Back", r, "row_back");
    Layout row(r);
    // The label spans 16 to 126 from the left edge, and the choices start at 130.
    Layout::AddText(*holder, "Label", row.Place({110, 30}, Layout::kLeft, {16, 0}), "Numbers", 22, Align::left);
    // Each choice shows the same figure, 1.5e14, as it would write it.
    static constexpr const char* kChoices[][2] = {
        {"Letters", "150t"}, {"Scientific", "1.5e14"}, {"Engineering", "150e12"}};
    // The number of cells must match the entries in kChoices, because the loop below indexes both
    // with i.
    const auto cells = Layout(row.Inset(130, 12, 14, 12).rect()).Row(3, 8);
    for (size_t i = 0; i < std::size(kChoices); ++i)
        refs.notationButtons.push_back(Layout::AddButton(*holder, std::string("Notation_") + kChoices[i][0], cells[i],
                                                         "button_blue", kChoices[i][1], 18));

    const Rect s = rows.TakeTop(64, 10);
    refs.statisticsButton = Layout::AddButton(panel, "StatisticsButton", Layout(s).Inset(0, 6, 0, 6).rect(),
                                              "button_blue", "STATISTICS", 22);
    return refs;
}

StatisticsRefs BuildStatistics(MainScreen& screen, Object& modals, Object& managers, DateTimeManager* clock,
                               DungeHandler* dungeons, engine::ui::Button* open) {
    StatisticsRefs refs;
    Object* counter = managers.CreateChild("StatisticsManager");
    counter->SetActive(false); // wakes with its references set
    refs.manager = counter->AddComponent<StatisticsManager>();
    refs.manager->_clock = clock;
    refs.manager->_dungeons = dungeons;
    // The clock and the dungeons are set by now, so the manager wakes with both.
    counter->SetActive(true);

    Object* panel = Layout::AddModalFrame(modals, "StatisticsPanel", "Statistics", kPage, refs.close);
    // The top inset of 62 keeps the body clear of the frame's title and close button. It leaves
    // 900 - 62 - 16 = 822 of height to share out.
    Layout body = Layout(kPage).Inset(18, 62, 18, 16);
    auto* page = panel->AddComponent<StatisticsPage>();
    page->_clock = clock;
    refs.page = page;

    // The figures in two columns, a label over its value.
    const auto figures = StatisticsPage::Figures();
    // Rounds up so that an odd last figure gets a line too: 13 figures make 7 lines. Each line
    // takes 46, the cell's 42 and a gap of 4, so 7 lines need 322.
    const int lines = static_cast<int>((figures.size() + 1) / 2);
    const Rect grid = body.TakeTop(static_cast<float>(lines) * 46, 10);
    const auto cells = Layout(grid).Grid(2, static_cast<int>(figures.size()), 42, 12, 4);
    for (size_t i = 0; i < figures.size(); ++i) {
        const Rect c = cells[i];
        Object* cell = Layout::AddObject(*panel, "Figure_" + std::to_string(i), c);
        Layout::AddImage(*cell, "Back", c, "row_back");
        Layout lc(Layout(c).Inset(10, 2, 10, 2).rect());
        // Splits the cell 11 to 9 in favour of the label, which tends to be longer than its value.
        const auto halves = lc.Row({11, 9}, 4);
        Layout::AddText(*cell, "Label", halves[0], figures[i].first, 17, Align::left, kPale);
        engine::ui::Text* value = Layout::AddText(*cell, "Value", halves[1], "", 19, Align::right);
        value->bold = true;
        // The text at position i belongs to entry i of Figures(), so the page has to write its
        // values in that same order.
        page->_figures.push_back(value);
    }

    // The copies summoned, by rarity, in the rarity's own colour.
    Layout::AddText(*panel, "SummonsTitle", body.TakeTop(26, 4), "SUMMONS BY RARITY", 19, Align::left, kGold)->bold =
        true;
    const auto& backs = SpriteBase::rareBack();
    const int rarities = static_cast<int>(StatisticsData::kRarities);
    // Room for four lines of 30 plus a gap of 2. In two columns that is enough for eight rarities.
    const Rect rareGrid = body.TakeTop(4 * 32, 10);
    const auto rareCells = Layout(rareGrid).Grid(2, rarities, 30, 12, 2);
    for (int rare = 0; rare < rarities; ++rare) {
        const Rect c = rareCells[static_cast<size_t>(rare)];
        Object* cell = Layout::AddObject(*panel, "Rarity_" + std::to_string(rare), c);
        auto it = backs.find(static_cast<EnumData::Rare>(rare));
        // A rarity without an entry gets an empty label, but its cell is still made, so the index
        // into _summons stays equal to the rarity number. The colour is put in as a rich text tag
        // around the name.
        const std::string name =
            it == backs.end() ? "" : "<color=" + it->second._color + ">" + it->second._rareName + "</color>";
        const auto halves = Layout(Layout(c).Inset(10, 0, 10, 0).rect()).Row(2, 4);
        Layout::AddText(*cell, "Label", halves[0], name, 18, Align::left);
        engine::ui::Text* value = Layout::AddText(*cell, "Value", halves[1], "0", 19, Align::right);
        value->bold = true;
        page->_summons.push_back(value);
    }

    // The level reached per day of play.
    Layout::AddText(*panel, "ChartTitle", body.TakeTop(26, 4), "LEVEL REACHED PER DAY OF PLAY", 19, Align::left, kGold)
        ->bold = true;
    // The chart takes the whole remainder, so a further line of figures above makes it 46 lower in
    // height.
    const Rect chartRect = body.rect();
    Layout::AddImage(*panel, "ChartBack", chartRect, "row_back");
    auto* chart = Layout::Add<engine::ui::Chart>(*panel, "LevelChart", Layout(chartRect).Inset(4).rect());
    chart->xTitle = "Day of play";
    chart->yTitle = "Level";
    page->_chart = chart;
    refs.chart = chart;

    refs.panel = screen.AddModal(*panel, panel->Find("Back")->GetComponent<engine::ui::Image>(), 0.2f);
    // The lambdas hold the modal's pointer itself, as refs is a local and ends with this function.
    BlackBack* bb = refs.panel;
    refs.close->onClick += [bb] {
        Click();
        bb->Close();
    };
    // The opener may be null. The page is then built and counted for, but nothing here opens it.
    if (open)
        open->onClick += [bb] {
            Click();
            bb->Open();
        };
    return refs;
}

} // namespace scene
