#pragma once
#include <vector>

#include "base/Ref.h"
#include "player/ReinforcementInfo.h"

// The helpers the running mission was started with, one a party in party
// order, read from the run's reinforcement text. The comma text the start
// writes has no user unit id: each record takes its party's from the run.
std::vector<engine::RefPtr<ReinforcementInfo>> missionHelperRecords();
