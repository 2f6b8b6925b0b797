/*
 * Answers what a unit record is worth and wears: base status, added status, level cap, element,
 * favourite and spheres. Base status comes from a guest override, a cached value or the growth
 * formula, in that order. Equipment follows one of two paths: owned units go through the equipment
 * store and then the sphere store, others through the list inside the record. The user unit id
 * steers much of this, since "-1" to "-3" switch lookups from the unit tables to the arms tables,
 * so the factories set it along with the status.
 */
#include "player/UserUnitInfo.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "master/ArmsMst.h"
#include "master/DefineMst.h"
#include "master/MissionDeckMst.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserFavoriteInfoList.h"
#include "player/UserInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserSummonerInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitEquipInfo.h"
#include "common/ResponseData.h"
#include "common/CommonUtils.h"

namespace {

int clampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// For example, 2,000,000 points at a coefficient of 2,000 make 4,000,000,000, which is held at
// 2,147,483,647.
int addedStatus(int points, int coefficient) {
    return clampToInt(static_cast<long long>(points) * static_cast<long long>(coefficient));
}

bool hasIndex(const std::vector<int>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

}  // namespace

// --- base status ------------------------------------------------------------

UserUnitInfoBase::UserUnitInfoBase() = default;

UserUnitInfoBase::~UserUnitInfoBase() {
    _playerUnit.reset();
    _summonerUnit.reset();
}

// The match is on the exact text, so "-4", "0" and the empty id are all ordinary units.
int UserUnitInfoBase::summonerIDOf(const std::string& userUnitID) {
    if (userUnitID == "-1") return 1;
    if (userUnitID == "-2") return 2;
    if (userUnitID == "-3") return 3;
    return 0;
}

std::string UserUnitInfoBase::userUnitIDOf(int summonerID) {
    return summonerID >= 1 && summonerID <= 3 ? "-" + std::to_string(summonerID) : std::string();
}

// 0 doubles as the mark for "not computed yet", so a value set by hand survives unless it is 0.
// Changing the unit id or level does not touch the cache: call clearBaseParam afterwards, or the
// old status stays.
int UserUnitInfoBase::baseStat(int& cache, int (*formula)(const UnitMst*, int)) {
    if (cache != 0 || isSummoner()) return cache;
    cache = formula(UnitMstList::shared()->getObject(getUnitID()), getUnitLv());
    return cache;
}

int UserUnitInfoBase::getBaseHp() { return baseStat(_baseHp, &UnitGrowMstList::getBaseHp); }
int UserUnitInfoBase::getBaseAtk() { return baseStat(_baseAtk, &UnitGrowMstList::getBaseAtk); }
int UserUnitInfoBase::getBaseDef() { return baseStat(_baseDef, &UnitGrowMstList::getBaseDef); }
int UserUnitInfoBase::getBaseMDef() { return baseStat(_baseMDef, &UnitGrowMstList::getBaseMdef); }

int UserUnitInfoBase::getAddHp() const {
    return addedStatus(_addHpStP, DefineMstList::shared()->getUnitAddHpCoeffi());
}
int UserUnitInfoBase::getAddAtk() const {
    return addedStatus(_addAtkStP, DefineMstList::shared()->getUnitAddAtkCoeffi());
}
int UserUnitInfoBase::getAddDef() const {
    return addedStatus(_addDefStP, DefineMstList::shared()->getUnitAddDefCoeffi());
}
int UserUnitInfoBase::getAddMDef() const {
    return addedStatus(_addMDefStP, DefineMstList::shared()->getUnitAddMDefCoeffi());
}

// --- equipment of the record's own list ---------------------------------------

void UserUnitInfoBase::setEquipItemID(int id, int index) {
    if (hasIndex(_equipItemIDs, index)) {
        _equipItemIDs[static_cast<size_t>(index)] = id;
    } else {
        // An index past the end leaves no gap: with two ids held, index 5 lands in slot 2. A
        // negative index appends too.
        _equipItemIDs.push_back(id);
    }
}

int UserUnitInfoBase::getEquipItemID(int index) {
    return hasIndex(_equipItemIDs, index) ? _equipItemIDs[static_cast<size_t>(index)] : 0;
}

void UserUnitInfoBase::removeEquip(int index) {
    // Erasing shifts the later slots: removing index 1 from {11, 0, 13} leaves {11, 13}.
    if (hasIndex(_equipItemIDs, index)) _equipItemIDs.erase(_equipItemIDs.begin() + index);
}

int UserUnitInfoBase::getEquipNum() {
    return static_cast<int>(std::count_if(_equipItemIDs.begin(), _equipItemIDs.end(), [](int id) { return id > 0; }));
}

// Zero ids are written too, so positions survive: {11, 0, 13} gives "11$0$13". An empty list gives
// an empty text.
std::string UserUnitInfoBase::getEqpIremIDStr() {
    std::string text;
    for (size_t i = 0; i < _equipItemIDs.size(); ++i) {
        if (i) text += "$";
        text += std::to_string(_equipItemIDs[i]);
    }
    return text;
}

void UserUnitInfoBase::setPassiveSkillInfo(const std::string& text) {
    _passiveSkillInfo = text;
    // Emptied first, so that a second call replaces the skills instead of adding to them.
    _passiveSkillArray.clear();
    for (const std::string& piece : CommonUtils::split(text, ",")) _passiveSkillArray.push_back(text_numbers::readInt(piece));
}

// --- the player's own unit: owner and status ------------------------------------

UserUnitInfo* UserUnitInfo::createFromUnitRow(const UnitMst* unitRow, bool atMax, int level) {
    if (!unitRow) return nullptr;
    auto* unit = new UserUnitInfo();
    unit->autorelease();
    const int lv = atMax ? unitRow->getMaxLv() : level;
    // Not empty, so the record passes the base class's ownership test, yet it is no summoner id
    // either.
    unit->setUserUnitID("0");
    unit->setUnitID(unitRow->getUnitID());
    unit->setUnitLv(lv);
    // The setters fill the same fields baseStat uses as its cache, so a non-zero status given here
    // is returned as it stands. With atMax the level argument is ignored and the row's maximum
    // values are taken without the formula.
    unit->setBaseHp(atMax ? unitRow->getHpMax() : UnitGrowMstList::getBaseHp(unitRow, lv));
    unit->setBaseAtk(atMax ? unitRow->getAtkMax() : UnitGrowMstList::getBaseAtk(unitRow, lv));
    unit->setBaseDef(atMax ? unitRow->getDefMax() : UnitGrowMstList::getBaseDef(unitRow, lv));
    unit->setBaseMDef(atMax ? unitRow->getMdefMax() : UnitGrowMstList::getBaseMdef(unitRow, lv));
    unit->setQbSkillLv(1);
    unit->setSqbSkillLv(1);
    unit->setQbExp(0);
    unit->setSphereCnt(unitRow->getExtraSphereCnt() + 1);
    unit->setUnitImgType(0);
    unit->setExp(0);
    return unit;
}

UserUnitInfo* UserUnitInfo::createFromUserArms(UserArmsInfo* arms) {
    if (!arms) return nullptr;
    auto* unit = new UserUnitInfo();
    unit->autorelease();
    const ArmsMst* row = ArmsMstList::shared()->getObject(arms->getArmsId());
    // This id makes the record a summoner's, which sends later level cap and element lookups to
    // the arms table. Without an arms row it is empty, and the record counts as an ordinary unit
    // that is not owned.
    unit->setUserUnitID(userUnitIDOf(row ? row->getSummonerID() : 0));
    unit->setUnitID(arms->getArmsId());
    unit->setUnitLv(arms->getLv());
    unit->setExp(arms->getExp());
    unit->setBaseHp(arms->getBaseHp());
    unit->setBaseAtk(arms->getBaseAtk());
    unit->setBaseDef(arms->getBaseDef());
    unit->setBaseMDef(arms->getBaseMdef());
    unit->setQbSkillLv(arms->getQbLv());
    // A negative level becomes 0, which isHaveSQBSkill reads as having no such skill.
    unit->setSqbSkillLv(std::max(arms->getSqbLv(), 0));
    unit->setQbExp(arms->getQbExp());
    unit->setReceiveDate(arms->getReceiveDate());
    unit->setUserArmsID(arms->getUserArmsId());
    // The favourite is not copied: a summoner's record reads its arms' flag.
    if (const UserSummonerEquipInfo* equip =
            UserSummonerEquipInfoList::shared()->getObjectAtUserArmsID(1, arms->getUserArmsId()))
        unit->setArmsSkillIDArray(equip->getArmsSkillInfoList());
    return unit;
}

UserUnitInfo* UserUnitInfo::createSummonerCopy(int functionType, int summonerID) {
    // The sign is dropped, so -2 and 2 both find summoner 2.
    const UserSummonerInfo* entry = UserSummonerInfoList::shared()->getObject(std::abs(summonerID), functionType);
    if (!entry) return nullptr;
    // An arms missing from the store arrives as null and comes back as null.
    return createFromUserArms(UserArmsInfoList::shared()->getObjectAtUserArmsID(entry->getUserArmsID()));
}

std::string UserUnitInfo::getUserID() const { return UserInfo::shared()->getUserID(); }
int UserUnitInfo::getSummonerHair() const { return UserTeamInfo::shared()->getSummonerHair(); }
int UserUnitInfo::getSummonerSex() const { return UserTeamInfo::shared()->getSummonerSex(); }

bool UserUnitInfo::IsOwnedUnit() const {
    // getUserID is virtual: in this class the comparison holds by itself, but a derived record
    // that reports another owner is not owned even when it has a user unit id.
    return getUserID() == UserInfo::shared()->getUserID() && UserUnitInfoBase::IsOwnedUnit();
}

// Tested for each status separately: a guest with HP 5000 and attack 0 shows 5000 HP while its
// attack still comes from the base class.
bool UserUnitInfo::hasGuestValue(int guestValue) const { return _guestUnitID != 0 && guestValue != 0; }

int UserUnitInfo::getBaseHp() { return hasGuestValue(_guestBaseHp) ? _guestBaseHp : UserUnitInfoBase::getBaseHp(); }
int UserUnitInfo::getBaseAtk() { return hasGuestValue(_guestBaseAtk) ? _guestBaseAtk : UserUnitInfoBase::getBaseAtk(); }
int UserUnitInfo::getBaseDef() { return hasGuestValue(_guestBaseDef) ? _guestBaseDef : UserUnitInfoBase::getBaseDef(); }
int UserUnitInfo::getBaseMDef() {
    return hasGuestValue(_guestBaseMDef) ? _guestBaseMDef : UserUnitInfoBase::getBaseMDef();
}

void UserUnitInfo::SetupGuestUnitStatus(const MissionDeckMst* deckRow) {
    if (!deckRow) return;
    _guestUnitID = deckRow->getUnitID();
    _guestBaseHp = text_numbers::readInt(deckRow->getBaseHpText());
    _guestBaseAtk = text_numbers::readInt(deckRow->getBaseAtkText());
    _guestBaseDef = text_numbers::readInt(deckRow->getBaseDefText());
    _guestBaseMDef = text_numbers::readInt(deckRow->getBaseMDefText());
    if (deckRow->IsRoleLeader()) {
        _guestRoleFlags |= kGuestRoleLeader;
    } else {
        // Only the leader bit is changed, so the record can be set up again from another row
        // without keeping an old leader role. IsLeaderOfGuestUnit also needs kDeckGivenByRow,
        // which the caller sets through setDeckFlags.
        _guestRoleFlags &= ~kGuestRoleLeader;
    }
}

int UserUnitInfo::GetUnitMaxLv() const {
    if (isSummoner()) {
        const ArmsMst* arms = ArmsMstList::shared()->getObject(getUnitID());
        return arms ? arms->getMaxLv() : 0;
    }
    const UnitMst* unit = UnitMstList::shared()->getObject(getUnitID());
    return unit ? unit->getMaxLv() : 0;
}

int UserUnitInfo::getElement() const {
    if (isSummoner()) {
        const ArmsMst* arms = ArmsMstList::shared()->getObject(getUnitID());
        return arms ? arms->getElement() : 0;
    }
    if (getUnitID() == 0) return 0;
    const UnitMst* unit = UnitMstList::shared()->getObject(getUnitID());
    return unit ? unit->getElement() : 0;
}

// A summoner's record without a user arms id is left out, and its favourite goes by user unit id.
bool UserUnitInfo::isArmsRecord() const { return isSummoner() && !_userArmsID.empty(); }

int UserUnitInfo::getFavorite() const {
    UserFavoriteInfoList* favorites = UserFavoriteInfoList::shared();
    return isArmsRecord() ? favorites->isFavoriteArms(_userArmsID) : favorites->isFavoriteUnit(getUserUnitID());
}

// Picks the kind by the same test as getFavorite, so that a value written here is the one read
// back.
void UserUnitInfo::setFavorite(int value) {
    if (isArmsRecord()) {
        UserFavoriteInfoList::shared()->setFavorite(UserFavoriteInfoList::kArms, _userArmsID, value);
    } else {
        UserFavoriteInfoList::shared()->setFavorite(UserFavoriteInfoList::kUnit, getUserUnitID(), value);
    }
}

// --- the player's own unit: equipment through the stores ------------------------

UserUnitEquipInfo* UserUnitInfo::getEquipInfo(int functionType) const {
    return UserUnitEquipInfoList::shared()->getObjectWithUserUnitID(getUserUnitID(), functionType);
}

std::string UserUnitInfo::getUserEquipID(int index, int functionType) const {
    const UserUnitEquipInfo* equip = getEquipInfo(functionType);
    return equip ? equip->getEquipID(index) : std::string();
}

void UserUnitInfo::setUserEquipID(const std::string& userSphereID, int index, int functionType) {
    // The sphere count starts at 0, so setSphereCnt must have run before anything can be worn.
    if (index >= getSphereCnt()) return;
    UserUnitEquipInfo* equip = getEquipInfo(functionType);
    if (!equip) {
        equip = new UserUnitEquipInfo();
        // Both keys are set before addObjectInfo, which files the record under them.
        equip->setUserUnitID(getUserUnitID());
        equip->setFunctionType(functionType);
        UserUnitEquipInfoList::shared()->addObjectInfo(equip);
    }
    // The index may not be the slot that gets filled: with three slots and one sphere worn, index
    // 2 appends and the sphere sits in slot 1.
    equip->changeEquipID(userSphereID, index);
}

// Two lookups for an owned unit: the slot gives the user sphere id, and the sphere store turns
// that into the sphere id.
int UserUnitInfo::getEquipItemID(int index, int functionType) {
    if (!IsOwnedUnit()) return UserUnitInfoBase::getEquipItemID(index);
    const std::string userSphereID = getUserEquipID(index, functionType);
    if (userSphereID.empty()) return 0;
    return UserSphereInfoList::shared()->getSphereIDFromUserSphereID(userSphereID);
}

std::vector<int> UserUnitInfo::getEquipItemIDArray() {
    // Unlike the one-argument getEquipItemID, which takes type 1, this follows the current
    // mission, so the two can describe different sides.
    return getEquipItemIDArray(UserMissionInfo::shared()->getFunctionType());
}

std::vector<int> UserUnitInfo::getEquipItemIDArray(int functionType) {
    // An arms record has a user unit id and so counts as owned, but its ids are read from its own
    // list.
    if (!IsOwnedUnit() || isArmsRecord()) return UserUnitInfoBase::getEquipItemIDArray(functionType);
    std::vector<int> ids;
    const UserUnitEquipInfo* equip = getEquipInfo(functionType);
    if (!equip) return ids;
    for (const std::string& userSphereID : equip->getSphereIDList()) {
        const UserSphereInfo* sphere = UserSphereInfoList::shared()->getObjectWithUserSphereId(userSphereID);
        // A sphere the store does not know (sold, or not yet received)
        // leaves the unit without equipment rather than with a gap.
        if (!sphere) return {};
        ids.push_back(sphere->getSphereId());
    }
    return ids;
}

void UserUnitInfo::removeEquip(int index, int functionType) {
    // Without a user unit id there is no key into the equipment store, so the record's own list is
    // the one to edit.
    if (getUserUnitID().empty()) {
        UserUnitInfoBase::removeEquip(index);
    } else if (UserUnitEquipInfo* equip = getEquipInfo(functionType)) {
        equip->removeEquipID(index);
    }
}

void UserUnitInfo::removeEquipAll(int functionType) {
    if (getUserUnitID().empty()) {
        UserUnitInfoBase::removeEquipAll();
    } else if (UserUnitEquipInfo* equip = getEquipInfo(functionType)) {
        // The emptied record stays in the store, so getEquipInfo still finds it.
        equip->removeEquipAll();
    }
}

int UserUnitInfo::getEquipNum(int functionType) {
    if (!IsOwnedUnit()) return UserUnitInfoBase::getEquipNum();
    // An owned unit's own list stays empty: its spheres are in the store.
    const UserUnitEquipInfo* equip = getEquipInfo(functionType);
    if (!equip) return 0;
    int count = 0;
    for (const std::string& userSphereID : equip->getSphereIDList()) {
        // An unknown sphere is only left out of the count here: with three worn and one unknown
        // this gives 2, while getEquipItemIDArray returns an empty list.
        if (UserSphereInfoList::shared()->getSphereIDFromUserSphereID(userSphereID) > 0) ++count;
    }
    return count;
}
