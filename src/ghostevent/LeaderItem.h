// One row of the event leaderboard: position, portrait, name and score.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace ghostevent {

class LeaderItem final : public engine::Behaviour {
public:
    engine::ui::Image* _icon = nullptr;
    engine::ui::Text* _nameText = nullptr;
    engine::ui::Text* _scoreText = nullptr;
    engine::ui::Text* _positionText = nullptr; // optional
    engine::ui::Image* _back = nullptr;        // optional: lit while the row is the player's

    void SetData(const std::string& icon, const std::string& pName, int score);
    void SetPosition(int position, bool isPlayer);
};

} // namespace ghostevent
