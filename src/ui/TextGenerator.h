// A pool of floating texts made from one template; a request with every text in flight
// shows nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vec2.h"

namespace engine {
class Object;
}
class FlyText;

class TextGenerator final : public engine::Behaviour {
public:
    engine::Object* _flyText = nullptr; // the template; its copies go under this object
    int _count = 5;

    ~TextGenerator() override;
    void Start() override;
    void OnDestroy() override;

    // Each returns false when no text was ready.
    bool StartFly(const std::string& message, bool bonus, engine::Vec2 position);
    bool StartFly(const std::string& message, bool bonus, engine::Vec2 position, const std::string& iconSprite);
    // At the pool's own position.
    bool StartFly(const std::string& message, bool bonus);

    // Copies made so far; ready ones first-in first-out.
    const std::vector<FlyText*>& texts() const { return _texts; }
    size_t readyCount() const { return _radyText.size(); }

    // Called by the texts.
    void AddReady(FlyText* t);
    void Forget(FlyText* t);

private:
    FlyText* TakeReady();
    void Fill();

    bool _filled = false;
    std::vector<FlyText*> _texts;
    std::vector<FlyText*> _radyText;
};
