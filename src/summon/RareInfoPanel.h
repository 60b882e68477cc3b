// The summon-level display of a group of kinds: "Lv." with the progress toward the next
// level, and the odds page that steps through the ten levels.
#pragma once

#include <string>
#include <vector>

#include "core/EnumData.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

class RareInfoPanel {
public:
    std::vector<EnumData::SummonType> _kinds;
    engine::ui::Text* _levelText = nullptr;
    engine::ui::Text* _progressText = nullptr;
    engine::ui::Image* _bar = nullptr;
    // The odds page.
    engine::ui::Text* _oddsTitle = nullptr;
    std::vector<engine::ui::Text*> _oddsTexts; // one per rarity
    engine::ui::Button* _next = nullptr;
    engine::ui::Button* _before = nullptr;

    void GetCurrenLevel();
    void OpenInfo(EnumData::SummonType kind);
    void SetLevel(bool isNext);
    int shownLevel() const { return _shown; }
    // The odds text of one rarity at one level: up to 7 significant digits and "%".
    static std::string OddsText(int level, int rare);

private:
    void ShowLevel();
    int _shown = 0;
};
