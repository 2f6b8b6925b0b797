#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/GenericCCVector.h"

class UserArmsInfo;

// Which arms each summoner wields, per function type (1 or 2).
class UserSummonerInfo : public engine::Ref {
public:
    int getFunctionType() const { return _functionType; }
    void setFunctionType(int v) { _functionType = v; }
    int getSummonerID() const { return _summonerID; }
    void setSummonerID(int v) { _summonerID = v; }
    const std::string& getUserArmsID() const { return _userArmsID; }
    void setUserArmsID(const std::string& v) { _userArmsID = v; }

private:
    int _functionType = 0;
    int _summonerID = 0;
    std::string _userArmsID;
};

// The summoners' entries in reply order; each reply carries the whole list.
class UserSummonerInfoList : public GenericCCVector<UserSummonerInfo> {
public:
    static UserSummonerInfoList* shared();

    // Null outside 0 .. count - 1.
    UserSummonerInfo* getObjectAtIndex(int index) const { return GenericCCVector::getObject(index); }
    // The first entry of the function type (any with 0) whose wielded arms'
    // row belongs to the summoner; entries whose arms or row is missing are
    // passed over. Null when none.
    UserSummonerInfo* getObject(int summonerID, int functionType) const;
    // Whether an entry of the function type (any with -1) wields the arms.
    bool isEquip(const UserArmsInfo* arms, int functionType) const;
};

// The arms skills equipped on one arms, per function type, in equip order.
class UserSummonerEquipInfo : public engine::Ref {
public:
    int getFunctionType() const { return _functionType; }
    void setFunctionType(int v) { _functionType = v; }
    const std::string& getUserArmsID() const { return _userArmsID; }
    void setUserArmsID(const std::string& v) { _userArmsID = v; }

    // The ids joined with "," ("" for none), as the equip request sends them.
    std::string getArmsSkillInfo() const;
    std::vector<int> getArmsSkillInfoList() const { return _armsSkillIDs; }
    // Replaces the list with each ","-separated value by the integer rule (one
    // that is no number gives 0); an empty text empties it.
    void setArmsSkillInfo(const std::string& text);
    void addArmsSkillInfo(int id) { _armsSkillIDs.push_back(id); }
    // The first occurrence only; nothing when the id is not equipped.
    void removeArmsSkillInfo(int id);

private:
    int _functionType = 0;
    std::string _userArmsID;
    std::vector<int> _armsSkillIDs;
};

// The equipped arms skills of every arms, in reply order.
class UserSummonerEquipInfoList : public GenericCCVector<UserSummonerEquipInfo> {
public:
    static UserSummonerEquipInfoList* shared();

    // The first record of both, or null.
    UserSummonerEquipInfo* getObjectAtUserArmsID(int functionType, const std::string& userArmsID) const;
};
