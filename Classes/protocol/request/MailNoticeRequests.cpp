/*
 * Builds the bodies of the mail and notice requests. These pick their user-info, signal-key and
 * version groups one by one instead of using the common set, because the groups and their order
 * differ between requests. The mail requests start with the standard user-info group; the notice
 * requests start with their own group and then share addNoticeUserInfoGroup, which can fall back
 * on the account saved on the device.
 */
#include "protocol/request/MailNoticeRequests.h"

#include <initializer_list>

#include "player/LocalSaveData.h"
#include "player/UserInfo.h"
#include "player/UserMailInfo.h"
#include "player/UserState.h"
#include "common/ProtocolBridge.h"
#include "protocol/request/AccountRequests.h"

void MailListRequest::createBody() {
    createUserInfoTag();
    createSignalKeyTag();
    createVersionTag();
    addCampaignCodeGroup(this);
}

void MailReceiptRequest::createBody() {
    createUserInfoTag();
    createSignalKeyTag();
    createVersionTag();
    JsonNode* node = addGroup("U7vsv7QD")->addNode();
    node->addParam("mnZ5K4Ii", _receiptType);
    node->addParam("1drK6wUW", _targetType);
    // Other receipt types end here, without the id key. Type 1 always writes that key, with an
    // empty text if the target type is not 1 or no mail qualifies.
    if (_receiptType != 1) return;
    std::string ids;
    if (_targetType == 1) {
        for (const UserMailInfo* mail : *UserMailInfoList::shared()) {
            // Only flagged mails are listed: of mails 11, 12 and 15 with 12 unflagged, the text is
            // "11,15". The comma goes before each id but the first, so none trails.
            if (!mail->isChangeReceiveType()) continue;
            if (!ids.empty()) ids += ',';
            ids += std::to_string(mail->getMailID());
        }
    }
    node->addParam("y74kCwTG", ids);
}

void NoticeUpdateRequest::createBody() {
    addGroup("1eun7Ly7")->addNode()->addParam("wDgU3rAh", _kindId);
    addNoticeUserInfoGroup(this, NoticeUserInfoOrder::Update);
    createSignalKeyTag();
}

void NoticeReadUpdateRequest::createBody() {
    JsonNode* node = addGroup("OnWEVMLa")->addNode();
    node->addParam("T134tP4K", _readNoticeInfo);
    node->addParam("3Ho0TrhA", _newNoticeInfo);
    addNoticeUserInfoGroup(this, NoticeUserInfoOrder::ReadUpdate);
    createSignalKeyTag();
    createVersionTag();
}

namespace {

struct Account {
    std::string userID;
    std::string contactID;
    std::string handleName;
    int modelChangeCnt;
};

enum class AccountValue { UserID, ContactID, ModelChangeCnt, HandleName };

// Writes the account values in the sequence given by order, which lets the callers share the keys
// while each keeps its own arrangement.
void addAccount(JsonNode* node, const Account& a, std::initializer_list<AccountValue> order) {
    for (AccountValue v : order) {
        switch (v) {
            case AccountValue::UserID: node->addParam("h7eY3sAK", a.userID); break;
            case AccountValue::ContactID: node->addParam("90LWtVUN", a.contactID); break;
            case AccountValue::ModelChangeCnt: node->addParam("nrg19RGe", a.modelChangeCnt); break;
            case AccountValue::HandleName: node->addParam("B5JQyV8j", a.handleName); break;
        }
    }
}

}  // namespace

void addNoticeUserInfoGroup(BaseRequest* request, NoticeUserInfoOrder order) {
    using V = AccountValue;
    const UserInfo* user = UserInfo::shared();
    const LocalSaveData* save = LocalSaveData::shared();
    JsonNode* node = request->addGroup("IKqx1Cn9")->addNode();
    // Value-initialised, so an empty userID below means that neither source had an account.
    Account a{};
    bool fromBackup = false;
    // The account is taken whole from one source; values of UserInfo and the backup are never
    // mixed within it.
    if (!user->getUserID().empty()) {
        a = {user->getUserID(), user->getContactID(), user->getHandleName(), user->getModelChangeCnt()};
    } else if (save->hasUserID()) {
        a = {save->getUserID(), save->getContactID(), save->getHandleName(), save->getModelChangeCnt()};
        fromBackup = true;
    }
    if (!a.userID.empty()) {
        // ReadUpdate has one order whatever the source. For Update the source matters: a backup
        // account puts the handle name before the model change count, a UserInfo account after it.
        if (order == NoticeUserInfoOrder::ReadUpdate) {
            addAccount(node, a, {V::UserID, V::HandleName, V::ContactID, V::ModelChangeCnt});
        } else if (fromBackup) {
            addAccount(node, a, {V::UserID, V::ContactID, V::HandleName, V::ModelChangeCnt});
        } else {
            addAccount(node, a, {V::UserID, V::ContactID, V::ModelChangeCnt, V::HandleName});
        }
    }
    // The device values and friend id are written even without an account. The friend id comes
    // from UserInfo also when the account came from the backup.
    node->addParam("iN7buP0j", protocol_bridge::deviceName());
    node->addParam("aigSzwVh", std::to_string(protocol_bridge::targetOs()));
    node->addParam("dzhBs92A", UserState::shared()->getPushDeviceToken());
    node->addParam("98WfKiyA", user->getFriendID());
}
