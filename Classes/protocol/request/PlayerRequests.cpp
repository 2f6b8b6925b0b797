/*
 * Builds the bodies of the player, switch, reward, book and effect editor requests. Most write
 * their identifying tags first and then a single node of values, read from shared player stores or
 * from the request's own members. The tags are called one by one, because the set and their order
 * differ between bodies.
 */
#include "protocol/request/PlayerRequests.h"

#include "player/LocalSaveData.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/UserInfo.h"
#include "player/UserTeamInfo.h"
#include "common/ProtocolBridge.h"

void PlayerUpdateRequest::createBody() {
    createUserInfoTag();
    createSignalKeyTag();
    const UserTeamInfo* team = UserTeamInfo::shared();
    JsonNode* node = addGroup("tojMy68W")->addNode();
    node->addParam("B5JQyV8j", UserInfo::shared()->getHandleName());
    node->addParam("R23mqHGt", team->getTitleInfo());
    node->addParam("vS8Xtm1C", team->getTitleColorID());
    node->addParam("2HF4c1qC", team->getProfileInfo());
    node->addParam("0icx87kY", team->getReinInfo());
    node->addParam("ZC0msu2L", team->getReplatceNewLineMessage());
}

void SummonerUpdateRequest::createBody() {
    createUserInfoTag();
    createSignalKeyTag();
    const UserTeamInfo* team = UserTeamInfo::shared();
    JsonNode* node = addGroup("fEi17cnx")->addNode();
    node->addParam("4Nf5Ukm7", team->getSummonerHair());
    node->addParam("QkXo3AI5", team->getSummonerSex());
}

void UpdateSwitchInfoRequest::createBody() {
    createUserInfoTag();
    createSignalKeyTag();
    createVersionTag();
    // The same group and key that the mission end sends, filled from the same shared switch list.
    addGroup("F34ALofd")->addNode()->addParam("W2unS5Yt", OpeUpdateSwitchInfo::shared()->joined());
}

void FirstRewardRequest::createBody() {
    createUserInfoTag();
    createVersionTag();
    createSignalKeyTag();
    // Uses the group and keys of the operation target records, but writes all five without asking
    // the hero and heroine switch.
    JsonNode* node = addGroup("8Z2NQrx1")->addNode();
    node->addParam("TdDHf59J", _a);
    node->addParam("mnZ5K4Ii", _b);
    node->addParam("29MgiJIQ", _c);
    node->addParam("wJsB35iH", _d);
    node->addParam("73BLWpUu", _e);
}

void BookReceiptRequest::createBody() {
    createUserInfoTag();
    createSignalKeyTag();
    createVersionTag();
    JsonNode* node = addGroup("HF0vCwV1")->addNode();
    node->addParam("mnZ5K4Ii", _a);
    node->addParam("1drK6wUW", _b);
    node->addParam("TdDHf59J", _c);
}

void EffectEditorRequest::createBody() {
    const LocalSaveData* save = LocalSaveData::shared();
    // The user record is written by hand from the local save instead of through the tag helpers.
    // Without a saved user ID the whole group is left out, and the request carries only the target
    // values below.
    if (save->hasUserID()) {
        JsonNode* user = addGroup("IKqx1Cn9")->addNode();
        user->addParam("h7eY3sAK", save->getUserID());
        user->addParam("iN7buP0j", protocol_bridge::deviceName());
        user->addParam("nrg19RGe", save->getModelChangeCnt());
    }
    JsonNode* node = addGroup("pStJq96y")->addNode();
    node->addParam("6yHMXYv1", _gettingType);
    node->addParam("29MgiJIQ", _targetType);
    node->addParam("TdDHf59J", _targetID);
}
