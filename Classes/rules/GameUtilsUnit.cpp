/*
 * Converts between the kinds of record that describe a unit: owned units, arms, master rows,
 * supports and the display records used by lists. A display list is built by wrapping each record,
 * and the way back looks the originals up again by the ids the display record carries. Summoners
 * run through all of it as a special case: their user unit id maps to a summoner id other than 0,
 * and their unit id names an arms row. The copies built here are autoreleased, so a caller that
 * keeps one must retain it.
 */
#include "rules/GameUtils.h"

#include <string>
#include <unordered_map>

#include "master/ArmsMst.h"
#include "master/SummonerMst.h"
#include "master/UnitMst.h"
#include "player/ReinforcementInfo.h"
#include "player/UnitStatusInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPetInfoList.h"
#include "player/UserSummonerInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/SummonerUnitUtils.h"

// A result of 0 means an ordinary unit; the code below relies on this to tell summoners apart.
int GameUtils::convertUserUnitIDToSummonerID(const std::string& userUnitID) {
    return UserUnitInfoBase::summonerIDOf(userUnitID);
}

std::string GameUtils::convertSummonerIDToUserUnitID(int summonerID) {
    return UserUnitInfoBase::userUnitIDOf(summonerID);
}

UserUnitInfo* GameUtils::copyUnitInfo(const UnitMst* unitRow, bool atMax, int level) {
    return UserUnitInfo::createFromUnitRow(unitRow, atMax, level);
}

// Builds a summoner's unit record from an arms row alone, without any player data. With atMax set
// the level argument is ignored and the row's highest level is used. Skill levels start at 1 and
// there are no spheres.
UserUnitInfo* GameUtils::copyUnitInfo(const ArmsMst* armsRow, bool atMax, int level) {
    if (!armsRow) return nullptr;
    auto* unit = new UserUnitInfo();
    unit->autorelease();
    const int lv = atMax ? armsRow->getMaxLv() : level;
    unit->setUserUnitID(UserUnitInfoBase::userUnitIDOf(armsRow->getSummonerID()));
    // The arms id takes the place of the unit id. Whoever reads this record must look the id up
    // among the arms, as revertToArmsMst does, and not among the units.
    unit->setUnitID(armsRow->getArmsID());
    unit->setUnitLv(lv);
    // At the highest level the four base values are read straight from the row; for any other
    // level they are worked out from the row and lv.
    unit->setBaseHp(atMax ? armsRow->getHpMax() : SummonerUnitUtils::getArmsBaseHp(armsRow, lv));
    unit->setBaseAtk(atMax ? armsRow->getAtkMax() : SummonerUnitUtils::getArmsBaseAtk(armsRow, lv));
    unit->setBaseDef(atMax ? armsRow->getDefMax() : SummonerUnitUtils::getArmsBaseDef(armsRow, lv));
    unit->setBaseMDef(atMax ? armsRow->getMdefMax() : SummonerUnitUtils::getArmsBaseMDef(armsRow, lv));
    unit->setQbSkillLv(1);
    unit->setSqbSkillLv(1);
    unit->setQbExp(0);
    unit->setSphereCnt(0);
    unit->setUnitImgType(0);
    return unit;
}

UserUnitInfo* GameUtils::copyUnitInfo(UserArmsInfo* userArms) { return UserUnitInfo::createFromUserArms(userArms); }

UserUnitInfo* GameUtils::copyUnitInfo(int functionType, int summonerID) {
    return UserUnitInfo::createSummonerCopy(functionType, summonerID);
}

// ---------------------------------------------------------------- supports

namespace {
// The four base values and the four added status points.
void copyStatus(UserUnitInfo& from, UserUnitInfo* to) {
    // Shared by both support copies, so a status value added here reaches the unit record as well
    // as the reinforcement record.
    to->setBaseHp(from.getBaseHp());
    to->setBaseAtk(from.getBaseAtk());
    to->setBaseDef(from.getBaseDef());
    to->setBaseMDef(from.getBaseMDef());
    to->setAddHpStP(from.getAddHpStP());
    to->setAddAtkStP(from.getAddAtkStP());
    to->setAddDefStP(from.getAddDefStP());
    to->setAddMDefStP(from.getAddMDefStP());
}
}  // namespace

// Turns a support into a plain unit record. The owner's details, such as user id and handle name,
// are not carried over.
UserUnitInfo* GameUtils::copyUnitInfo(ReinforcementInfo* support, bool keepEquipment) {
    if (!support) return nullptr;
    auto* unit = new UserUnitInfo();
    unit->autorelease();
    unit->setUserUnitID(support->getUserUnitID());
    unit->setUnitID(support->getUnitID());
    unit->setUnitLv(support->getUnitLv());
    unit->setUnitTypeID(support->getUnitTypeID());
    copyStatus(*support, unit);
    unit->setQbSkillLv(support->getQbSkillLv());
    unit->setSqbSkillLv(support->getSqbSkillLv());
    unit->setSphereCnt(support->getSphereCnt());
    unit->setEquipItemIDArray(support->getEquipItemIDArray());
    unit->setUnitImgType(support->getUnitImgType());
    // The item ids and the sphere count are copied in either case; keepEquipment only decides
    // whether this last step runs on them.
    if (!keepEquipment) unit->changeEquipItem();
    return unit;
}

std::string GameUtils::getSummonerUnitName(int summonerId) {
    // The sign is dropped, so -3 and 3 name the same summoner. Summoner 1 bears the player's own
    // handle name, and an id without a master row gives an empty name.
    const int id = summonerId < 0 ? -summonerId : summonerId;
    if (id == 1) return UserInfo::shared()->getHandleName();
    const SummonerMst* row = SummonerMstList::shared()->getObject(id);
    return row ? row->getSummonerName() : "";
}

namespace {

// The extra arguments go unchanged to the UnitStatusInfo constructor, so each source type needs a
// constructor that takes the record followed by exactly those arguments.
template <class Source, class... Extra>
engine::RefVector<UnitStatusInfo> statusList(const engine::RefVector<Source>& list, Extra... extra) {
    engine::RefVector<UnitStatusInfo> out;
    for (Source* record : list) {
        // The smart pointer takes over the reference that new starts with, and the vector holds
        // its own. Pushing the raw pointer without it would leave one reference too many and leak
        // the record.
        const engine::RefPtr<UnitStatusInfo> info = engine::adoptRef(new UnitStatusInfo(record, extra...));
        out.pushBack(info.get());
    }
    return out;
}

// Each display record's own record found by lookup; one no longer in its
// store is left out rather than listed as null.
template <class Target, class Lookup>
engine::RefVector<Target> recordList(const engine::RefVector<UnitStatusInfo>& list, Lookup lookup) {
    // The order of the list is kept, but the result can be shorter than the input. Ten display
    // records with one missing original give nine, so the two lists must not be paired by index.
    engine::RefVector<Target> out;
    for (UnitStatusInfo* info : list) {
        if (Target* found = lookup(info)) out.pushBack(found);
    }
    return out;
}

}  // namespace

engine::RefVector<UnitStatusInfo> GameUtils::convertToUnitStatusInfo(const engine::RefVector<UserUnitInfo>& units,
                                                                     int mode) {
    return statusList(units, mode);
}

engine::RefVector<UnitStatusInfo> GameUtils::convertToUnitStatusInfo(const engine::RefVector<UserArmsInfo>& arms,
                                                                     int mode) {
    return statusList(arms, mode);
}

// Master rows belong to no player, and the mode is fixed at 1 for them instead of being left to
// the caller.
engine::RefVector<UnitStatusInfo> GameUtils::convertToUnitStatusInfo(const engine::RefVector<UnitMst>& unitRows) {
    return statusList(unitRows, 1);
}

engine::RefVector<UnitStatusInfo> GameUtils::convertToUnitStatusInfo(const engine::RefVector<ArmsMst>& armsRows) {
    return statusList(armsRows, 1);
}

engine::RefVector<UnitStatusInfo> GameUtils::convertToUnitStatusInfo(
    const engine::RefVector<ReinforcementInfo>& supports) {
    return statusList(supports);
}

engine::RefVector<UnitStatusInfo> GameUtils::convertToUnitStatusInfo(
    const engine::RefVector<FriendReinforcementInfo>& supports) {
    return statusList(supports);
}

engine::RefVector<UserUnitInfo> GameUtils::revertToUserUnitInfo(const engine::RefVector<UnitStatusInfo>& list) {
    // One walk over the store instead of one per record: a box of a thousand
    // units would otherwise cost a million comparisons per list build. The
    // first record of an id wins, as the store's own lookup finds it.
    UserUnitInfoList* store = UserUnitInfoList::shared();
    // The map holds plain pointers into the store and lives only for this call, so it need not
    // follow later changes to the store.
    std::unordered_map<std::string, UserUnitInfo*> byId;
    byId.reserve(store->count());
    // emplace leaves an existing key alone, which is what lets the first record win. Assigning
    // through the index operator would keep the last one instead.
    for (UserUnitInfo* unit : *store) byId.emplace(unit->getUserUnitID(), unit);
    return recordList<UserUnitInfo>(list, [&](UnitStatusInfo* i) -> UserUnitInfo* {
        const std::string& id = i->getUserUnitID();
        // A summoner's record is made afresh from its arms.
        if (UserUnitInfoBase::summonerIDOf(id) != 0) return store->getObjectWithUserUnitID(id);
        const auto found = byId.find(id);
        // Null here makes recordList leave the record out.
        return found == byId.end() ? nullptr : found->second;
    });
}

engine::RefVector<UserArmsInfo> GameUtils::revertToUserArmsInfo(const engine::RefVector<UnitStatusInfo>& list) {
    return recordList<UserArmsInfo>(
        list, [](UnitStatusInfo* i) { return UserArmsInfoList::shared()->getObjectAtUserArmsID(i->getUserArmsID()); });
}

engine::RefVector<UnitMst> GameUtils::revertToUnitMst(const engine::RefVector<UnitStatusInfo>& list) {
    return recordList<UnitMst>(list, [](UnitStatusInfo* i) { return UnitMstList::shared()->getObject(i->getUnitID()); });
}

// Reads the unit id as an arms id, so it suits only lists whose display records were made from
// arms. For owned arms revertToUserArmsInfo uses the user arms id instead.
engine::RefVector<ArmsMst> GameUtils::revertToArmsMst(const engine::RefVector<UnitStatusInfo>& list) {
    return recordList<ArmsMst>(list, [](UnitStatusInfo* i) { return ArmsMstList::shared()->getObject(i->getUnitID()); });
}

engine::RefVector<ReinforcementInfo> GameUtils::revertToReinforcementInfo(
    const engine::RefVector<UnitStatusInfo>& list) {
    return recordList<ReinforcementInfo>(list, [](UnitStatusInfo* i) {
        // Both ids are needed: a unit id such as "-1" does not tell whose unit it is.
        return ReinforcementInfoList::shared()->getObjectWithUserID(i->getOwnerUserID(), i->getUserUnitID());
    });
}

engine::RefVector<FriendReinforcementInfo> GameUtils::revertToFriendReinforcementInfo(
    const engine::RefVector<UnitStatusInfo>& list) {
    return recordList<FriendReinforcementInfo>(list, [](UnitStatusInfo* i) {
        return FriendReinforcementInfoList::shared()->getObjectWithUserID(i->getOwnerUserID(), i->getUserUnitID());
    });
}

// Copies a friend's support field by field into an ordinary reinforcement record, so that code
// written for the one type can take the other. A field added to the support records has to be
// added here too, or it is lost on the way.
ReinforcementInfo* GameUtils::copyReinInfoListWithFriendReinInfo(FriendReinforcementInfo* support) {
    if (!support) return nullptr;
    auto* rein = new ReinforcementInfo();
    rein->autorelease();
    rein->setUserID(support->getUserID());
    rein->setHandleName(support->getHandleName());
    rein->setTeamLv(support->getTeamLv());
    rein->setReinType(support->getReinType());
    rein->setFriendType(support->getFriendType());
    rein->setLastLoginDate(support->getLastLoginDate());
    rein->setUnitImgType(support->getUnitImgType());
    rein->setFunctionType(support->getFunctionType());
    rein->setUserUnitID(support->getUserUnitID());
    rein->setUnitID(support->getUnitID());
    rein->setUnitLv(support->getUnitLv());
    copyStatus(*support, rein);
    rein->setQbSkillID(support->getQbSkillID());
    rein->setQbSkillLv(support->getQbSkillLv());
    rein->setSqbSkillID(support->getSqbSkillID());
    rein->setSqbSkillLv(support->getSqbSkillLv());
    rein->setSphereCnt(support->getSphereCnt());
    rein->setEquipItemIDArray(support->getEquipItemIDArray());
    rein->setPassiveSkillInfo(support->getPassiveSkillInfo());
    // Only summoners have a pet to carry over; for other units the pet fields keep the values of a
    // new record.
    if (UserUnitInfoBase::summonerIDOf(support->getUserUnitID()) != 0) {
        rein->setPetID(support->getPetID());
        rein->setPetLv(support->getPetLv());
    }
    // Sex and hair are copied for the unit id "-1" alone, the same condition
    // copyReinInfoListWithUserUnit uses.
    if (support->getUserUnitID() == "-1") {
        rein->setSummonerSex(support->getSummonerSex());
        rein->setSummonerHair(support->getSummonerHair());
    }
    return rein;
}

// Builds a support record from one of the player's own units. What the unit record does not supply
// for a summoner, namely arms skills, pet and looks, is filled in afterwards from the player's
// other stores.
ReinforcementInfo* GameUtils::copyReinInfoListWithUserUnit(UserUnitInfo* unit, const MissionDeckMst* missionDeck) {
    ReinforcementInfo* rein = ReinforcementInfo::createFromUserUnit(unit, missionDeck);
    if (!rein) return nullptr;
    const int summonerID = UserUnitInfoBase::summonerIDOf(unit->getUserUnitID());
    if (summonerID != 0) {
        // The arms and their equipment are looked up for the party of the current mission, so the
        // deck number must be set before this call.
        const int party = UserMissionInfo::shared()->getDeckNo();
        if (ArmsMstList::shared()->getObject(unit->getUnitID())) {
            // Follows a chain: the summoner's entry for the party gives the arms, and the arms
            // with the party give the equipment record. If one link is missing, the arms skills
            // stay as createFromUserUnit left them.
            const UserSummonerInfo* entry = UserSummonerInfoList::shared()->getObject(summonerID, party);
            const UserArmsInfo* arms =
                entry ? UserArmsInfoList::shared()->getObjectAtUserArmsID(entry->getUserArmsID()) : nullptr;
            const UserSummonerEquipInfo* equip =
                arms ? UserSummonerEquipInfoList::shared()->getObjectAtUserArmsID(party, arms->getUserArmsId())
                     : nullptr;
            if (equip) rein->setArmsSkillInfo(equip->getArmsSkillInfo());
        }
        // The pet is found by the reinforcement type of the new record, not by summonerID, so that
        // field must already be filled at this point.
        if (const UserPetInfo* pet = UserPetInfoList::shared()->getObjectWithSummonerID(rein->getReinType())) {
            rein->setPetID(pet->getPetID());
            rein->setPetLv(pet->getPetLv());
        }
    }
    if (unit->getUserUnitID() == "-1") {
        rein->setSummonerSex(UserTeamInfo::shared()->getSummonerSex());
        rein->setSummonerHair(UserTeamInfo::shared()->getSummonerHair());
    }
    return rein;
}

// Picks the store a support comes from. Only another player's unit in a laboratory mission that is
// not also a quelhun mission comes from the friend list. Everything else uses the ordinary list,
// after trying the player's own units when the user id is the player's.
ReinforcementInfo* GameUtils::CreateReinforcementInfo(int missionId, const std::string& userId,
                                                      const std::string& userUnitId, int deckKind) {
    const bool own = userId == UserInfo::shared()->getUserID();
    if (own || isQuelhunMission(missionId) || !isLaboratoryMission(missionId)) {
        if (own && !userUnitId.empty()) {
            if (UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(userUnitId, deckKind)) {
                // Here the caller gets a newly built record, while the other paths return whatever
                // the list lookup finds, which can be null.
                return copyReinInfoListWithUserUnit(unit, nullptr);
            }
        }
        // Also reached for the player's own id when the unit id is empty or the unit is not found
        // in the given deck kind.
        return ReinforcementInfoList::shared()->getObjectWithUserID(userId, userUnitId);
    }
    return FriendReinforcementInfoList::shared()->getObjectWithUserID(userId, userUnitId);
}

// Decides by the two ids and not by the type of the record. A copy made by
// copyReinInfoListWithFriendReinInfo therefore still counts as a friend's, as long as the friend
// list holds the original.
bool GameUtils::IsFriendReinforcementInfo(const ReinforcementInfo* support) {
    return support &&
           FriendReinforcementInfoList::shared()->getObjectWithUserID(support->getUserID(), support->getUserUnitID());
}

// The user id alone is not enough: the unit must also still be found in the player's store, so a
// support whose unit has since gone gives false.
bool GameUtils::IsPlayerUnitReinforcementInfo(const ReinforcementInfo* support) {
    return support && support->getUserID() == UserInfo::shared()->getUserID() && !support->getUserUnitID().empty() &&
           UserUnitInfoList::shared()->getObjectWithUserUnitID(support->getUserUnitID());
}
