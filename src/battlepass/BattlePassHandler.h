// The battle pass: a ladder of levels bought with pass points, each with a normal and a
// premium reward, both taken once the level is complete, the extra reward after the last
// level, the pass quests and the week's countdown.
#pragma once

#include <string>
#include <vector>

#include "battlepass/BPQuestHandler.h"
#include "core/RewardItem.h"
#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/Scheduler.h"
#include "engine/Subscription.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class ScrollList;
class Text;
} // namespace ui
} // namespace engine
class BattlePassItem;
class BPExtraRewardItem;
class NotificationItem;

class BattlePassHandler final : public engine::Behaviour {
public:
    // The most pass points a save may hold (5000 extra chests).
    static constexpr int32_t kMaxSavedPoints = 100000;

    struct TileData {
        RewardItem _item;
        int32_t _count = 1;
        template <class V> void Visit(V& v) {
            v("_item", _item);
            v("_count", _count);
        }
    };
    struct LevelData {
        TileData _normItem, _premItem;
        template <class V> void Visit(V& v) {
            v("_normItem", _normItem);
            v("_premItem", _premItem);
        }
    };
    // The authored pass, as the "BattlePass" folder holds it.
    struct PassData {
        int32_t _countForLvUp = 20;
        int32_t _extraRewardCount = 30;
        RewardItem _extraReward;
        std::vector<LevelData> _items;
        std::vector<BPQuestHandler::QuestData> _quests;
        template <class V> void Visit(V& v) {
            v("_countForLvUp", _countForLvUp);
            v("_extraRewardCount", _extraRewardCount);
            v("_extraReward", _extraReward);
            v("_items", _items);
            v("_quests", _quests);
        }
    };
    // Reads and checks the authored pass; throws engine::AssetError naming the field.
    static PassData LoadData();

    // Authored configuration.
    int32_t _countForLvUp = 20;
    std::vector<BattlePassItem*> _items;
    int32_t _extraRewardCount = 30;

    // Scene references (any may be null).
    BPExtraRewardItem* _extra = nullptr;
    BPQuestHandler* _quests = nullptr;
    DateTimeManager* _clock = nullptr;
    engine::ui::Text* _levelText = nullptr;
    engine::ui::Image* _bar = nullptr;
    engine::ui::Text* _barText = nullptr;
    engine::ui::Text* _timeText = nullptr;      // the pass's week countdown
    engine::ui::Text* _entryTimeText = nullptr; // the same on the entry button
    engine::ui::ScrollList* _scroll = nullptr;
    engine::ui::Button* _passTab = nullptr;
    engine::ui::Button* _questTab = nullptr;
    engine::Object* _passPanel = nullptr;
    engine::Object* _questPanel = nullptr;
    NotificationItem* _notification = nullptr; // the pass tab's badge

    ~BattlePassHandler() override;

    void Init();
    void ChangeState();
    void SetUI();
    void SetNotification();
    void SetContentPosition();
    int GetContentPosition() const;
    void ChangeWindow(bool isPass);
    void SetOverBPTime(float sec);
    // The days and hours left of the pass's week: "3d 5h".
    static std::string WeekLeftText();
    // The run report's line: pass level, rewards, quests and extra chests taken this run.
    static std::string ReportText();
    static void ResetStats();
    int levels() const { return static_cast<int>(_items.size()); }
    bool passShown() const { return _passShown; }

private:
    void ClampState();
    void SetTimeTexts();
    bool _init = false;
    bool _passShown = true;
    engine::Scheduler::Id _timer = 0;
    engine::Subscription _subs;
};
