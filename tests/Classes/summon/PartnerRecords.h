#pragma once
// A partner for the partner screens' cases: pet 40 of summoner 1 ("Mofu",
// top level 5), an affinity table for summoner 1 with a gap at level 4
// (needs 0, 100, 100, -, 100: totals 0, 100, 200, 200, 300), foods 7 worth
// 25 and 3 worth 100 in that master order, and stacks of them.
#include <string>

#include "master/ItemMst.h"
#include "master/PetMst.h"
#include "player/UserItemInfo.h"
#include "player/UserPetInfoList.h"

namespace partnertest {

constexpr int kPet = 40;
constexpr int kSummoner = 1;
constexpr int kSmallFood = 7;   // worth 25
constexpr int kLargeFood = 3;   // worth 100

inline void addAffinity(int summoner, int lv, int need, const std::string& passives = "") {
    auto* row = new PetAffinityMst();
    row->setSummonerID(summoner);
    row->setLv(lv);
    row->setNeedAffinity(need);
    row->setPassiveSkillInfo(passives);
    PetAffinityMstList::shared()->addObject(row);
}

inline void addFood(int item, int value, const std::string& name) {
    auto* feed = new PetFeedMst();
    feed->setPetId(kPet);
    feed->setItemId(item);
    feed->setAffinity(value);
    PetFeedMstList::shared()->addObject(feed);
    auto* mst = new ElementItemMst();
    mst->setItemID(item);
    mst->setName(name);
    mst->setUseCase("1");
    ElementItemMstList::shared()->addObject(item, mst);
}

inline UserItemInfo* addStack(int item, int count, int kind = 22, int summoner = kSummoner) {
    auto* stack = new UserItemInfo();
    stack->setItemKind(kind);
    stack->setItemId(item);
    stack->setSummonerId(summoner);
    stack->setPossession(count, 99);
    UserItemInfoList::shared()->addObject(stack);
    return stack;
}

// The pet master, the table and the foods (no stacks, no player's pet).
inline void addPartnerTables(int maxLv = 5) {
    auto* pet = new PetMst();
    pet->setPetId(kPet);
    pet->setName("Mofu");
    pet->setSummonerID(kSummoner);
    pet->setMaxLv(maxLv);
    PetMstList::shared()->addObject(kPet, pet);
    addAffinity(kSummoner, 1, 0);
    addAffinity(kSummoner, 2, 100);
    addAffinity(kSummoner, 3, 100);
    addAffinity(kSummoner, 5, 100);
    addFood(kSmallFood, 25, "Berry");
    addFood(kLargeFood, 100, "Cake");
}

inline UserPetInfo* addPlayerPet(int lv, int total, const std::string& nickname = "") {
    auto* pet = new UserPetInfo();
    pet->setPetID(kPet);
    pet->setSummonerID(kSummoner);
    pet->setPetLv(lv);
    pet->setNickname(nickname);
    pet->setAffinity(total);
    UserPetInfoList::shared()->addObject(kPet, pet);
    return pet;
}

}  // namespace partnertest
