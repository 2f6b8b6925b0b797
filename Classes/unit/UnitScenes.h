#pragma once

// Registers the unit feature's screens with the scene factory: the unit menu
// (2000), the unit box (2100), the unit sort and filter dialog (2010) and
// the materials' sale and fusion confirmation (2005, also the
// maker other screens push it through); the fusion's base
// choice (2310), material list (2320) and request (2340);
// the party editors' member choices (2610, 50410);
// the unit-obtained presentation the summon screens push; the page choice
// of the unit detail step. Called once
// from the launch.
void registerUnitScenes();

// The dialogs the shared unit lists and fusion material lists open: the sort
// and filter dialog, the item count pop-up and the list confirmation.
// Part of registerUnitScenes.
void registerUnitListDialogs();
