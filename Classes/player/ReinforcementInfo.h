#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/GenericCCVector.h"
#include "player/UserUnitInfo.h"

class MissionDeckMst;
class UserPartyInfo;

// The owner's title ids by display position (from 1), kept with the text
// they came from.
class ReinTitleInfo {
public:
    // Split at ","; fewer than three entries give positions 1 to 3 with id 0.
    void set(const std::string& text);
    const std::string& text() const { return _text; }
    const std::map<int, int>& map() const { return _map; }
    // The last position holding the title id, or 0.
    int positionOf(int titleID) const;
    // The map's title ids in position order joined with ",".
    static std::string toCsv(const std::map<int, int>& map);

private:
    std::string _text;
    std::map<int, int> _map{{1, 0}, {2, 0}, {3, 0}};
};

// What a reinforcement carries of the player who lends it (a friend, a
// follower or the player): shared by the records of other players' units.
// The accessors that the records give virtual slots are declared there.
class ReinforcementOwner {
public:
    static constexpr int kTypeUnset = -10;

    const std::string& getHandleName() const { return _handleName; }
    void setHandleName(const std::string& v) { _handleName = v; }
    void setUserID(const std::string& v) { _userID = v; }
    int getTeamLv() const { return _teamLv; }
    void setTeamLv(int v) { _teamLv = v; }
    const std::string& getTitleInfo() const { return _titleInfo.text(); }
    void setTitleInfo(const std::string& v) { _titleInfo.set(v); }
    const std::map<int, int>& getTitleInfoMap() const { return _titleInfo.map(); }
    int returnTitleNumWithTitleID(int titleID) const { return _titleInfo.positionOf(titleID); }
    static std::string convertTitleInfoCSV(const std::map<int, int>& map) { return ReinTitleInfo::toCsv(map); }
    int getTitleColorID() const { return _titleColorID; }
    void setTitleColorID(int v) { _titleColorID = v; }
    const std::string& getFriendID() const { return _friendID; }
    void setFriendID(const std::string& v) { _friendID = v; }
    int getFriendType() const { return _friendType; }
    void setFriendType(int v) { _friendType = v; }
    bool isFriend() const { return _friendType == 1; }
    int getLastLoginDate() const { return _lastLoginDate; }
    void setLastLoginDate(int v) { _lastLoginDate = v; }
    int getReinType() const { return _reinType; }
    void setReinType(int v) { _reinType = v; }
    const std::vector<int>& getArmsSkillIDs() const { return _reinArmsSkillIDs; }
    void setArmsSkillIDs(const std::vector<int>& v) { _reinArmsSkillIDs = v; }
    // The ids of a "," text, or of a ":" text when it holds no ",".
    void setArmsSkillInfo(const std::string& text);
    // The arms skill ids joined with "$".
    std::string getArmsSkillIDStr() const;
    // Joined with ",".
    std::string getArmsSkillInfoStr() const;
    int getPetID() const { return _petID; }
    void setPetID(int v) { _petID = v; }
    int getPetLv() const { return _petLv; }
    void setPetLv(int v) { _petLv = v; }

    // The integers of the pieces of text cut at separator, empty and blank
    // pieces skipped; and the reverse.
    static std::vector<int> idsOf(const std::string& text, const char* separator);
    static std::string joinIDs(const std::vector<int>& ids, const char* separator);

protected:
    ReinforcementOwner() = default;
    ~ReinforcementOwner() = default;

    std::string _handleName;
    std::string _userID;
    int _teamLv = 0;
    ReinTitleInfo _titleInfo;
    int _titleColorID = 0;
    std::string _friendID;
    int _friendType = kTypeUnset;
    int _lastLoginDate = 0;
    int _reinType = kTypeUnset;
    int _summonerHair = 0;
    int _summonerSex = 0;
    std::vector<int> _reinArmsSkillIDs;
    int _petID = 0;
    int _petLv = 0;
    int _statusPoint = 0;
    std::string _equipArmsSkill;
    std::string _masterArmsSkill;
    std::string _masterableArmsSkill;
};

// The arms skill slots both reinforcement records add, in their order. The
// equipped text also sets the unit's arms skill array from its "," pieces.
#define TV2_REIN_ARMS_SKILL_SLOTS                                                                   \
    virtual const std::string& getEquipArmsSkill() const { return _equipArmsSkill; }               \
    virtual const std::string& getMasterArmsSkill() const { return _masterArmsSkill; }             \
    virtual void setMasterArmsSkill(const std::string& v) { _masterArmsSkill = v; }                \
    virtual const std::string& getMasterableArmsSkill() const { return _masterableArmsSkill; }     \
    virtual void setMasterableArmsSkill(const std::string& v) { _masterableArmsSkill = v; }        \
    void setEquipArmsSkill(const std::string& text) {                                              \
        _equipArmsSkill = text;                                                                    \
        setArmsSkillIDArray(idsOf(text, ","));                                                     \
    }                                                                                              \
    bool isSummonerHero() const { return getUserUnitID() == "-1"; }                                \
    bool isSummonerHeroine() const { return getUserUnitID() == "-2"; }                             \
    bool isSummonUnit() const { return !isSummonerHero() && !isSummonerHeroine(); }

// Another player's unit (or a mission's fixed guest, or the player's own
// unit in the friend frame) that joins the party in the friend frame for
// one mission: a unit record with its owner's data. Main thread only.
class ReinforcementInfo : public UserUnitInfo, public ReinforcementOwner {
public:
    // A record for an optional mission deck row, every unit number at 0.
    explicit ReinforcementInfo(const MissionDeckMst* deckRow = nullptr);

    // One of the player's own units as a reinforcement (released at the end
    // of the frame unless retained): the player's user id, handle name and
    // team level, rein type 1 or 2 for summoner "-1" or "-2", 0 for another
    // summoner and 10 for a unit, friend type -1, and the unit's ids, level,
    // skills, status, added points and equipment. Null for null.
    // (GameUtils::copyReinInfoListWithUserUnit.)
    static ReinforcementInfo* createFromUserUnit(UserUnitInfo* unit, const MissionDeckMst* deckRow);

    bool IsUseLeaderSkillFriendType() const override { return _friendType == 1 || _friendType == 2; }
    std::string getUserID() const override { return _userID; }
    int getSummonerHair() const override { return _summonerHair; }
    void setSummonerHair(int v) override { _summonerHair = v; }
    int getSummonerSex() const override { return _summonerSex; }
    void setSummonerSex(int v) override { _summonerSex = v; }
    // The unit record's own status point.
    virtual int getStatusPoint() const { return UserUnitInfo::getStatusPoint(); }
    virtual void setStatusPoint(int v) { UserUnitInfo::setStatusPoint(v); }
    TV2_REIN_ARMS_SKILL_SLOTS

    // Also keeps the text as the equipped arms skill.
    void setArmsSkillInfo(const std::string& text);
    const std::string& getCurrentKey() const { return _currentKey; }
    // 2: the friend reinforcement reply removes the stored record.
    int getReinState() const { return _reinState; }
    void setReinState(int v) { _reinState = v; }

    // The key-value text sent with a mission start: key ":" value entries
    // joined with ",", lists joined with "$", the handle name with "%", ",",
    // ":" and "|" percent-encoded.
    // Not const: the base status may be computed on the way.
    std::string getJson();
    void loadJson(const std::string& text);
    // One entry of that text; unknown keys are ignored.
    void readParam(const std::string& key, const std::string& value);
    // The comma text of the mission progress record: 29 values each followed
    // by ",", an empty text as one blank, lists joined with ":".
    std::string getCsv();
    // Reads that text; older, shorter texts leave the later fields as they are.
    void load(const std::string& text);
    // Either text, told by its first entry: a key-value text begins with a
    // key and ":", the comma text with the handle name, whose ":" is encoded.
    // True for the key-value text; the comma text has no user unit id.
    bool loadEitherText(const std::string& text);

    // The handle name as both texts write it, and back.
    static std::string encodeHandleName(const std::string& name);
    static std::string decodeHandleName(const std::string& text);

protected:
    ~ReinforcementInfo() override = default;

private:
    std::string _currentKey;
    int _reinState = 0;
};

// A friend's reinforcement: the same record, built without a deck row.
class FriendReinforcementInfo : public ReinforcementInfo {
public:
    FriendReinforcementInfo() = default;

protected:
    ~FriendReinforcementInfo() override = default;
};

// A follower's reinforcement: a plain unit record with the owner's data.
class FollowerReinforcementInfo : public UserUnitInfoBase, public ReinforcementOwner {
public:
    FollowerReinforcementInfo();

    const std::string& getUserID() const { return _userID; }
    int getSummonerHair() const { return _summonerHair; }
    void setSummonerHair(int v) { _summonerHair = v; }
    int getSummonerSex() const { return _summonerSex; }
    void setSummonerSex(int v) { _summonerSex = v; }
    int getUnitImgType() const { return _unitImgType; }
    void setUnitImgType(int v) { _unitImgType = v; }
    virtual int getStatusPoint() const { return _statusPoint; }
    virtual void setStatusPoint(int v) { _statusPoint = v; }
    TV2_REIN_ARMS_SKILL_SLOTS

protected:
    ~FollowerReinforcementInfo() override = default;

private:
    int _unitImgType = 0;
};

// The records of one reinforcement store in arrival order, one reference
// each. addObject takes over the caller's reference; with DropsWithoutOwner
// a record without a user id is dropped.
template <class R, bool DropsWithoutOwner>
class ReinforcementStore {
public:
    int getCount() const { return static_cast<int>(_records.size()); }
    // Null outside 0 .. count - 1.
    R* getObject(int index) const {
        return index >= 0 && index < getCount() ? _records.at(static_cast<size_t>(index)) : nullptr;
    }
    // A copy holding its own reference to each record.
    engine::RefVector<R> getList() const { return _records; }
    void removeAllObjects() { _records.clear(); }
    void addObject(R* record) {
        if (!record) return;
        record->autorelease();
        if (DropsWithoutOwner && record->getUserID().empty()) return;
        _records.pushBack(record);
    }
    // The first record of the owner (and of the unit), or null.
    R* getObjectWithUserID(const std::string& userID) const {
        for (R* r : _records) {
            if (r->getUserID() == userID) return r;
        }
        return nullptr;
    }
    R* getObjectWithUserID(const std::string& userID, const std::string& userUnitID) const {
        for (R* r : _records) {
            if (r->getUserID() == userID && r->getUserUnitID() == userUnitID) return r;
        }
        return nullptr;
    }
    // Every record of the owner, in order.
    std::vector<R*> getObjectListWithUserID(const std::string& userID) const {
        std::vector<R*> out;
        for (R* r : _records) {
            if (r->getUserID() == userID) out.push_back(r);
        }
        return out;
    }

protected:
    ReinforcementStore() = default;
    engine::RefVector<R>& records() { return _records; }

private:
    engine::RefVector<R> _records;
};

// The reinforcements offered for a mission, from the last reply.
class ReinforcementInfoList : public ReinforcementStore<ReinforcementInfo, false> {
public:
    static ReinforcementInfoList* shared();

    // A new record for a deck row at the friend position (5), set up from
    // the row; null otherwise. Released at the end of the frame unless retained.
    static ReinforcementInfo* CreateReinforcementInfoFromMissionDeckMst(const MissionDeckMst* row);
    // The unit of a conditioned, open friend frame as a reinforcement of the
    // player's (see ReinforcementInfo::createFromUserUnit); null otherwise.
    static ReinforcementInfo* CreateReinforcementInfoFromUserPartyInfo(const UserPartyInfo* member, int value,
                                                                      int functionType);

private:
    ReinforcementInfoList() = default;
};

// The friends' reinforcements: replaced by one reply, patched by another.
class FriendReinforcementInfoList : public ReinforcementStore<FriendReinforcementInfo, true> {
public:
    static FriendReinforcementInfoList* shared();

    // Takes out every record of the same owner and unit.
    void removeObject(const FriendReinforcementInfo* record);
    // True when more than the named number of seconds passed since the last
    // update (always at first).
    bool isNeedUpdate() const;
    void updateLastUpdateTime();
    std::int64_t getLastUpdateTime() const { return _lastUpdateTime; }
    void setLastUpdateTime(std::int64_t v) { _lastUpdateTime = v; }

private:
    FriendReinforcementInfoList() = default;
    std::int64_t _lastUpdateTime = 0;  // Unix seconds
};

// The followers' reinforcements of the last reply.
class FollowerReinforcementInfoList : public ReinforcementStore<FollowerReinforcementInfo, true> {
public:
    static FollowerReinforcementInfoList* shared();

private:
    FollowerReinforcementInfoList() = default;
};

// The reinforcements of the friend looked at, every record of the reply.
class FriendDetailReinforcementInfoList : public GenericCCVector<FriendReinforcementInfo> {
public:
    static FriendDetailReinforcementInfoList* shared();

    FriendReinforcementInfo* getObjectWithUserID(const std::string& userID, const std::string& userUnitID) const;

private:
    FriendDetailReinforcementInfoList() = default;
};
