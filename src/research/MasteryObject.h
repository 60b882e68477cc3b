// One node of the mastery tree: icon and back by availability, level bar and text, the
// max marker, the connectors to its prerequisites, and its badge.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "research/ResearchObject.h"

class MasteryInfo;
class MasteryItem;
class MasteryManager;
namespace engine::ui {
class Text;
}

class MasteryObject final : public engine::Behaviour {
public:
    engine::Event<> fullEvent; // raised whenever the node is refreshed while full
    MasteryManager* _manager = nullptr;
    MasteryInfo* _info = nullptr;
    int _item = 0;
    engine::ui::Image* _icon = nullptr;
    engine::ui::Image* _back = nullptr;
    std::string _inactiveBack = "res_back_locked";
    engine::ui::Image* _levelBar = nullptr;
    engine::ui::Text* _levelText = nullptr;
    engine::Object* _selectFrame = nullptr;
    engine::Object* _maxMarker = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::Object* _notification = nullptr;
    std::vector<LineData> _line;
    std::vector<MasteryObject*> _needItem;

    const MasteryItem& item() const;
    void Init();
    void SetData();
    bool CheckIsRady() const;
    bool isFull() const;
    void SetNotification();
    void Select(bool isSelect);
};
