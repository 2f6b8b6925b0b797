#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"

// The player's team as the server last reported it, plus two flags screens
// raise locally. This holds the level, experience, appearance, titles,
// profile, friend counts and the owed rank-up; the capacity getters, the
// support units and the comment arrive with the team reader and the level
// table.
class UserTeamInfo : public engine::Ref {
public:
    static UserTeamInfo* shared();

    int getLv() const { return _lv; }
    void setLv(int v) { _lv = v; }
    bool getLvUpFlg() const { return _lvUpFlg; }
    void setLvUpFlg(bool v) { _lvUpFlg = v; }
    int getExp() const { return _exp; }
    void setExp(int v) { _exp = v; }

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

    const std::string& getProfileInfo() const { return _profileInfo; }
    void setProfileInfo(const std::string& v) { _profileInfo = v; }
    // Set when the profile was edited here and still has to be sent.
    bool getProfileChangedFlg() const { return _profileChangedFlg; }
    void setProfileChangedFlg(bool v) { _profileChangedFlg = v; }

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
    UserTeamInfo() = default;

    int _lv = 0;
    bool _lvUpFlg = false;
    int _exp = 0;
    int _summonerHair = 0;
    int _summonerSex = 0;
    std::string _titleInfo;
    std::vector<int> _titleList;
    std::string _profileInfo;
    bool _profileChangedFlg = false;
    std::string _arenaRankID;
    int _friendNum = 0;
    int _followNum = 0;
    int _followerNum = 0;
    bool _rankupFlg = false;
};
