#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/GenericCCMap.h"
#include "master/MstRecord.h"

// The mission being started or played: its id, the reinforcement and deck
// of each party, the campaign bonus, the boost items, how it ended and its
// battle seed. The mission start request builds it (create) and its reply
// ("Lon89cRw") writes it back field by field.
class UserMissionInfo {
public:
    static UserMissionInfo* shared() {
        static UserMissionInfo info;
        return &info;
    }

    // Every field back to its start: numbers 0, campaign rate 1, texts,
    // maps and party indexes empty.
    void init() { *this = UserMissionInfo(); }

    int getMissionID() const { return _missionID; }
    void setMissionID(int v) { _missionID = v; }
    int getFriendPoint() const { return _friendPoint; }
    void setFriendPoint(int v) { _friendPoint = v; }
    int getFunctionType() const { return _functionType; }
    void setFunctionType(int type) { _functionType = type; }
    // The deck kind of the mission's parties; its active item deck is the
    // one the battle carries in.
    int getDeckKind() const { return _deckKind; }
    void setDeckKind(int kind) { _deckKind = kind; }
    // How the mission ended: 2 played to its end, anything else a give-up.
    int getMissionResultKind() const { return _resultKind; }
    void setMissionResultKind(int kind) { _resultKind = kind; }
    // When the mission started, in milliseconds of the wall clock: a resumed
    // battle counts its elapsed time from there.
    double getMissionStartTime() const { return _missionStartTime; }
    void setMissionStartTime(double ms) { _missionStartTime = ms; }

    // --- parties -------------------------------------------------------------
    // Kept ascending, without repeats.
    void AddPartyIndex(int index);
    bool IsExistPartyIndex(int index) const;
    bool IsMultiParty() const { return _partyIndexes.size() >= 2; }
    // The party indexes and the deck numbers.
    void ClearPartyIndexList();
    // The i-th party index; 0 outside the list.
    int getDeckNoAtIndex(int i) const;
    const std::vector<int>& getPartyIndexList() const { return _partyIndexes; }

    void setReinUserID(const std::string& id, int partyIndex = 1);
    void setReinUserUnitID(const std::string& id, int partyIndex = 1);
    // "" for a party without a reinforcement.
    std::string getReinUserID(int partyIndex = 1) const;
    std::string getReinUserUnitID(int partyIndex = 1) const;
    // Both reinforcement maps; the footer buttons and the mission lists drop them.
    void ClearReinUserInfo();
    // The reinforcements' user unit ids, appended in party order.
    void MakeReinUserUnitIDList(std::vector<std::string>& out) const;

    void setDeckNo(int deckNo, int partyIndex = 1);
    // A party without a deck number gets 0 (and joins the parties) first.
    int getDeckNo(int partyIndex = 1);
    // The i-th number of the "," text as the deck of party i (from 1).
    void ParseDeckNo(const std::string& text);

    // --- what the start request sends -------------------------------------------
    int getCampaignBonusID() const { return _campaignBonusID; }
    void setCampaignBonusID(int v) { _campaignBonusID = v; }
    float getCampaignRate() const { return _campaignRate; }
    void setCampaignRate(float v) { _campaignRate = v; }
    // "id:rate", the rate in a stream's default form; "" without a bonus.
    const std::string& getCampaignText() const { return _campaignText; }
    static std::string campaignText(int bonusID, float rate);
    const std::string& getDropText() const { return _dropText; }
    void setDropText(const std::string& v) { _dropText = v; }
    const std::string& getReinforcementText() const { return _reinText; }
    // One helper record per party joined by "|", as a resumed run brings it back.
    void setReinforcementText(const std::string& text) { _reinText = text; }
    // "id:1" per id of the "," text, joined by ",".
    void setBoostItemCvs(const std::string& ids);
    const std::string& getBoostItemCvs() const { return _boostItemText; }
    std::vector<int> getBoostItemCvsID() const;
    std::vector<int> getBoostItemCvsNum() const;
    int getServerValue() const { return _serverValue; }
    void setServerValue(int v) { _serverValue = v; }
    int getRandomSeed() const { return _randomSeed; }
    void setRandomSeed(int v) { _randomSeed = v; }
    // The continues the server granted the running mission; a resumed
    // battle whose log counts fewer revives its party first.
    int getContinueCnt() const { return _continueCnt; }
    void setContinueCnt(int v) { _continueCnt = v; }

    // Fills what the start request sends: the last mission chosen, the
    // function type and deck kind, the single party's active deck, the
    // campaign, reinforcement and boost item texts and the fixed seed.
    // With two parties or more the decks the preparation set stay.
    void create(int functionType, int deckKind, int areaID);

    // --- stored as the reply sends them ----------------------------------------
    int getDeckType() const { return _deckType; }
    void setDeckType(int v) { _deckType = v; }
    int getMissionParam(int n) const { return n >= 1 && n <= 4 ? _params[n - 1] : 0; }
    void setMissionParam(int n, int v) {
        if (n >= 1 && n <= 4) _params[n - 1] = v;
    }
    const std::string& getMissionText(int n) const;
    void setMissionText(int n, const std::string& v) {
        if (n >= 1 && n <= 3) _texts[n - 1] = v;
    }
    double getMissionReal() const { return _real; }
    void setMissionReal(double v) { _real = v; }

private:
    int _missionID = 0;
    std::map<int, std::string> _reinUserIDs;
    std::map<int, std::string> _reinUserUnitIDs;
    int _friendPoint = 0;
    int _functionType = 0;
    int _deckKind = 0;
    std::vector<int> _partyIndexes;
    std::map<int, int> _deckNos;
    int _campaignBonusID = 0;
    float _campaignRate = 1.0f;
    std::string _campaignText;
    double _missionStartTime = 0;
    int _resultKind = 0;
    std::string _dropText;
    std::string _reinText;
    std::string _boostItemText;
    int _serverValue = 0;
    int _randomSeed = 0;
    int _continueCnt = 0;
    int _deckType = 0;
    int _params[4] = {0, 0, 0, 0};
    std::string _texts[3];
    double _real = 0.0;
};

// The running mission's serial id and its fallen units.
class MissionInfo {
public:
    static MissionInfo* shared() {
        static MissionInfo info;
        return &info;
    }
    // Normalised through a 64-bit number, so long ids keep their digits.
    void setMissionSerialID(const std::string& text);
    const std::string& getMissionSerialID() const { return _serialID; }
    void setUnitDeadFlg(bool v) { _unitDead = v; }
    bool getUnitDeadFlg() const { return _unitDead; }
    // The flag only.
    void clear() { _unitDead = false; }
    void incUnitDeadCnt(int n);
    int getIncUnitDeadCnt() const { return _deadCount; }
    void unitDeadCntClear() { _deadCount = 0; }
    // Back to no mission.
    void clearAll() { *this = MissionInfo(); }

private:
    std::string _serialID;
    bool _unitDead = false;
    int _deadCount = 0;
};

#define TV2_USER_CLEAR_MISSION_FIELDS(X)             \
    X(VAL, int, MissionID, "j28VNcUW")               \
    X(VAL, std::string, ClearChallengeIds, "5Ysd0tBX") \
    X(VAL, std::string, ClearText, "4dMzBu9p")

// A mission the player played: the challenges cleared and, once the
// mission is cleared, its clear text.
class UserClearMissionInfo : public engine::Ref {
    TV2_MST_FIELDS(UserClearMissionInfo, TV2_USER_CLEAR_MISSION_FIELDS)
};

// The played missions by id ("UT1SVg59": a record replaces its mission's).
class UserClearMissionInfoList : public GenericCCMap<int, UserClearMissionInfo> {
public:
    static UserClearMissionInfoList* shared();
    bool IsClearMission(int missionID) const;
    bool isClearChallenge(int missionID, int challengeID) const;
    bool isExist(int missionID) const { return containsKey(missionID); }
    void removeObjectWithMissionID(int missionID) { removeObject(missionID); }

private:
    UserClearMissionInfoList() = default;
};

#define TV2_USER_MISSION_SCORE_FIELDS(X)             \
    X(VAL, int, MissionID, "j28VNcUW")               \
    X(VAL, int, Score, "TQb9SW7K")                   \
    X(VAL, std::string, ScoreInfo, "TPR79fyI")

// The best scores of a score mission; the score info is the high score in
// decimal, empty when none.
class UserMissionScoreInfo : public engine::Ref {
    TV2_MST_FIELDS(UserMissionScoreInfo, TV2_USER_MISSION_SCORE_FIELDS)
};

// Scores by mission id ("46xEYcmd", replaced whole in mode 0).
class UserMissionScoreInfoList : public GenericCCMap<int, UserMissionScoreInfo> {
public:
    static UserMissionScoreInfoList* shared();

private:
    UserMissionScoreInfoList() = default;
};
