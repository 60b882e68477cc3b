// One node of the research tree: its icon and progress, whether it can be researched, the
// running marker, the connectors to the researches it needs, and its badge.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace engine
class ResearchInfo;
class ResearchItem;
class ResearchManager;

// Shows or hides a badge; one with a NotificationItem also holds its parent badges on.
void SetBadge(engine::Object* badge, bool on);

// A connector drawn between two nodes, and the sprite it takes once both are done.
struct LineData {
    engine::ui::Image* line = nullptr;
    std::string radyLine;
};

class ResearchObject final : public engine::Behaviour {
public:
    ResearchManager* _manager = nullptr;
    ResearchInfo* _info = nullptr;
    int _item = 0; // the research's index
    std::vector<LineData> _lines;
    engine::ui::Image* _icon = nullptr;
    engine::ui::Image* _progressBar = nullptr;
    engine::ui::Image* _back = nullptr;
    engine::Object* _completeImage = nullptr;
    engine::Object* _inProcess = nullptr;
    engine::Object* _selectFrame = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::Object* _notification = nullptr;
    std::string _lockedBack = "res_back_locked";

    void Init();
    const ResearchItem& item() const;
    bool CheckIsRady() const;
    bool CheckIsFull() const;
    void SetStatus();
    void OnSelect(bool isSelect);
    void SetNotification();
};
