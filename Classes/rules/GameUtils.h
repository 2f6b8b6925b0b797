#pragma once
#include <string>

class EdgeAnime;

// Game-wide helpers of the rules.
// Least form: only the sequence loader of frame-sprite animations, the
// archive group binds and the unit thumbnail names; the other helpers
// come with the game rules.
class GameUtils {
public:
    GameUtils() = delete;

    // names: sequence files joined by ":". The first goes under id, each later
    // one under the lowest free id from 101; stops at an empty name or one the
    // archives do not hold. Returns how many were added.
    static int addEdgeAnimeCgs(EdgeAnime* anime, const std::string& names, int id, int afterMode);

    // Archive groups of the resource table: true when every listed archive
    // file exists (missing ones are skipped); false with an empty table.
    static bool groupBindCpkAsync(const std::string& groupName, bool lasting);
    static bool groupBindCpk(const std::string& groupName);
    static bool lastingGroupBindCpk(const std::string& groupName);
    static void groupUnbindCpk(const std::string& groupName);
    static void groupBindWait();

    // "unit_ills_thum_<id>.png", or "unit_ills_thum_<id>_<kind>.png" for a kind other than 0.
    static std::string getUnitThumImage(int unitId, int kind);
    static std::string getUnitThumImage(int unitId) { return getUnitThumImage(unitId, 0); }
};
