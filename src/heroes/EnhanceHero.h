// The hero level panel: power gems turn into experience, levels grant skill points, slot
// levels reach perks and the skill level reaches the hero skill. It also rebuilds every
// unlocked hero's perk bonuses at start, since those are never saved.
#pragma once

#include <climits>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Subscription.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine
class HeroItem;
class HeroLevelUpPresentation;
class NotificationItem;
class PerkObject;

class EnhanceHero final : public engine::Behaviour {
public:
    static constexpr int kMaxLevel = 100;
    static constexpr int kAfterLastSlot = INT_MAX;

    engine::ui::Button* _enhanceButton = nullptr;
    engine::ui::Text* _levelText = nullptr;
    engine::ui::Text* _progressText = nullptr; // "progress/price"
    engine::ui::Image* _progressBar = nullptr;
    engine::ui::Text* _gemText = nullptr; // "gems/1"
    engine::Object* _skillLock = nullptr; // the lock and its info, shown below the skill level
    engine::ui::Text* _skillLevelText = nullptr;
    NotificationItem* _notification = nullptr; // follows the enhance button's usability
    std::vector<PerkObject*> _perkSlots;
    HeroLevelUpPresentation* _levelUp = nullptr;
    int _startExpPerCrystal = 5;

    std::vector<int> _lvsForUp;
    const HeroItem* _hero = nullptr;
    int _curlvForUp = 0;

    // Levels gained and perks reached through the panel since process start (the run report).
    static inline long levelsGained = 0;
    static inline long perksReached = 0;

    // Binds the button, takes the slot levels and rebuilds every unlocked hero's perks.
    void Init();
    void SetHero(const HeroItem* hero);
    bool CanEnhance() const;
    // Spends one power gem on the shown hero.
    void Enhance();
    void GetPerk();
    // Applies each perk whose slot level the hero has reached.
    void CheckLevelUp(const HeroItem& hero);
    void InitAllHero();
    void SetUI();
    void RefreshSlots();

private:
    void Counted(const HeroItem& hero);
    std::vector<bool> _counted; // by hero index: perks already in the bonuses
    engine::Subscription _subs;
    bool _init = false;
};
