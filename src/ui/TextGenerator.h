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
    // Numbers that add up (damage): hits on one target within _mergeWindow seconds of its
    // number's start join it as one rising sum; at most _maxAlive fly at once (0: the pool),
    // and when all are up the smallest gives way to a larger one.
    float _mergeWindow = 0;
    int _maxAlive = 0;

    ~TextGenerator() override;
    void Start() override;
    void OnDestroy() override;

    // Each returns false when no text was ready.
    bool StartFly(const std::string& message, bool bonus, engine::Vec2 position);
    bool StartFly(const std::string& message, bool bonus, engine::Vec2 position, const std::string& iconSprite);
    // At the pool's own position.
    bool StartFly(const std::string& message, bool bonus);
    // An amount for `target` (its hits sum up), shown with the number suffixes. False when it
    // was the smallest with every number in the air, and so not shown.
    bool AddAmount(const void* target, double amount, bool bonus, engine::Vec2 position);
    size_t flyingCount() const;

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
