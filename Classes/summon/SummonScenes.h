#pragma once

// Registers the summoner screens: the first-time appearance and partner-name
// screens and the first unit's summon animation the tutorial opens, and
// the arms slot panel of the unit detail page and the pages it pushes (the
// combos of a record, the learnable arms skills, an arms slot's skill
// choice), and the arms skill equipment lists and detail. Called once from
// the launch.
void registerSummonScenes();
