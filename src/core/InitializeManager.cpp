// Start-up order of the main scene and the save moments.
#include "core/InitializeManager.h"

#include <cstdio>

#include "core/DateTimeManager.h"
#include "core/SaveData.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

void InitializeManager::Awake() {
    if (_clock) _clock->everySecondEvent += [] { SaveData::Save("auto"); };
    engine::Time::targetFrameRate = 60;
    Initialize.Raise();
    if (startAnalytics) {
        std::string status;
        if (!startAnalytics(status))
            std::fprintf(stderr, "waveforge: analytics unavailable (%s); playing on without it\n", status.c_str());
    }
}

void InitializeManager::OnApplicationFocus(bool focus) {
    if (!focus) SaveData::Save("auto", SaveData::Moment::now);
}

// Going to the background or leaving the scene: what was handed to the writer reaches the
// disk before the game may be stopped.
void InitializeManager::OnApplicationPause(bool pause) {
    if (pause) SaveData::Flush();
}

void InitializeManager::OnDestroy() { SaveData::Flush(); }

void InitializeManager::OnApplicationQuit() { SaveData::Save("auto", SaveData::Moment::last); }

void InitializeManager::LoadScene(int idx) { engine::SceneManager::LoadScene(idx); }
