/*
 * Answers questions about the friend, follower, detail and search lists, mostly by passing a
 * condition to the shared scans of PlayerRecordList. The friend list mixes friends, followed
 * players and search results, so its queries test the type as well as the user id. The search list
 * is filled by copying from the friend list, which must therefore hold the reply first.
 */
#include "player/FriendInfo.h"

FriendInfo* FriendInfo::copy() const {
    auto* out = new FriendInfo();
    // Only the player values are assigned; the reference count belongs to the Ref base, and the
    // new object keeps its own.
    static_cast<PlayerRecordFields&>(*out) = *this;
    return out;
}

FriendInfoList* FriendInfoList::shared() {
    static FriendInfoList* instance = new FriendInfoList();
    return instance;
}

int FriendInfoList::getNewCountFriend() const {
    return countOf([](const FriendInfo& r) { return r.getFriendType() == FriendInfo::kTypeFriend && r.getNewFlg() != 0; });
}

// A record must match the id and one of the two types; callers wanting a single type pass it
// twice.
bool FriendInfoList::exists(const std::string& userID, int typeA, int typeB) const {
    return first([&](const FriendInfo& r) {
        return r.getUserID() == userID && (r.getFriendType() == typeA || r.getFriendType() == typeB);
    }) != nullptr;
}

bool FriendInfoList::existTypeFriend(const std::string& userID) const {
    return exists(userID, FriendInfo::kTypeFriend, FriendInfo::kTypeFriend);
}

bool FriendInfoList::existTypeFollow(const std::string& userID) const {
    return exists(userID, FriendInfo::kTypeFollow, FriendInfo::kTypeFollow);
}

// A search result with this user id does not count, as its type is neither of the two.
bool FriendInfoList::typeCheck(const std::string& userID) const {
    return exists(userID, FriendInfo::kTypeFriend, FriendInfo::kTypeFollow);
}

FollowerInfoList* FollowerInfoList::shared() {
    static FollowerInfoList* instance = new FollowerInfoList();
    return instance;
}

int FollowerInfoList::getNewCountFollower() const {
    return countOf([](const FollowerInfo& r) { return r.getNewFlg() != 0; });
}

void FollowerInfoList::setAllFollowerNewFlgOFF() {
    // Every record here is a follower, so the condition accepts all of them whatever their friend
    // type.
    clearNewFlg([](const FollowerInfo&) { return true; });
}

FriendDetailInfoList* FriendDetailInfoList::shared() {
    static FriendDetailInfoList* instance = new FriendDetailInfoList();
    return instance;
}

FriendDetailInfo* FriendDetailInfoList::searchFromFriendID(const std::string& friendID) const {
    for (FriendDetailInfo* record : *this) {
        if (record->getFriendID() == friendID) return record;
    }
    return nullptr;
}

RandomSearchFriendInfoList* RandomSearchFriendInfoList::shared() {
    static RandomSearchFriendInfoList* instance = new RandomSearchFriendInfoList();
    return instance;
}

void RandomSearchFriendInfoList::copyFromFriendInfoList() {
    // Emptied first, so a second call does not add the same players again.
    removeAllObjects();
    const FriendInfoList* friends = FriendInfoList::shared();
    for (int i = 0; i < friends->getCount(); ++i) {
        const FriendInfo* record = friends->getObject(i);
        // The copy is a separate object, so clearing or changing the friend list's record leaves
        // this one as it was.
        if (record->getFriendType() == FriendInfo::kTypeNone) addObject(record->copy());
    }
}
