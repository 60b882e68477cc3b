// Start-up order of the main scene and the save moments.
#include "core/InitializeManager.h"

#include <cstdio>

#include "core/DateTimeManager.h"
#include "core/SaveData.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

// Awake hooks the save to the clock before it raises Initialize and starts analytics last, so a
// false answer there costs one stderr line and nothing else. The tick, focus and quit handlers all
// write the same "auto" save.
void InitializeManager::Awake() {
    if (_clock) _clock->everySecondEvent += [] { SaveData::Save("auto"); };
    engine::Time::targetFrameRate = 60;
    Initialize.Raise();
    if (startAnalytics) {
        std::string status;
        if (!startAnalytics(status)) std::fprintf(stderr, "waveforge: analytics unavailable (%s); playing on without it\n", status.c_str());
    }
}

void InitializeManager::OnApplicationFocus(bool focus) {
    if (!focus) SaveData::Save("auto");
}

void InitializeManager::OnApplicationQuit() { SaveData::Save("auto"); }

void InitializeManager::LoadScene(int idx) { engine::SceneManager::LoadScene(idx); }
