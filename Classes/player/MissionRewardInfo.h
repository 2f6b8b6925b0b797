#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/RefMap.h"
#include "master/MissionMst.h"
#include "master/MstRecord.h"
#include "player/UserUnitInfo.h"

// The result of the last cleared mission: experience and money gained, the
// team before and after, the reinforcements met, the challenges and the
// decks the parties used. The result screens fill most of it; the reply
// group "F5Vs19mb" the rest.

#define TV2_MISSION_REWARD_FIELDS(X)                          \
    X(KEEP, std::string, ChallengeComment, "")                \
    X(KEEP, std::string, RewardDropInfo, "")                  \
    X(KEEP, int, IncExp, "")                                  \
    X(KEEP, int, BeforeLv, "")                                \
    X(KEEP, int, BeforeExp, "")                               \
    X(KEEP, int, LaetestLv, "")                               \
    X(KEEP, int, LaetestExp, "")                              \
    X(KEEP, int, LaetestDia, "")                              \
    X(KEEP, int, LaetestZod, "")                              \
    X(KEEP, UnitMap, BeforeUnits, "")                         \
    X(KEEP, int, UnitExp, "")                                 \
    X(KEEP, std::string, UnitsQBExp, "")                      \
    X(KEEP, std::string, UnitsStatusPoint, "")                \
    X(KEEP, PartyMap, PartyDeckNo, "")                        \
    X(KEEP, PartyMap, PartyFuncType, "")                      \
    X(KEEP, TextList, ReinFriendIDs, "")                      \
    X(KEEP, IntList, ReinFriendTypes, "")                     \
    X(KEEP, UnitMap, MyUnitReinInfo, "")                      \
    X(KEEP, int, ClearAreaID, "")                             \
    X(KEEP, int, ClearMissionID, "")                          \
    X(KEEP, int, ClearMissionType, "")                        \
    X(KEEP, ChallengeMap, ChallengeRewards, "")               \
    X(KEEP, std::string, BeforeChallengeState, "")            \
    X(KEEP, std::string, ClearChallengeState, "")             \
    X(KEEP, int, Zod, "")                                     \
    X(KEEP, int, Dia, "")                                     \
    X(KEEP, int, SP, "")                                      \
    X(KEEP, int, BeforeZod, "")                               \
    X(KEEP, int, BeforeDia, "")                               \
    X(KEEP, IntList, BeforeSP, "")                            \
    X(KEEP, int, CurrentPartyNo, "")                          \
    X(KEEP, int, CurrentReinIndex, "")                        \
    X(KEEP, int, FriendRequestIndex, "")

class MissionRewardInfo {
public:
    using UnitMap = engine::RefMap<int, UserUnitInfo>;
    using ChallengeMap = engine::RefMap<int, MissionChallengeMst>;
    using PartyMap = std::map<int, int>;
    using TextList = std::vector<std::string>;
    using IntList = std::vector<int>;

    static MissionRewardInfo* shared() {
        static MissionRewardInfo info;
        return &info;
    }

    // Maps and vectors are handed in and out as copies with their own references.
    TV2_MST_FIELDS(MissionRewardInfo, TV2_MISSION_REWARD_FIELDS)

    // A new result: every field back to empty or 0 but the units' status
    // point text and the dia, which a result screen set before it.
    void init();

    // Granted only for 1.
    bool getClearBonus() const { return _clearBonus == 1; }
    void setClearBonus(int v) { _clearBonus = v; }
    // The team level rose: false when no before level was recorded.
    bool getLvupFlg() const;
    // A reinforcement met may be sent a friend request (friend type 0 or 3).
    bool enableReinFriendRequest() const;
    // The challenges of the cleared mission.
    int getMissionChallengeNum() const;
    // A summoner served in a party, the player's own or as a reinforcement.
    bool isSummonerInPt() const;
    // "party index:value" entries joined by ","; the map is emptied first and
    // reading stops at the first entry of fewer than two parts.
    void setPartyDeckNo(const std::string& text);
    void setPartyFuncType(const std::string& text);
    // The reward list of the reply: "kind:amount" entries joined by ",";
    // 30 zod, 32 SP, 70 team experience, 71 unit experience.
    void readRewardList(const std::string& text);
    // A unit's QB exp of the run from "user unit id:amount" entries joined
    // by ","; the first entry naming it counts, a unit not named gets 0.
    int getUnitQBExpOf(const std::string& userUnitID) const { return readUnitQBExp(m_UnitsQBExp, userUnitID); }
    static int readUnitQBExp(const std::string& text, const std::string& userUnitID);

private:
    int _clearBonus = 0;
};

// The result texts of a ranking event mission (reply group "rWU1B2Ds").
#define TV2_MISSION_SCORE_RESULT_FIELDS(X)         \
    X(VAL, std::string, Score, "TQb9SW7K")         \
    X(VAL, std::string, ScoreInfo, "TPR79fyI")     \
    X(VAL, std::string, ScoreList, "mP51nAkF")     \
    X(VAL, std::string, ScoreText1, "1Ep8oG4z")    \
    X(VAL, std::string, PointText, "EoAPs12Y")     \
    X(VAL, std::string, ScoreText2, "w4KCZqs2")    \
    X(VAL, int, ScoreUpdateFlg, "kWMLND87")        \
    X(VAL, int, RankingUpFlg, "8h15Lf7Z")

class MissionScoreResult {
public:
    static MissionScoreResult* shared() {
        static MissionScoreResult result;
        return &result;
    }
    TV2_MST_FIELDS(MissionScoreResult, TV2_MISSION_SCORE_RESULT_FIELDS)
    void clear() { *this = MissionScoreResult(); }
    bool isScoreUpdate() const { return m_ScoreUpdateFlg == 1; }
    bool isRankingUp() const { return m_RankingUpFlg == 1; }
    // A time score "minutes:seconds" in seconds (both parts may carry a
    // fraction); a text without ":" is read as seconds.
    static float timeSeconds(const std::string& text);
};

// The record of an interrupted mission.
#define TV2_MISSION_BREAK_FIELDS(X)                \
    X(KEEP, std::string, MissionSerialID, "")      \
    X(KEEP, std::string, BreakInfo, "")            \
    X(KEEP, int, State, "")

class MissionBreakInfo {
public:
    static MissionBreakInfo* shared() {
        static MissionBreakInfo info;
        return &info;
    }
    TV2_MST_FIELDS(MissionBreakInfo, TV2_MISSION_BREAK_FIELDS)
    void clear() { *this = MissionBreakInfo(); }
    bool isMissionBreak() const { return m_State != 0; }
    bool isEnableBreakInfo() const { return m_BreakInfo.find('@') != std::string::npos; }
};
