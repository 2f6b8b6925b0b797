#pragma once
#include <map>

class MissionRepeatConfigInfo;

// The working copy of the automatic repetition's settings the options
// screen (12100) edits: read from the settings store with its counts held
// in their bounds, written back field by field.
struct MissionRepeatOption {
    // The bounds a loaded count is held in (the mission utilities' values).
    struct Bounds {
        int minRepeatCount = 1;
        int maxRepeatCount = 1;
        int minUseDiaCount = 0;
        int maxUseDiaCount = 100;
    };

    bool autoRepeat = false;
    int repeatCount = 1;
    int selectingReinforcement = 0;  // the helper rule's radio index, 0 to 2
    int maxUseDiaCount = 0;
    bool autoRecoverStamina = false;
    bool autoContinue = false;
    bool autoRestart = false;
    bool newUnitStop = false;
    bool newItemStop = false;  // no row shows it
    bool lvMaxStop = false;
    int unitLvMaxStop = 0;  // radio index, 0 or 1
    int qbLvMaxStop = 0;    // radio index, 0 or 1
    int sellUnit = 0;       // radio index, 0 to 2
    std::map<int, bool> sellUnitFilters;  // filter id -> true when that filter is not lit
    int sellItem = 0;                     // radio index, 0 to 2
    std::map<int, bool> sellItemFilters;

    // Every field to its first value; the filter maps keep their ids, each
    // flag false (every filter lit).
    void reset();
    // Reset, then every field from the store, the counts held in bounds and
    // the store's filter entries added.
    void load(const MissionRepeatConfigInfo& store, const Bounds& bounds);
    void save(MissionRepeatConfigInfo& store) const;
};
