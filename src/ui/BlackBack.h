// A panel shown on the modal backdrop: it remembers its home place at creation and asks
// the backdrop to lift it above the dark layer whenever it is shown.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Object;
}
class RayLockerBack;

class BlackBack final : public engine::Behaviour {
public:
    RayLockerBack* _blackBack = nullptr;

    ~BlackBack() override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Remembers the panel's place now. Awake does it for panels created shown; a panel
    // created hidden wakes only when first shown, by which time its siblings may have moved,
    // so authoring calls this once the panel sits in its home.
    void TakeHome();
    // Shows the panel on the backdrop (again, if it is already shown).
    void Open();
    // Hides the panel; the backdrop drops it and lifts the panel under it, if any.
    void Close();
    // Hides the panel and empties the backdrop.
    void CloseAll();

    engine::Object* homeParent() const { return _homeParent; }
    int homePosition() const { return _homePosition; }

private:
    friend class RayLockerBack;
    RayLockerBack* backdrop();

    engine::Object* _homeParent = nullptr;
    int _homePosition = 0;
    bool _homeTaken = false;
    bool _registered = false; // the backdrop knows us and tells us when it goes
};
