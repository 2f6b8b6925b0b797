#include "master/PetMst.h"
#include "player/UserPetInfoList.h"

// The pet skill lists that read the player's pets: defined here, above the
// master tables, where every caller stands.

namespace {

// The level of the player's pet of that id; false without one.
bool playerPetLevel(int petId, int* level) {
    const UserPetInfo* pet = UserPetInfoList::shared()->getObject(petId);
    if (!pet) return false;
    *level = pet->getPetLv();
    return true;
}

}  // namespace

engine::RefVector<PetSkillMst> PetSkillMstList::collectList(int petId, bool limit) const {
    int level = 0;
    if (!playerPetLevel(petId, &level) && limit) return {};
    return collectList(petId, level, limit);
}

engine::RefVector<PetSkillMst> PetSkillMstList::collectPassiveList(int petId, bool limit) const {
    int level = 0;
    if (!playerPetLevel(petId, &level) && limit) return {};
    engine::RefVector<PetSkillMst> out;
    for (PetSkillMst* r : collectList(petId, level, limit)) {
        if (r->isPassive()) out.pushBack(r);
    }
    return out;
}

engine::RefVector<PetSkillMst> PetSkillMstList::collectCurrentPassiveList(int petId, bool limit) const {
    return highestLevelPerSkill(collectPassiveList(petId, limit));
}
