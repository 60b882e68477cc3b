// The ghost's strike has no rules beyond those of TopDownShot.
#include "battle/SimonaGhostShot.h"
