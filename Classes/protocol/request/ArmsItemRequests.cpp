/*
 * Builds the bodies for equipping arms, saving the battle item decks and naming the pet. The arms
 * request sends entries collected beforehand through addParam(), the deck request reads the player
 * stores at the moment the body is built, and the pet request combines a name given at
 * construction with a pet id looked up while building.
 */
#include "protocol/request/ArmsItemRequests.h"

#include <algorithm>

#include "player/UserActualInfo.h"
#include "player/UserCarryItemInfo.h"
#include "player/UserInfo.h"
#include "player/UserPetInfoList.h"

void ArmsEquipRequest::addParam(int functionType, const std::string& userArmsID, int summonerID) {
    // Function type and summoner together are the key: (1, "a", 1) followed by (1, "b", 1) leaves
    // one entry holding "b", while (1, "b", 2) adds a second.
    for (Entry& entry : _entries) {
        if (entry.functionType == functionType && entry.summonerID == summonerID) {
            entry.userArmsID = userArmsID;
            return;
        }
    }
    _entries.push_back({functionType, userArmsID, summonerID});
}

void ArmsEquipRequest::createBody() {
    createUserInfoTag();
    createSignalKeyTag();
    createVersionTag();
    // The summoner id goes out even once hero and heroine have met: two
    // summoners of one function type are otherwise two records alike.
    JsonGroup* group = addGroup("Se0vJ17Q");
    for (const Entry& entry : _entries) {
        JsonNode* node = group->addNode();
        node->addParam("31YmCVJS", entry.functionType);
        node->addParam("7LsMcW3r", entry.userArmsID);
        node->addParam("73BLWpUu", entry.summonerID);
    }
}

void ItemEditRequest::createBody() {
    createUserInfoTag();
    createSignalKeyTag();
    createVersionTag();
    JsonGroup* decks = addGroup("MhZR75jw");
    const UserCarryItemInfoList* carry = UserCarryItemInfoList::shared();
    for (int i = 0; i < carry->getCount(); ++i) {
        const UserCarryItemInfo* deck = carry->getObject(i);
        JsonNode* node = decks->addNode();
        node->addParam("31YmCVJS", deck->getFunctionType());
        node->addParam("zsiAn9P1", deck->getDeckNo());
        node->addParam("s35idar9", deck->getDeckName());
        node->addParam("8fjZN6Mx", deck->getItemInfo());
    }
    JsonGroup* actual = addGroup("dK8Js5P4");
    const UserInfo* user = UserInfo::shared();
    const UserActualInfoList* records = UserActualInfoList::shared();
    // Ascending kinds, so the same stores always send the same text.
    std::vector<int> kinds = records->getAllKeys();
    // Sorts a local copy of the keys; the store keeps its own order.
    std::sort(kinds.begin(), kinds.end());
    for (int kind : kinds) {
        const UserActualInfo* record = records->getObject(kind);
        JsonNode* node = actual->addNode();
        // User id and model change count repeat in each record; only the kind and its active deck
        // number vary.
        node->addParam("h7eY3sAK", user->getUserID());
        node->addParam("nrg19RGe", user->getModelChangeCnt());
        node->addParam("31YmCVJS", record->getDeckKind());
        node->addParam("2K0GWm6f", record->getActiveItemDeckNum());
    }
}

PetNameRequest::PetNameRequest(std::string name)
    : _name(std::move(name)), _requestID("WmB40h5J"), _url("/actionSymbol/dzoV8Z5i.php") {
    // The qualified call is needed: a plain getEncodeKey() would reach this class's override and
    // return _encodeKey itself, which is not set yet.
    _encodeKey = BaseRequest::getEncodeKey();
}

void PetNameRequest::createBody() {
    createUserInfoTag();
    createSignalKeyTag();
    createVersionTag();
    const UserPetInfo* pet = UserPetInfoList::shared()->getObjectWithSummonerID(1);
    JsonNode* node = addGroup("DGYTv95i")->addNode();
    // Without a pet the record still goes out, carrying the new name.
    node->addParam("76neXh9Z", pet ? pet->getPetID() : 0);
    node->addParam("N81Tibre", _name);
}
