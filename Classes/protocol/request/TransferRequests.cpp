#include "protocol/request/TransferRequests.h"

#include "player/UserAccountInfo.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserInfo.h"
#include "player/UserState.h"
#include "common/ProtocolBridge.h"

namespace {

std::string osKind() { return std::to_string(protocol_bridge::targetOs()); }

// "IKqx1Cn9" {user id, device name, OS kind}: the check requests' account.
void addShortUserGroup(BaseRequest* request) {
    JsonNode* node = request->addGroup("IKqx1Cn9")->addNode();
    node->addParam("h7eY3sAK", UserInfo::shared()->getUserID());
    node->addParam("iN7buP0j", protocol_bridge::deviceName());
    node->addParam("aigSzwVh", osKind());
}

// "IKqx1Cn9" {user id, OS kind, device name, device id, push token}: the
// account of the requests that end a transfer.
void addDeviceUserGroup(BaseRequest* request) {
    JsonNode* node = request->addGroup("IKqx1Cn9")->addNode();
    node->addParam("h7eY3sAK", UserInfo::shared()->getUserID());
    node->addParam("aigSzwVh", osKind());
    node->addParam("iN7buP0j", protocol_bridge::deviceName());
    node->addParam("Ma5GnU0H", protocol_bridge::deviceID());
    node->addParam("dzhBs92A", UserState::shared()->getPushDeviceToken());
}

// "uzkEq02Q": the four texts of the maker-account link, as the server sent
// them (the identity id from the Java side).
void addDravoAccountGroup(BaseRequest* request) {
    const UserDravoAccountInfo* account = UserDravoAccountInfo::shared();
    JsonNode* node = request->addGroup("uzkEq02Q")->addNode();
    node->addParam("4KNnSvo0", account->getAccountID());
    node->addParam("PjcFU51n", account->getIdentityID());
    node->addParam("4hcAavZ7", account->getMailAddress());
    node->addParam("4WSu1irc", account->getPassword());
}

// "1hgGV4Kn": the transfer code and password, after the issue state when asked.
void addTransferCodeGroup(BaseRequest* request, bool withIssueState) {
    const UserAccountInfo* account = UserAccountInfo::shared();
    JsonNode* node = request->addGroup("1hgGV4Kn")->addNode();
    if (withIssueState) node->addParam("U2RP7BZV", account->issueState);
    node->addParam("LZ2PfNm4", account->transferCode);
    node->addParam("4WSu1irc", account->transferPassword);
}

}  // namespace

void DravoAccountCheckRequest::createBody() {
    createVersionTag();
    addShortUserGroup(this);
    addDravoAccountGroup(this);
}

void DravoAccountLinkageRequest::createBody() {
    createSignalKeyTag();
    createVersionTag();
    addShortUserGroup(this);
    addDravoAccountGroup(this);
}

void DravoAccountTransferCheckRequest::createBody() {
    addShortUserGroup(this);
    addDravoAccountGroup(this);
}

void DravoAccountTransferEndRequest::createBody() {
    createSignalKeyTag();
    createVersionTag();
    addDeviceUserGroup(this);
    addDravoAccountGroup(this);
}

void ModelChangeIDCheckRequest::createBody() {
    createVersionTag();
    addShortUserGroup(this);
    addTransferCodeGroup(this, false);
}

void ModelChangeIDIssueRequest::createBody() {
    createUserInfoTag();
    createSignalKeyTag();
    createVersionTag();
    addTransferCodeGroup(this, true);
}

void ModelChangeEndRequest::createBody() {
    createSignalKeyTag();
    createVersionTag();
    addDeviceUserGroup(this);
    addTransferCodeGroup(this, false);
}
