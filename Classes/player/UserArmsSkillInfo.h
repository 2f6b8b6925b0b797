#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/GenericCCVector.h"

// The arms skills of one summoner: those mastered and those that can be
// mastered, each kept as the text received and as its ids.
class UserArmsSkillInfo : public engine::Ref {
public:
    int getSummonerId() const { return _summonerId; }
    void setSummonerId(int v) { _summonerId = v; }

    // Stores the text and rebuilds the ids from its ","-separated values (each by the
    // integer rule); an empty text gives no id.
    void setArmsSkillInfo(const std::string& text);
    void setMasterableArmsSkillInfo(const std::string& text);
    // The text alone; the ids stay as they are.
    void setArmsSkillStr(const std::string& text) { _armsSkillStr = text; }
    void setMasterableArmsSkillStr(const std::string& text) { _masterableArmsSkillStr = text; }
    const std::string& getArmsSkillStr() const { return _armsSkillStr; }
    const std::string& getArmsSkillInfoStr() const { return _armsSkillStr; }
    const std::string& getMasterableArmsSkillStr() const { return _masterableArmsSkillStr; }
    const std::vector<int>& getArmsSkillIdList() const { return _armsSkillIdList; }
    const std::vector<int>& getMasterableArmsSkillIdList() const { return _masterableArmsSkillIdList; }

    bool isMaster(int skillId) const;
    bool isMasterable(int skillId) const;

private:
    int _summonerId = 0;
    std::vector<int> _armsSkillIdList;
    std::vector<int> _masterableArmsSkillIdList;
    std::string _armsSkillStr;
    std::string _masterableArmsSkillStr;
};

// The arms skills of each summoner, in reply order.
class UserArmsSkillInfoList : public GenericCCVector<UserArmsSkillInfo> {
public:
    static UserArmsSkillInfoList* shared();

    // The first record of the summoner, or null.
    UserArmsSkillInfo* getObjectAtSummonerID(int summonerId) const;
    // Whether any summoner has mastered the skill.
    bool checkContainArmsSkillID(int skillId) const;
};
