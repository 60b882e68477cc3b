// A floating text (damage numbers, coin gains): flies from a start point to a spread end
// point on scaled time, then goes back to its pool.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Vec2.h"
#include "ui/CloneRef.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

class TextGenerator;

class FlyText final : public engine::Cloneable<FlyText> {
public:
    engine::ui::Text* _text = nullptr;  // null: the text on this object
    engine::ui::Image* _icon = nullptr; // optional icon shown beside the text
    engine::Color _bonusColor{255, 214, 64, 255};
    float _spread = 30;    // horizontal end-point spread, canvas pixels either side
    float _speed = 1.5f;   // flights per second
    float _distance = -90; // vertical travel; the canvas grows downwards, so rising is negative
    bool _fixParent = false;
    // The area the whole text stays inside (the canvas); empty: anywhere.
    engine::Rect _bounds{};

    FlyText() = default;
    FlyText(const FlyText& o);

    void Awake() override;
    void OnEnable() override;
    ~FlyText() override;
    void Update() override;

    void StartFly(const std::string& message, bool bonus, engine::Vec2 position);
    // Same, with the icon showing `iconSprite`.
    void StartFly(const std::string& message, bool bonus, engine::Vec2 position, const std::string& iconSprite);

    bool flying() const { return _flying; }
    float progress() const { return _progress; }
    // Seconds since the flight began.
    float age() const { return _speed > 0 ? _progress / _speed : 0; }
    // A summed number takes a new value in flight: text and style, still inside the bounds.
    void Retext(const std::string& message, bool bonus);
    // Back to the pool at once, as if the flight had ended.
    void Stop();

    // What a summed number stands for (set by the pool): whose hits, and their total.
    const void* _key = nullptr;
    double _amount = 0;
    bool _bonus = false;
    engine::Vec2 endPoint() const { return _end; }

    // Set by the pool that made this copy.
    TextGenerator* _pool = nullptr;

private:
    void Begin(const std::string& message, bool bonus, engine::Vec2 position);
    void Style(const std::string& message, bool bonus);
    void Finish();
    engine::Vec2 Inside(engine::Vec2 p);
    engine::ui::Text* text();

    CloneRef _textRef, _iconRef;
    bool _captured = false;
    int _baseSize = 24;
    engine::Color _baseColor = engine::Color::White();
    engine::Object* _homeParent = nullptr;
    int _homeIndex = -1;
    engine::Vec2 _start, _end;
    float _progress = 0;
    bool _flying = false;
};
