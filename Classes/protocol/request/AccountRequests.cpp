/*
 * Fills the bodies of the start-up and account requests from the player stores and the device
 * values of protocol_bridge. The first-contact and user-creation requests write the user group by
 * hand, while the two user-data requests rely on the shared tag helpers and finish with
 * addCampaignCodeGroup(). That last step empties the campaign store, so building those bodies
 * changes state.
 */
#include "protocol/request/AccountRequests.h"

#include "player/CampaignCodeInfo.h"
#include "player/LocalSaveData.h"
#include "player/UserInfo.h"
#include "player/UserState.h"
#include "common/ProtocolBridge.h"

void addCampaignCodeGroup(BaseRequest* request) {
    CampaignCodeInfo* campaign = CampaignCodeInfo::shared();
    if (!campaign->hasAny()) return;
    JsonNode* node = request->addGroup("e3hL9IWa")->addNode();
    node->addParam("N6kf1B73", campaign->getCampaignCode());
    node->addParam("98WfKiyA", campaign->getInviteFriendID());
    // Has to follow both getters above; the next body then finds hasAny() false and adds no group.
    campaign->clear();
}

void InitializeRequest::createBody() {
    LocalSaveData* save = LocalSaveData::shared();
    std::string userID = save->getUserID();
    // The id in the local save wins; UserInfo is asked only when the save has none.
    if (userID.empty()) userID = UserInfo::shared()->getUserID();
    JsonNode* node = addGroup("IKqx1Cn9")->addNode();
    // A known user also sends the model change count and contact id; without an id the target OS
    // goes out instead.
    if (!userID.empty()) {
        node->addParam("h7eY3sAK", userID);
        node->addParam("iN7buP0j", protocol_bridge::deviceName());
        node->addParam("nrg19RGe", save->getModelChangeCnt());
        node->addParam("90LWtVUN", save->getContactID());
        node->addParam("Ma5GnU0H", protocol_bridge::deviceID());
    } else {
        node->addParam("iN7buP0j", protocol_bridge::deviceName());
        node->addParam("Ma5GnU0H", protocol_bridge::deviceID());
        node->addParam("aigSzwVh", std::to_string(protocol_bridge::targetOs()));
    }
    createVersionTag();
}

void CreateUserRequest::createBody() {
    JsonNode* node = addGroup("IKqx1Cn9")->addNode();
    node->addParam("B5JQyV8j", UserInfo::shared()->getHandleName());
    node->addParam("iN7buP0j", protocol_bridge::deviceName());
    node->addParam("nrg19RGe", 0);
    node->addParam("Ma5GnU0H", protocol_bridge::deviceID());
    node->addParam("dzhBs92A", UserState::shared()->getPushDeviceToken());
    node->addParam("aigSzwVh", std::to_string(protocol_bridge::targetOs()));
    addGroup("9u45RGcV")->addNode()->addParam("Kn51uR4Y", 1);
    createVersionTag();
}

void GetUserInfoRequest::createBody() {
    createUserInfoTag();
    createSignalKeyTag();
    createVersionTag();
    addGroup("BPz1e5tU")->addNode()->addParam("e2LPRjc8", LocalSaveData::shared()->loadFriendListLastAccess());
    addCampaignCodeGroup(this);
}

void UpdateInfoRequest::createBody() {
    createUserInfoTag();
    createSignalKeyTag();
    addCampaignCodeGroup(this);
}
