#pragma once
#include <map>
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/GenericCCVector.h"
#include "master/MstRecord.h"
#include "player/UserTeamInfo.h"

// A player's support text kept with its map by support slot, built by the
// rule of the player's own team (UserTeamInfo::reinSlotMap): slots 1 and 2
// the summoners, 10 on the support units, "0" an empty slot.
class ReinSlotText {
public:
    ReinSlotText() { set(std::string()); }
    void set(const std::string& v) {
        _text = v;
        setSlots(v);
    }
    // Only the map, from another text.
    void setSlots(const std::string& v) { _slots = UserTeamInfo::reinSlotMap(v); }
    const std::string& text() const { return _text; }
    const std::map<int, std::string>& slots() const { return _slots; }

private:
    std::string _text;
    std::map<int, std::string> _slots;
};

// The fields of one other player; one key table reads them into every
// record that holds them.
#define TV2_PLAYER_RECORD_FIELDS(X)                     \
    X(VAL, std::string, UserID, "h7eY3sAK")             \
    X(VAL, std::string, HandleName, "B5JQyV8j")         \
    X(VAL, int, TeamLv, "2Fh3J7ng")                     \
    X(VAL, int, FriendType, "96Nxs2WQ")                 \
    X(VAL, int, LastLoginDate, "0CAQ6wUe")              \
    X(VAL, std::string, ProfileInfo, "2HF4c1qC")        \
    X(VAL, std::string, TitleInfo, "R23mqHGt")          \
    X(VAL, int, TitleColorID, "vS8Xtm1C")               \
    X(PARSED, ReinSlotText, ReinInfo, "0icx87kY")       \
    X(VAL, int, Favorite, "5JbjC3Pp")                   \
    X(VAL, std::string, FriendID, "98WfKiyA")           \
    X(VAL, std::string, FriendMessage, "ZC0msu2L")      \
    X(VAL, std::string, ArenaRankID, "JmFn3g9t")        \
    X(VAL, int, RankingPoint, "U4pMNjy0")               \
    X(VAL, std::string, ReqTime, "3InKeya4")            \
    X(VAL, int, ElapsedAgreeTime, "paND1zM8")           \
    X(VAL, int, GoldTrophyNum, "ZFwo3i9u")              \
    X(VAL, int, FriendRC, "7x3pPB2C")                   \
    X(VAL, int, FriendNum, "oFQ3mbS6")                  \
    X(VAL, int, FollowNum, "Df1tG2x8")                  \
    X(VAL, int, FollowerNum, "Rt9HX7qg")                \
    X(VAL, int, NewFlg, "dJNpLc81")

// The values of one other player, whichever list holds the record: a plain
// value, so a copy copies every field with both texts and the map.
class PlayerRecordFields {
    TV2_MST_FIELDS(PlayerRecordFields, TV2_PLAYER_RECORD_FIELDS)

    // The friend type: a mutual friend, a player the user follows, or
    // neither (a search result).
    static constexpr int kTypeNone = 0;
    static constexpr int kTypeFriend = 1;
    static constexpr int kTypeFollow = 2;

    std::map<int, std::string> getReinInfoAtMapData() const { return m_ReinInfo.slots(); }
    void setReinInfoAtMapData(const std::string& text) { m_ReinInfo.setSlots(text); }
};

// A player of the friend list: a friend, a followed player or a search result.
class FriendInfo : public engine::Ref, public PlayerRecordFields {
public:
    // A new record with a copy of every value (the caller's reference).
    FriendInfo* copy() const;
};

// A player who follows the user: the same values, a class of its own.
class FollowerInfo : public engine::Ref, public PlayerRecordFields {};

// A player looked at one by one.
class FriendDetailInfo : public FriendInfo {};

// The operations the friend and follower lists share, in reply order.
template <class R>
class PlayerRecordList {
public:
    // Takes over the caller's reference (as GenericCCMap does); a record
    // without a user id is dropped.
    void addObject(R* record) {
        if (!record) return;
        record->autorelease();
        if (record->getUserID().empty()) return;
        _records.pushBack(record);
    }
    int getCount() const { return static_cast<int>(_records.size()); }
    // Null outside 0 .. count - 1.
    R* getObject(int index) const {
        return index >= 0 && index < getCount() ? _records.at(static_cast<size_t>(index)) : nullptr;
    }
    void removeAllObjects() { _records.clear(); }
    // The first record with that user id or friend id, or null.
    R* getObjectWithUserID(const std::string& id) const { return first([&](const R& r) { return r.getUserID() == id; }); }
    R* getObjectWithFriendID(const std::string& id) const {
        return first([&](const R& r) { return r.getFriendID() == id; });
    }
    // The record itself, when held, moves to the end (the list keeps its
    // reference across the move); any other is added as by addObject.
    void setObjectWithUserID(R* record) {
        if (!record) return;
        if (!_records.contains(record)) {
            addObject(record);
            return;
        }
        engine::RefPtr<R> keep(record);
        _records.eraseObject(record);
        _records.pushBack(record);
    }

protected:
    PlayerRecordList() = default;
    template <class Match>
    R* first(Match match) const {
        for (R* r : _records) {
            if (match(*r)) return r;
        }
        return nullptr;
    }
    template <class Match>
    int countOf(Match match) const {
        int n = 0;
        for (const R* r : _records) n += match(*r) ? 1 : 0;
        return n;
    }
    template <class Match>
    void clearNewFlg(Match match) {
        for (R* r : _records) {
            if (match(*r)) r->setNewFlg(0);
        }
    }

private:
    engine::RefVector<R> _records;
};

// The friends, followed players and random search results of the last
// friend reply.
class FriendInfoList : public PlayerRecordList<FriendInfo> {
public:
    static FriendInfoList* shared();

    int getCountFriend() const { return countOf(OfType{FriendInfo::kTypeFriend}); }
    int getCountFollow() const { return countOf(OfType{FriendInfo::kTypeFollow}); }
    // New friends only; new followed players do not count.
    int getNewCountFriend() const;
    // The new flag off on every friend, or on every followed player.
    void setAllFriendNewFlgOFF() { clearNewFlg(OfType{FriendInfo::kTypeFriend}); }
    void setAllFollowerNewFlgOFF() { clearNewFlg(OfType{FriendInfo::kTypeFollow}); }
    // A record of that user id of type friend, follow, or either.
    bool existTypeFriend(const std::string& userID) const;
    bool existTypeFollow(const std::string& userID) const;
    bool typeCheck(const std::string& userID) const;

private:
    FriendInfoList() = default;
    struct OfType {
        int type;
        bool operator()(const FriendInfo& r) const { return r.getFriendType() == type; }
    };
    bool exists(const std::string& userID, int typeA, int typeB) const;
};

// The user's followers of the last follower reply.
class FollowerInfoList : public PlayerRecordList<FollowerInfo> {
public:
    static FollowerInfoList* shared();

    int getNewCountFollower() const;
    void setAllFollowerNewFlgOFF();
    bool exist(const std::string& userID) const { return getObjectWithUserID(userID) != nullptr; }

private:
    FollowerInfoList() = default;
};

// The players of the last detail reply.
class FriendDetailInfoList : public GenericCCVector<FriendDetailInfo> {
public:
    static FriendDetailInfoList* shared();

    // The first record with that friend id, or null.
    FriendDetailInfo* searchFromFriendID(const std::string& friendID) const;

private:
    FriendDetailInfoList() = default;
};

// The random search results, copied out of the friend list so that a later
// friend reply does not change what the search screen shows.
class RandomSearchFriendInfoList : public GenericCCVector<FriendInfo> {
public:
    static RandomSearchFriendInfoList* shared();

    // Emptied, then a copy of every friend list record of neither type.
    void copyFromFriendInfoList();

private:
    RandomSearchFriendInfoList() = default;
};
