// Which spheres a recipe takes. The store is a player store, but whether a
// sphere is worn is a rule over units and their equipment, so this member
// of UserSphereInfoList is defined here; every caller sits on this floor or
// above.
#include <algorithm>

#include "player/UserSphereInfo.h"
#include "rules/ItemUtils.h"

UserSphereInfoList::Spheres UserSphereInfoList::getConsumeUserSphere(int sphereId, int n) const {
    Spheres sorted = getUserSphereInfoList();
    std::sort(sorted.begin(), sorted.end(), [](const UserSphereInfo* a, const UserSphereInfo* b) {
        return a->getUserSphereId() < b->getUserSphereId();
    });
    Spheres taken;
    Spheres worn;
    for (UserSphereInfo* s : sorted) {
        if (s->getSphereId() != sphereId) continue;
        (ItemUtils::checkEquipSphere(s->getUserSphereId()) ? worn : taken).push_back(s);
    }
    taken.insert(taken.end(), worn.begin(), worn.end());
    const size_t limit = n > 0 ? static_cast<size_t>(n) : 0;
    if (taken.size() > limit) taken.resize(limit);
    return taken;
}
