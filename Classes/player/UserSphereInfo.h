#pragma once
#include <string>

#include "base/Ref.h"
#include "master/GenericCCVector.h"

// One sphere the player owns.
// Least form: the ids and owner now, not yet the reply reader, the
// equipment links and the sale and equip lists.
class UserSphereInfo : public engine::Ref {
public:
    const std::string& getUserSphereId() const { return _userSphereId; }
    void setUserSphereId(const std::string& v) { _userSphereId = v; }
    int getSphereId() const { return _sphereId; }
    void setSphereId(int v) { _sphereId = v; }
    int getSummonerId() const { return _summonerId; }
    void setSummonerId(int v) { _summonerId = v; }

private:
    std::string _userSphereId;
    int _sphereId = 0;
    int _summonerId = 1;
};

// The player's spheres in the order they were added.
class UserSphereInfoList : public GenericCCVector<UserSphereInfo> {
public:
    static UserSphereInfoList* shared();
    int getPossessionCount(int sphereId) const;
    // Summoner 2's for function type 2, else summoner 1's; every one with
    // hero meets heroine open.
    int getPossessionCountWithFunctionType(int sphereId, int functionType) const;
    // All with hero meets heroine open, else that summoner's.
    int getCountFromSummonerID(int summonerId) const;
    // The sphere of that user sphere id; null / 0 when there is none.
    UserSphereInfo* getObjectWithUserSphereId(const std::string& userSphereId) const;
    int getSphereIDFromUserSphereID(const std::string& userSphereId) const;
};
