// One event quest: a star count or a point total to reach on a given battle level, paying
// its rewards once.
#pragma once

#include <string>
#include <vector>

#include "core/RewardItem.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Json.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine
class NotificationItem;

namespace ghostevent {

class GhostQuestManager;

class GhostQuestItem final : public engine::Behaviour {
public:
    enum State : int32_t { open = 0, achieved = 1, claimed = 2 };

    struct RewardData {
        RewardItem item;
        int32_t count = 1;
        engine::ui::Image* icon = nullptr;     // scene
        engine::ui::Text* countText = nullptr; // scene
        template <class V> void Visit(V& v) {
            v("item", item);
            v("count", count);
        }
    };
    // The authored quest, as "Events/Ghost/Quests" lists it.
    struct QuestData {
        bool _isPont = false;
        int32_t _level = 0;
        int32_t _count = 1;
        std::vector<RewardData> _rwData;
        template <class V> void Visit(V& v) {
            v("_isPont", _isPont);
            v("_level", _level);
            v("_count", _count);
            v("_rwData", _rwData);
        }
    };

    // Authored.
    bool _isPont = false;
    int32_t _level = 0;
    int32_t _count = 1;
    std::vector<RewardData> _rwData;
    int32_t _index = 0;

    // Scene references (any may be null).
    engine::ui::Text* _descriptionText = nullptr;
    engine::ui::Button* _claimButton = nullptr;
    engine::Object* _receivedMark = nullptr;
    NotificationItem* _notification = nullptr;
    GhostQuestManager* _manager = nullptr; // tells the level just played

    // Raised when the quest's place in the list changes (achieved: to the top; claimed: to
    // the end).
    engine::Event<> moveEvent;

    // Quests claimed since the process started, for the run report.
    static inline long claimedCount = 0;

    void SetData(int index);
    void CheckPoints(int value);
    void Receive();

    bool isPont() const { return _isPont; }
    int32_t state() const;
    std::string Description() const;

private:
    void SetState(int32_t state);
    void ShowState();
    bool _wired = false;
};

} // namespace ghostevent
