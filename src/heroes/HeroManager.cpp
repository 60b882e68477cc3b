// Showing, choosing and obtaining heroes.
#include "heroes/HeroManager.h"

#include "battle/BattlePrefabs.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/EnhanceHero.h"
#include "heroes/HeroIUIItem.h"
#include "heroes/HeroInfo.h"
#include "heroes/HeroSkillActivator.h"
#include "heroes/HeroesBase.h"
#include "placements/RewardAdService.h"

namespace {
// Obtain appends the hero index to this prefix and the listener in Init strips it again: hero 12
// travels through the ad service as "hero_12".
const std::string kAdPrefix = "hero_";
}

void HeroManager::OnDestroy() { _subs.Clear(); }

void HeroManager::Init() {
    // Awake may not be the only caller; a second run would bind every button and subscription
    // twice, so one press would act twice.
    if (_init) return;
    _init = true;
    HeroesBase::LoadAll(); // also grows the saved list to the catalogue
    if (_equipButton) {
        _equipButton->onClick += [this] { Equip(); };
        _equipButton->interactable = false;
    }
    if (_obtainButton) _obtainButton->onClick += [this] { Obtain(); };
    if (_ads)
        _subs.Add(_ads->completeEvent, [](const std::string& id) {
            // With position 0, rfind tests only the start of the id. Ads shown for other rewards
            // report through the same event and are ignored here.
            if (id.rfind(kAdPrefix, 0) != 0) return;
            const std::string number = id.substr(kAdPrefix.size());
            // std::stoi throws on text without digits and on numbers too large for an int, so only
            // one to three plain digits pass: "hero_12" gives 12, while "hero_" and "hero_1234"
            // are dropped.
            if (number.empty() || number.size() > 3 || number.find_first_not_of("0123456789") != std::string::npos)
                return;
            if (HeroesBase::Hero(std::stoi(number))) EventManager::AddHero(std::stoi(number));
        });
    if (_info) _info->Init();
    // Comes before the Equip call below, so the perk bonuses are rebuilt by the time the saved
    // hero enters battle.
    if (_enhance) _enhance->Init();
    for (HeroIUIItem* item : _items) item->Init();

    // The first unlocked hero marked active stays active; a save with none, or with only
    // locked ones, starts on hero 0.
    const HeroItem* chosen = nullptr;
    for (const auto& [index, hero] : HeroesBase::forIndex()) {
        HeroData* d = HeroesBase::Saved(index);
        if (!d || !d->isEquip) continue;
        // The map runs in index order. With heroes 1, 2 and 4 marked and 1 locked, 2 is chosen and
        // the marks on 1 and 4 are cleared.
        if (!chosen && d->isOpen)
            chosen = hero;
        else
            d->isEquip = false;
    }
    if (!chosen) {
        chosen = HeroesBase::Hero(0);
        HeroData* d = HeroesBase::Saved(0);
        // Equip refuses a locked hero, so the fallback hero has to be unlocked first.
        d->isOpen = true;
        d->isEquip = true;
    }
    // Equip acts on _curHero, which SetData sets, so this order matters. Equip does not stop at a
    // hero already marked active, and that is how the saved one reaches the battle at start.
    SetData(chosen);
    Equip();
    _subs.Add(EventManager::OpenHero, [this](int index) {
        if (const HeroItem* h = HeroesBase::Hero(index)) SetData(h);
    });
    // The obtain button follows the gems held and the level reached.
    _subs.Add(EventManager::GemsChange, [this](int, bool) { RefreshObtain(); });
    _subs.Add(EventManager::WaveComplete, [this] { RefreshObtain(); });
}

// Takes the first marked record by index. Init and Equip leave a single hero marked, and hero 0
// stands in when no record is.
const HeroItem* HeroManager::active() const {
    for (const auto& [index, hero] : HeroesBase::forIndex()) {
        const HeroData* d = HeroesBase::Saved(index);
        if (d && d->isEquip) return hero;
    }
    return HeroesBase::Hero(0);
}

std::shared_ptr<const engine::SkeletonData>
HeroManager::SkeletonOf(const std::string& name, const std::vector<engine::SkeletonTrackData>& tracks) {
    // The reference points into the map, so filling it stores the skeleton for later calls. The
    // key is the name alone: the tracks count only when a name is first built.
    auto& s = _skeletons[name];
    if (!s) s = BattlePrefabs::Skeleton(name, tracks);
    return s;
}

HeroLook HeroManager::LookOf(const HeroItem& hero) {
    HeroLook look;
    look.skeleton = SkeletonOf(hero._skeletonAsset, _heroTracks);
    look.sprite = hero._skeletonAsset;
    auto shot = _shots.find(hero._shot);
    // An id without a template gives a null shot instead of an error.
    look.shot = shot == _shots.end() ? nullptr : shot->second;
    look.delayShot = hero._delayShot;
    if (!hero._companion.empty()) look.companion = SkeletonOf(hero._companion, _companionTracks);
    return look;
}

// Changes only what the screen shows; saved records and the battle hero wait for Equip. A null
// hero keeps the current one on screen.
void HeroManager::SetData(const HeroItem* hero) {
    if (!hero) return;
    _curHero = hero;
    const HeroData* d = HeroesBase::Saved(hero->_index);
    const bool open = d && d->isOpen;
    const bool isActive = d && d->isEquip;
    if (_preview) _preview->sprite = hero->_icon;
    if (_companionPreview) {
        _companionPreview->object()->SetActive(!hero->_companion.empty());
        _companionPreview->sprite = hero->_companion;
    }
    if (_rarityImage) _rarityImage->sprite = hero->_rarityIcon;
    if (_skillIcon) _skillIcon->sprite = hero->_skillIcon;
    if (_skillNameText) _skillNameText->text = hero->_skillName;
    if (_skillDescriptionText) _skillDescriptionText->text = hero->_skillDescription;
    if (_nameText) _nameText->text = hero->_name;
    if (_descriptionText) _descriptionText->text = hero->_description;
    if (_equipButton) {
        // A locked hero hides the button, the active one shows it disabled, and any other unlocked
        // hero can be equipped.
        _equipButton->interactable = !isActive;
        _equipButton->object()->SetActive(open);
    }
    if (_equipLabel) _equipLabel->text = isActive ? "ACTIVE" : "EQUIP";
    // Both refreshes read _curHero, so they must follow its assignment above.
    RefreshObtain();
    RefreshItems();
    if (_enhance) _enhance->SetHero(hero);
}

void HeroManager::RefreshObtain() {
    if (!_curHero) return;
    const HeroData* d = HeroesBase::Saved(_curHero->_index);
    const bool open = d && d->isOpen;
    if (_levelRow) _levelRow->SetActive(open);
    if (_obtainButton) {
        _obtainButton->object()->SetActive(!open);
        _obtainButton->interactable = !open && CanObtain(*_curHero);
    }
    // The mark belongs to the "ad" type; a hero of type "gift" does not get it.
    if (_obtainGift) _obtainGift->SetActive(!open && _curHero->_obtain.type == "ad");
    if (_obtainText) {
        _obtainText->object()->SetActive(!open);
        _obtainText->text = _curHero->_obtain.text;
    }
}

void HeroManager::RefreshItems() {
    for (HeroIUIItem* item : _items) item->Refresh(_curHero);
}

void HeroManager::Equip() {
    const HeroItem* hero = _curHero;
    const HeroData* d = hero ? HeroesBase::Saved(hero->_index) : nullptr;
    if (!d || !d->isOpen) return;
    if (_player) _player->ChangeHero(LookOf(*hero));
    // Clearing every record before marking one keeps a single hero active, whichever was marked
    // before.
    for (HeroData& h : GameData::heroes()) h.isEquip = false;
    HeroesBase::Saved(hero->_index)->isEquip = true;
    // SetData is not run again here, so the button and label are brought in line by hand.
    if (_equipButton) _equipButton->interactable = false;
    if (_equipLabel) _equipLabel->text = "ACTIVE";
    if (_activeText) _activeText->text = "Active: " + hero->_name;
    if (_info) _info->SetHero(hero);
    if (_activator) _activator->SetNewSkill(hero, _skillPosition);
    RefreshItems();
}

// Tests only the condition, not whether the hero is already unlocked; callers check that. "gift",
// "none" and unknown types can never be obtained here.
bool HeroManager::CanObtain(const HeroItem& hero) const {
    const auto& o = hero._obtain;
    if (o.type == "level") return GameData::level.level >= o.value;
    if (o.type == "gems") return GameData::currency.gems >= o.value;
    // Obtain relies on this check when it uses _ads without testing it again.
    if (o.type == "ad") return _ads != nullptr;
    return false;
}

void HeroManager::Obtain() {
    const HeroItem* hero = _curHero;
    if (!hero) return;
    const HeroData* d = HeroesBase::Saved(hero->_index);
    if (!d || d->isOpen || !CanObtain(*hero)) return;
    const auto& o = hero->_obtain;
    if (o.type == "ad") {
        // Nothing is unlocked yet: the hero is added by the listener in Init once the service
        // reports this id as complete.
        _ads->ShowReward(kAdPrefix + std::to_string(hero->_index));
        return;
    }
    // A hero priced at 300 adds -300 gems; one of type "level" costs nothing and goes straight to
    // the unlock.
    if (o.type == "gems") EventManager::AddGems(-o.value, false);
    EventManager::AddHero(hero->_index);
}

std::string HeroManager::ReportText() {
    const auto& heroes = HeroesBase::forIndex();
    const auto& slots = HeroesBase::Screen()._lvsForUp;
    int open = 0;
    long perks = 0;
    std::string levels, activeName;
    for (const auto& [index, hero] : heroes) {
        const HeroData* d = HeroesBase::Saved(index);
        if (!d || !d->isOpen) continue;
        ++open;
        if (d->isEquip) activeName = hero->_name;
        // Counts slots up to the shorter of the two lists. With slot levels 5, 10 and 20, three
        // perks and hero level 12, it adds 2.
        for (size_t i = 0; i < hero->_perks.size() && i < slots.size(); ++i) perks += slots[i] <= d->level ? 1 : 0;
        levels += (levels.empty() ? "" : ", ") + hero->_name + " " + std::to_string(d->level);
    }
    // Mixes two spans: unlocks, levels and reached perks come from the saved records, while the
    // "this run" figures and skill uses are static counters that start at zero with the process.
    return "heroes: " + std::to_string(open) + " of " + std::to_string(heroes.size()) + " unlocked, active " +
           activeName + "; levels " + levels + "\nhero perks: " + std::to_string(perks) + " reached, " +
           std::to_string(EnhanceHero::perksReached) + " this run; " + std::to_string(EnhanceHero::levelsGained) +
           " hero levels gained this run, " + std::to_string(HeroSkillActivator::fired) + " hero skill uses\n";
}
