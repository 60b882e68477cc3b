// The event quests: one-time goals on the result of a battle level, stars or points, in a
// list that puts achieved quests at the top and claimed ones at the end.
#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "ghostevent/GhostQuestItem.h"

namespace ghostevent {

class GhostQuestManager final : public engine::Behaviour {
public:
    // Authored: the quests in list order (index i is entry i of the saved states).
    std::vector<GhostQuestItem*> _items;
    // The list's top and the rows' pitch; a pitch of 0 leaves the rows where they are.
    float _top = 0;
    float _rowSpacing = 0;
    // The battle level just played (0-based); unset, the highest level opened.
    std::function<int()> _playedLevel;

    // Reads and checks the authored quests; throws engine::AssetError naming the field.
    static std::vector<GhostQuestItem::QuestData> LoadData();

    // Creates or lengthens the saved states, holds them to their range and shows every
    // quest. Runs once.
    void Init();
    // The battle's result: the stars with `isPoint` false, the level's total with true.
    void SetValue(int value, bool isPoint);
    // Puts the rows in list order: achieved, then open, then claimed.
    void PlaceRows();

    bool anyClaimable() const;
    int playedLevel() const;

private:
    bool _init = false;
};

} // namespace ghostevent
