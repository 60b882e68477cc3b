// The dungeon hub: the entries of the three dungeons, the start panel, the start of a run and
// its end (reward, keys, level), the daily refill and the countdown to it.
#pragma once

#include <string>
#include <vector>

#include "core/EnumData.h"
#include "dungeons/DungeonAsset.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

struct DungeData;
class DateTimeManager;
class DungeUIItem;
class GameModeManager;
class IDunge;
class ModalQueue;
class StartDungeonPanel;
namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

class DungeHandler final : public engine::Behaviour {
public:
    static constexpr int kEntries = 5; // the saved array; the last two serve no dungeon
    static constexpr int kDungeons = 3;
    static constexpr int kDailyKeys = 2;

    // One dungeon of the hub, in hub order.
    struct DungeData {
        engine::Object* dungeon = nullptr; // carries the mode driver
        EnumData::DungeonType type = EnumData::DungeonType::goldRush;
        DungeUIItem* uiItem = nullptr;
        std::string name;
        std::string description;
        engine::ui::Button* startButton = nullptr;
        std::string keyIcon, currencySprite, flagIcon, hatSprite;
        EnumData::CurrencyType cType = EnumData::CurrencyType::coins;
        int maxLevel = 0;
        IDunge* iDunge = nullptr;
    };

    StartDungeonPanel* _startPanel = nullptr;
    engine::ui::Button* _dungeButton = nullptr;
    engine::ui::Text* _remainingTime = nullptr;
    engine::ui::Text* _remainingTimeDungePanel = nullptr;
    GameModeManager* _modeManager = nullptr;
    engine::Object* _cap = nullptr;
    engine::Object* _rewardPanel = nullptr;
    // The result of the last run, on _rewardPanel: how it ended, the dungeon and level played,
    // what it paid in which currency, the highest level open now and the keys left.
    engine::ui::Text* _rewardText = nullptr;
    engine::ui::Text* _resultTitle = nullptr;
    engine::ui::Text* _resultName = nullptr;
    engine::ui::Image* _rewardIcon = nullptr;
    engine::ui::Text* _resultLevel = nullptr;
    engine::ui::Text* _resultKeys = nullptr;
    ModalQueue* _queue = nullptr; // the result waits for a pop-up that is up
    std::vector<DungeData> _data;
    int _curIndex = 0;
    DateTimeManager* _clock = nullptr;
    // A run ended: its dungeon, and whether it was won.
    engine::Event<EnumData::DungeonType, bool> overEvent;

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

    void Init();
    void ShowInfoPanel(int index);
    void StartDungeon();
    void OverDungeon(bool isVin);
    void RestoreKeys();
    void UpdateRemainigTime();
    EnumData::DungeonType curType() const;
    bool running() const { return _running; }

    // The highest level the balance tables of a dungeon hold.
    static int TableTopLevel(EnumData::DungeonType type);
    // The authored dungeons of "Dungeons", checked; throws engine::AssetError.
    static std::vector<DungeonAsset> LoadAssets();
    static const char* TypeName(EnumData::DungeonType type);
    // The currency a win pays in, as the result names it: "coins", "gems", "shovels".
    static std::string CurrencyWord(EnumData::CurrencyType type);
    // The saved entry of a dungeon with its level held inside 0.._maxLevel, its keys not
    // negative and its rewarded entries inside 0..kDailyKeys.
    ::DungeData& Entry(int index);

private:
    void ShowResult(const DungeData& d, bool win, bool outOfTime, double reward, bool unlocked);

    bool _running = false;
    int _runIndex = 0; // the dungeon being played: another one's panel may open meanwhile
    bool _initDone = false;
};
