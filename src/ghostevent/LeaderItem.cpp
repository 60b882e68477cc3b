// A leaderboard row's texts.
#include "ghostevent/LeaderItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ghostevent {

// Fills one leaderboard row through two independent calls, one for the portrait, name and score
// and one for the rank; null widgets are skipped.
void LeaderItem::SetData(const std::string& icon, const std::string& pName, int score) {
    if (_icon) _icon->sprite = icon;
    if (_nameText) _nameText->SetText(pName);
    if (_scoreText) _scoreText->SetText(std::to_string(score));
}

void LeaderItem::SetPosition(int position, bool isPlayer) {
    // 0 or less means unranked and shows a dash.
    if (_positionText) _positionText->SetText(position > 0 ? std::to_string(position) : "-");
    if (_back) _back->sprite = isPlayer ? "row_highlight" : "row_back";
}

} // namespace ghostevent
