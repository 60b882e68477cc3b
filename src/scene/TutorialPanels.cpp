// Authoring of the tutorial: its overlay and the blocks a new player meets.
#include "scene/TutorialPanels.h"

#include <algorithm>

#include "battle/BattlePrefabs.h"
#include "core/GameData.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quests/CoalHintEvent.h"
#include "quests/CutOutMaskUI.h"
#include "quests/Hole.h"
#include "quests/TextChanger.h"
#include "quests/TutorialTriggerButton.h"
#include "scene/Layout.h"
#include "ui/MultiCloser.h"

namespace scene {

namespace {
using engine::Object;
using engine::Rect;
using Name = TutorialHandler::IterationName;
using Step = TutorialHandler::tData;

constexpr Rect kScreen{0, 0, 540, 960};
constexpr engine::Color kCover{6, 4, 16, 190};

Step Say(std::string message) {
    Step s;
    s.mascot = true;
    s.message = std::move(message);
    return s;
}
// The spotlight on a part of the screen; any tap goes on.
Step Show(Object* target) {
    Step s;
    s.lookObject = target;
    s.isCustomHole = true;
    return s;
}
// The finger on a button: the player presses it through the hole.
Step Press(engine::ui::Button* button) {
    Step s;
    s.lookObject = button ? button->object() : nullptr;
    s.finger = true;
    return s;
}
// The spotlight on the attack row, with the Power tab opened for it if another tab is open.
Step ShowAttackRow(const TutorialTargets& t) {
    Step s = Show(t.attackRow);
    s.triggerEvent = [tab = t.powerTab] {
        if (tab && !tab->isOpen()) tab->Open();
    };
    return s;
}
engine::ui::Button* TabButton(MultiCloser* tab) {
    return tab && tab->object() ? tab->object()->GetComponent<engine::ui::Button>() : nullptr;
}

// Past the very start: a boss beaten, a quest claimed or a power-up bought.
bool PastTheStart() {
    if (GameData::level.level > 0 || GameData::questData.qNumber > 0) return true;
    const auto& levels = GameData::pwData().pwItemsLvl;
    return std::any_of(levels.begin(), levels.end(), [](int l) { return l > 0; });
}
bool HasSummoned() {
    if (GameData::questData.qNumber > 11) return true;
    return std::any_of(GameData::summonData.begin(), GameData::summonData.end(),
                       [](const SummonData& d) { return d.count > 0; });
}

// The first equip: the first weapon or armour the player owns, known only once drawn.
Step PressFirstOwned(const TutorialTargets& t) {
    Step s;
    s.finger = true;
    s.findObject = [cells = t.gearCells]() -> Object* {
        for (engine::ui::Button* b : cells)
            if (b && b->object() && b->object()->activeInHierarchy()) {
                const Object* lock = b->object()->Find("Lock");
                if (!lock || !lock->activeSelf()) return b->object();
            }
        return nullptr;
    };
    return s;
}
} // namespace

std::vector<TutorialHandler::tBlock> TutorialBlocks(const TutorialTargets& t) {
    std::vector<TutorialHandler::tBlock> blocks;
    blocks.push_back(
        {Name::hello,
         {Say("Welcome to the forge! Your hero fights on his own: every enemy he beats drops coins."),
          Say("Four waves, then the boss arrives with its timer. Beat it in time and the level rises."),
          ShowAttackRow(t), Say("Spend coins here in the Power tab. Press a price to grow, or hold it to keep buying."),
          Say("If the boss wins, the hero goes back to the waves. Grow a little, then press BOSS to "
              "face it again.")},
         PastTheStart});
    blocks.push_back(
        {Name::firstQuest,
         {Say("Your first quest is done! Quests show the way and pay gems. Take the reward."), Press(t.questClaim)},
         [] { return GameData::questData.qNumber > 0; }});
    blocks.push_back(
        {Name::getReward,
         {Say("The piggy bank fills while you play and while you are away, up to twelve hours."), Show(t.idlePool),
          Say("COLLECT takes the pool. Once an hour, OBTAIN BONUS pays six hours of coins on top.")},
         PastTheStart});
    blocks.push_back({Name::lost,
                      {Say("The boss was too strong this time. Spend your coins in the Power tab to grow."),
                       ShowAttackRow(t), Say("Ready again? Press BOSS to call it back."), Press(t.callBoss)},
                      PastTheStart});
    blocks.push_back(
        {Name::summon,
         {Say("New gear waits in the Summon tab, and your first draws are free!"), Press(TabButton(t.summonTab)),
          Press(t.freeGear), Press(t.freeGearTake), Say("Every copy you own makes the hero stronger, worn or not."),
          Press(t.revealSkip), Press(t.revealClose), Say("Now wear your best piece."), Press(TabButton(t.gearTab)),
          PressFirstOwned(t), Press(t.cardEquip)},
         HasSummoned});
    return blocks;
}

TutorialRefs BuildTutorial(Object& canvas, const TutorialTargets& targets, TutorialHandler::Mode mode) {
    TutorialRefs refs;
    Object* overlay = Layout::AddObject(canvas, "Tutorial", kScreen);
    refs.overlay = overlay;

    // The cover: four dark panels around the hole, the hole's frame and the finger.
    Object* cover = Layout::AddObject(*overlay, "Cover", kScreen);
    auto* mask = cover->AddComponent<CutOutMaskUI>();
    mask->_screen = kScreen;
    const char* sides[4] = {"Top", "Bottom", "Left", "Right"};
    for (size_t i = 0; i < 4; ++i) {
        engine::ui::Image* p = Layout::AddImage(*cover, sides[i], kScreen, "", kCover);
        p->raycastTarget = true; // a tap outside the hole lands on the cover
        mask->_panels[i] = p;
    }
    const Rect start{kScreen.w / 2 - 80, kScreen.h / 2 - 80, 160, 160};
    engine::ui::Image* holeImage = Layout::AddImage(*cover, "Hole", start, "tutor_hole");
    holeImage->raycastTarget = true; // and one inside it on the hole, never on the target under it
    refs.holeArea = holeImage->object();
    Object* finger =
        Layout::AddImage(*cover, "Finger", {start.x + 112, start.y + 112, 72, 72}, "tutor_finger")->object();
    finger->SetActive(false);
    cover->SetActive(false);

    // The mascot: it covers the screen while it speaks, so a tap anywhere only goes on.
    engine::ui::Image* dim = Layout::AddImage(*overlay, "Mascot", kScreen, "", {6, 4, 16, 140});
    dim->raycastTarget = true;
    Object* view = dim->object();
    refs.mascotView = view;
    Object* figure = Layout::AddImage(*view, "Figure", {16, 560, 150, 170}, "tutor_mascot")->object();
    Layout::AddImage(*view, "Bubble", {150, 450, 374, 190}, "tutor_bubble");
    engine::ui::Text* shadow =
        Layout::AddText(*view, "MessageShadow", {200, 472, 312, 146}, "", 22, engine::ui::Align::center, {0, 0, 0, 0});
    shadow->wrap = true;
    engine::ui::Text* message =
        Layout::AddText(*view, "Message", {198, 470, 312, 146}, "", 22, engine::ui::Align::center, {40, 30, 60, 255});
    message->wrap = true;
    refs.message = message;
    auto* changer = message->object()->AddComponent<TextChanger>();
    message->object()->AddComponent<TextArray>()->textArray.push_back(shadow);
    engine::ui::Text* press = Layout::AddText(*view, "PressToContinue", {150, 650, 374, 34}, "Tap to continue", 22,
                                              engine::ui::Align::center, {255, 230, 150, 255});
    press->object()->SetActive(false);
    view->SetActive(false);

    auto* handler = overlay->AddComponent<TutorialHandler>();
    auto* mascot = overlay->AddComponent<CoalHintEvent>();
    auto* hole = overlay->AddComponent<Hole>();
    mascot->_view = view;
    mascot->_animation = figure->AddComponent<engine::SkeletonAnimation>(
        BattlePrefabs::Skeleton("tutor_mascot", {{"start", CoalHintEvent::kIdleDelay}, {"idle", 1.6f}}));
    mascot->_message = changer;
    mascot->_pressToContinue = press;
    mascot->_tutorial = handler;
    hole->_back = cover;
    hole->_mask = mask;
    hole->_holeImage = holeImage;
    hole->_finger = finger;
    hole->_handler = handler;
    handler->_mascot = mascot;
    handler->_hole = hole;
    handler->_offers = targets.offers;
    handler->_mode = mode;
    handler->_tutorBlock = TutorialBlocks(targets);
    refs.handler = handler;
    refs.mascot = mascot;
    refs.hole = hole;

    // The buttons that start their blocks. They hook their buttons when they first show, after
    // the buttons' own handlers, so that a block sees what its button opened.
    const auto trigger = [](engine::ui::Button* b, Name name) {
        if (!b || !b->object()) return;
        auto* t = b->object()->AddComponent<TutorialTriggerButton>();
        t->_iteration = name;
        t->_button = b;
    };
    trigger(targets.lostClose, Name::lost);
    trigger(targets.idleEntry, Name::getReward);
    return refs;
}

} // namespace scene
