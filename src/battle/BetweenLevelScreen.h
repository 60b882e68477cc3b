// The short transition after a boss: a frame-by-frame picture over a back that fades out.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"

namespace engine::ui {
class Image;
}

class BetweenLevelScreen final : public engine::Behaviour {
public:
    static constexpr float kFrameSeconds = 0.02f; // real time per picture
    static constexpr float kFadePerSecond = 0.5f; // scaled time

    engine::ui::Image* _back = nullptr;
    engine::ui::Image* _picture = nullptr;
    std::vector<std::string> _keys;
    engine::Color _startColor{12, 10, 24, 255};
    engine::Color _endColor{12, 10, 24, 0};

    void Show(bool isShow);
    bool fading() const { return _fading; }
    float fade() const { return _progress; }
    int frame() const { return _frame; }

    void Update() override;

private:
    bool _stepping = false;
    int _frame = 0;
    float _frameTime = 0;
    bool _fading = false;
    float _progress = 1;
};
