#pragma once
#include <string>
#include <vector>

class UserUnitEquipInfo;

// The spheres a unit shows, read from its equipment record and the sphere
// store; the arena equipment set and the queued equipment request. No state.
class SphereUtils {
public:
    SphereUtils() = delete;

    // The equipment sets: the two summoners' normal sets and the arena set.
    static constexpr int FUNCTION_NORMAL = 1;
    static constexpr int FUNCTION_ARENA = 3;

    // What createArenaEquipInfo did: created is 1 when a new arena set was
    // made; removed lists the spheres another unit's arena set already holds.
    struct ArenaEquipInfo {
        int created = 0;
        std::vector<std::string> removed;
    };

    // The unit's equipment record for the function type, or null.
    static UserUnitEquipInfo* getDispEquipInfo(const std::string& userUnitID, int functionType);
    // The sphere id worn in the slot; 0 without a record.
    static int getDispSphereID(const std::string& userUnitID, int slot, int functionType);
    // The sphere ids of every slot; empty without a record.
    static std::vector<int> getDispSphereIDList(const std::string& userUnitID, int functionType);

    // A unit without an arena set gets one copied from its first normal set,
    // less the spheres other units wear in the arena (a sphere is worn once
    // per set). Nothing for a unit that has one already or no normal set.
    static ArenaEquipInfo createArenaEquipInfo(const std::string& userUnitID);
    // Queues the equipment request once; its body sends every selected unit,
    // so later units only join the selection.
    static void stackEquipSphereRequest(const std::string& userUnitID, int functionType);
};
