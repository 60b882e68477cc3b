/*
 * Adds up the draws of a group of kinds to show their summon level and progress, and pages through
 * the odds of the levels. The two parts are separate: GetCurrenLevel derives the level from the
 * saved counts at each call, while OpenInfo and SetLevel move `_shown` and redraw through
 * ShowLevel. Levels count from 0 inside and from 1 on screen. Widgets left null are skipped.
 */
#include "summon/RareInfoPanel.h"

#include <cstdio>

#include "balance/DataCalculation.h"
#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void RareInfoPanel::GetCurrenLevel() {
    int total = 0;
    for (EnumData::SummonType k : _kinds) {
        const size_t i = static_cast<size_t>(Idx(k));
        if (i < GameData::summonData.size()) total = SafeMath::Add(total, GameData::summonData[i].count);
    }
    const int level = DataCalculation::GetChanceRare(total);
    const auto thresholds = DataCalculation::SummonCountForLvUp();
    // Progress is counted from the threshold that opened the level. If the first two thresholds
    // were 100 and 300, a total of 150 at level 1 would show 50/200 and fill a quarter of the bar.
    const int low = level == 0 ? 0 : thresholds[static_cast<size_t>(level - 1)];
    const int numerator = SafeMath::Sub(total, low);
    const int denominator = thresholds[static_cast<size_t>(level)] - low;
    if (_levelText) _levelText->text = "Lv." + std::to_string(level + 1);
    if (_progressText) _progressText->text = std::to_string(numerator) + "/" + std::to_string(denominator);
    if (_bar) _bar->SetFill(static_cast<float>(numerator) / static_cast<float>(denominator));
}

void RareInfoPanel::OpenInfo(EnumData::SummonType kind) {
    _shown = DataCalculation::SummonChancesLevel(kind);
    ShowLevel();
}

void RareInfoPanel::SetLevel(bool isNext) {
    // A step past either end leaves `_shown` as it is.
    if (isNext && _shown < DataCalculation::kSummonLevelCount - 1) ++_shown;
    if (!isNext && _shown > 0) --_shown;
    ShowLevel();
}

std::string RareInfoPanel::OddsText(int level, int rare) {
    const auto odds = DataCalculation::SummonChances();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g%%",
                  static_cast<double>(odds[static_cast<size_t>(level)][static_cast<size_t>(rare)]));
    return buf;
}

void RareInfoPanel::ShowLevel() {
    if (_oddsTitle) _oddsTitle->text = "Lv." + std::to_string(_shown + 1);
    for (size_t i = 0; i < _oddsTexts.size() && i < DataCalculation::kRarityCount; ++i)
        if (_oddsTexts[i]) _oddsTexts[i]->text = OddsText(_shown, static_cast<int>(i));
    if (_next) _next->interactable = _shown < DataCalculation::kSummonLevelCount - 1;
    if (_before) _before->interactable = _shown > 0;
}
