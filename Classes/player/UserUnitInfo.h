#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"

class MissionDeckMst;
class PlayerUnit;
class SummonerUnit;
class UnitMst;
class UserArmsInfo;
class UserUnitEquipInfo;

// The common base of every unit record (the player's own units, friends'
// and followers' helpers, the units of mission and arena decks): which unit,
// its level, its QB and SQB skills, the status points the player added, its
// spheres and passive skills. Totals and QB costs come from a battle unit
// built outside battle and kept until the record changes its status or goes;
// the members that build or read it are defined on the battle floor
// (battle/UserUnitInfoStatus.cpp), the store only keeps and releases it.
// A summoner is a record too: user unit id "-1" to "-3", an arms id as unit
// id, status from the arms tables.
class UserUnitInfoBase : public engine::Ref {
public:
    UserUnitInfoBase();

    // Owned: the server named it (not a master-row or deck placeholder).
    virtual bool IsOwnedUnit() const { return !_userUnitID.empty(); }
    // Base status by the growth formula at the level, cached until
    // clearBaseParam; a summoner keeps what was set (0 unless set).
    virtual int getBaseHp();
    virtual int getBaseAtk();
    virtual int getBaseDef();
    virtual int getBaseMDef();

    // Equipment in the record's own list (units that are not the player's).
    // Inside the list a slot is overwritten; past it the id is appended.
    virtual void setEquipItemID(int id, int index);
    // 0 when the slot does not exist.
    virtual int getEquipItemID(int index);
    virtual int getEquipItemID2() { return getEquipItemID(1); }
    virtual void removeEquip(int index);
    virtual void removeEquipAll() { _equipItemIDs.clear(); }
    // Slots holding an id above 0.
    virtual int getEquipNum();
    virtual void setEquipItemIDArray(const std::vector<int>& ids) { _equipItemIDs = ids; }
    virtual std::vector<int> getEquipItemIDArray() { return _equipItemIDs; }
    virtual std::vector<int> getEquipItemIDArray(int /*functionType*/) { return _equipItemIDs; }
    virtual void setArmsSkillIDArray(const std::vector<int>& ids) { _armsSkillIDs = ids; }
    virtual std::vector<int> getArmsSkillIDArray() { return _armsSkillIDs; }

    // The battle units of the status queries. update* rebuilds; get* builds
    // in battle mode for function type 0 when nothing is cached.
    virtual void updateUnitStatusInfo(bool notBattle, int functionType);
    virtual PlayerUnit* getPlayerUnit();
    // extra is not read.
    virtual void updatePlayerUnit(bool notBattle, int functionType, int extra);
    virtual SummonerUnit* getSummonerUnit();
    virtual void updateSummonerUnit(bool notBattle, int functionType);

    virtual int getUnitID() const { return _unitID; }
    virtual void setUnitID(int v) { _unitID = v; }
    virtual int getUnitTypeID() const { return _unitTypeID; }
    virtual void setUnitTypeID(int v) { _unitTypeID = v; }
    virtual int getFunctionType() const { return _functionType; }
    virtual void setFunctionType(int v) { _functionType = v; }
    virtual int getFirstGetUnitID() const { return _firstGetUnitID; }
    virtual void setFirstGetUnitID(int v) { _firstGetUnitID = v; }
    virtual int getPreUserUnitID() const { return _preUserUnitID; }
    virtual void setPreUserUnitID(int v) { _preUserUnitID = v; }
    virtual int getUnitLv() const { return _unitLv; }
    virtual void setUnitLv(int v) { _unitLv = v; }
    virtual std::string getPassiveSkillInfo() const { return _passiveSkillInfo; }
    virtual std::vector<int> getPassiveSkillArray() const { return _passiveSkillArray; }
    virtual int getQbSkillID() const { return _qbSkillID; }
    virtual void setQbSkillID(int v) { _qbSkillID = v; }
    virtual int getQbSkillLv() const { return _qbSkillLv; }
    virtual void setQbSkillLv(int v) { _qbSkillLv = v; }
    virtual int getQbExp() const { return _qbExp; }
    virtual void setQbExp(int v) { _qbExp = v; }
    virtual int getSqbSkillID() const { return _sqbSkillID; }
    virtual void setSqbSkillID(int v) { _sqbSkillID = v; }
    virtual int getSqbSkillLv() const { return _sqbSkillLv; }
    virtual void setSqbSkillLv(int v) { _sqbSkillLv = v; }
    virtual int getAddHpStP() const { return _addHpStP; }
    virtual void setAddHpStP(int v) { _addHpStP = v; }
    virtual int getAddAtkStP() const { return _addAtkStP; }
    virtual void setAddAtkStP(int v) { _addAtkStP = v; }
    virtual int getAddDefStP() const { return _addDefStP; }
    virtual void setAddDefStP(int v) { _addDefStP = v; }
    virtual int getAddMDefStP() const { return _addMDefStP; }
    virtual void setAddMDefStP(int v) { _addMDefStP = v; }
    virtual int getSphereCnt() const { return _sphereCnt; }
    virtual void setSphereCnt(int v) { _sphereCnt = v; }
    virtual int getBattleStatus() const { return _battleStatus; }
    virtual void setBattleStatus(int v) { _battleStatus = v; }
    virtual int getLvUpStatus() const { return _lvUpStatus; }
    virtual void setLvUpStatus(int v) { _lvUpStatus = v; }

    const std::string& getUserUnitID() const { return _userUnitID; }
    void setUserUnitID(const std::string& v) { _userUnitID = v; }

    void setBaseHp(int v) { _baseHp = v; }
    void setBaseAtk(int v) { _baseAtk = v; }
    void setBaseDef(int v) { _baseDef = v; }
    void setBaseMDef(int v) { _baseMDef = v; }
    void clearBaseParam() { _baseHp = _baseAtk = _baseDef = _baseMDef = 0; }
    // Status points times the named constant, multiplied in 64 bits and held
    // inside the int range (a downloaded constant may be large).
    int getAddHp() const;
    int getAddAtk() const;
    int getAddDef() const;
    int getAddMDef() const;
    // "-1", "-2" and "-3" are summoners 1 to 3.
    bool isSummoner() const { return summonerIDOf(_userUnitID) != 0; }
    // The summoner of a pseudo user unit id, 0 for any other text.
    // (GameUtils::convertUserUnitIDToSummonerID.)
    static int summonerIDOf(const std::string& userUnitID);
    // The reverse: "-1" to "-3" for summoners 1 to 3, "" for any other id.
    // (GameUtils::convertSummonerIDToUserUnitID.)
    static std::string userUnitIDOf(int summonerID);
    bool isHaveQBSkill() const { return _qbSkillLv != 0; }
    bool isHaveSQBSkill() const { return _sqbSkillLv != 0; }
    // The battle unit's totals (base, added status, spheres, passives).
    int getTotalHp();
    int getTotalAtk();
    int getTotalDef();
    int getTotalMDef();
    // The battle unit's QB and SQB gauge costs.
    int getQBCost();
    int getSQBCost();
    // Stores the text and its ","-pieces as integers (a non-number is 0).
    void setPassiveSkillInfo(const std::string& text);
    // The equip item ids joined with "$" (spelled so by its callers).
    std::string getEqpIremIDStr();

protected:
    ~UserUnitInfoBase() override;

    // The record's own equip item list, for the derived equipment rules.
    const std::vector<int>& ownEquipItemIDs() const { return _equipItemIDs; }

private:
    // The cache slot filled from the unit's growth row on first use.
    int baseStat(int& cache, int (*formula)(const UnitMst*, int));
    // The battle unit the totals come from: the summoner's for a summoner.
    PlayerUnit* statusUnit();

    // The cached battle units, held as plain references (their types are battle's).
    engine::RefPtr<engine::Ref> _playerUnit;
    engine::RefPtr<engine::Ref> _summonerUnit;
    std::string _userUnitID;
    std::vector<int> _equipItemIDs;
    std::vector<int> _armsSkillIDs;
    int _unitID = 0;
    int _unitTypeID = 0;
    int _functionType = 0;
    int _firstGetUnitID = 0;
    int _preUserUnitID = 0;
    int _unitLv = 0;
    std::string _passiveSkillInfo;
    std::vector<int> _passiveSkillArray;
    int _qbSkillID = 0;
    int _qbSkillLv = 1;
    int _qbExp = 0;
    int _sqbSkillID = 0;
    int _sqbSkillLv = 1;
    int _baseHp = 0;
    int _baseAtk = 0;
    int _baseDef = 0;
    int _baseMDef = 0;
    int _addHpStP = 0;
    int _addAtkStP = 0;
    int _addDefStP = 0;
    int _addMDefStP = 0;
    int _sphereCnt = 0;
    int _battleStatus = 0;
    int _lvUpStatus = 0;
};

// One of the player's own units: experience, receive date, new flag, image
// type, favourite, the summoner whose side it is on, its spheres through the
// equipment and sphere stores, and the overrides of a unit given by a
// mission deck row.
class UserUnitInfo : public UserUnitInfoBase {
public:
    enum DeckFlag { kDeckEmptySlot = 1 << 0, kDeckGivenByRow = 1 << 1 };
    enum GuestRoleFlag { kGuestRoleLeader = 1 << 0 };

    UserUnitInfo() = default;
    // A unit set up from a mission deck row (see SetupGuestUnitStatus).
    explicit UserUnitInfo(const MissionDeckMst* deckRow) { SetupGuestUnitStatus(deckRow); }

    // A unit record from a unit row (released at the end of the frame
    // unless retained): user unit id "0", the row's maximum level and
    // status when atMax, else the level and the growth formula; QB and SQB
    // level 1; sphere slots the row's extra slots + 1. Null without a row.
    // (GameUtils::copyUnitInfo.)
    static UserUnitInfo* createFromUnitRow(const UnitMst* unitRow, bool atMax, int level);
    // One of the player's arms as a summoner's record (released at the end
    // of the frame unless retained): the user unit id of the arms row's
    // summoner ("" without a row), the arms id as unit id, the arms' level,
    // experience, base status, QB and SQB levels (SQB not below 0), QB
    // experience, receive date and user arms id, and the arms skills
    // equipped on it for function type 1. Null for null.
    // (GameUtils::copyUnitInfo.)
    static UserUnitInfo* createFromUserArms(UserArmsInfo* arms);
    // The arms that summoner |summonerID| wields for the function type (any
    // with 0; UserSummonerInfoList::getObject) as such a record; null when
    // the summoner has no entry or its arms is not in the arms store.
    static UserUnitInfo* createSummonerCopy(int functionType, int summonerID);

    virtual bool IsUseLeaderSkillFriendType() const { return false; }
    // The owner: the player, for the player's own units.
    virtual std::string getUserID() const;
    virtual int getSummonerHair() const;
    virtual void setSummonerHair(int) {}
    virtual int getSummonerSex() const;
    virtual void setSummonerSex(int) {}

    bool IsOwnedUnit() const override;
    int getBaseHp() override;
    int getBaseAtk() override;
    int getBaseDef() override;
    int getBaseMDef() override;

    // Equipment of an owned unit lives in its record of the equipment store
    // (user sphere ids by slot, per function type); other units use the
    // record's own list. The one-argument forms take function type 1.
    UserUnitEquipInfo* getEquipInfo(int functionType = 1) const;
    // "" without an equipment record.
    std::string getUserEquipID(int index, int functionType = 1) const;
    // Only inside the unit's sphere slots; creates the equipment record.
    void setUserEquipID(const std::string& userSphereID, int index, int functionType = 1);
    int getEquipItemID(int index) override { return getEquipItemID(index, 1); }
    int getEquipItemID(int index, int functionType);
    int getEquipItemID2() override { return getEquipItemID(1, 1); }
    // The mission's function type.
    std::vector<int> getEquipItemIDArray() override;
    // Empty as soon as one user sphere id names no sphere.
    std::vector<int> getEquipItemIDArray(int functionType) override;
    void removeEquip(int index) override { removeEquip(index, 1); }
    void removeEquip(int index, int functionType);
    void removeEquipAll() override { removeEquipAll(1); }
    void removeEquipAll(int functionType);
    // An owned unit counts the slots of its equipment record whose sphere
    // is known (its own list is empty); other units count their own list.
    int getEquipNum() override { return getEquipNum(1); }
    int getEquipNum(int functionType);
    // Rebuilds the status unit after an equipment change.
    void changeEquipItem();

    // The favourite flag of the favourite store (kind 10, by user unit id);
    // a summoner's record with a user arms id has its arms' flag (kind 11).
    int getFavorite() const;
    void setFavorite(int value);
    bool isNewEntry() const { return _newFlg == 2; }
    // The arms row's for a summoner, the unit row's otherwise; 0 without a row.
    int GetUnitMaxLv() const;
    int getElement() const;
    bool IsLeaderOfGuestUnit() const {
        return (_deckFlags & kDeckGivenByRow) != 0 && (_guestRoleFlags & kGuestRoleLeader) != 0;
    }
    // The guest unit id, its base status from the row's texts (empty is 0,
    // which keeps the growth formula) and the leader role. Nothing for null.
    void SetupGuestUnitStatus(const MissionDeckMst* deckRow);

    int getExp() const { return _exp; }
    void setExp(int v) { _exp = v; }
    int getTotalExp() const { return _totalExp; }
    void setTotalExp(int v) { _totalExp = v; }
    // Unix time; 0 when the server sent no date.
    int getReceiveDate() const { return _receiveDate; }
    void setReceiveDate(int v) { _receiveDate = v; }
    int getTotalQbExp() const { return _totalQbExp; }
    void setTotalQbExp(int v) { _totalQbExp = v; }
    // 0 not new; above 0 new; 2 the first of its kind.
    int getNewFlg() const { return _newFlg; }
    void setNewFlg(int v) { _newFlg = v; }
    int getUnitImgType() const { return _unitImgType; }
    void setUnitImgType(int v) { _unitImgType = v; }
    int getStatusPoint() const { return _statusPoint; }
    void setStatusPoint(int v) { _statusPoint = v; }
    // 1 or 2: whose side the unit is on.
    int getSummonerID() const { return _summonerID; }
    void setSummonerID(int v) { _summonerID = v; }
    const std::string& getUserArmsID() const { return _userArmsID; }
    void setUserArmsID(const std::string& v) { _userArmsID = v; }
    int getDeleteFlg() const { return _deleteFlg; }
    void setDeleteFlg(int v) { _deleteFlg = v; }
    int getDeckFlags() const { return _deckFlags; }
    void setDeckFlags(int v) { _deckFlags = v; }
    int getGuestUnitID() const { return _guestUnitID; }
    int getGuestBaseHp() const { return _guestBaseHp; }
    int getGuestBaseAtk() const { return _guestBaseAtk; }
    int getGuestBaseDef() const { return _guestBaseDef; }
    int getGuestBaseMDef() const { return _guestBaseMDef; }
    int getGuestRoleFlags() const { return _guestRoleFlags; }

protected:
    ~UserUnitInfo() override = default;

private:
    // A deck row's status text overrides the base, when it gave one.
    bool hasGuestValue(int guestValue) const;
    // A summoner's record made from one of the player's arms.
    bool isArmsRecord() const;

    int _exp = 0;
    int _totalExp = 0;
    int _receiveDate = 0;
    int _totalQbExp = 0;
    int _newFlg = 0;
    int _unitImgType = 0;
    int _statusPoint = 0;
    int _summonerID = 1;
    std::string _userArmsID;
    int _deleteFlg = 0;
    int _deckFlags = 0;
    int _guestUnitID = 0;
    int _guestBaseHp = 0;
    int _guestBaseAtk = 0;
    int _guestBaseDef = 0;
    int _guestBaseMDef = 0;
    int _guestRoleFlags = 0;
};
