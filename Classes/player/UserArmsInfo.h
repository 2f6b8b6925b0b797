#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/GenericCCVector.h"

// One arms (summoner weapon) the player owns.
// Least form: the ids now, not yet the reply reader, levels, status and
// the summoner status copy.
class UserArmsInfo : public engine::Ref {
public:
    const std::string& getUserArmsId() const { return _userArmsId; }
    void setUserArmsId(const std::string& v) { _userArmsId = v; }
    int getArmsId() const { return _armsId; }
    void setArmsId(int v) { _armsId = v; }

private:
    std::string _userArmsId;
    int _armsId = 0;
};

// The player's arms in the order they were added.
class UserArmsInfoList : public GenericCCVector<UserArmsInfo> {
public:
    static UserArmsInfoList* shared();
    std::vector<UserArmsInfo*> getObjectListAtArmsID(int armsId) const;
    // All with hero meets heroine open, else those whose arms belong to the summoner.
    int getCountFromSummonerID(int summonerId) const;
    // Those with an arms row; for function type 2 only summoner 2's.
    int getCountAtArmsIDWithFunctionType(int armsId, int functionType) const;
};
