// The hero screen's manager: which hero is shown, which one fights (its look, shot and shot
// delay on the battle hero, its companion and its hero skill), and how a locked hero is
// obtained. It lives on an object that stays active, so the hero skill keeps firing with
// the tab closed.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "engine/Animation.h"
#include "engine/Behaviour.h"
#include "engine/Subscription.h"
#include "engine/Vec2.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine
class EnhanceHero;
class HeroInfo;
class HeroItem;
class HeroIUIItem;
class HeroSkillActivator;
class IBullet;
class RewardAdService;

class HeroManager final : public engine::Behaviour {
public:
    EnhanceHero* _enhance = nullptr;
    HeroInfo* _info = nullptr;
    HeroSkillActivator* _activator = nullptr;
    Player* _player = nullptr;
    RewardAdService* _ads = nullptr;
    std::vector<HeroIUIItem*> _items;
    engine::ui::Button* _equipButton = nullptr;
    engine::ui::Text* _equipLabel = nullptr; // "EQUIP", or "ACTIVE" on the active hero
    engine::ui::Button* _obtainButton = nullptr;
    engine::ui::Text* _obtainText = nullptr;
    engine::Object* _obtainGift = nullptr; // on the obtain button of a hero that comes as a bonus
    engine::Object* _levelRow = nullptr;   // hidden for a locked hero, where the obtain text shows
    engine::ui::Text* _nameText = nullptr;
    engine::ui::Text* _descriptionText = nullptr;
    engine::ui::Text* _activeText = nullptr; // the active hero's name
    engine::ui::Image* _preview = nullptr;
    engine::ui::Image* _companionPreview = nullptr;
    engine::ui::Image* _rarityImage = nullptr;
    engine::ui::Image* _skillIcon = nullptr;
    engine::ui::Text* _skillNameText = nullptr;
    engine::ui::Text* _skillDescriptionText = nullptr;
    // The battle hero's projectile templates by id, and the tracks its skeletons share.
    std::map<std::string, IBullet*> _shots;
    std::vector<engine::SkeletonTrackData> _heroTracks;
    std::vector<engine::SkeletonTrackData> _companionTracks;
    engine::Vec2 _skillPosition;

    const HeroItem* _curHero = nullptr;

    // Woken once its references are set: before the first frame, so that the battle hero
    // starts with the perks and the look of the saved active hero.
    void Awake() override { Init(); }
    void OnDestroy() override;
    // Binds the buttons, rebuilds the perks and puts the saved active hero into battle.
    void Init();
    void SetData(const HeroItem* hero);
    // Makes the shown hero the active one.
    void Equip();
    // The shown locked hero's obtain action.
    void Obtain();
    bool CanObtain(const HeroItem& hero) const;
    const HeroItem* active() const;
    HeroLook LookOf(const HeroItem& hero);
    void RefreshItems();
    void RefreshObtain();
    // The run report's hero lines: heroes unlocked, their levels, perks reached, levels
    // bought and hero skill uses this run.
    static std::string ReportText();

private:
    std::shared_ptr<const engine::SkeletonData> SkeletonOf(const std::string& name,
                                                           const std::vector<engine::SkeletonTrackData>& tracks);
    std::map<std::string, std::shared_ptr<const engine::SkeletonData>> _skeletons;
    engine::Subscription _subs;
    bool _init = false;
};
