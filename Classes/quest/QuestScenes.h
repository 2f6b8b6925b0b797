#pragma once

// Installs the quest screens where the floors below reach them: the mission
// start screen of the scripts' GAM_STARTBTL and of the tutorial's battles,
// the area event scene the tutorial's stories play in, and the helper
// lists' sort dialog by its id. Called once from the launch.
void registerQuestScenes();
