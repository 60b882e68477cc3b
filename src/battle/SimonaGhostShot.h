// The ghost's strike from above: it falls and hits exactly like TopDownShot, with a look of
// its own.
#pragma once

#include "battle/TopDownShot.h"

class SimonaGhostShot final : public engine::Cloneable<SimonaGhostShot, TopDownShot> {};
