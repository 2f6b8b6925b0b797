#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/MstRecord.h"

// Rewards (bundles of things granted by a clear bonus or a challenge, named
// by reward id from the mission tables), the story scene hooks of the quest
// map, the timed quest bonuses and the reward limits.

#define TV2_REWARD_FIELDS(X)                        \
    X(VAL, int, RewardID, "N1b6SUW4")               \
    X(VAL, std::string, Name, "s35idar9")           \
    X(VAL, std::string, Description, "qp37xTDh")    \
    X(ROW, std::string, RewardInfo, "JQ23rIvk")     \
    X(VAL, int, ExtraInt1, "ADRg43t2")              \
    X(VAL, int, ExtraInt2, "jD1HyS2I")              \
    X(VAL, int, ExtraInt3, "v6dC9AyE")              \
    X(VAL, int, IconID, "TMc8k5uF")                 \
    X(VAL, std::string, OpenSwitchInfo, "V2k0ygRY")

#define TV2_QUEST_EXT_FIELDS(X)                         \
    X(VAL, int, QuestExtID, "6DRC7MPk")                 \
    X(VAL, int, SceneType, "aSJp1i9m")                  \
    X(VAL, std::string, SceneParam, "DUksG72f")         \
    X(VAL, int, InfoType, "NH65Wj0f")                   \
    X(VAL, std::string, InfoParam, "usyxZ0f6")          \
    X(VAL, int, Priority, "yu18xScw")                   \
    X(VAL, std::string, ReleaseSwitchText, "43sXhoyB")  \
    X(VAL, std::string, HideSwitchText, "75AdZYih")     \
    X(VAL, int, ScheduleID, "UYJk1GR4")

#define TV2_QUEST_BONUS_FIELDS(X)                   \
    X(VAL, int, QuestBonusID, "59BkutKX")           \
    X(VAL, int, TargetType, "29MgiJIQ")             \
    X(VAL, std::string, TargetText, "TdDHf59J")     \
    X(VAL, int, Priority, "yu18xScw")               \
    X(VAL, int, ExtraInt2, "nA95Bdj6")              \
    X(VAL, float, BonusRate, "5Z1LNoyH")            \
    X(VAL, int, ScheduleID, "UYJk1GR4")

// The file's columns are not read: no keys.
#define TV2_REWARD_LIMIT_FIELDS(X)            \
    X(KEEP, int, RewardLimitID, "")           \
    X(KEEP, std::string, ExtraText1, "")      \
    X(KEEP, std::string, ExtraText2, "")

// One reward: what it grants, by common type code and id.
class RewardMst : public engine::Ref {
    TV2_MST_FIELDS(RewardMst, TV2_REWARD_FIELDS)
    // One granted thing; param is 0 when its piece has no fourth part.
    struct Info {
        int type = 0;
        int id = 0;
        int count = 0;
        int param = 0;
    };

    // Appends the "type:id:count[:param]" pieces of a "," text in order; a
    // piece of fewer than three parts is passed over.
    void setRewardInfo(const std::string& text);
    const std::vector<Info>& getRewardInfoList() const { return _rewardInfo; }
    // Not a column of the file.
    int getExtraInt4() const { return 0; }

private:
    std::vector<Info> _rewardInfo;
};

// What a mission's clear bonus grants, summed over its rewards.
struct ClearBonusTotals {
    int exp = 0;      // type 70
    int premium = 0;  // type 90
    int gold = 0;     // type 30
};

// "F_REWARD_MST": rewards by id.
class RewardMstList : public MstMapTable<RewardMstList, int, RewardMst> {
    TV2_MST_TABLE(RewardMstList, "F_REWARD_MST", "onPHS8v3")
    static int recordKey(const RewardMst& r) { return r.getRewardID(); }
    // The totals of the rewards a clear bonus text names (reward ids joined
    // by ","; an id twice counts twice, an id not in the table adds nothing).
    ClearBonusTotals getClearBonusTotals(const std::string& clearBonus) const;
};

using RewardMstResponse = RewardMstList::Reader;

// One story scene hook of the quest map: which area a scene opens and whose
// story it tells, offered while its switch conditions allow.
class QuestExtMst : public engine::Ref {
    TV2_MST_FIELDS(QuestExtMst, TV2_QUEST_EXT_FIELDS)
    // The kinds that IsInSceneType and IsInInfoType compare against.
    struct SceneType {
        static constexpr int AREA = 1;  // the scene parameter names an area id
        explicit constexpr SceneType(int v) : value(v) {}
        int value;
    };
    struct InfoType {
        static constexpr int SUMMONER = 1;  // the info parameter names a summoner id
        explicit constexpr InfoType(int v) : value(v) {}
        int value;
    };

    bool IsInSceneType(SceneType type) const { return m_SceneType == type.value; }
    bool IsInInfoType(InfoType type) const { return m_InfoType == type.value; }
};

// "F_QUEST_EXT_MST": hooks by id. Every walk visits the rows by ascending
// id, so the same data gives the same answer on every run.
class QuestExtMstList : public MstMapTable<QuestExtMstList, int, QuestExtMst> {
    TV2_MST_TABLE(QuestExtMstList, "F_QUEST_EXT_MST", "cH1E6S2s")
    static int recordKey(const QuestExtMst& r) { return r.getQuestExtID(); }

    // The first row of scene type 1 whose scene parameter reads as areaID,
    // or null.
    QuestExtMst* getObjectWithAreaID(int areaID) const;
    // For info type 1 with a one-piece info parameter, that piece as an
    // integer; otherwise (a null row too) 0.
    static int ConvertInfoParamOfQuestExtMstToSummonerID(const QuestExtMst* row);
    // The same for scene type 1 and the scene parameter.
    static int ConvertSceneParamOfQuestExtMstToAreaID(const QuestExtMst* row);
    // Empties out, then appends every row whose hide condition does not hold
    // and whose release condition holds (the schedule is not looked at).
    void MakeAllQuestExtMstList(engine::RefVector<QuestExtMst>& out) const;
    // Appends (out is not emptied) the rows of MakeAllQuestExtMstList of info
    // type 1 that name the summoner.
    void MakeQuestExtMstListFilterInfoTypeSummoner(int summonerID, engine::RefVector<QuestExtMst>& out) const;

private:
    std::vector<QuestExtMst*> rowsByID() const;
};

using QuestExtMstResponse = QuestExtMstList::Reader;

// One timed quest bonus; kept, read by nothing after loading.
class QuestBonusMst : public engine::Ref {
    TV2_MST_FIELDS(QuestBonusMst, TV2_QUEST_BONUS_FIELDS)
};

TV2_MST_MAP_LIST(QuestBonusMstList, int, QuestBonusMst, getQuestBonusID, "F_QUEST_BONUS_MST", "Q4z5VFIP");

// A reward limit row. Its reader takes no column, so a file leaves at most
// one record, under id 0, whatever it holds.
class RewardLimitMst : public engine::Ref {
    TV2_MST_FIELDS(RewardLimitMst, TV2_REWARD_LIMIT_FIELDS)
};

TV2_MST_MAP_LIST(RewardLimitMstList, int, RewardLimitMst, getRewardLimitID, "F_REWARD_LIMIT_MST", "mwV74aRP");
