#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/GenericCCMap.h"
#include "master/MstRecord.h"

class MissionDeckMst;

// Missions (one playable quest inside a dungeon area) and their companions:
// party terms, entry terms, challenges, script rows and the challenge
// complete rewards.

#define TV2_MISSION_FIELDS(X)                           \
    X(VAL, int, MissionID, "j28VNcUW")                  \
    X(VAL, std::string, Name, "0iAIR2LP")               \
    X(VAL, int, AreaID, "VjCY7rX4")                     \
    X(VAL, int, DispOrder, "XuJL4pc5")                  \
    X(VAL, int, MissionType, "i98gGK1J")                \
    X(VAL, int, QuestType, "X4mIT5Lc")                  \
    X(VAL, int, ExtraInt1, "24biyLHp")                  \
    X(VAL, int, ExtraInt2, "69vnphig")                  \
    X(ROW, std::string, CostInfo, "yU4pg2ie")           \
    X(VAL, std::string, ExtraText1, "kYC2eo6P")         \
    X(VAL, std::string, ClearBonus, "T4Dwspy5")         \
    X(VAL, std::string, ExtraText2, "wHN6nfh9")         \
    X(VAL, int, BackgroundID, "4yAI5BTh")               \
    X(VAL, int, NormalBgmID, "78atf9D2")                \
    X(VAL, int, BossBgmID, "vCrHY7i6")                  \
    X(IS, bool, ContinueFlag, "HeA4I2dN")               \
    X(KEEP, std::string, ExtraText3, "")                \
    X(VAL, int, ChallengeCompRewardID, "Hn3I2Jh1")      \
    X(VAL, int, MiniGameType, "s1RXLIA0")               \
    X(VAL, std::string, ExtraText4, "oE4y3yYW")         \
    X(APPEND, std::vector<std::string>, TextList, "HSRhkf70") \
    X(VAL, std::string, ReleaseSwitchText, "43sXhoyB")  \
    X(VAL, std::string, HideSwitchText, "75AdZYih")     \
    X(VAL, std::string, OpenSwitchInfo, "V2k0ygRY")     \
    X(VAL, int, ScheduleID, "UYJk1GR4")                 \
    X(VAL, std::string, Description, "qp37xTDh")        \
    X(VAL, std::string, ExtraText7, "Q1z2IFjZ")         \
    X(VAL, int, StoryType, "Jw9E70ML")                  \
    X(VAL, int, ResultReturnType, "QJ7ENf4m")           \
    X(VAL, int, AutoRepeatFlag, "64hAvkZX")

#define TV2_MISSION_TERMS_FIELDS(X)                         \
    X(VAL, int, MissionID, "j28VNcUW")                      \
    X(APPEND, std::vector<int>, DeckLimitTypes, "v5yn07L3") \
    X(APPEND, std::vector<int>, ExtraIntList, "ZT7aq0zh")   \
    X(VAL, int, DeckID, "CE1V8ozW")                         \
    X(VAL, int, EntryTermsID, "sX3HQc4a")                   \
    X(ROW, std::string, MissionBattleType, "auypw76W")      \
    X(KEEP, std::vector<std::string>, BattleType, "")

#define TV2_MISSION_ENTRY_TERMS_FIELDS(X)           \
    X(VAL, int, EntryTermsID, "sX3HQc4a")           \
    X(VAL, std::string, ExtraText1, "fZVdw4Y3")     \
    X(VAL, int, ExtraInt1, "U5t2CMBu")              \
    X(VAL, std::string, TermsInfo, "9bpFf3Ut")      \
    X(VAL, std::string, Description, "qp37xTDh")

#define TV2_MISSION_CHALLENGE_FIELDS(X)             \
    X(VAL, int, MissionID, "j28VNcUW")              \
    X(VAL, int, ChallengeNo, "DK7LI8yZ")            \
    X(VAL, std::string, Name, "s35idar9")           \
    X(VAL, std::string, ExtraText1, "vfweZ9s2")     \
    X(VAL, int, RewardID, "N1b6SUW4")

#define TV2_MISSION_SCRIPT_FIELDS(X)            \
    X(VAL, int, MissionID, "j28VNcUW")          \
    X(KEEP, std::string, ExtraText1, "")        \
    X(VAL, std::string, Script, "diGe6u21")

// Its reader takes no column: no keys.
#define TV2_MISSION_CHALLENGE_COMPLETE_REWARD_FIELDS(X) \
    X(KEEP, int, ID, "")                                \
    X(KEEP, std::string, Text, "")

// One mission. Mission types 1, 11, 98 and 99 have their own screens (98
// and 99 are left out of an area's clear state); quest types 5 and 6 are
// trial missions; story type 1 a main story mission.
class MissionMst : public engine::Ref {
    TV2_MST_FIELDS(MissionMst, TV2_MISSION_FIELDS)
    // One departure cost: a common type code (20 item, 40 action points, 42
    // ranking-event orbs), the item id for items, the amount.
    struct CostInfo {
        int type = 0;
        int id = 0;
        int amount = 0;
    };
    // What the departure check found lacking: 0 nothing; 1 action points
    // over the player's maximum with more held than the cost, 2 the same
    // with no more held; 3 points short and premium currency short of a
    // refill; 4 points short, a refill possible; 5 an item short that the
    // exchange shop sells for premium currency; 6 an item short that no shop
    // sells so (a plain refusal).
    struct LackCostInfo {
        int kind = 0;
        std::string title;
        std::string message;
    };

    bool IsMainStory() const { return m_StoryType == 1; }
    // The reward table holds the challenge complete reward.
    bool IsExistChallengeCompReward() const;
    // cost's type is type; a type the check does not know (other than 20,
    // 40, 42) is never equal and is reported to the developer list.
    static bool EqualCostType(const CostInfo& cost, int type);
    // Fills lack for the first cost (in list order, amounts above 0) the
    // player cannot pay, with its texts from the text table and the display
    // parameters its message names; leaves it at kind 0 otherwise.
    // Defined in rules/MissionDepartCheck.cpp (it reads the player's stores
    // and the text table).
    void CheckCostToDepartQuest(LackCostInfo& lack) const;
    // Appends a cost for each "type:id:amount" piece; shorter pieces are dropped.
    void setCostInfo(const std::string& text);
    const std::vector<CostInfo>& getCostList() const { return _costs; }

private:
    std::vector<CostInfo> _costs;
};

// "F_MISSION_MST": missions in file order; every look-up is a scan.
class MissionMstList : public MstVectorTable<MissionMstList, MissionMst> {
    TV2_MST_TABLE(MissionMstList, "F_MISSION_MST", "4gA3WCQX")
    // getObject(index) answers null outside the list (GenericCCVector).

    // The first mission with the id, or null.
    MissionMst* getObjectWithMissionID(int missionID) const;
    // A mission with the id has a clear bonus.
    bool isClearBonus(int missionID) const;
    // The area's missions in file order, offered or not.
    engine::RefVector<MissionMst> getMissionListWithAreaIDAll(int areaID) const;
    // The area's missions offered now (hide condition not holding, release
    // condition holding, schedule open), in file order. Defined in
    // player/QuestMapListings.cpp.
    engine::RefVector<MissionMst> getMissionListWithAreaID(int areaID) const;
    // Whether mst is the last offered main story mission of its area by
    // display order. Defined in player/QuestMapListings.cpp.
    bool IsLastMainStoryMissionOfDungeon(const MissionMst* mst) const;
    // Stable: equal display orders keep their order.
    void SortDispOrder(engine::RefVector<MissionMst>& list, bool ascending) const;
};

using MissionMstResponse = MissionMstList::Reader;

// The party terms of a mission: the deck limits shown as icons, a fixed
// deck, the entry terms, the battle type with its parameter.
class MissionTermsMst : public engine::Ref {
    TV2_MST_FIELDS(MissionTermsMst, TV2_MISSION_TERMS_FIELDS)
    // The battle type column holds type and a parameter, type first.
    bool isBattleType(int type) const;
    int getBattleTypeParam(int type) const;
    // out emptied, then the icon picture of each deck limit kind in order;
    // kind 0 shows none, an unknown kind is reported and shows none.
    void MakeTextureNameListOfDeckLimit(std::vector<std::string>& out) const;
    // Appends the "," pieces to the battle type.
    void setMissionBattleType(const std::string& text);
};

// "F_MISSION_TERMS_MST": party terms by mission id.
class MissionTermsMstList : public MstMapTable<MissionTermsMstList, int, MissionTermsMst> {
    TV2_MST_TABLE(MissionTermsMstList, "F_MISSION_TERMS_MST", "xTg82FJ4")
    static int recordKey(const MissionTermsMst& r) { return r.getMissionID(); }
    // out emptied, then the frames of the deck the mission's terms fix
    // (none without terms or with deck 0).
    void MakeMissionDeckMstListByMissionID(engine::RefVector<MissionDeckMst>& out, int missionID) const;
};

using MissionTermsMstResponse = MissionTermsMstList::Reader;

// The entry terms a mission's party terms name; loaded, read by nothing yet.
class MissionEntryTermsMst : public engine::Ref {
    TV2_MST_FIELDS(MissionEntryTermsMst, TV2_MISSION_ENTRY_TERMS_FIELDS)
};

TV2_MST_MAP_LIST(MissionEntryTermsMstList, int, MissionEntryTermsMst, getEntryTermsID, "F_MISSION_ENTRY_TERMS_MST",
                 "wTeyB71k");

// An optional sub-goal of a mission with its reward.
class MissionChallengeMst : public engine::Ref {
    TV2_MST_FIELDS(MissionChallengeMst, TV2_MISSION_CHALLENGE_FIELDS)
};

// "F_MISSION_CHALLENGE_MST": challenges in file order.
class MissionChallengeMstList : public MstVectorTable<MissionChallengeMstList, MissionChallengeMst> {
    TV2_MST_TABLE(MissionChallengeMstList, "F_MISSION_CHALLENGE_MST", "oz8eEY3W")
    using MstVectorTable::getObject;  // by position
    // The first challenge with both values, or null.
    MissionChallengeMst* getObject(int challengeNo, int missionID) const;
    bool isExist(int missionID) const;
    // The mission's challenges in file order.
    engine::RefVector<MissionChallengeMst> getObjectList(int missionID) const;
};

using MissionChallengeMstResponse = MissionChallengeMstList::Reader;

// A mission's script row; loaded, read by nothing yet.
class MissionScriptMst : public engine::Ref {
    TV2_MST_FIELDS(MissionScriptMst, TV2_MISSION_SCRIPT_FIELDS)
};

TV2_MST_VECTOR_LIST(MissionScriptMstList, MissionScriptMst, "F_MISSION_SCRIPT_MST", "F2Dz3QHU");

// A challenge complete reward row. The table names no file and is not
// registered, so nothing fills it.
class MissionChallengeCompleteRewardMst : public engine::Ref {
    TV2_MST_FIELDS(MissionChallengeCompleteRewardMst, TV2_MISSION_CHALLENGE_COMPLETE_REWARD_FIELDS)
};

class MissionChallengeCompleteRewardMstList : public GenericCCMap<int, MissionChallengeCompleteRewardMst> {
public:
    static MissionChallengeCompleteRewardMstList* shared();

private:
    MissionChallengeCompleteRewardMstList() = default;
};
