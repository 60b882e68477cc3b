// The game's sound cues and the mixer's exposed volume parameters.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"

// A sound source: a clip that can be started with a pitch; it counts as playing for the
// clip's length after it started.
struct SoundSource {
    std::string clip;
    float pitch = 1;
    float length = 0.25f;
    double startedAt = -1; // real seconds since start
    bool isPlaying() const;
    double playedFor() const;
};

class Sounds final : public engine::Behaviour {
public:
    static inline Sounds* chooseSound = nullptr;

    // Registers itself as the shared instance and starts the background music.
    void Awake() override;
    void OnDestroy() override;

    // The mixer's names are crossed on purpose: the music slider drives "SoundsVolume",
    // the sound slider "MusicVolume"; the audio device routes them to the right buses.
    static void SetMusicVolume(float v);
    static void SetSoundsVolume(float v);
    static void Mute(bool m);

    void Play(std::string_view cue);
    void PlayMusic(std::string_view track);
    void ButtonClick(int typeNumber);
    void RandomPitch(SoundSource& source, float spread);

    // The cue names other parts of the game play.
    static constexpr std::string_view kCues[] = {"backGroundSmith",  "backGroundFight",
                                                 "forgin",           "sonAttack",
                                                 "swordAttack",      "createNewSword",
                                                 "buyAtCoins",       "helpMessage",
                                                 "buttonCraftFigth", "otherButtons",
                                                 "enemyDie",         "levelUp",
                                                 "enemyHit",         "bubble",
                                                 "reward",           "hint",
                                                 "abilityReady",     "abilityRoulette",
                                                 "startAbility",     "bossKolosStart",
                                                 "bossKolosFinish",  "mergeWeapon",
                                                 "openLootBox",      "bossFIght",
                                                 "purchaseReward",   "purchaseRewardCell",
                                                 "heroHit"};
};
