#pragma once

class BattleUnit;
class EdgeAnime;

// The figure of a unit kind that looks like its unit record (automatic and
// rival units): the record's unit animation at the battle's unit scale,
// standing at the unit's place and drawn by its height, stepped with the
// frame animations; mirrored, it faces the other way. The old figure is
// switched off first; without a record the unit keeps none.
EdgeAnime* dressUnitRecordFigure(BattleUnit* unit, int unitID, bool mirrored);
