#pragma once
#include <string>

// The campaign codes and inviting friend ids the platform handed over, each
// list joined with ",". The next request that carries them sends both and
// then empties them.
class CampaignCodeInfo {
public:
    static CampaignCodeInfo* shared();

    const std::string& getCampaignCode() const { return _campaignCode; }
    void setCampaignCode(const std::string& v) { _campaignCode = v; }
    const std::string& getInviteFriendID() const { return _inviteFriendID; }
    void setInviteFriendID(const std::string& v) { _inviteFriendID = v; }
    // Appends to the list: the code alone into an empty list, else after ",".
    void addCampaignCode(const std::string& code) { append(_campaignCode, code); }
    void addFriendID(const std::string& friendId) { append(_inviteFriendID, friendId); }
    bool hasAny() const { return !_campaignCode.empty() || !_inviteFriendID.empty(); }
    void clear() { _campaignCode.clear(); _inviteFriendID.clear(); }

private:
    CampaignCodeInfo() = default;
    static void append(std::string& list, const std::string& item) {
        if (!list.empty()) list += ",";
        list += item;
    }
    std::string _campaignCode;
    std::string _inviteFriendID;
};
