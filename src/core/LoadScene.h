// The loading scene's component: loads the save, then builds the main scene in the
// background while showing "Loading... N%" and the bar.
#pragma once

#include <memory>

#include "engine/Behaviour.h"

namespace engine {
struct AsyncLoad;
namespace ui {
class Text;
class Image;
} // namespace ui
} // namespace engine

class LoadScene final : public engine::Behaviour {
public:
    engine::ui::Text* _loadingText = nullptr;
    engine::ui::Image* _progressBar = nullptr;
    int _mainSceneIndex = 1;

    void Start() override;
    void Update() override;
    // The bar's fraction for an engine progress: progress / 0.9, clamped to 0..1.
    static float Fraction(float progress);
    static std::string LoadingText(float fraction);

private:
    std::shared_ptr<engine::AsyncLoad> _op;
};
