// The developer panel (--dev, F12): grants currencies, raises the level and moves the wall
// clock ahead so that the new-day and time-away paths can be tried by hand. It sits on an
// object that stays active; the panel it shows and hides is only a view.
#pragma once

#include <cstdint>

#include "engine/Behaviour.h"

class EnemySpawner;
namespace engine {
class Object;
class ShiftedClock;
namespace ui {
class Text;
}
} // namespace engine

namespace devtools {

class DevPanel final : public engine::Behaviour {
public:
    static constexpr double kGemGrant = 1000;
    static constexpr int32_t kCurrencyGrant = 10;
    // Coins of this many kills at the current level: sizable at every level.
    static constexpr int kCoinGrantKills = 1000;

    engine::Object* _panel = nullptr;
    engine::ui::Text* _status = nullptr;
    engine::ui::Text* _currencyLabel = nullptr;
    EnemySpawner* _spawner = nullptr;
    engine::ShiftedClock* _clock = nullptr;
    int _currency = 2; // the currency the cycling button grants, by value; coins and gems have their own

    void Start() override;
    void Update() override;

    void Toggle();
    bool shown() const;
    void GrantCoins();
    void GrantGems();
    void NextCurrency();
    void GrantCurrency();
    // The level rises by `by` and starts afresh at its first wave, as after a boss kill.
    void RaiseLevel(int by);
    // The wall clock moves `seconds` ahead while the game is away, as if the device had been
    // in the background that long: the game saves and stamps the clock on leaving, hears the
    // time away on return, and its next one-second tick sees the new date.
    void SkipTime(int64_t seconds);
    void Refresh();

private:
    float _sinceRefresh = 0;
};

// Builds the panel over the main screen (the last child of `canvas`) and the behaviour on
// `managers`; the panel starts hidden.
DevPanel* BuildDevPanel(engine::Object& canvas, engine::Object& managers, EnemySpawner* spawner,
                        engine::ShiftedClock* clock);

} // namespace devtools
