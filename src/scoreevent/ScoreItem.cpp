// A milestone marker's looks.
#include "scoreevent/ScoreItem.h"

#include <string>

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace scoreevent {

void ScoreItem::SetScore(int score) {
    if (_scoreText) _scoreText->SetText(std::to_string(score));
}

// The flag is stored before the looks are touched, so isRady() is right even with every part null.
// The bar is either empty or full, never in between.
void ScoreItem::SetState(bool isRady) {
    _isRady = isRady;
    if (_bar) _bar->SetFill(isRady ? 1.0f : 0.0f);
    if (_readyMark) _readyMark->SetActive(isRady);
    if (_marker) _marker->sprite = isRady ? "score_marker_on" : "score_marker";
}

} // namespace scoreevent
