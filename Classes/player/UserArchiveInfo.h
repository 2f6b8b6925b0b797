#pragma once
#include <string>

#include "base/Ref.h"
#include "master/GenericCCMap.h"
#include "master/MstRecord.h"

// The player's lifetime statistics and archive counters, kept by the server
// and shown by the records screens, the achievement books and the town.
// Money and karma totals and every archive value are 64-bit: a long-lived
// account passes int's range.

#define TV2_USER_TEAM_ARCHIVE_FIELDS(X)                 \
    X(VAL, std::string, UserID, "h7eY3sAK")             \
    X(VAL, int, LoginCnt, "dD64grYH")                   \
    X(VAL, int, SerialLoginDay, "3w6YDS4z")             \
    X(VAL, int, Exp, "d96tuT2E")                        \
    X(VAL, long long, ZodGet, "pThS5FE3")               \
    X(VAL, long long, ZodUse, "mn5Tj3fz")               \
    X(VAL, long long, ZodSale, "jG91JRxN")              \
    X(VAL, long long, ZodUnitSale, "06phPeqv")          \
    X(VAL, long long, ZodItemSale, "Zq8ej5IN")          \
    X(VAL, long long, KarmaGet, "isRx41jy")             \
    X(VAL, long long, KarmaUse, "20qd9shE")             \
    X(VAL, int, FriendPGet, "Sf95jez7")                 \
    X(VAL, int, FriendPUse, "I29Qgxot")                 \
    X(VAL, int, UnitMixCnt, "WMC6rNF1")                 \
    X(VAL, int, UnitMixElemCnt, "Z93pUQhG")             \
    X(VAL, int, UnitEvoCnt, "Rc6St9h1")                 \
    X(VAL, int, UnitSumCnt, "k5Sjn9Zq")                 \
    X(VAL, int, ItemMixCnt, "c3Bo97kI")                 \
    X(VAL, int, ItemMixElemCnt, "Gt2msFb1")             \
    X(VAL, int, SphereMixCnt, "07HgoLtC")               \
    X(VAL, int, FightCnt, "AEz43gai")                   \
    X(VAL, int, WinCnt, "8CEu9Kcm")                     \
    X(VAL, int, TownHarvestCnt, "3DBVLY8H")             \
    X(VAL, int, QuestChallengeCnt, "c4im6B2v")          \
    X(VAL, int, QuestClearCnt, "UCN04WxE")              \
    X(VAL, int, QuestWinCnt, "ovFJ6Hp0")                \
    X(VAL, int, QuestMimicCnt, "TW1Mrtp5")              \
    X(VAL, int, TurnMaxUnitDamage, "e6BKoYy9")          \
    X(VAL, int, BattleTurnMaxDamage, "5NRJQ1LU")        \
    X(VAL, int, BattleTurnMaxSpark, "XP06YWdT")         \
    X(VAL, int, BattleSparkCnt, "U8uZLA34")             \
    X(VAL, int, BattleSkillCnt, "rZQJF5G9")             \
    X(VAL, int, BCrystalMax, "0LwvAF3H")                \
    X(VAL, int, HCrystalMax, "rQ3TAy6I")                \
    X(VAL, int, BCrystal, "hoG2ieT5")                   \
    X(VAL, int, HCrystal, "6PLsn8xo")                   \
    X(VAL, int, GiftPresentCnt, "84BC2kXw")             \
    X(VAL, int, GiftReceiveCnt, "5pg7MYCQ")             \
    X(VAL, int, ArenaDefeatUnitCnt, "mFID53JZ")

#define TV2_USER_ARCHIVE_FIELDS(X)              \
    X(VAL, int, ArchiveId, "No17E6pS")          \
    X(VAL, long long, ArchiveValue, "r8HDE03W")

// The fixed set of lifetime statistics, overwritten by each reply that
// carries them.
class UserTeamArchive : public engine::Ref {
    TV2_MST_FIELDS(UserTeamArchive, TV2_USER_TEAM_ARCHIVE_FIELDS)
    static UserTeamArchive* shared();
    // Every value 0, the user id empty.
    void clear();
};

// One archive counter.
class UserArchiveInfo : public engine::Ref {
    TV2_MST_FIELDS(UserArchiveInfo, TV2_USER_ARCHIVE_FIELDS)
};

// The archive counters by archive id.
class UserArchiveInfoList : public GenericCCMap<int, UserArchiveInfo> {
public:
    static UserArchiveInfoList* shared();

    // The value of the fame archive (the constant ARCHIVE_COUNTER_ID_FAME
    // names its id); 0 when it is not stored.
    long long getFamePoint() const;
    // The value stored for an archive id; 0 when it is not stored.
    long long getArchiveValue(int archiveId) const;

private:
    UserArchiveInfoList() = default;
};
