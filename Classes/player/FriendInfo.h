#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"

// One player of the friend reply: a mutual friend (type 1) or a player the
// user follows (type 2). Least form: the ids, type and new flag; not yet
// the profile, title, support and ranking fields nor the reply reader.
class FriendInfo : public engine::Ref {
public:
    static constexpr int kTypeFriend = 1;
    static constexpr int kTypeFollow = 2;

    const std::string& getUserID() const { return _userID; }
    void setUserID(const std::string& v) { _userID = v; }
    const std::string& getFriendID() const { return _friendID; }
    void setFriendID(const std::string& v) { _friendID = v; }
    int getFriendType() const { return _friendType; }
    void setFriendType(int v) { _friendType = v; }
    int getNewFlg() const { return _newFlg; }
    void setNewFlg(int v) { _newFlg = v; }

private:
    std::string _userID;
    std::string _friendID;
    int _friendType = 0;
    int _newFlg = 0;
};

// The friends and followed players of the last friend reply, in reply order.
class FriendInfoList {
public:
    static FriendInfoList* shared();

    // Takes over the caller's reference (as GenericCCMap does); a record
    // without a user id is dropped.
    void addObject(FriendInfo* record);
    int getCount() const { return static_cast<int>(_records.size()); }
    FriendInfo* getObject(int index) const;
    void removeAllObjects() { _records.clear(); }
    int getCountFriend() const { return countType(FriendInfo::kTypeFriend); }
    int getCountFollow() const { return countType(FriendInfo::kTypeFollow); }

private:
    FriendInfoList() = default;
    int countType(int type) const;
    engine::RefVector<FriendInfo> _records;
};
