// Loading screen progress.
#include "core/LoadScene.h"

#include <string>

#include "core/GameData.h"
#include "core/LoadData.h"
#include "core/MyString.h"
#include "engine/Analytics.h"
#include "engine/SceneManager.h"
#include "engine/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void LoadScene::Start() {
    LoadData::Load("auto");
    // Before the main scene reports anything: a player who turned the log off gets no line.
    engine::Services::analytics().SetRecording(GameData::settings.analytics);
    _op = engine::SceneManager::LoadSceneAsync(_mainSceneIndex);
}

float LoadScene::Fraction(float progress) {
    // A progress of 0.45 gives 0.5, and 0.9 already fills the bar.
    const float f = progress / 0.9f;
    return f < 0 ? 0 : (f > 1 ? 1 : f);
}

std::string LoadScene::LoadingText(float fraction) {
    // Whole percents: a third of the way reads 33, not the float's 33.333336.
    return "Loading... " + MyString::FloatText(fraction * 100.0f, 0) + "%";
}

void LoadScene::Update() {
    if (!_op) return;
    const float f = Fraction(_op->progress);
    if (_loadingText) _loadingText->text = LoadingText(f);
    if (_progressBar) _progressBar->SetFill(f);
}
