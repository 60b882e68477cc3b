// A bottom-bar style toggle button for one panel. Opening one closes every other: all
// closers hear one shared broadcast.
#pragma once

#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace engine {
class Object;
namespace ui {
class Button;
}
} // namespace engine
class BlackBack;

class MultiCloser final : public engine::Behaviour {
public:
    // Raised with the closer that acts, or null to close every closer.
    static inline engine::Event<MultiCloser*> closeEven;

    engine::Object* _openObject = nullptr;   // the panel
    std::string _closeSprite;                // the button's look while its panel is open
    engine::Object* _notification = nullptr; // badge image, hidden while the panel is open
    engine::ui::Button* _button = nullptr;   // null: the button on this object

    ~MultiCloser() override;
    void Start() override;
    void OnDestroy() override;

    void Click();
    void Open();
    void Close();
    static void CloseAll();
    // Marks it closed (sprite and badge) without touching the panel.
    void SetCloseStatus();

    bool isOpen() const { return _isOpen; }

private:
    void Hook();
    void Broadcast();
    engine::ui::Button* button();
    BlackBack* panelBack();
    void ShowSprite(bool open);

    bool _isOpen = false;
    std::optional<std::string> _readySprite;
    BlackBack* _back = nullptr;
    bool _backLooked = false;
    engine::Event<MultiCloser*>::Id _sub = 0;
    engine::Event<>::Id _clickSub = 0;
    static inline int _depth = 0;
};
