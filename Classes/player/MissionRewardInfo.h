#pragma once
#include <string>

// The result of the last cleared mission.
// Least form: the reward drop text now, not yet the other result fields,
// the reply reader and init.
class MissionRewardInfo {
public:
    static MissionRewardInfo* shared() {
        static MissionRewardInfo info;
        return &info;
    }
    // "kind:id:count" entries joined by ",".
    const std::string& getRewardDropInfo() const { return _rewardDropInfo; }
    void setRewardDropInfo(const std::string& v) { _rewardDropInfo = v; }

private:
    std::string _rewardDropInfo;
};
