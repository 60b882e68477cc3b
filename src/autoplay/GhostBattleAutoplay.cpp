// The autoplay policy of the ghost event's battle.
#include "autoplay/GhostBattleAutoplay.h"

#include <algorithm>

#include "autoplay/Press.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "ghostevent/GhostEnemy.h"
#include "ghostevent/GhostEnemySpawner.h"
#include "ghostevent/GhostEventData.h"
#include "ghostevent/GhostEventManager.h"
#include "ghostevent/GhostFinishManager.h"
#include "ghostevent/GhostLevelManager.h"
#include "ghostevent/GhostLevelObject.h"
#include "ghostevent/GhostWeaponManager.h"
#include "ghostevent/GhostWeaponObject.h"

namespace {
constexpr int kFinger = 91; // clear of the mouse, real fingers, scripts and the tutorial's taps
// The spread of a person's taps around their pace.
constexpr float kRhythm[] = {1.0f, 1.15f, 0.9f, 1.3f, 0.95f, 1.1f};
} // namespace

bool GhostBattleAutoplay::Press(engine::ui::Button* b) { return autoplay::Press(b, presses); }

// Starts a tap and leaves the finger down; the next Update lifts it at the stored point. A call
// while the finger is still down is dropped, so each press on the pointer gets its own release.
void GhostBattleAutoplay::TapAt(engine::Vec2 p) {
    if (_down) return;
    _at = p;
    _down = true;
    ++taps;
    _pointer.Press(kFinger, p);
}

bool GhostBattleAutoplay::Wants() const {
    ghostevent::GhostEventManager* hub = _refs.manager;
    if (!hub || !hub->isOpenEvent() || !autoplay::Pressable(_refs.entry)) return false;
    // Not while a dungeon holds the battle.
    if (GameData::gameMode != EnumData::GameMode::standart || _sinceLoss < _retryAfter) return false;
    // The level index below is clamped, so after the last night is won it would still point at
    // that night; this flag stops it from being chosen again and again.
    if (_lastNightWon || !_refs.battle.levels) return false;
    const auto& levels = _refs.battle.levels->_levels;
    const int next = std::clamp(GameData::gEData()->level, 0, ghostevent::GhostEventData::kLevels - 1);
    return static_cast<size_t>(next) < levels.size() && levels[static_cast<size_t>(next)]->isOpen();
}

// Walks from the entry button to the start button in one call. Results of the presses in between
// are ignored, as a panel or tab may need no press; only the start press decides whether a night
// is running. If it fails, the screen is closed again and a later look starts over from the entry.
void GhostBattleAutoplay::Begin() {
    if (!Press(_refs.entry)) return;
    Press(_refs.presentationOk);
    if (const scene::GhostEventPage* battle = _refs.Page("BATTLE")) Press(battle->tab);
    Press(_refs.battle.toLevels); // a result still shown from before
    const int next = std::clamp(GameData::gEData()->level, 0, ghostevent::GhostEventData::kLevels - 1);
    if (static_cast<size_t>(next) < _refs.battle.levelButtons.size())
        Press(_refs.battle.levelButtons[static_cast<size_t>(next)]);
    // The wide lantern: taps that reach further make up for a finger's aim.
    if (ghostevent::GhostWeaponManager* weapons = _refs.battle.weapons)
        for (size_t i = 0; i < weapons->_weapons.size() && i < _refs.battle.weaponButtons.size(); ++i)
            if (weapons->_weapons[i]->_type == ghostevent::GhostEventData::WeaponBaf::radius &&
                weapons->equipped() != weapons->_weapons[i])
                Press(_refs.battle.weaponButtons[i]);
    if (Press(_refs.battle.start)) {
        _playing = true;
        ++nights;
        // The first tap comes one full pace into the fight, not on its first frame.
        _tapWait = _tapEvery;
    } else {
        Press(_refs.close);
    }
}

void GhostBattleAutoplay::Fight(float dt) {
    ghostevent::GhostFinishManager* finish = _refs.battle.finish;
    ghostevent::GhostLevelManager* levels = _refs.battle.levels;
    if (!finish || !levels) return;
    if (finish->levelOver() && !levels->playing()) {
        // The night is over: its result taken, the screen closed.
        _playing = false;
        const bool won = finish->lastWon();
        // After a loss the count restarts from 0 and Wants refuses until it reaches _retryAfter,
        // 600 seconds by default. After a win the huge value passes that test at once, so the next
        // night need not wait.
        _sinceLoss = won ? 1e9f : 0;
        // The last night, or any night once the event is over, opens nothing more to play.
        if (won && GameData::gEData()->level == _refs.battle.data->level) _lastNightWon = true;
        Press(_refs.battle.toLevels);
        Press(_refs.close);
        return;
    }
    if (!_refs.battle.data->isStart) return;
    Press(_refs.battle.powerButton);
    _tapWait -= dt;
    if (_tapWait > 0) return;
    // With the default pace of 0.3 the waits run 0.3, 0.345, 0.27, 0.39, 0.285, 0.33 seconds, then
    // repeat. The wait is set before the check for ghosts, so an empty field uses up a beat too.
    _tapWait = _tapEvery * kRhythm[_rhythm++ % std::size(kRhythm)];
    const auto& live = _refs.battle.spawner->enemies();
    if (live.empty()) return;
    // Distance is measured from the world origin, which stands for the shrine here. The empty
    // check above must stay, since the result is dereferenced.
    const ghostevent::GhostEnemy* near = *std::min_element(live.begin(), live.end(), [](auto* a, auto* b) {
        return a->worldPosition().Length() < b->worldPosition().Length();
    });
    TapAt(_refs.battle.spawner->ToCanvas(near->worldPosition()));
}

// The release comes before anything else, so a tap lasts from one Update to the next and is lifted
// even if the night has ended. A running night is handled every frame, while idle looks come once
// per _thinkEvery.
void GhostBattleAutoplay::Update() {
    const float dt = engine::Time::unscaledDeltaTime;
    if (_down) {
        _pointer.Release(kFinger, _at);
        _down = false;
    }
    _sinceLoss += dt;
    if (_playing) {
        Fight(dt);
        return;
    }
    _wait -= dt;
    if (_wait > 0) return;
    _wait = _thinkEvery;
    if (Wants()) Begin();
}

namespace autoplay {
GhostBattleAutoplay* AddGhostBattleAutoplay(engine::Object& managers, const scene::GhostEventRefs& refs) {
    auto* player = managers.CreateChild("GhostBattleAutoplayer")->AddComponent<GhostBattleAutoplay>();
    player->_refs = refs;
    return player;
}
} // namespace autoplay
