#pragma once

// Lets the end requests read the battle log, the used items, the rewards,
// the mission book info and the score list (they stand below the battle).
void registerBattleRecordSource();
