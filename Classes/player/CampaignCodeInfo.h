#pragma once
#include <string>

// A campaign code and an inviting friend id typed in before login. Requests
// send them once and then empty them.
class CampaignCodeInfo {
public:
    static CampaignCodeInfo* shared();

    const std::string& getCampaignCode() const { return _campaignCode; }
    void setCampaignCode(const std::string& v) { _campaignCode = v; }
    const std::string& getInviteFriendID() const { return _inviteFriendID; }
    void setInviteFriendID(const std::string& v) { _inviteFriendID = v; }
    bool hasAny() const { return !_campaignCode.empty() || !_inviteFriendID.empty(); }
    void clear() { _campaignCode.clear(); _inviteFriendID.clear(); }

private:
    CampaignCodeInfo() = default;
    std::string _campaignCode;
    std::string _inviteFriendID;
};
