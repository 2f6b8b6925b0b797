#pragma once

// Installs the quest screens where the floors below reach them: the mission
// start screen of the scripts' GAM_STARTBTL and of the tutorial's battles.
// Called once from the launch.
void registerQuestScenes();
