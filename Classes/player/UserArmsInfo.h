#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/GenericCCVector.h"

class ArmsMst;

// One arms (summoner weapon) the player owns: its level, experience, the
// levels of its two special attacks and the status points added to it. The
// four base stats are computed from the arms row and the level on first use
// and kept until clearBaseParam (an update of the record drops them).
class UserArmsInfo : public engine::Ref {
public:
    // The favourite kind of arms in UserFavoriteInfoList.
    static constexpr int kFavoriteKind = 11;

    const std::string& getUserArmsId() const { return _userArmsId; }
    void setUserArmsId(const std::string& v) { _userArmsId = v; }
    int getArmsId() const { return _armsId; }
    void setArmsId(int v) { _armsId = v; }
    // Kept as the server sends it; nothing reads it.
    int getExtraParam() const { return _extraParam; }
    void setExtraParam(int v) { _extraParam = v; }
    int getLv() const { return _lv; }
    void setLv(int v) { _lv = v; }
    int getExp() const { return _exp; }
    void setExp(int v) { _exp = v; }
    // QB 0 to 10; SQB 0 until it is unlocked.
    int getQbLv() const { return _qbLv; }
    void setQbLv(int v) { _qbLv = v; }
    int getSqbLv() const { return _sqbLv; }
    void setSqbLv(int v) { _sqbLv = v; }
    int getQbExp() const { return _qbExp; }
    void setQbExp(int v) { _qbExp = v; }
    // Kept for the server; no rule of the arms reads them.
    int getAddHpStP() const { return _addHpStP; }
    void setAddHpStP(int v) { _addHpStP = v; }
    int getAddAtkStP() const { return _addAtkStP; }
    void setAddAtkStP(int v) { _addAtkStP = v; }
    int getAddDefStP() const { return _addDefStP; }
    void setAddDefStP(int v) { _addDefStP = v; }
    int getAddMDefStP() const { return _addMDefStP; }
    void setAddMDefStP(int v) { _addMDefStP = v; }
    // Unix seconds; 0 when the server sent no date.
    int getReceiveDate() const { return _receiveDate; }
    void setReceiveDate(int v) { _receiveDate = v; }
    // Above 0 new to the player; 2 listed by getObjectWithAllNewFlg.
    int getNewFlg() const { return _newFlg; }
    void setNewFlg(int v) { _newFlg = v; }
    // Set in an update: the record goes.
    int getDeleteFlg() const { return _deleteFlg; }
    void setDeleteFlg(int v) { _deleteFlg = v; }

    bool isHaveQBSkill() const { return _qbLv != 0; }
    bool isHaveSQBSkill() const { return _sqbLv != 0; }

    // Cached; computed by the arms growth formula when the cache is 0 (an
    // arms without a row stays 0 and is asked again).
    int getBaseHp();
    int getBaseAtk();
    int getBaseDef();
    int getBaseMdef();
    void clearBaseParam() { _baseHp = _baseAtk = _baseDef = _baseMdef = 0; }

    // The favourite store's flag of this arms (kind 11, by user arms id).
    int getFavorite() const;
    void setFavorite(int flag);

private:
    int baseStat(int& cache, int (*formula)(const ArmsMst*, int));

    std::string _userArmsId;
    int _armsId = 0;
    int _extraParam = 0;
    int _lv = 0;
    int _exp = 0;
    int _qbLv = 0;
    int _sqbLv = 0;
    int _qbExp = 0;
    int _baseHp = 0;
    int _addHpStP = 0;
    int _baseAtk = 0;
    int _addAtkStP = 0;
    int _baseDef = 0;
    int _addDefStP = 0;
    int _baseMdef = 0;
    int _addMDefStP = 0;
    int _receiveDate = 0;
    int _newFlg = 0;
    int _deleteFlg = 0;
};

// The player's arms in reply order; a replaced record moves to the end.
class UserArmsInfoList : public GenericCCVector<UserArmsInfo> {
public:
    static UserArmsInfoList* shared();

    // The first record of the arms id, or null.
    UserArmsInfo* getObjectAtArmsID(int armsId) const;
    // The record of the user arms id, or null.
    UserArmsInfo* getObjectAtUserArmsID(const std::string& userArmsId) const;
    std::vector<UserArmsInfo*> getObjectListAtArmsID(int armsId) const;
    // Those whose new flag is 2.
    std::vector<UserArmsInfo*> getObjectWithAllNewFlg() const;
    // Releases a record held under the same user arms id, then appends,
    // taking over the caller's reference.
    void replaceObject(UserArmsInfo* record);

    // All with hero meets heroine open, else those whose arms belong to the summoner.
    int getCountFromSummonerID(int summonerId) const;
    // Those with an arms row; for function type 2 only summoner 2's.
    int getCountAtArmsIDWithFunctionType(int armsId, int functionType) const;
    // All in the hero-meets-heroine home type; otherwise the arms of the
    // heroine (home type heroine) or of the hero, records without a row not
    // counted.
    int getCountFromHomeType() const;
};
