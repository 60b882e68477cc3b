// Cues and volume parameters on the engine's mixer.
#include "core/Sounds.h"

#include "engine/Audio.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "engine/Time.h"

// Cues, music and volume levels all go to the engine's audio service, while a SoundSource only
// tracks on the unscaled clock when its clip last started. RandomPitch relies on that record to
// thin out rapid repeats.
bool SoundSource::isPlaying() const { return startedAt >= 0 && playedFor() < length; }
double SoundSource::playedFor() const { return startedAt < 0 ? 0 : engine::Time::unscaledTime - startedAt; }

void Sounds::Awake() {
    chooseSound = this;
    PlayMusic("backGroundSmith");
}

void Sounds::OnDestroy() {
    // A newer instance may already have registered itself, so only the current holder clears the
    // pointer.
    if (chooseSound == this) chooseSound = nullptr;
}

void Sounds::SetMusicVolume(float v) { engine::Services::audio().SetParameter("SoundsVolume", v); }
void Sounds::SetSoundsVolume(float v) { engine::Services::audio().SetParameter("MusicVolume", v); }
void Sounds::Mute(bool m) { engine::Services::audio().SetParameter("MasterVolume", m ? -80.0f : 0.0f); }

void Sounds::Play(std::string_view cue) { engine::Services::audio().PlayCue(cue, 1.0f); }
void Sounds::PlayMusic(std::string_view track) { engine::Services::audio().PlayMusic(track); }

void Sounds::ButtonClick(int typeNumber) {
    if (typeNumber == 2)
        Play("buyAtCoins");
    else if (typeNumber == 1)
        Play("buttonCraftFigth");
    else
        Play("otherButtons");
}

void Sounds::RandomPitch(SoundSource& source, float spread) {
    source.pitch = 1 + engine::Random::Range(-spread, spread);
    // Within the first 0.1 s of a playing clip a repeat is dropped: a hit 0.05 s after the start
    // stays silent, one at 0.15 s restarts the clip.
    if (source.isPlaying() && source.playedFor() <= 0.1) return;
    source.startedAt = engine::Time::unscaledTime;
    engine::Services::audio().PlayCue(source.clip, source.pitch);
}
