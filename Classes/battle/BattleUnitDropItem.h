#pragma once

// One item a unit can drop: its id, chance in percent and how many remain.
// Least form: the plain record; the drop rolls come with the battle drops.
struct BattleUnitDropItem {
    int itemID = 0;
    float dropPer = 0;
    int dropRest = 0;
    // The item's common type (the rewards group items by it).
    int itemType = 0;
};
