// The arms, deck, item and pet name requests: the groups and keys each sends
// from prepared stores, and the deck kinds that are never sent.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameSwitches.h"
#include "ProtocolFixture.h"
#include "player/UserActualInfo.h"
#include "player/UserCarryItemInfo.h"
#include "player/UserInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserPetInfoList.h"
#include "protocol/request/ArmsItemRequests.h"
#include "protocol/request/MissionRequests.h"

namespace {

const std::string U =
    R"("IKqx1Cn9":[{"h7eY3sAK":"U-1","90LWtVUN":"C-1","nrg19RGe":"2","iN7buP0j":"Pixel Test","aigSzwVh":"2"}])";
const std::string S = R"("6FrKacq7":[{"Kn51uR4Y":"sig-1"}])";
const std::string V = kVersionGroup;

std::string body(std::initializer_list<std::string> groups) {
    std::string out = "{";
    for (const std::string& g : groups) out += (out.size() > 1 ? "," : "") + g;
    return out + "}";
}

void addDeck(int kind, int number, const std::string& name, const std::string& leader) {
    auto* deck = new UserPartyDeck();
    deck->setFunctionType(kind);
    deck->setDeckNo(number);
    deck->setDeckName(name);
    if (!leader.empty()) deck->setObject(leader, 0, 0);
    UserPartyDeckList::shared()->addObject(deck, 1);
}

void addActual(int kind, int deck, int itemDeck) {
    auto* record = new UserActualInfo();
    record->setDeckKind(kind);
    record->setActiveDeckNum(deck);
    record->setActiveItemDeckNum(itemDeck);
    UserActualInfoList::shared()->addObject(kind, record);
}

class EditRequestsTest : public ProtocolFixture {
protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        host().setDeviceModel("Pixel Test");
        prepareUser();
    }
    static void prepareUser() {
        ResourceVersionMstList::shared()->setParentResourceVersion(7);
        VersionInfoList::shared()->setParentMstVersion(41);
        UserInfo* user = UserInfo::shared();
        user->setUserID("U-1");
        user->setContactID("C-1");
        user->setModelChangeCnt(2);
        user->setSignalKey("sig-1");
    }
};

struct Row {
    const char* name;
    std::function<void()> prepare;
    std::function<BaseRequest*()> make;
    const char* id;
    const char* url;
    size_t keyLength;
    std::string plain;
};

TEST_F(EditRequestsTest, EachKindSendsItsGroupsAndKeysInOrder) {
    const Row rows[] = {
        {"ArmsEquip, an entry replaced and one appended", nullptr,
         [] {
             auto* r = new ArmsEquipRequest();
             r->addParam(1, "A-old", 1);
             r->addParam(2, "A-2", 2);
             r->addParam(1, "A-1", 1);
             return r;
         },
         "Xae7CE2h", "/actionSymbol/YP2q9DXF.php", 8,
         body({U, S, V,
               R"("Se0vJ17Q":[{"31YmCVJS":"1","7LsMcW3r":"A-1","73BLWpUu":"1"},)"
               R"({"31YmCVJS":"2","7LsMcW3r":"A-2","73BLWpUu":"2"}])"})},
        {"ArmsEquip once hero and heroine have met", [] { tv2test::openHeroMeetsHeroine(); },
         [] {
             auto* r = new ArmsEquipRequest();
             r->addParam(1, "A-1", 1);
             return r;
         },
         "Xae7CE2h", "/actionSymbol/YP2q9DXF.php", 8,
         body({U, S, V, R"("Se0vJ17Q":[{"31YmCVJS":"1","7LsMcW3r":"A-1"}])"})},
        {"DeckEdit of kind 1: every deck of the kind and its active entry",
         [] {
             addDeck(1, 0, "First", "-1");
             addDeck(1, 1, "Second", "");
             addDeck(2, 0, "Other side", "-2");
             addActual(1, 1, 4);
         },
         [] { return DeckEditRequest::create(1, 0); }, "m2Ve9PkJ", "/actionSymbol/IGN1o5VY.php", 8,
         body({U, S, V,
               R"("dX7S2Lc1":[{"31YmCVJS":"1","zsiAn9P1":"0","s35idar9":"First","bS9s4GCp":"0:0:-1"},)"
               R"({"31YmCVJS":"1","zsiAn9P1":"1","s35idar9":"Second"}])",
               R"("dK8Js5P4":[{"31YmCVJS":"1","Z0Y4RoD7":"1","h7eY3sAK":"U-1","nrg19RGe":"2"}])"})},
        {"DeckEdit of the story decks from their first number",
         [] { addDeck(100, 5, "Story", "-1"); },
         [] { return DeckEditRequest::create(100, 5); }, "m2Ve9PkJ", "/actionSymbol/IGN1o5VY.php", 8,
         body({U, S, V, R"("dX7S2Lc1":[{"31YmCVJS":"100","zsiAn9P1":"5","s35idar9":"Story","bS9s4GCp":"0:0:-1"}])",
               R"("dK8Js5P4":[{"31YmCVJS":"100","Z0Y4RoD7":"5","h7eY3sAK":"U-1","nrg19RGe":"2"}])"})},
        {"ItemEdit: every item deck, then every active entry by kind",
         [] {
             auto* deck = new UserCarryItemInfo();
             deck->setFunctionType(1);
             deck->setDeckNo(0);
             deck->setDeckName("Items 1");
             deck->setItemInfo("1:300,2:301");
             UserCarryItemInfoList::shared()->addObject(deck);
             addActual(2, 0, 3);
             addActual(1, 0, 1);
         },
         [] { return new ItemEditRequest(); }, "ruoB7bD8", "/actionSymbol/6u3iQbgD.php", 16,
         body({U, S, V,
               R"("MhZR75jw":[{"31YmCVJS":"1","zsiAn9P1":"0","s35idar9":"Items 1","8fjZN6Mx":"1:300,2:301"}])",
               R"("dK8Js5P4":[{"h7eY3sAK":"U-1","nrg19RGe":"2","31YmCVJS":"1","2K0GWm6f":"1"},)"
               R"({"h7eY3sAK":"U-1","nrg19RGe":"2","31YmCVJS":"2","2K0GWm6f":"3"}])"})},
        {"PetName: summoner 1's pet and the name as typed",
         [] {
             auto* pet = new UserPetInfo();
             pet->setPetID(77);
             pet->setSummonerID(1);
             UserPetInfoList::shared()->addObject(77, pet);
         },
         [] { return new PetNameRequest("Tama chan"); }, "WmB40h5J", "/actionSymbol/dzoV8Z5i.php", 8,
         body({U, S, V, R"("DGYTv95i":[{"76neXh9Z":"77","N81Tibre":"Tama chan"}])"})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resetStores();
        prepareUser();
        if (row.prepare) row.prepare();
        BaseRequest* request = row.make();
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->getRequestID(), row.id);
        EXPECT_EQ(request->getUrl(), row.url);
        EXPECT_EQ(request->getEncodeKey().size(), row.keyLength);
        EXPECT_TRUE(engine::Settings::shared().isSecret(std::string("game.request_key.") + row.id));
        EXPECT_EQ(send(request).plain, row.plain);
        request->release();
    }
}

TEST_F(EditRequestsTest, TemporaryDecksAndStoryDecksWithoutAFirstNumberAreNeverSent) {
    EXPECT_EQ(DeckEditRequest::create(101, 0), nullptr);
    EXPECT_EQ(DeckEditRequest::create(101, 3), nullptr);
    EXPECT_EQ(DeckEditRequest::create(100, 0), nullptr);
    for (int kind : {1, 2}) {
        DeckEditRequest* request = DeckEditRequest::create(kind, 0);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->getDeckType(), kind);
        request->release();
    }
}

}  // namespace
