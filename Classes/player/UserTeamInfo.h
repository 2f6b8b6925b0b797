#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"

// The player's team as the server last reported it, plus two flags screens
// raise locally: level, experience, the bought capacity additions, the four
// further team values, appearance, titles and title colour, the support text,
// the comment, profile, friend counts and the owed rank-up.
// The capacity getters combine the bought additions with the team level
// table; the support text is kept with its map by support slot.
class UserTeamInfo : public engine::Ref {
public:
    static UserTeamInfo* shared();

    int getLv() const { return _lv; }
    void setLv(int v) { _lv = v; }
    bool getLvUpFlg() const { return _lvUpFlg; }
    void setLvUpFlg(bool v) { _lvUpFlg = v; }
    int getExp() const { return _exp; }
    void setExp(int v) { _exp = v; }

    // Slots bought on top of the level's capacities.
    int getExtUnitCnt() const { return _extUnitCnt; }
    void setExtUnitCnt(int v) { _extUnitCnt = v; }
    int getExtFriendCnt() const { return _extFriendCnt; }
    void setExtFriendCnt(int v) { _extFriendCnt = v; }
    int getExtArmsCnt() const { return _extArmsCnt; }
    void setExtArmsCnt(int v) { _extArmsCnt = v; }
    int getExtItemFrame() const { return _extItemFrame; }
    void setExtItemFrame(int v) { _extItemFrame = v; }
    int getExtSphereCnt() const { return _extSphereCnt; }
    void setExtSphereCnt(int v) { _extSphereCnt = v; }
    // Each capacity is the level row's value plus the bought addition, held
    // to int's range; a level without a row in the team level table gives 0,
    // not the addition.
    int getMaxUnitCnt() const;
    int getMaxFriendCnt() const;
    int getMaxArmsCnt() const;
    int getMaxFrame() const;
    int getMaxSphereItemCnt() const;
    // Reported with the team and kept; nothing reads them.
    int getTeamParam1() const { return _teamParam[0]; }
    void setTeamParam1(int v) { _teamParam[0] = v; }
    int getTeamParam2() const { return _teamParam[1]; }
    void setTeamParam2(int v) { _teamParam[1] = v; }
    int getTeamParam3() const { return _teamParam[2]; }
    void setTeamParam3(int v) { _teamParam[2] = v; }
    int getTeamParam4() const { return _teamParam[3]; }
    void setTeamParam4(int v) { _teamParam[3] = v; }

    int getSummonerSex() const { return _summonerSex; }
    void setSummonerSex(int v) { _summonerSex = v; }
    int getSummonerHair() const { return _summonerHair; }
    void setSummonerHair(int v) { _summonerHair = v; }
    // Sex or hair style not chosen yet: the tutorial starts with the choice.
    bool isUnsetAppearance() const { return _summonerSex == 0 || _summonerHair == 0; }

    // Owned title ids joined with ","; the setter also rebuilds the id list.
    const std::string& getTitleInfo() const { return _titleInfo; }
    void setTitleInfo(const std::string& text);
    // Empties the id list, then appends every non-empty piece as an integer.
    void setTitleInfoAtVectorData(const std::string& text);
    std::vector<int> getTitleInfoAtVectorData() const { return _titleList; }
    int getTitleInfoCount() const { return static_cast<int>(_titleList.size()); }
    static std::string convertTitleInfoCSV(const std::vector<int>& list);

    int getTitleColorID() const { return _titleColorID; }
    void setTitleColorID(int v) { _titleColorID = v; }

    // The support units: pairs of a support type, ":" and a user unit id,
    // joined with ",". The setter also rebuilds the map.
    const std::string& getReinInfo() const { return _reinInfo; }
    void setReinInfo(const std::string& text);
    // Support slot -> user unit id ("0" = none). Types 1 and 2 are their own
    // slots, the n-th type 10 goes to slot 10 + n; slots 1, 2, 3, 10, 11 and
    // 12 are always present. The first piece for a slot wins; pieces without
    // ":" or of another type are ignored.
    void setReinInfoAtMapData(const std::string& text) { _reinMap = reinSlotMap(text); }
    // That map of a support text; the other players' records build theirs
    // with it too.
    static std::map<int, std::string> reinSlotMap(const std::string& text);
    std::map<int, std::string> getReinInfoAtMapData() const { return _reinMap; }
    // Number of non-empty pieces of the support text.
    int getReinUnitCount() const;
    // The user unit ids (after ":") and the types (before ":") of the pieces,
    // in text order.
    std::vector<std::string> getAllReinUserUnitID() const;
    std::vector<int> getAllReinType() const;
    // The slot that holds that user unit id, 0 when none does.
    int returnReinNumWithReinID(const std::string& userUnitID) const;
    // A support map as text, ascending by slot, empty slots ("0") skipped;
    // slots 10 and up are written as type 10, slots 3 to 9 not at all.
    static std::string convertReinInfoCSV(const std::map<int, std::string>& map);

    // The player's comment, stored without line breaks.
    const std::string& getMessage() const { return _message; }
    void setMessage(const std::string& v) { _message = v; }
    // The text with every "<br>", then "\n", then "\r" removed.
    static std::string deleteNewLineMessage(const std::string& text);
    // Every "<br>" of the comment becomes "\n", in place.
    void replatceNewLineMessage();
    // The comment with every "\n", then every "\r", as "<br>" (what the player
    // update request sends).
    std::string getReplatceNewLineMessage() const;

    const std::string& getProfileInfo() const { return _profileInfo; }
    void setProfileInfo(const std::string& v) { _profileInfo = v; }
    // Set when the profile was edited here and still has to be sent.
    bool getProfileChangedFlg() const { return _profileChangedFlg; }
    void setProfileChangedFlg(bool v) { _profileChangedFlg = v; }
    // True while the card's icon is the one derived from the party leader,
    // false after the player chose one.
    bool getDefaultIconFlg() const { return _defaultIconFlg; }
    void setDefaultIconFlg(bool v) { _defaultIconFlg = v; }

    const std::string& getArenaRankID() const { return _arenaRankID; }
    void setArenaRankID(const std::string& v) { _arenaRankID = v; }
    int getFriendNum() const { return _friendNum; }
    void setFriendNum(int v) { _friendNum = v; }
    int getFollowNum() const { return _followNum; }
    void setFollowNum(int v) { _followNum = v; }
    int getFollowerNum() const { return _followerNum; }
    void setFollowerNum(int v) { _followerNum = v; }

    // A rank-up happened and its screen is still owed to the player.
    bool getRankupFlg() const { return _rankupFlg; }
    void setRankupFlg(bool v) { _rankupFlg = v; }

    // Every field back to its start value.
    void reset();

private:
    UserTeamInfo();

    int _lv = 0;
    bool _lvUpFlg = false;
    int _exp = 0;
    int _extUnitCnt = 0;
    int _extFriendCnt = 0;
    int _extArmsCnt = 0;
    int _extItemFrame = 0;
    int _extSphereCnt = 0;
    int _teamParam[4] = {0, 0, 0, 0};
    int _summonerHair = 0;
    int _summonerSex = 0;
    std::string _titleInfo;
    std::vector<int> _titleList;
    int _titleColorID;  // the colour table's default, set by the constructor
    std::string _reinInfo;
    std::map<int, std::string> _reinMap;
    std::string _message;
    std::string _profileInfo;
    bool _profileChangedFlg = false;
    bool _defaultIconFlg = false;
    std::string _arenaRankID;
    int _friendNum = 0;
    int _followNum = 0;
    int _followerNum = 0;
    bool _rankupFlg = false;
};
