// A sprite flip-book on an image: 24 frames a second of real time, once or looping with a
// pause between passes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine::ui {
class Image;
}

class UIAnimation final : public engine::Cloneable<UIAnimation> {
public:
    std::vector<std::string> keys;
    float speedAnimation = 1;
    bool playOnAwake = false;
    bool playOnEnable = false;
    bool loop = false;
    float delay = 0;                     // seconds between passes when looping
    engine::ui::Image* _image = nullptr; // null: the image on this object

    UIAnimation() = default;
    UIAnimation(const UIAnimation& o);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Starts only when not already playing and enabled.
    void Play();
    void Stop();
    bool playing() const { return _playing; }
    int frame() const { return _frame; }

private:
    engine::ui::Image* image();
    void Remember();

    bool _playing = false;
    bool _waiting = false;
    float _time = 0;
    int _frame = 0;
    std::optional<std::string> _restSprite; // what the image showed at creation
};
