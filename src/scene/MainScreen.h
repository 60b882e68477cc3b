// The main screen's shell around the battle: the battle view and level display areas (the
// battle fills them), the currency counters, the bottom bar of exclusive panels with their
// empty panels, the settings button and modal settings panel, and the modal backdrop. Also
// the loading screen. MainScreen itself routes the keyboard: Esc and the number keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Vec2.h"

class BlackBack;
class CloseToOut;
class CurrencyUIItem;
class ModalQueue;
class MultiCloser;
class RayLockerBack;
class RewardPanel;
class Settings;
namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Slider;
class Widget;
class Text;
class Toggle;
} // namespace ui
} // namespace engine

namespace scene {

class MainScreen;

// One bottom-bar panel: its tab, the panel, and the empty area later features fill.
struct PanelRefs {
    std::string name;
    MultiCloser* tab = nullptr;
    engine::Object* panel = nullptr;
    engine::Object* content = nullptr; // children go here, laid out inside contentRect
    engine::Rect contentRect;
    engine::Rect headerRect; // the title band, with the close button at its right end
    engine::ui::Text* title = nullptr;
    engine::Object* badge = nullptr; // the tab's badge container (shown while the panel is closed)
};

struct MainScreenRefs {
    engine::Object* canvas = nullptr;
    engine::Object* battleView = nullptr; // 540 x 520 at the top
    engine::Object* levelInfo = nullptr;  // about 300 x 70, over the battle view
    CurrencyUIItem* coins = nullptr;
    CurrencyUIItem* gems = nullptr;
    engine::Vec2 coinCounter;         // the coin icon's centre: where loot flies
    std::vector<PanelRefs> panels;    // power-ups, equipment, heroes, summon, dungeons, shop
    engine::Object* popups = nullptr; // a layer over the panels for pop-ups of later features
    RayLockerBack* backdrop = nullptr;
    engine::ui::Button* settingsButton = nullptr;
    engine::Object* settingsPanel = nullptr;
    engine::ui::Slider* musicSlider = nullptr;
    engine::ui::Slider* soundSlider = nullptr;
    engine::ui::Toggle* muteToggle = nullptr;
    engine::ui::Button* statisticsButton = nullptr; // opens the statistics page
    Settings* settings = nullptr;
    MainScreen* screen = nullptr;
};

// Builds the shell under `root`. With `settings` null a Settings behaviour is made on the
// shell (an object that is always active, so saved volumes apply at start).
MainScreenRefs BuildMainScreen(engine::Object& root, Settings* settings = nullptr);

struct LoadingRefs {
    engine::Object* screen = nullptr;
    engine::ui::Text* text = nullptr; // "Loading... N%"
    engine::ui::Image* bar = nullptr; // filled horizontally
};
LoadingRefs BuildLoadingScreen(engine::Object& root);

class MainScreen final : public engine::Behaviour {
public:
    static constexpr float kBattleHeight = 520;

    std::vector<MultiCloser*> _tabs;
    RayLockerBack* _backdrop = nullptr;
    BlackBack* _settingsPanel = nullptr;
    ModalQueue* _modalQueue = nullptr;       // the line the pop-ups that come on their own wait in
    std::vector<CloseToOut*> _tapClosers;    // pop-ups that close on a tap outside
    std::vector<RewardPanel*> _rewardPopups; // over the tabs; Esc closes them once their OK shows

    void Start() override;
    void OnDestroy() override;

    // A number key: the tab's click (opens it, or closes it when open).
    void OpenTab(int index);
    void OpenSettings();
    // Esc: closes the top panel on the backdrop, else a reward pop-up that can be closed,
    // else the open tab. False when nothing was open.
    bool CloseTop();
    // Makes `panel` a modal panel: each time it shows it lies on the backdrop over the whole
    // screen, Esc closes it, and so does a tap outside `rect` once it has been shown
    // `tapDelay` seconds. Returns its BlackBack, whose Close() its own close button calls.
    BlackBack* AddModal(engine::Object& panel, engine::ui::Widget* rect, float tapDelay);

private:
    void OnTap(engine::Vec2 p);

    engine::Event<engine::Vec2>::Id _tapSub = 0;
};

// The game's keys by name, the same for every front-end and for scripts: "Escape" closes
// the top panel, "1" to "6" click the bar's tabs, "0" and "s" open the settings. False for
// a name that is no game key; a game key with no main screen under `root` does nothing.
bool IsGameKey(std::string_view name);
bool PressKey(engine::Object* root, std::string_view name);

} // namespace scene
