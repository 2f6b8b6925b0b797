#pragma once

// Registers the battle screens' own scenes with the scene factory: the
// in-battle party arrangement 10050. Called once from the launch.
void registerArenaScenes();
