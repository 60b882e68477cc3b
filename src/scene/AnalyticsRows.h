// The settings panel's rows for the analytics log: the switch that keeps or stops it, and
// the action that deletes its files after asking once more.
#pragma once

#include "engine/Object.h"
#include "scene/Layout.h"

class AnalyticsSwitch;

namespace scene {

// What the rows take from the panel's height.
constexpr float kAnalyticsRowsHeight = 2 * (64 + 10);

// Takes the rows from the top of `body`, inside `panel`.
AnalyticsSwitch* BuildAnalyticsRows(engine::Object& panel, Layout& body);

} // namespace scene
