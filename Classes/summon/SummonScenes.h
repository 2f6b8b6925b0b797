#pragma once

// Registers the summoner screens: the first-time appearance and partner-name
// screens and the first unit's summon animation the tutorial opens, and
// the arms slot panel of the unit detail page. Called once from the launch.
void registerSummonScenes();
