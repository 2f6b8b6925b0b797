/*
 * Writes one record per chosen food and then the pet's own record, and finally empties the shared
 * food selection.
 */
#include "protocol/request/PetRequests.h"

#include "master/PetMst.h"
#include "player/UserState.h"
#include "protocol/request/OperationTargets.h"

void PetReinforceRequest::createBody() {
    createCommonTags();
    using V = OpeValue;
    JsonGroup* group = addGroup("8Z2NQrx1");
    for (const auto& food : _foods)
        addOperationTarget(group, {2, 22, std::to_string(food.first), food.second}, {V::Id, V::Role, V::Kind, V::Count});
    // Always written: the pet's own summoner, 0 for a pet without a row.
    const PetMst* pet = PetMstList::shared()->getObject(_petID);
    OperationTarget self{1, 12, std::to_string(_petID), 0, pet ? pet->getSummonerID() : 0};
    addOperationTarget(group, self, {V::Id, V::Kind, V::Role, V::SummonerTypeAlways});
    // Comes last, after the records are written from the request's own copy of the foods, so the
    // clear cannot affect this body.
    UserState::shared()->clearPetFood();
}
