// The skill bar along the foot of the battle view.
#include "scene/SkillPanels.h"

#include "battle/Player.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/BattleScene.h"
#include "scene/Layout.h"
#include "skills/SkillButton.h"
#include "skills/SkillManager.h"
#include "summon/SummonManager.h"

namespace scene {

namespace {

using engine::Object;
using engine::Rect;

// The slot's lock follows its equip slot's.
class SkillSlotLock final : public engine::Behaviour {
public:
    // Stays owned by the summon manager's slot list; this class only reads it.
    const EquipCell* cell = nullptr;
    Object* lock = nullptr;
    // Sets the lock once at start and again at each completed wave, so a level gained in mid-wave
    // shows on the slot only when that wave ends.
    void Start() override {
        Refresh();
        _subs.Add(EventManager::WaveComplete, [this] { Refresh(); });
    }
    void Refresh() {
        // Either condition alone keeps the lock up: with an unlock level of 5, a slot at player
        // level 4 stays locked whatever the cell says, and from 5 on the cell's own state decides.
        if (lock && cell) lock->SetActive(cell->locked() || GameData::level.level < cell->_unlockLevel);
    }

private:
    engine::Subscription _subs;
};

} // namespace

// Without a world that has a parent nothing is built and the refs come back empty, which
// SkillAutoplay takes as no skill bar. Otherwise the slot buttons are made and wired first and the
// manager last, from the finished buttons.
SkillBarRefs BuildSkillBar(const BattleRefs& battle, SummonManager& summon) {
    SkillBarRefs refs;
    Object* view = battle.world ? battle.world->parent() : nullptr;
    if (!view) return refs;
    // Skill objects act in the world, over the enemies and under the damage numbers.
    Object* skills = battle.world->CreateChild("Skills");
    // Taking the texts' place in the sibling order puts the skills just before them, so the
    // numbers draw on top.
    if (Object* texts = battle.world->Find("Texts")) skills->SetSiblingIndex(texts->GetSiblingIndex());

    const Rect bar{6, 456, 396, 58};
    Object* barObj = Layout::AddObject(*view, "SkillBar", bar);
    auto& cells = summon.slots(EnumData::SummonType::skills);
    // The row is as wide as its slots and the gaps between them: four cells give 4 * 58 + 3 * 4 =
    // 244, which leaves each slot 58 wide.
    const auto slots = Layout(Rect{bar.x, bar.y, 58.0f * cells.size() + 4.0f * (cells.size() - 1), 58})
                           .Row(static_cast<int>(cells.size()), 4);
    for (size_t i = 0; i < cells.size() && i < slots.size(); ++i) {
        const Rect r = slots[i];
        engine::ui::Button* b = Layout::AddButton(*barObj, "Skill" + std::to_string(i), r, "skill_slot");
        Object* bo = b->object();
        auto* button = bo->AddComponent<SkillButton>();
        const Layout inner = Layout(r).Inset(4);
        button->_back = Layout::AddImage(*bo, "Back", inner.rect(), "back_common");
        button->_icon = Layout::AddImage(*bo, "Icon", Layout(r).Inset(7).rect(), "skill_00");
        // Hidden from the start, so an empty slot does not show the placeholder sprites given
        // above.
        button->_back->object()->SetActive(false);
        button->_icon->object()->SetActive(false);
        button->_porgress = Layout::AddImage(*bo, "Charge", inner.rect(), "white", engine::Color{10, 8, 24, 160});
        button->_porgress->fillMethod = engine::ui::FillMethod::vertical;
        button->_porgress->SetFill(0);
        Object* lock = Layout::AddImage(*bo, "Lock", Layout(r).Place({24, 24}, Layout::kCenter), "lock")->object();
        auto* locker = bo->AddComponent<SkillSlotLock>();
        locker->cell = cells[i].get();
        locker->lock = lock;
        button->_button = b;
        button->_eBase = battle.enemyBase;
        button->_hero = battle.player;
        refs.buttons.push_back(button);
    }
    // The switch follows the last slot: four slots end at 6 + 244 = 250, so it starts at 256. With
    // no slots it takes the bar's left edge.
    const float switchX = slots.empty() ? bar.x : slots.back().x + slots.back().w + 6;
    const Rect sw{switchX, bar.y + 4, 66, 50};
    refs.autoSwitch = Layout::AddButton(*barObj, "AutoSwitch", sw, "button_blue");
    Object* so = refs.autoSwitch->object();
    Layout::AddText(*so, "Caption", Rect{sw.x, sw.y + 3, sw.w, 18}, "SET AUTO", 13);
    engine::ui::Text* state = Layout::AddText(*so, "State", Rect{sw.x, sw.y + 20, sw.w, 26}, "OFF", 22);

    // Its references are set before it wakes: it listens and binds as it does.
    Object* managerObj = barObj->CreateChild("SkillManager");
    managerObj->SetActive(false);
    auto* manager = managerObj->AddComponent<SkillManager>();
    manager->_skillButtons = refs.buttons;
    // Pushed in the order the buttons were made, so one index means the same slot in both lists.
    for (auto& c : cells) manager->_equipCells.push_back(c.get());
    manager->_position = skills;
    manager->_switchText = state;
    refs.autoSwitch->onClick += [manager] { manager->SetAuto(); };
    managerObj->SetActive(true);
    refs.manager = manager;
    return refs;
}

} // namespace scene
