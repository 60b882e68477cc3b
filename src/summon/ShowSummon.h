// The reveal panel: drawn items appear one by one, the last drawn first, with a skip.
#pragma once

#include <functional>
#include <vector>

class SummonItem;
namespace engine {
class Object;
}

class ShowSummon {
public:
    engine::Object* _panel = nullptr;       // shown while the reveal runs
    engine::Object* _closeButton = nullptr; // shown once every item is revealed
    float _delay = 0.08f;
    // Called for each revealed item, in reveal order; the screen adds its cell.
    std::function<void(const SummonItem&)> onReveal;
    // Called when the panel is cleared for a new reveal.
    std::function<void()> onClear;

    void Show(const SummonItem& item);
    void Skip();
    void Hide();
    // Runs every frame with the real (unscaled) seconds of the frame.
    void Update(float unscaledDt);
    bool visible() const;
    int pending() const { return _pending; }
    const std::vector<const SummonItem*>& revealed() const { return _revealed; }

private:
    void CreateCell();

    std::vector<const SummonItem*> _queue;
    std::vector<const SummonItem*> _revealed;
    int _pending = 0;
    float _countdown = 0;
    bool _shown = false;
};
