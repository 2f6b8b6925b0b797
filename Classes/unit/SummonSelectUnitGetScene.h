#pragma once
// The select summon's presentation is one of the obtained presentations.
#include "unit/UnitGetScenes.h"
