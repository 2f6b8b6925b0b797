// The fills of the flat status record: they read the rules' helpers (the
// shown spheres, the unit copies, the pet skills), so they are defined on
// this floor; every caller sits here or above.
#include <algorithm>
#include <climits>
#include <type_traits>

#include "common/CommonUtils.h"
#include "master/ArmsMst.h"
#include "master/PetMst.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "player/NpcUnitInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UnitStatusInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserArmsSkillInfo.h"
#include "player/UserFavoriteInfoList.h"
#include "player/UserSummonerInfo.h"
#include "player/UserSwitchInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameUtils.h"
#include "rules/SphereUtils.h"
#include "rules/SummonerUnitUtils.h"

namespace {

// Keys of the switch texts behind the obtained flag, one for units and one for arms; the bit to
// test comes from the master row.
constexpr long long kUnitSwitchType = 50;
constexpr long long kArmsSwitchType = 51;

const UserSwitchInfo* switchText(long long type) { return UserSwitchInfoList::shared()->getObject(type); }

// A missing text reads as false, the same as a bit that is off. Callers that must tell the two
// apart ask switchText first.
bool switchBit(long long type, int bit) {
    const UserSwitchInfo* text = switchText(type);
    return text && CommonUtils::getSwitchInfoBitFlag(text->getValue(), bit);
}

// Both tables' points summed in 64 bits: downloaded rows may be large.
int statusPointBudget(int unitID, int level) {
    // The cast on the first operand makes the whole addition 64 bits wide. 2,000,000,000 +
    // 1,000,000,000 is then clamped to 2,147,483,647 instead of overflowing an int.
    const long long sum = static_cast<long long>(UnitBattleCntStatusPointMstList::shared()->getStatusPointMax(unitID)) +
                          UnitLvStatusPointMstList::shared()->getStatusPointMax(unitID, level);
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace

// --- construction -----------------------------------------------------------

UnitStatusInfo::UnitStatusInfo(UserUnitInfo* unit, int functionType) {
    // Has to come first: the fills write some of the fields and add to the flags, so what they
    // leave alone must already have its start value.
    initParam();
    if (unit) setParam(unit, functionType);
    // setParam uses the function type but does not store it. updateStatus reads the stored one, so
    // it is set here, even for a null unit.
    setFunctionType(functionType);
    setDispExpFlg(true);
    setFavChangeFlag(true);
    setOwnListEntry(true);
}

// Builds a unit from the master row at the given level and sends it through the same fill as a
// player's unit. If no copy is made, the record keeps its start values.
UnitStatusInfo::UnitStatusInfo(const UnitMst* unitRow, int level) {
    initParam();
    if (UserUnitInfo* copy = GameUtils::copyUnitInfo(unitRow, false, level)) setParam(copy, 1);
}

UnitStatusInfo::UnitStatusInfo(const ArmsMst* armsRow, int level) {
    initParam();
    if (UserUnitInfo* copy = GameUtils::copyUnitInfo(armsRow, false, level)) setParam(copy, 1);
}

UnitStatusInfo::UnitStatusInfo(UserArmsInfo* arms, int functionType) {
    initParam();
    if (UserUnitInfo* copy = GameUtils::copyUnitInfo(arms)) {
        setParam(copy, functionType);
        // Replaces the sphere list that setParam has just written with the arms' skills, so it
        // must stay after that call.
        setEquipItemIDArray(copy->getArmsSkillIDArray());
        // The pet skills hang on the summoner, who is known only through the arms row; without a
        // row the list is left as it was.
        const ArmsMst* row = ArmsMstList::shared()->getObject(arms->getArmsId());
        if (row) setPetSkilList(SummonerUnitUtils::getPetSkillList(row->getSummonerID()));
    }
    setFunctionType(functionType);
    setDispExpFlg(true);
    setFavChangeFlag(true);
    setOwnListEntry(true);
}

// The helper and NPC constructors store function type 1 even for a null argument, and do not turn
// on the experience, favourite and own-list flags that the constructors for the player's units and
// arms set.
UnitStatusInfo::UnitStatusInfo(ReinforcementInfo* helper) {
    initParam();
    if (helper) setParam(helper);
    setFunctionType(1);
}

UnitStatusInfo::UnitStatusInfo(FriendReinforcementInfo* helper) {
    initParam();
    if (helper) setParam(helper);
    setFunctionType(1);
}

UnitStatusInfo::UnitStatusInfo(FollowerReinforcementInfo* helper) {
    initParam();
    if (helper) setParam(helper);
    setFunctionType(1);
}

UnitStatusInfo::UnitStatusInfo(NpcUnitInfo* npc) {
    initParam();
    if (npc) setParam(npc);
    setFunctionType(1);
}

// --- fills --------------------------------------------------------------------

void UnitStatusInfo::copyUnitRow(bool needsSwitchText) {
    const UnitMst* row = UnitMstList::shared()->getObject(getUnitID());
    if (!row) return;
    setElement(row->getElement());
    setRare(row->getRare());
    setMaxLv(row->getMaxLv());
    setDispOrder(row->getDispOrder());
    // With needsSwitchText set, a missing text leaves the obtained flag untouched; without it, a
    // missing text writes false.
    if (!needsSwitchText || switchText(kUnitSwitchType)) {
        setObtainFlg(switchBit(kUnitSwitchType, row->getDictionaryBit()));
    }
}

void UnitStatusInfo::setParam(UserUnitInfo* unit, int functionType) {
    if (!unit) return;
    // Must run before the getters below, which read the totals and bonuses the unit holds after
    // this update.
    unit->updateUnitStatusInfo(true, functionType);
    const bool deckUnit = (unit->getDeckFlags() & UserUnitInfo::kDeckGivenByRow) != 0;
    // The mark is added and not cleared in this fill, so a record that is filled again keeps a
    // mark it got earlier.
    if (deckUnit || !unit->IsOwnedUnit()) setFlags(getFlags() | kNotOwn);

    setUserUnitID(unit->getUserUnitID());
    setUnitID(unit->getUnitID());
    setLv(unit->getUnitLv());
    setExp(unit->getExp());
    setUnitTypeID(unit->getUnitTypeID());
    setMaxHp(unit->getTotalHp());
    setAtk(unit->getTotalAtk());
    setDef(unit->getTotalDef());
    setMdef(unit->getTotalMDef());
    setQbSkillLv(unit->getQbSkillLv());
    setSqbSkillLv(unit->getSqbSkillLv());
    setQbExp(unit->getQbExp());
    setSphereCnt(unit->getSphereCnt());
    // Looks the spheres up by the id stored in this record, so it must stay below setUserUnitID.
    setEquipItemIDArray(SphereUtils::getDispSphereIDList(getUserUnitID(), functionType));
    setUnitImgType(unit->getUnitImgType());
    setBaseHp(unit->getBaseHp());
    setBaseAtk(unit->getBaseAtk());
    setBaseDef(unit->getBaseDef());
    setBaseMDef(unit->getBaseMDef());
    setAddHp(unit->getAddHp());
    setAddAtk(unit->getAddAtk());
    setAddDef(unit->getAddDef());
    setAddMDef(unit->getAddMDef());
    setPassiveSkillArray(unit->getPassiveSkillArray());
    setReceiveDate(unit->getReceiveDate());
    setUserArmsID(unit->getUserArmsID());
    setStatusPoint(unit->getStatusPoint());

    if (isSummoner()) {
        setFavorite(UserFavoriteInfoList::shared()->isFavoriteArms(getUserArmsID()));
        setMaxStatusPoint(0);
        // A summoner's unit id is an arms id, so its row is looked up in the arms table.
        const ArmsMst* row = ArmsMstList::shared()->getObject(getUnitID());
        if (row) {
            setElement(row->getElement());
            setRare(row->getRare());
            setCost(row->getCost());
            setMaxLv(row->getMaxLv());
            setDispOrder(row->getDispOrder());
            // Without the switch text the flag keeps its value, as copyUnitRow does when asked for
            // the text.
            if (switchText(kArmsSwitchType)) setObtainFlg(switchBit(kArmsSwitchType, row->getDictionarySwitchID()));
            // Skill progress is stored per summoner, not per arms, so the key comes from the arms
            // row.
            if (const UserArmsSkillInfo* skills =
                    UserArmsSkillInfoList::shared()->getObjectAtSummonerID(row->getSummonerID())) {
                createMasterArmsSkillList(skills->getArmsSkillStr());
                createMasterableArmsSkillList(skills->getMasterableArmsSkillStr());
            }
        }
        if (const UserSummonerEquipInfo* equip =
                UserSummonerEquipInfoList::shared()->getObjectAtUserArmsID(1, getUserArmsID())) {
            setEquipArmsSkillList(equip->getArmsSkillInfoList());
        }
        // Leaves before the unit tables are read: they would take the arms id for a unit id.
        return;
    }
    // A deck unit keeps its points, budget and the row's values at 0.
    if (deckUnit) return;
    setAddHpStP(unit->getAddHpStP());
    setAddAtkStP(unit->getAddAtkStP());
    setAddDefStP(unit->getAddDefStP());
    setAddMDefStP(unit->getAddMDefStP());
    setFavorite(unit->getFavorite());
    // Uses the id and level stored above, not those of the argument; both must be set by now.
    setMaxStatusPoint(statusPointBudget(getUnitID(), getLv()));
    copyUnitRow(true);
}

// One body for helper types that share getter names. The follower flag is tested at run time, so
// every Helper type must have the friend getters or the template does not compile; only the
// constexpr branch may name getters a type lacks.
template <class Helper>
void UnitStatusInfo::setHelperParam(Helper* helper, bool follower) {
    helper->updateUnitStatusInfo(true, 0);
    setFlags(getFlags() | kNotOwn);
    setUserUnitID(helper->getUserUnitID());
    setUnitID(helper->getUnitID());
    setLv(helper->getUnitLv());
    setExp(0);
    setUnitTypeID(helper->getUnitTypeID());
    setMaxHp(helper->getTotalHp());
    setAtk(helper->getTotalAtk());
    setDef(helper->getTotalDef());
    setMdef(helper->getTotalMDef());
    setQbSkillLv(helper->getQbSkillLv());
    setSqbSkillLv(helper->getSqbSkillLv());
    setQbExp(helper->getQbExp());
    setSphereCnt(helper->getSphereCnt());
    // Another player's spheres are in the record, not in the player's stores.
    setEquipItemIDArray(helper->getEquipItemIDArray());
    setUnitImgType(helper->getUnitImgType());
    setBaseHp(helper->getBaseHp());
    setBaseAtk(helper->getBaseAtk());
    setBaseDef(helper->getBaseDef());
    setBaseMDef(helper->getBaseMDef());
    setAddHp(helper->getAddHp());
    setAddAtk(helper->getAddAtk());
    setAddDef(helper->getAddDef());
    setAddMDef(helper->getAddMDef());
    setPassiveSkillArray(helper->getPassiveSkillArray());
    // Dropped at compile time for a helper that is not a UserUnitInfo; its receive date and arms
    // id then keep their start values.
    if constexpr (std::is_base_of_v<UserUnitInfo, Helper>) {
        setReceiveDate(helper->getReceiveDate());
        setUserArmsID(helper->getUserArmsID());
    }
    setStatusPoint(helper->getStatusPoint());
    setOwnerUserID(helper->getUserID());
    if (!follower) {
        setFriendID(helper->getFriendID());
        setFriendType(helper->getFriendType());
        setLastLoginDate(helper->getLastLoginDate());
    }
    // The favourite mark belongs to the player's own units, so a helper's is set to 0.
    setFavorite(0);

    if (isSummoner()) {
        // Looks and skill lists come from the helper's record, where the fill for the player's own
        // summoner asks the player's stores.
        setSummonerSex(helper->getSummonerSex());
        setSummonerHair(helper->getSummonerHair());
        createEquipArmsSkillList(helper->getEquipArmsSkill());
        createMasterArmsSkillList(helper->getMasterArmsSkill());
        createMasterableArmsSkillList(helper->getMasterableArmsSkill());
        setMaxStatusPoint(0);
        const ArmsMst* row = ArmsMstList::shared()->getObject(getUnitID());
        if (row) {
            setElement(row->getElement());
            setRare(row->getRare());
            setCost(row->getCost());
            setMaxLv(row->getMaxLv());
            setDispOrder(row->getDispOrder());
            // Written without asking for the text first, so a missing text gives false here.
            setObtainFlg(switchBit(kArmsSwitchType, row->getDictionarySwitchID()));
        }
        return;
    }
    // The follower's points stay 0, as the friend's own record shows them.
    if (!follower) {
        setAddHpStP(helper->getAddHpStP());
        setAddAtkStP(helper->getAddAtkStP());
        setAddDefStP(helper->getAddDefStP());
        setAddMDefStP(helper->getAddMDefStP());
    }
    setMaxStatusPoint(statusPointBudget(getUnitID(), getLv()));
    copyUnitRow(false);
}

void UnitStatusInfo::setParam(ReinforcementInfo* helper) {
    if (helper) setHelperParam(helper, false);
}

void UnitStatusInfo::setParam(FriendReinforcementInfo* helper) {
    // The cast makes a friend go through the ReinforcementInfo version of the template instead of
    // a further one for its own type.
    if (helper) setHelperParam(static_cast<ReinforcementInfo*>(helper), false);
}

void UnitStatusInfo::setParam(FollowerReinforcementInfo* helper) {
    if (helper) setHelperParam(helper, true);
}

// Copies no master row and no status points, so element, rarity, highest level and the point
// fields keep what the record held before.
void UnitStatusInfo::setParam(NpcUnitInfo* npc) {
    if (!npc) return;
    npc->updateUnitStatusInfo(true, 1);
    setFlags(getFlags() | kNotOwn);
    setUserUnitID(npc->getUserUnitID());
    setUnitID(npc->getUnitID());
    setLv(npc->getUnitLv());
    setUnitTypeID(npc->getUnitTypeID());
    setMaxHp(npc->getTotalHp());
    setAtk(npc->getTotalAtk());
    setDef(npc->getTotalDef());
    setMdef(npc->getTotalMDef());
    setQbSkillLv(npc->getQbSkillLv());
    setSqbSkillLv(npc->getSqbSkillLv());
    setQbExp(npc->getQbExp());
    // The count is taken from the list itself, so the two agree: three ids give a count of 3, an
    // empty list gives 0.
    const std::vector<int> equip = npc->getEquipItemIDArray();
    setSphereCnt(static_cast<int>(equip.size()));
    setEquipItemIDArray(equip);
    setUnitImgType(0);
    setBaseHp(npc->getBaseHp());
    setBaseAtk(npc->getBaseAtk());
    setBaseDef(npc->getBaseDef());
    setBaseMDef(npc->getBaseMDef());
    setAddHp(npc->getAddHp());
    setAddAtk(npc->getAddAtk());
    setAddDef(npc->getAddDef());
    setAddMDef(npc->getAddMDef());
    setPassiveSkillArray(npc->getPassiveSkillArray());
    const std::vector<int> alternatives = npc->getAltArray();
    // Just the first alternative is kept: {7, 9} gives 7, and an empty list gives 0.
    setAltSkillID(alternatives.empty() ? 0 : alternatives.front());
}

// --- refresh ----------------------------------------------------------------------

void UnitStatusInfo::updateStatus() {
    // A record without a user unit id has nothing to be read from again and stays as it is.
    if (getUserUnitID().empty()) return;
    if (isSummoner()) {
        UserArmsInfo* arms = UserArmsInfoList::shared()->getObjectAtUserArmsID(getUserArmsID());
        // Arms no longer in the player's list leave the old values standing.
        if (!arms) return;
        // A null copy is let through, since setParam returns at once on null.
        setParam(GameUtils::copyUnitInfo(arms), getFunctionType());
        if (const UserSummonerEquipInfo* equip =
                UserSummonerEquipInfoList::shared()->getObjectAtUserArmsID(getFunctionType(), arms->getUserArmsId())) {
            // Goes after setParam, which has filled the same list from the sphere lookup; without
            // an equipment entry that result stays.
            setEquipItemIDArray(equip->getArmsSkillInfoList());
        }
        return;
    }
    // A unit that is no longer found, such as one that has left the list, also leaves the record
    // unchanged.
    if (UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(getUserUnitID())) {
        setParam(unit, getFunctionType());
    }
}
