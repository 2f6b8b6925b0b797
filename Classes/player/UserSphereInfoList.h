#pragma once
#include <string>

#include "base/Ref.h"
#include "master/GenericCCMap.h"

// One sphere the player owns (spheres are not stacked: each has its own id).
class UserSphereInfo : public engine::Ref {
public:
    const std::string& getUserSphereId() const { return _userSphereId; }
    void setUserSphereId(const std::string& v) { _userSphereId = v; }
    int getSphereId() const { return _sphereId; }
    void setSphereId(int v) { _sphereId = v; }
    int getSummonerId() const { return _summonerId; }
    void setSummonerId(int v) { _summonerId = v; }
    int getDeleteFlg() const { return _deleteFlg; }
    void setDeleteFlg(int v) { _deleteFlg = v; }

private:
    std::string _userSphereId;
    int _sphereId = 0;
    int _summonerId = 0;
    int _deleteFlg = 0;
};

// The player's spheres by user sphere id.
// Least form: stores and looks up spheres now, not yet its reply group,
// counts, crafting choice or temporary records.
class UserSphereInfoList : public GenericCCMap<std::string, UserSphereInfo> {
public:
    static UserSphereInfoList* shared() {
        static UserSphereInfoList* instance = new UserSphereInfoList();
        return instance;
    }
    // Takes over the caller's reference, keyed by the record's id.
    void addObject(UserSphereInfo* record) {
        if (record) GenericCCMap::addObject(record->getUserSphereId(), record);
    }
    // 0 when no sphere has the id.
    int getSphereIDFromUserSphereID(const std::string& userSphereId) const {
        const UserSphereInfo* record = getObject(userSphereId);
        return record ? record->getSphereId() : 0;
    }

private:
    UserSphereInfoList() = default;
};
