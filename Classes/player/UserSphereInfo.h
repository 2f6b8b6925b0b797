#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/GenericCCMap.h"

// One sphere the player owns. An empty user sphere id marks a temporary
// record made on the device (a crafted sphere shown before the reply).
class UserSphereInfo : public engine::Ref {
public:
    const std::string& getUserSphereId() const { return _userSphereId; }
    void setUserSphereId(const std::string& v) { _userSphereId = v; }
    int getSphereId() const { return _sphereId; }
    void setSphereId(int v) { _sphereId = v; }
    int getSummonerId() const { return _summonerId; }
    void setSummonerId(int v) { _summonerId = v; }
    // Non-zero in an update reply: the sphere goes.
    int getDeleteFlg() const { return _deleteFlg; }
    void setDeleteFlg(int v) { _deleteFlg = v; }
    bool isTemporary() const { return _userSphereId.empty(); }

    // Kept by UserFavoriteInfoList under the user sphere id; 1 when marked.
    void setFavorite(int flag);
    int getFavorite() const;

private:
    std::string _userSphereId;
    int _sphereId = 0;
    int _summonerId = 1;
    int _deleteFlg = 0;
};

// The player's spheres by user sphere id; iteration follows the hash map.
// A temporary record sits under the key after the greatest stored key (in
// text order, read as a number), passing over keys already held so that
// none ever takes the place of a real sphere; the next sphere group drops
// them.
class UserSphereInfoList : public GenericCCMap<std::string, UserSphereInfo> {
public:
    using Spheres = std::vector<UserSphereInfo*>;

    static UserSphereInfoList* shared();

    Spheres getUserSphereInfoList() const { return where([](const UserSphereInfo&) { return true; }); }
    int getPossessionCount(int sphereId) const;
    // Summoner 2's for function type 2, else summoner 1's; every one with
    // hero meets heroine open.
    int getPossessionCountWithFunctionType(int sphereId, int functionType) const;
    // The current function type's summoner's; all with hero meets heroine open.
    Spheres getSummonerFunctionUserSphereInfoList() const;
    // All with hero meets heroine open, else that summoner's.
    int getCountFromSummonerID(int summonerId) const;
    // Summoner 2's for the heroine home, else summoner 1's.
    int getCountFromHomeType() const;
    // What a recipe needing n of the sphere takes: unequipped ones first,
    // each kind in ascending user sphere id text order; at most n. Whether
    // a sphere is worn is a rule over units, so this is defined in
    // rules/UserSphereInfoConsume.cpp; every caller sits there or above.
    Spheres getConsumeUserSphere(int sphereId, int n) const;

    // The sphere stored under that key; null / 0 when there is none.
    UserSphereInfo* getObjectWithUserSphereId(const std::string& userSphereId) const { return getObject(userSphereId); }
    int getSphereIDFromUserSphereID(const std::string& userSphereId) const;
    // In the given order, without the ids whose sphere id is 0 or less.
    std::vector<int> getSphereIDListFromUserSphereIDList(const std::vector<std::string>& userSphereIds) const;

    using GenericCCMap::removeAllObjects;
    using GenericCCMap::removeObject;
    // The record stored under the record's user sphere id goes.
    void removeObject(const UserSphereInfo* record);
    // A real sphere as removeObject; for a temporary one, the first
    // temporary record in map order of the same sphere id.
    void decPossessionCnt(const UserSphereInfo* record);
    // A temporary record of the sphere for the summoner.
    void incPossessionCntWithSummonerID(int sphereId, int summonerId);
    void removeTmpObject();

private:
    UserSphereInfoList() = default;

    template <class Keep>
    Spheres where(Keep keep) const {
        Spheres out;
        for (const auto& entry : *this) {
            if (keep(*entry.second)) out.push_back(entry.second);
        }
        return out;
    }
    // The summoner a count or list of summonerId takes in; 0 for every one.
    static int summonerFilter(int summonerId);
};
