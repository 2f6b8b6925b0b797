#pragma once
#include <string>
#include <vector>

class UserUnitEquipInfo;

// The spheres a unit shows, read from its equipment record and the sphere
// store; no state.
// Least form: the shown spheres only; the arena equipment set and the
// queued equipment request come with the sphere screens.
class SphereUtils {
public:
    SphereUtils() = delete;

    // The unit's equipment record for the function type, or null.
    static UserUnitEquipInfo* getDispEquipInfo(const std::string& userUnitID, int functionType);
    // The sphere id worn in the slot; 0 without a record.
    static int getDispSphereID(const std::string& userUnitID, int slot, int functionType);
    // The sphere ids of every slot; empty without a record.
    static std::vector<int> getDispSphereIDList(const std::string& userUnitID, int functionType);
};
