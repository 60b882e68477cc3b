// The quest banner and the daily quest list, laid out the way an editor would.
#include "scene/QuestPanels.h"

#include <cstdio>
#include <string>

#include "battle/BattlePrefabs.h"
#include "battle/LootSpawner.h"
#include "core/GameData.h"
#include "core/InitializeManager.h"
#include "core/SafeMath.h"
#include "engine/AssetCatalog.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "quests/DailyQuest.h"
#include "quests/DailyQuestItem.h"
#include "quests/GeneralQuest.h"
#include "scene/Layout.h"
#include "scene/MainScreen.h"
#include "ui/BlackBack.h"
#include "ui/CurrencyUIItem.h"
#include "ui/MultiCloser.h"
#include "ui/NotificationItem.h"

namespace scene {

namespace {
using engine::Color;
using engine::Object;
using engine::Rect;
using engine::ui::Align;
using engine::ui::Button;
using engine::ui::Text;
using quests::DailyQuest;
using quests::DailyQuestItem;

constexpr Color kGold{255, 210, 90, 255};
constexpr Color kPale{200, 210, 230, 255};
constexpr Rect kBanner{76, 88, 340, 62}; // between the level display and the flying boxes
constexpr Rect kEntry{16, 150, 52, 52};
constexpr Rect kPanel{30, 96, 480, 740};
// A row and its gap take 84 units together. The same sum sets the list's content height and the
// spacing handed to DailyQuest, so the two stay in step.
constexpr float kRowH = 78, kRowGap = 6;

// Wrapper for the one entry of "Quests/Gems": the catalog loader reads objects, so the bare list
// of amounts needs a type with a Visit.
struct GemSettings {
    std::vector<int32_t> _gemReward;
    template <class V> void Visit(V& v) { v("_gemReward", _gemReward); }
};

// Marked noreturn so that a check reads as a plain condition; the text names the folder, the entry
// and the field at fault.
[[noreturn]] void Broken(const std::string& where) { throw engine::AssetError(where); }

// Stops at the first bad entry, with a message such as "Quests/Main: [2].count: a goal of at least
// 1", the index counting from 0. The type is compared as an int because authored data can hold a
// number outside the enum, and _typeData has one entry per type.
void CheckQuests(const std::vector<GeneralQuest::QuestData>& list, const char* folder) {
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = std::string(folder) + ": [" + std::to_string(i) + "].";
        const int t = static_cast<int>(list[i].type);
        if (t < 0 || t >= GeneralQuest::kQuestTypeCount) Broken(at + "type: no such goal");
        if (list[i].count < 1) Broken(at + "count: a goal of at least 1");
        if (list[i].rw.rare < 0) Broken(at + "rw.rare: not negative");
    }
}

// The main quest line's authored lists, checked.
void LoadGeneral(GeneralQuest& g) {
    // Entries are appended to _typeData, so this is meant to run once for a GeneralQuest. Both
    // quest lists must hold at least one quest.
    engine::IAssets& assets = engine::Services::assets();
    g._questData = engine::LoadCatalog<GeneralQuest::QuestData>(assets, "Quests/Main");
    g._procQD = engine::LoadCatalog<GeneralQuest::QuestData>(assets, "Quests/Procedural");
    if (g._questData.empty()) Broken("Quests/Main: no quests");
    if (g._procQD.empty()) Broken("Quests/Procedural: no quests");
    CheckQuests(g._questData, "Quests/Main");
    CheckQuests(g._procQD, "Quests/Procedural");
    const auto types = engine::LoadCatalog<GeneralQuest::TypeText>(assets, "Quests/Types");
    if (types.size() != GeneralQuest::kQuestTypeCount) Broken("Quests/Types: one entry per goal type");
    for (size_t i = 0; i < types.size(); ++i) {
        // Together with the size check above, this makes a type's number its index in _typeData. A
        // negative value turns into a huge size_t and is refused as well.
        if (static_cast<size_t>(types[i].qType) != i)
            Broken("Quests/Types: [" + std::to_string(i) + "].qType: entries in the order of the types");
        GeneralQuest::TypeData& d = g._typeData.emplace_back();
        // Copies just the authored base part, text and type. The rest of TypeData, such as
        // showProcedure, keeps its defaults until WireHowTo subscribes to it.
        static_cast<GeneralQuest::TypeText&>(d) = types[i];
    }
    const auto gems = engine::LoadCatalog<GemSettings>(assets, "Quests/Gems");
    if (gems.size() != 1 || gems[0]._gemReward.empty()) Broken("Quests/Gems: one list of gem amounts");
    g._gemReward = gems[0]._gemReward;
}

// A few gems that burst from `at` and fly to the gem counter.
LootSpawner* GemBurst(Object& parent, const char* name, engine::Vec2 at, int gems) {
    // The gems are created now and wait under the spawner, so a claim needs no new objects. The
    // scatter box is 100 wide and leans upward: 40 above the point, 20 below.
    Object* obj = parent.CreateChild(name);
    obj->SetPosition(at);
    auto* burst = obj->AddComponent<LootSpawner>();
    burst->_minPoint = {-50, -40};
    burst->_maxPoint = {50, 20};
    burst->_delay = 0.04f;
    // Gems reuse the coin prefab with another picture. A coin without a sprite is left as it came.
    for (int i = 0; i < gems; ++i)
        if (auto* s = BattlePrefabs::Coin(obj)->GetComponent<engine::ui::Sprite>()) s->id = "gem";
    return burst;
}

// Looks a panel's tab up by name. An unknown name gives null, which OpenWhereWorked accepts, so a
// how-to with no tab does nothing.
MultiCloser* Tab(const MainScreenRefs& s, const char* name) {
    for (const PanelRefs& p : s.panels)
        if (p.name == name) return p.tab;
    return nullptr;
}

// The how-to: the tab where the goal is worked on, when it is open to the player yet.
void OpenWhereWorked(MultiCloser* tab) {
    // The state is looked at when the button is pressed, not when it is wired, so a tab that
    // becomes active later works without new wiring. A tab that is already open is left as it is.
    if (tab && tab->object() && tab->object()->activeInHierarchy() && !tab->isOpen()) tab->Open();
}

// Runs after LoadGeneral, since it goes through the type entries made there; on an empty list it
// would wire nothing.
void WireHowTo(GeneralQuest& g, const MainScreenRefs& screen) {
    using Q = GeneralQuest::QuestType;
    MultiCloser* power = Tab(screen, "PowerUps");
    MultiCloser* summon = Tab(screen, "Summon");
    MultiCloser* dungeons = Tab(screen, "Dungeons");
    // By reference, because the subscription has to land on the stored entry and not on a copy.
    for (GeneralQuest::TypeData& t : g._typeData) {
        // The power-ups tab is the default and the two tests below replace it: summonPets leads to
        // the summon tab, goldRush to the dungeons.
        MultiCloser* where = power; // growing stronger is the way to more kills and levels
        if (t.qType == Q::summonAmmo || t.qType == Q::summonPets || t.qType == Q::summonSkill) where = summon;
        if (t.qType == Q::bossRush || t.qType == Q::goldRush) where = dungeons;
        t.showProcedure += [where] { OpenWhereWorked(where); };
        // A tutorial quest's lead is the tutorial block it raises, which opens its own tabs:
        // opening one here as well would have the block's first press close it again.
    }
}

// The button and the reward are cut from the right first, and the name and description share what
// is left. Widening either of the first two narrows the text, which is why the description wraps.
void BuildBanner(QuestRefs& refs, GeneralQuest& g, Object& canvas, engine::Vec2 gemCounter) {
    Object* banner = Layout::AddObject(canvas, "QuestBanner", kBanner);
    refs.banner = banner;
    // Catches touches on the banner so that they do not reach the battle view behind it.
    Layout::AddImage(*banner, "Back", kBanner, "row_back", {40, 30, 70, 230})->raycastTarget = true;
    Layout lay(Layout(kBanner).Inset(10, 6, 8, 6));
    const Rect button = lay.TakeRight(84, 6);
    const Rect reward = lay.TakeRight(52, 4);
    g._name = Layout::AddText(*banner, "Name", lay.TakeTop(18, 2), "QUEST 1", 16, Align::left, kGold);
    g._name->bold = true;
    g._description = Layout::AddText(*banner, "Description", lay.rect(), "", 15, Align::left);
    g._description->wrap = true;
    g._rwIcon = Layout::AddImage(*banner, "RewardIcon", Layout(reward).Place({28, 28}, Layout::kTop, {0, 2}), "gem");
    g._rwCount = Layout::AddText(*banner, "RewardCount", Layout(reward).Place({52, 22}, Layout::kBottom, {0, -4}), "",
                                 16, Align::center, kGold);
    g._rwCount->bold = true;
    refs.bannerButton =
        Layout::AddButton(*banner, "Claim", Layout(button).Place({84, 44}, Layout::kCenter), "button_green", "GO", 20);
    g._completeButton = refs.bannerButton;
    // GeneralQuest rewrites the caption, so it needs the text inside the button. It is found by
    // the child name "Label"; if that is not there, _buttonText stays as it was.
    if (Object* label = refs.bannerButton->object()->Find("Label")) g._buttonText = label->GetComponent<Text>();
    g._notification = Layout::AddBadge(*banner, "Badge", Layout(button).Place({84, 44}, Layout::kCenter))->object();
    g._notification->SetActive(false);
    g._finger =
        Layout::AddImage(*banner, "Finger", Layout(button).Place({32, 32}, Layout::kBottom, {0, 30}), "arrow_up")
            ->object();
    g._finger->SetActive(false);
    // The burst starts from the middle of the reward icon: the icon is 28 high and sits 2 below
    // the top, so its centre is at 2 + 14 = 16.
    g._rwSpawner = GemBurst(*banner, "GemBurst", {reward.x + reward.w / 2, reward.y + 16}, 8);
    g._gemPosition = gemCounter;
}

// Builds one daily row with the parts for each of its states at once. The three backs lie on the
// same rect, and the bonus and free marks nearly so; apart from the check mark they are left
// switched on here, and DailyQuestItem chooses among them.
DailyQuestItem* BuildRow(Object& list, Rect r, const std::string& name) {
    Object* row = Layout::AddObject(list, name, r);
    auto* item = row->AddComponent<DailyQuestItem>();
    item->_inProgressBack = Layout::AddImage(*row, "Back", r, "row_back")->object();
    item->_completeBack = Layout::AddImage(*row, "CompleteBack", r, "row_back", {120, 220, 130, 255})->object();
    item->_bonusCompleteBack = Layout::AddImage(*row, "BonusBack", r, "row_back", {120, 170, 240, 255})->object();
    Layout lay(Layout(r).Inset(10, 6, 10, 6));
    // Button and reward are reserved on the right before the text, so a long description wraps and
    // does not run under them.
    const Rect button = lay.TakeRight(96, 8);
    const Rect reward = lay.TakeRight(56, 6);
    item->_descriptionText = Layout::AddText(*row, "Description", lay.TakeTop(40, 2), "", 17, Align::left);
    item->_descriptionText->wrap = true;
    const Rect bar = lay.TakeTop(10, 2);
    // The dark track lies on the same rect as the bar and has to be made first, so that the fill
    // is drawn over it.
    Layout::AddImage(*row, "BarBack", bar, "bar_fill", {30, 26, 44, 255});
    item->_progressBar = Layout::AddImage(*row, "Bar", bar, "bar_fill");
    item->_progressBar->fillMethod = engine::ui::FillMethod::horizontal;
    item->_completeText = Layout::AddText(*row, "Complete", lay.rect(), "COMPLETE", 14, Align::left, kGold);
    item->_rewardIcon =
        Layout::AddImage(*row, "RewardIcon", Layout(reward).Place({32, 32}, Layout::kTop, {0, 4}), "gem");
    item->_rewardCountText = Layout::AddText(*row, "RewardCount", Layout(reward).Place({56, 22}, Layout::kBottom), "",
                                             16, Align::center, kGold);
    item->_rewardButton =
        Layout::AddButton(*row, "Claim", Layout(button).Place({96, 44}, Layout::kCenter), "button_green", "CLAIM", 20);
    if (Object* label = item->_rewardButton->object()->Find("Label"))
        item->_rewardButtonText = label->GetComponent<Text>();
    const Rect mark = Layout(button).Place({24, 24}, Layout::kTopLeft, {-6, -2});
    // A bonus quest pays through its placement: the bonus mark says so; the others are free.
    item->_adMarker = Layout::AddImage(*row, "BonusMark", mark, "icon_gift")->object();
    item->_freeMarker =
        Layout::AddText(*row, "FreeMark", {mark.x - 8, mark.y, 40, 18}, "FREE", 12, Align::left, kGold)->object();
    item->_doneMarker =
        Layout::AddImage(*row, "Done", Layout(r).Place({30, 30}, Layout::kLeft, {-4, 0}), "icon_check")->object();
    item->_doneMarker->SetActive(false);
    item->_notification = Layout::AddBadge(*row, "Badge", Layout(button).Place({96, 44}, Layout::kCenter));
    return item;
}

// Needs daily._questData loaded beforehand, because the number of rows comes from it.
void BuildDaily(QuestRefs& refs, DailyQuest& daily, const MainScreenRefs& screen, engine::Vec2 gemCounter) {
    Object& canvas = *screen.canvas;
    refs.dailyEntry = Layout::AddButton(canvas, "DailyQuestButton", kEntry, "button_tab");
    Layout::AddImage(*refs.dailyEntry->object(), "Icon", Layout(kEntry).Inset(8).rect(), "icon_check");
    // The caption overlaps the lower edge of the button by 4 and is 6 wider on each side: x 16 - 6
    // = 10, y 150 + 52 - 4 = 198, width 64.
    Layout::AddText(*refs.dailyEntry->object(), "Label", {kEntry.x - 6, kEntry.y + kEntry.h - 4, kEntry.w + 12, 16},
                    "DAILY", 13)
        ->bold = true;
    daily._notification = Layout::AddBadge(*refs.dailyEntry->object(), "Badge", kEntry);

    Object* modals = canvas.Find("Modals");
    // The frame also makes the close button and stores it in refs.dailyClose, which is wired at
    // the end of this function.
    Object* panel =
        Layout::AddModalFrame(modals ? *modals : canvas, "DailyQuestPanel", "Daily Quests", kPanel, refs.dailyClose);
    // The larger inset of 60 at the top keeps the rows clear of the frame's title.
    Layout lay(Layout(kPanel).Inset(20, 60, 20, 20));
    const Rect timer = lay.TakeTop(28, 8);
    // Label and countdown meet at the middle of the line: the label ends there, right-aligned, and
    // the time starts 8 units further on, so its changing digits do not move the label.
    Layout::AddText(*panel, "TimerLabel", {timer.x, timer.y, timer.w / 2, timer.h}, "New quests in", 20, Align::right,
                    kPale);
    daily._timeCounter =
        Layout::AddText(*panel, "Timer", {timer.x + timer.w / 2 + 8, timer.y, timer.w / 2 - 8, timer.h}, "00:00:00", 20,
                        Align::left, kGold);
    const Rect area = lay.rect();
    refs.dailyList = Layout::Add<engine::ui::ScrollList>(*panel, "DailyQuestList", area);
    const int n = static_cast<int>(daily._questData.size());
    // Ten quests give 10 x 84 = 840 units of content, the gap after the last row included.
    refs.dailyList->contentHeight = static_cast<float>(n) * (kRowH + kRowGap);
    daily._rowSpacing = kRowH + kRowGap;
    // The rows are all built at the top of the area. Their final places are left to DailyQuest,
    // which gets the spacing just above and can order them by state.
    for (int i = 0; i < n; ++i) {
        DailyQuestItem* row =
            BuildRow(*refs.dailyList->object(), {area.x, area.y, area.w, kRowH}, "DailyQuest" + std::to_string(i));
        // Row i belongs to quest i. The link is kept in the quest's own data, so it holds when the
        // rows change places on the screen.
        daily._questData[static_cast<size_t>(i)].item = row;
        refs.dailyRows.push_back(row);
    }
    // One burst serves all the rows. It hangs on the panel and not in the list, so it stays put
    // while the list scrolls.
    LootSpawner* gems = GemBurst(*panel, "GemBurst", {kPanel.x + kPanel.w - 90, kPanel.y + 100}, 8);
    for (DailyQuestItem* row : refs.dailyRows) {
        row->_gemLoot = gems;
        row->_gemTarget = gemCounter;
    }
    // The frame must hold a child called "Back" with an Image, since it is used here without a
    // check.
    refs.dailyPanel = screen.screen->AddModal(*panel, panel->Find("Back")->GetComponent<engine::ui::Image>(), 0.2f);
    // Copied to a local so that the handlers hold the pointer itself and not the caller's refs.
    BlackBack* bb = refs.dailyPanel;
    refs.dailyEntry->onClick += [bb] { bb->Open(); };
    refs.dailyClose->onClick += [bb] { bb->Close(); };
}
} // namespace

// Checks the daily list on the same terms as the main one, plus a reward of at least 1. An empty
// list is accepted and simply gives no rows.
std::vector<DailyQuest::DailyQData> LoadDailyQuests(const std::string& folder) {
    auto list = engine::LoadCatalog<DailyQuest::DailyQData>(engine::Services::assets(), folder);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = folder + ": [" + std::to_string(i) + "].";
        const int t = static_cast<int>(list[i].type);
        if (t < 0 || t >= DailyQuest::kQuestTypeCount) Broken(at + "type: no such activity");
        if (list[i].count < 1) Broken(at + "count: a goal of at least 1");
        if (list[i].rwCount < 1) Broken(at + "rwCount: a reward of at least 1");
    }
    return list;
}

// Opens the file's own row builder to other code, so rows made elsewhere have the same parts as
// those in the list.
DailyQuestItem* DailyQuestRow(Object& list, Rect r, const std::string& name) { return BuildRow(list, r, name); }

QuestRefs BuildQuests(const MainScreenRefs& screen, Object& managers, InitializeManager& init, RewardAdService* ads,
                      DateTimeManager* clock, SoftLockManager* locks) {
    QuestRefs refs;
    Object* obj = managers.CreateChild("Quests");
    // Kept off until data, widgets and handlers are in place; the SetActive(true) near the end
    // brings both quest components alive together.
    obj->SetActive(false);
    refs.general = obj->CreateChild("GeneralQuest")->AddComponent<GeneralQuest>();
    refs.daily = obj->CreateChild("DailyQuest")->AddComponent<DailyQuest>();
    GeneralQuest& g = *refs.general;
    DailyQuest& daily = *refs.daily;
    // Both loads come before the widgets: a broken catalog throws before the canvas is touched,
    // and the daily rows are counted from the loaded list.
    LoadGeneral(g);
    daily._questData = LoadDailyQuests("Quests/Daily");
    daily._adService = ads;
    daily._clock = clock;
    g._lockManager = locks;

    // Where flying gems land if the screen has no gem counter, or one without a widget; otherwise
    // the counter's real centre is used.
    engine::Vec2 gemCounter{400, 546};
    if (screen.gems)
        if (auto* w = screen.gems->object()->GetComponent<engine::ui::Widget>()) gemCounter = w->screenRect().center();
    // Drawn with the battle's buttons, under the panels and pop-ups.
    BuildBanner(refs, g, *screen.canvas, gemCounter);
    BuildDaily(refs, daily, screen, gemCounter);
    // The settings button's index is read anew for each object. The daily entry is moved last, so
    // it comes directly after the settings button and the banner follows it.
    for (Object* o : {refs.banner, refs.dailyEntry->object()})
        if (Object* settings = screen.canvas->Find("SettingsButton"))
            o->SetSiblingIndex(settings->GetSiblingIndex() + 1);
    WireHowTo(g, screen);
    // Both count from the first frame on and hear the clock's first new day.
    init.Initialize += [&g, &daily] {
        daily.Init();
        g.Init();
    };
    // Last step, after the handler is subscribed and each reference is set.
    obj->SetActive(true);
    return refs;
}

// The quest component is looked up just to learn whether the scene has quests; the claim counts
// are static and so are not tied to that root.
std::string QuestReportText(const Object* root) {
    if (!root || !root->GetComponentInChildren<GeneralQuest>(true)) return {};
    char line[160];
    std::snprintf(line, sizeof line, "quests: %ld main quests claimed (now quest %d), %ld daily quests claimed\n",
                  GeneralQuest::claimed, SafeMath::Add(GameData::questData.qNumber, 1), DailyQuest::claimed);
    return line;
}

} // namespace scene
