// The unit, arms, deck, item and pet name requests: the groups and keys each
// sends from prepared stores, and the deck kinds that are never sent.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ArmsRecords.h"
#include "GameSwitches.h"
#include "ProtocolFixture.h"
#include "RequestRows.h"
#include "master/ArmsMst.h"
#include "master/PassiveSkillMst.h"
#include "master/PetMst.h"
#include "master/PointExchangeMst.h"
#include "master/UnitGrowthMst.h"
#include "player/ItemCreateInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserCarryItemInfo.h"
#include "player/UserFavoriteInfoList.h"
#include "player/UserInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserPetInfoList.h"
#include "player/UserUnitEquipInfo.h"
#include "protocol/request/ArmsItemRequests.h"
#include "protocol/request/ArmsRequests.h"
#include "protocol/request/FriendShopRequests.h"
#include "protocol/request/PetRequests.h"
#include "protocol/request/MissionRequests.h"
#include "protocol/request/UnitRequests.h"
#include "rules/UnitPriceRules.h"
#include "player/UserMaterialInfo.h"
#include "player/UserUnitInfoList.h"

namespace {

// Has to match the values from SetUp and prepareUser character by character, such as U-1, C-1 and
// the device name, since bodies are compared as text.
const std::string U =
    R"("IKqx1Cn9":[{"h7eY3sAK":"U-1","90LWtVUN":"C-1","nrg19RGe":"2","iN7buP0j":"Pixel Test","aigSzwVh":"2"}])";
// Carries the signal key that prepareUser stores.
const std::string S = R"("6FrKacq7":[{"Kn51uR4Y":"sig-1"}])";
const std::string V = kVersionGroup;

// Joins the groups in the order given, which makes that order part of every expectation. The text
// starts as a single brace, so a size above 1 means a group is already there and a comma is due:
// two groups g and h give {g,h}.
std::string body(std::initializer_list<std::string> groups) {
    std::string out = "{";
    for (const std::string& g : groups) out += (out.size() > 1 ? "," : "") + g;
    return out + "}";
}

// The leader goes into position 0, 0, so a leader of -1 is expected in the body as 0:0:-1. An
// empty leader leaves the deck without entries, and its row then has no bS9s4GCp key at all.
void addDeck(int kind, int number, const std::string& name, const std::string& leader) {
    auto* deck = new UserPartyDeck();
    deck->setFunctionType(kind);
    deck->setDeckNo(number);
    deck->setDeckName(name);
    if (!leader.empty()) deck->setObject(leader, 0, 0);
    UserPartyDeckList::shared()->addObject(deck, 1);
}

// Records are stored under their kind. The deck number and the item deck number sit side by side
// in one record, but DeckEdit sends only the first and ItemEdit only the second.
void addActual(int kind, int deck, int itemDeck) {
    auto* record = new UserActualInfo();
    record->setDeckKind(kind);
    record->setActiveDeckNum(deck);
    record->setActiveItemDeckNum(itemDeck);
    UserActualInfoList::shared()->addObject(kind, record);
}

// An equipment record whose slot list a test gives as is (empty slots kept).
class SlotsEquipInfo : public UserUnitEquipInfo {
public:
    explicit SlotsEquipInfo(std::vector<std::string> slots) : _slots(std::move(slots)) {}
    std::vector<std::string> getSphereIDList() const override { return _slots; }

private:
    std::vector<std::string> _slots;
};

// The function type matters as much as the unit: a request set to another type treats the unit as
// having no record.
void addEquip(int functionType, const std::string& unit, std::vector<std::string> slots) {
    auto* record = new SlotsEquipInfo(std::move(slots));
    record->setFunctionType(functionType);
    record->setUserUnitID(unit);
    UserUnitEquipInfoList::shared()->addObjectInfo(record);
}

// No release follows, as the reference from new is handed to adoptRef. Without this call UnitEvo
// sends 0 as the id of the step.
void chooseEvolution(int classUpUnitID) {
    auto* step = new UnitClassUpMst();
    step->setClassUpUnitID(classUpUnitID);
    UserState::shared()->unitEvoClassUpMst = engine::adoptRef(step);
}

class EditRequestsTest : public ProtocolFixture {
protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        // Set on the host and not in prepareUser, so the name has to outlast the store resets
        // between table rows.
        host().setDeviceModel("Pixel Test");
        prepareUser();
    }
    // Static, so that the lambdas without captures that reset the stores between rows can call it.
    // It must put back everything the shared groups U, S and V expect.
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


TEST_F(EditRequestsTest, EachKindSendsItsGroupsAndKeysInOrder) {
    // Each row holds a name, an optional preparation of the stores, a factory for the request, and
    // then what is expected of it, ending with the id, the path and the full body. A null
    // preparation means that the user data alone is enough.
    const RequestRow rows[] = {
        {"ArmsEquip, an entry replaced and one appended", nullptr,
         [] {
             auto* r = new ArmsEquipRequest();
             r->addParam(1, "A-old", 1);
             r->addParam(2, "A-2", 2);
             // Same first and last numbers as the A-old entry, so A-1 replaces it where it stands.
             // The body therefore lists A-1 before A-2, although A-1 was added last.
             r->addParam(1, "A-1", 1);
             return r;
         },
         "Xae7CE2h", "/actionSymbol/YP2q9DXF.php", 8,
         body({U, S, V,
               R"("Se0vJ17Q":[{"31YmCVJS":"1","7LsMcW3r":"A-1","73BLWpUu":"1"},)"
               R"({"31YmCVJS":"2","7LsMcW3r":"A-2","73BLWpUu":"2"}])"})},
        {"ArmsEquip once hero and heroine have met: two summoners of one type told apart",
         [] { tv2test::openHeroMeetsHeroine(); },
         [] {
             auto* r = new ArmsEquipRequest();
             r->addParam(1, "A-1", 1);
             // Differs from the entry before it only in the last number. After the meeting that is
             // enough to keep both, so A-2 is appended and does not replace A-1.
             r->addParam(1, "A-2", 2);
             return r;
         },
         "Xae7CE2h", "/actionSymbol/YP2q9DXF.php", 8,
         body({U, S, V,
               R"("Se0vJ17Q":[{"31YmCVJS":"1","7LsMcW3r":"A-1","73BLWpUu":"1"},)"
               R"({"31YmCVJS":"1","7LsMcW3r":"A-2","73BLWpUu":"2"}])"})},
        {"DeckEdit of kind 1: every deck of the kind and its active entry",
         [] {
             addDeck(1, 0, "First", "-1");
             addDeck(1, 1, "Second", "");
             // Another kind, which must not appear in a body built for kind 1.
             addDeck(2, 0, "Other side", "-2");
             // The active deck 1 is sent as Z0Y4RoD7, while the item deck 4 appears nowhere in
             // this body.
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
             // Kind 2 is added before kind 1 but expected after it, which shows that the entries
             // are sorted by kind and do not follow insertion. Their item decks 3 and 1 are what
             // is sent.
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
             // The request finds the pet through summoner 1 and not through an id passed in. With
             // no such pet it still goes out, with 0 as the pet id, as the next row shows.
             pet->setSummonerID(1);
             UserPetInfoList::shared()->addObject(77, pet);
         },
         [] { return new PetNameRequest("Tama chan"); }, "WmB40h5J", "/actionSymbol/dzoV8Z5i.php", 8,
         body({U, S, V, R"("DGYTv95i":[{"76neXh9Z":"77","N81Tibre":"Tama chan"}])"})},
        {"PetName while summoner 1 has no pet", nullptr, [] { return new PetNameRequest("Tama"); }, "WmB40h5J",
         "/actionSymbol/dzoV8Z5i.php", 8, body({U, S, V, R"("DGYTv95i":[{"76neXh9Z":"0","N81Tibre":"Tama"}])"})},
    };
    // Runs with a reset that empties the stores and restores the user, so decks and pets of one
    // row cannot leak into the body of the next.
    checkRequestRows(rows, [] {
        resetStores();
        prepareUser();
    });
}

TEST_F(EditRequestsTest, TemporaryDecksAndStoryDecksWithoutAFirstNumberAreNeverSent) {
    EXPECT_EQ(DeckEditRequest::create(101, 0), nullptr);
    EXPECT_EQ(DeckEditRequest::create(101, 3), nullptr);
    // The same kind is sent in the table above with 5 as its first number. Here the number is 0,
    // and create gives null, which callers have to check for.
    EXPECT_EQ(DeckEditRequest::create(100, 0), nullptr);
    for (int kind : {1, 2}) {
        DeckEditRequest* request = DeckEditRequest::create(kind, 0);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->getDeckType(), kind);
        // These requests never enter the queue, so the loop itself gives back the reference it got
        // from create.
        request->release();
    }
}

TEST_F(EditRequestsTest, EachUnitKindSendsItsGroupsAndKeysInOrder) {
    // Selects the base unit 501, the material unit 502 and three of item 800 with type 22. The
    // body lists them in that order, base first, and the chosen step follows as the last record.
    auto selectForEvolution = [] {
        UserState* state = UserState::shared();
        state->setSelectUserUnitID("501");
        state->addSelectUserUnitIDList("502");
        state->addSelectUserItemDataList(800, 22, 3);
    };
    auto favourites = [] {
        UserFavoriteInfoList* f = UserFavoriteInfoList::shared();
        // A-2 is set before A-1 but sent after it, so the entries are sorted by id. The flag is
        // turned into a code: 1 goes out as mnZ5K4Ii 10 and 0 as 11.
        f->setFavorite(11, "A-2", 1);
        f->setFavorite(11, "A-1", 0);
        // A favourite of type 10, which must stay out of a request that has only its arms flag
        // set.
        f->setFavorite(10, "501", 1);
    };
    const RequestRow rows[] = {
        {"UnitEvo",
         [=] {
             selectForEvolution();
             // Gives the last record its id. The row below leaves this out and expects the record
             // to be sent all the same, with 0.
             chooseEvolution(10013);
         },
         [] { return new UnitEvoRequest(); }, "0gUSE84e", "/actionSymbol/3cb2DAap.php", 16,
         body({U, S, V,
               R"("8Z2NQrx1":[{"mnZ5K4Ii":"1","29MgiJIQ":"10","TdDHf59J":"501","wJsB35iH":"1","73BLWpUu":"1"},)"
               R"({"mnZ5K4Ii":"2","29MgiJIQ":"10","TdDHf59J":"502","wJsB35iH":"1","73BLWpUu":"1"},)"
               R"({"mnZ5K4Ii":"2","TdDHf59J":"800","29MgiJIQ":"22","wJsB35iH":"3","73BLWpUu":"1"},)"
               R"({"mnZ5K4Ii":"3","TdDHf59J":"10013","29MgiJIQ":"10","wJsB35iH":"1","73BLWpUu":"1"}])"})},
        {"UnitEvo without a chosen step, function type 2",
         [] {
             UserState::shared()->setSelectUserUnitID("501");
             // Shows up as 73BLWpUu in both records, in place of the 1 seen in the row above.
             UserState::shared()->setFunctionType(2);
         },
         [] { return new UnitEvoRequest(); }, "0gUSE84e", "/actionSymbol/3cb2DAap.php", 16,
         body({U, S, V,
               R"("8Z2NQrx1":[{"mnZ5K4Ii":"1","29MgiJIQ":"10","TdDHf59J":"501","wJsB35iH":"1","73BLWpUu":"2"},)"
               R"({"mnZ5K4Ii":"3","TdDHf59J":"0","29MgiJIQ":"10","wJsB35iH":"1","73BLWpUu":"2"}])"})},
        {"UnitEvo once hero and heroine have met",
         [=] {
             selectForEvolution();
             chooseEvolution(10013);
             // Same selection as in the first row, but after the meeting the key 73BLWpUu is gone
             // from all four records.
             tv2test::openHeroMeetsHeroine();
         },
         [] { return new UnitEvoRequest(); }, "0gUSE84e", "/actionSymbol/3cb2DAap.php", 16,
         body({U, S, V,
               R"("8Z2NQrx1":[{"mnZ5K4Ii":"1","29MgiJIQ":"10","TdDHf59J":"501","wJsB35iH":"1"},)"
               R"({"mnZ5K4Ii":"2","29MgiJIQ":"10","TdDHf59J":"502","wJsB35iH":"1"},)"
               R"({"mnZ5K4Ii":"2","TdDHf59J":"800","29MgiJIQ":"22","wJsB35iH":"3"},)"
               R"({"mnZ5K4Ii":"3","TdDHf59J":"10013","29MgiJIQ":"10","wJsB35iH":"1"}])"})},
        {"UnitStatusEdit", nullptr,
         [] {
             auto* r = new UnitStatusEditRequest();
             // The four numbers differ so that a mix-up of their keys would show in the body.
             r->setParam("501", 1, 2, 3, 4);
             return r;
         },
         "i59FD2I8", "/actionSymbol/u3E8hpad.php", 8,
         body({U, S, V,
               R"("9XPUS5dm":[{"edy7fq3L":"501","fM6IAS2U":"1","9RFghs2N":"2","kZ9q8zIL":"3","Yj45raUI":"4"}])"})},
        {"UnitEquipSphere: an empty slot is 0, a unit without a record is left out",
         [] {
             // The empty middle slot has to keep its position, so it is sent as 0 and the list
             // reads S-1,0,S-3. Dropping it would move S-3 into the second slot.
             addEquip(2, "501", {"S-1", "", "S-3"});
             addEquip(1, "502", {"S-9"});  // another function type
         },
         [] {
             auto* r = new UnitEquipSphereRequest();
             // Only equipment of function type 2 is looked up, so the record of unit 502, which
             // has type 1, does not count.
             r->setParam(2);
             r->addUserUnitID("501");
             r->addUserUnitID("502");
             // Adding a unit a second time does not produce a second record in the body.
             r->addUserUnitID("501");
             return r;
         },
         "jYFJ2I4r", "/actionSymbol/b2JQsRZ1.php", 8,
         body({U, S, V, R"("SULK9x6P":[{"31YmCVJS":"2","edy7fq3L":"501","nf4pU1sQ":"S-1,0,S-3"}])"})},
        {"UpdateFavorite, arms only", favourites,
         [] {
             auto* r = new UpdateFavoriteRequest();
             // The unit flag stays off, which is why the favourite with id 501 is missing from the
             // expected body.
             r->setArmsFlg(true);
             return r;
         },
         "d1QasTL3", "/actionSymbol/5wbTY6vx.php", 8,
         body({U, S, V,
               R"("8Z2NQrx1":[{"29MgiJIQ":"11","TdDHf59J":"A-1","mnZ5K4Ii":"11","73BLWpUu":"1"},)"
               R"({"29MgiJIQ":"11","TdDHf59J":"A-2","mnZ5K4Ii":"10","73BLWpUu":"1"}])"})},
    };
    checkRequestRows(rows, [] {
        resetStores();
        prepareUser();
    });
}

TEST_F(EditRequestsTest, AFlagSetOnTheQueuedFavouriteRequestJoinsItsBody) {
    UserFavoriteInfoList::shared()->setFavorite(11, "A-1", 1);
    UserFavoriteInfoList::shared()->setFavorite(10, "501", 0);
    auto* queued = new UpdateFavoriteRequest();
    queued->setArmsFlg(true);
    ConnectRequestList* list = ConnectRequestList::shared();
    list->addObject(queued);
    // The cast is sound because this id belongs to UpdateFavoriteRequest, and the assertion below
    // confirms that it is the very object queued before.
    auto* found = static_cast<UpdateFavoriteRequest*>(list->getObjectRequestID("d1QasTL3"));
    ASSERT_EQ(found, queued);
    // Set after queueing and still in time, because the flags are read when the body is built and
    // not when the request joins the queue.
    found->setUnitFlg(true);
    const std::string plain = decodedByServer(found);
    // Each record is searched for on its own, so this test does not fix the order of units and
    // arms. Flag 0 on the unit gives code 11, and flag 1 on the arms gives 10.
    EXPECT_NE(plain.find(R"({"29MgiJIQ":"10","TdDHf59J":"501","mnZ5K4Ii":"11","73BLWpUu":"1"})"), std::string::npos)
        << plain;
    EXPECT_NE(plain.find(R"({"29MgiJIQ":"11","TdDHf59J":"A-1","mnZ5K4Ii":"10","73BLWpUu":"1"})"), std::string::npos);
    // Drops the request, so neither found nor queued may be used after this line.
    list->removeAllObjects();
}

TEST_F(EditRequestsTest, AfterTheEquipmentReplyTheSelectedUnitsAreForgotten) {
    UserState::shared()->addSelectUserUnitIDList("501");
    // The id is that of the UnitEquipSphere request in the table above. It tells clear which part
    // of the state the finished request has used up.
    UserState::shared()->clear("jYFJ2I4r");
    EXPECT_TRUE(UserState::shared()->getSelectUserUnitList().empty());
}

// Returned autoreleased, so the caller has nothing to release but must not keep the pointer
// without retaining it. The value 1500 is sent as the amount wJsB35iH when the skill is learned.
ArmsSkillMst* learnableSkill() {
    auto* skill = new ArmsSkillMst();
    skill->setArmsSkillID(700);
    skill->setArmsValue1(1500);
    skill->autorelease();
    return skill;
}

// Autoreleased like the skill above. It is never added to a store, so a request sees only the id
// it carries.
UserArmsInfo* ownArms(const std::string& id) {
    auto* arms = new UserArmsInfo();
    arms->setUserArmsId(id);
    arms->autorelease();
    return arms;
}

void craftingLists() {
    // 41 goes in before 12 to show that recipes are sent in ascending order and not as they were
    // added.
    ItemCreateResultInfoList::shared()->add(41, 2);
    ItemCreateResultInfoList::shared()->add(12, 1);
    ItemCreateCostInfoList::shared()->add("300", 22, 5);
    ItemCreateCostInfoList::shared()->add("", 22, 9);  // no id: not sent
}

TEST_F(EditRequestsTest, EachArmsCraftAndPetKindSendsItsGroupsAndKeysInOrder) {
    const RequestRow rows[] = {
        {"ArmsEvo",
         [] {
             UserState* state = UserState::shared();
             state->setSelectUserArmID("A-1");
             // The material of an arms evolution is a unit here, sent with type 10 between two
             // records of type 11.
             state->addSelectUserUnitIDList("502");
             auto* step = new ArmsClassUpMst();
             // Sent as the id of the last record, which falls back to 0 when no step is chosen.
             step->setClassUpArmsID(9102);
             state->armsEvoClassUpMst = engine::adoptRef(step);
         },
         [] { return new ArmsEvoRequest(); }, "sV3kYN6h", "/actionSymbol/H2guKY1A.php", 8,
         body({U, S, V,
               R"("8Z2NQrx1":[{"mnZ5K4Ii":"1","29MgiJIQ":"11","TdDHf59J":"A-1","wJsB35iH":"1","73BLWpUu":"1"},)"
               R"({"mnZ5K4Ii":"2","29MgiJIQ":"10","TdDHf59J":"502","wJsB35iH":"1","73BLWpUu":"1"},)"
               R"({"mnZ5K4Ii":"3","TdDHf59J":"9102","29MgiJIQ":"11","wJsB35iH":"1","73BLWpUu":"1"}])"})},
        {"ArmsEvo without a chosen step", [] { UserState::shared()->setSelectUserArmID("A-1"); },
         [] { return new ArmsEvoRequest(); }, "sV3kYN6h", "/actionSymbol/H2guKY1A.php", 8,
         body({U, S, V,
               R"("8Z2NQrx1":[{"mnZ5K4Ii":"1","29MgiJIQ":"11","TdDHf59J":"A-1","wJsB35iH":"1","73BLWpUu":"1"},)"
               R"({"mnZ5K4Ii":"3","TdDHf59J":"0","29MgiJIQ":"11","wJsB35iH":"1","73BLWpUu":"1"}])"})},
        {"ArmsCreate: recipes ascending, costs with an id", craftingLists, [] { return new ArmsCreateRequest(); },
         "2Y1QDBAF", "/actionSymbol/4ncik5o3.php", 8,
         body({U, S, V, R"("yzVg6eW7":[{"4HqhTf3a":"12","wJsB35iH":"1"},{"4HqhTf3a":"41","wJsB35iH":"2"}])",
               R"("8Z2NQrx1":[{"TdDHf59J":"300","mnZ5K4Ii":"2","29MgiJIQ":"22","wJsB35iH":"5","73BLWpUu":"1"}])"})},
        {"ItemCreate: the summoner type on the recipes only", craftingLists, [] { return new ItemCreateRequest(); },
         "cU5i9BmL", "/actionSymbol/cmk86pt4.php", 8,
         body({U, S, V,
               R"("yzVg6eW7":[{"73BLWpUu":"1","4HqhTf3a":"12","wJsB35iH":"1"},)"
               R"({"73BLWpUu":"1","4HqhTf3a":"41","wJsB35iH":"2"}])",
               R"("8Z2NQrx1":[{"TdDHf59J":"300","mnZ5K4Ii":"2","29MgiJIQ":"22","wJsB35iH":"5"}])"})},
        {"ArmsSkillEquip", [] { tv2test::addSummonerEquip(1, "A-1", "700,701"); },
         [] { return new ArmsSkillEquipRequest(1, ownArms("A-1")); }, "2Cg3Iwv1", "/actionSymbol/L0Q3rMBW.php", 8,
         body({U, S, V, R"("1Tjm3CEg":[{"31YmCVJS":"1","7LsMcW3r":"A-1","f91oUy7C":"700,701"}])"})},
        {"ArmsSkillEquip without the summoner's equipment", nullptr,
         [] { return new ArmsSkillEquipRequest(1, ownArms("A-1")); }, "2Cg3Iwv1", "/actionSymbol/L0Q3rMBW.php", 8,
         body({U, S, V, R"("1Tjm3CEg":[{"31YmCVJS":"1","7LsMcW3r":"A-1"}])"})},
        {"ArmsSkillMaster after the meeting: its summoner type stays", [] { tv2test::openHeroMeetsHeroine(); },
         [] { return new ArmsSkillMasterRequest(2, learnableSkill()); }, "yv2zWAG6", "/actionSymbol/449Pf7Dx.php", 8,
         body({U, S, V, R"("8Z2NQrx1":[{"mnZ5K4Ii":"4","wJsB35iH":"1500","29MgiJIQ":"32","73BLWpUu":"2"}])",
               R"("j41VDZ5N":[{"73BLWpUu":"2","f91oUy7C":"700"}])"})},
        {"GetArmsSkillInfo", nullptr, [] { return new GetArmsSkillInfoRequest(); }, "Bs8ioE3S",
         "/actionSymbol/h3d11xzc.php", 8, body({U, S, V})},
        {"PetReinforce after the meeting: the pet's summoner stays",
         [] {
             tv2test::openHeroMeetsHeroine();
             auto* pet = new PetMst();
             pet->setPetId(77);
             // Sent as 73BLWpUu even after the meeting, when other requests leave that key out.
             // For a pet without a row the key is still sent, with 0.
             pet->setSummonerID(2);
             PetMstList::shared()->addObject(77, pet);
         },
         [] {
             auto* r = new PetReinforceRequest(77);
             // Pairs of food id and amount, given with 902 first but sent with 901 first, so the
             // food is sorted by id. The record of the pet itself follows at the end.
             r->setSelectPetFoodList({{902, 1}, {901, 3}});
             return r;
         },
         "0yIhxv8P", "/actionSymbol/mh3JXHa9.php", 8,
         body({U, S, V,
               R"("8Z2NQrx1":[{"TdDHf59J":"901","mnZ5K4Ii":"2","29MgiJIQ":"22","wJsB35iH":"3"},)"
               R"({"TdDHf59J":"902","mnZ5K4Ii":"2","29MgiJIQ":"22","wJsB35iH":"1"},)"
               R"({"TdDHf59J":"77","29MgiJIQ":"12","mnZ5K4Ii":"1","73BLWpUu":"2"}])"})},
        {"PetReinforce of a pet without a row", nullptr, [] { return new PetReinforceRequest(78); }, "0yIhxv8P",
         "/actionSymbol/mh3JXHa9.php", 8,
         body({U, S, V, R"("8Z2NQrx1":[{"TdDHf59J":"78","29MgiJIQ":"12","mnZ5K4Ii":"1","73BLWpUu":"0"}])"})},
    };
    checkRequestRows(rows, [] {
        resetStores();
        prepareUser();
    });
}

TEST_F(EditRequestsTest, FeedingAPetUsesUpTheFoodSelection) {
    UserState::shared()->setPetFood(901, 2);
    auto* request = new PetReinforceRequest(77);
    // The test fixes only that the selection is gone once create has returned, so the same food
    // cannot be picked up by a later request.
    request->create();
    EXPECT_TRUE(UserState::shared()->getPetFood().empty());
    request->release();
}

TEST_F(EditRequestsTest, AFusionSendsItsUnitItsMaterialsAndItsCost) {
    // Price rules are global and not part of the stores, so the resets between rows leave them
    // alone. They are taken out again at the end of the test.
    registerUnitPriceRules();
    const RequestRow rows[] = {
        {"UnitMix without materials: the base record and the cost",
         [] { UserState::shared()->setSelectUserUnitID("501"); }, [] { return new UnitMixRequest(); }, "Mw08CIg2",
         "/actionSymbol/QBVcW6s2.php", 16,
         body({U, S, V,
               R"("8Z2NQrx1":[{"mnZ5K4Ii":"1","29MgiJIQ":"10","TdDHf59J":"501","wJsB35iH":"1"},)"
               R"({"mnZ5K4Ii":"4","TdDHf59J":"0","29MgiJIQ":"30","wJsB35iH":"0","73BLWpUu":"1"}])"})},
        {"UnitMix: an item material by its item id, a unit by its record id",
         [] {
             UserState::shared()->setSelectUserUnitID("501");
             // The empty record id marks a material that is only counted, so its item id 300 is
             // sent with the amount 2. The unit below has the record id 502, and that is sent
             // instead of its unit id 10011.
             UserMaterialInfoList::shared()->addObj(20, 300, "", 2);
             UserMaterialInfoList::shared()->addObj(10, 10011, "502", 1);
         },
         [] { return new UnitMixRequest(); }, "Mw08CIg2", "/actionSymbol/QBVcW6s2.php", 16,
         body({U, S, V,
               R"("8Z2NQrx1":[{"mnZ5K4Ii":"1","29MgiJIQ":"10","TdDHf59J":"501","wJsB35iH":"1"},)"
               R"({"mnZ5K4Ii":"2","29MgiJIQ":"20","TdDHf59J":"300","wJsB35iH":"2","73BLWpUu":"1"},)"
               R"({"mnZ5K4Ii":"2","29MgiJIQ":"10","TdDHf59J":"502","wJsB35iH":"1","73BLWpUu":"1"},)"
               R"({"mnZ5K4Ii":"4","TdDHf59J":"0","29MgiJIQ":"30","wJsB35iH":"0","73BLWpUu":"1"}])"})},
    };
    checkRequestRows(rows, [] {
        resetStores();
        prepareUser();
    });
    // Empty rules keep the ones registered above from reaching later tests.
    setUnitPriceRules({});
}

TEST_F(EditRequestsTest, ASaleSendsItsPriceThenEachUnit) {
    // The price as the rules give it for exactly the units added.
    setUnitPriceRules({nullptr, [](const std::vector<UserUnitInfo*>& units) {
                           int sum = 0;
                           // Adding up unit ids gives a price that depends on exactly which units
                           // were passed: 30 + 12 = 42, the amount in the first record of the
                           // body.
                           for (const UserUnitInfo* u : units) sum += u->getUnitID();
                           return sum;
                       }});
    auto* first = new UserUnitInfo();
    first->setUserUnitID("501");
    first->setUnitID(30);
    auto* second = new UserUnitInfo();
    second->setUserUnitID("502");
    second->setUnitID(12);
    auto* request = new UnitSellRequest();
    // Only the units are handed over. The price record has no setter here, as the request gets its
    // amount from the rules.
    request->addResult({first, second});
    // Both numbers end up in a group of their own after the sale, 3101 as j28VNcUW and 4 as
    // 31YmCVJS.
    request->setAutoRepeatParam(3101, 4);
    // The test gives up its references before the body is built, so the request has to have kept
    // what it needs from both units.
    first->release();
    second->release();
    EXPECT_EQ(decodedByServer(request),
              body({U, S, V,
                    R"("8Z2NQrx1":[{"mnZ5K4Ii":"3","29MgiJIQ":"30","TdDHf59J":"0","wJsB35iH":"42","73BLWpUu":"1"},)"
                    R"({"mnZ5K4Ii":"2","29MgiJIQ":"10","TdDHf59J":"501","wJsB35iH":"1","73BLWpUu":"1"},)"
                    R"({"mnZ5K4Ii":"2","29MgiJIQ":"10","TdDHf59J":"502","wJsB35iH":"1","73BLWpUu":"1"}])",
                    R"("Lon89cRw":[{"j28VNcUW":"3101","31YmCVJS":"4","64hAvkZX":"1"}])"}));
    request->release();
    setUnitPriceRules({});
}

TEST_F(EditRequestsTest, AnArmsFusionSendsItsArmsItsMaterialsAndItsCost) {
    // The cost as the rules give it for the selected record and the materials.
    setArmsPriceRules({[](const UserArmsInfo* arms, const std::vector<UserMaterialInfo*>& materials) {
                           // The result shows which inputs the rule received. Arms 101 without
                           // materials gives 101 * 10 + 0 = 1010, with two materials 1012, and an
                           // id the player no longer holds arrives as null and gives -1.
                           return arms ? arms->getArmsId() * 10 + static_cast<int>(materials.size()) : -1;
                       },
                       nullptr});
    const RequestRow rows[] = {
        {"ArmsMix without materials: the base record and the cost",
         [] {
             tv2test::addUserArms("A-1", 101, 1);
             UserState::shared()->setSelectUserArmID("A-1");
         },
         [] { return new ArmsMixRequest(); }, "Xx1snFR2", "/actionSymbol/95qK947w.php", 8,
         body({U, S, V,
               R"("8Z2NQrx1":[{"mnZ5K4Ii":"1","29MgiJIQ":"11","TdDHf59J":"A-1","wJsB35iH":"1","73BLWpUu":"1"},)"
               R"({"mnZ5K4Ii":"4","TdDHf59J":"0","29MgiJIQ":"30","wJsB35iH":"1010","73BLWpUu":"1"}])"})},
        {"ArmsMix after the meeting: an element item by its item id, a unit by its record id",
         [] {
             tv2test::openHeroMeetsHeroine();
             tv2test::addUserArms("A-1", 101, 1);
             UserState::shared()->setSelectUserArmID("A-1");
             // Three pieces of one item still count as one entry in the material list. Together
             // with the unit below that makes two, hence the cost of 1012.
             UserMaterialInfoList::shared()->addObj(22, 600, "", 3);
             UserMaterialInfoList::shared()->addObj(10, 10011, "502", 1);
         },
         [] { return new ArmsMixRequest(); }, "Xx1snFR2", "/actionSymbol/95qK947w.php", 8,
         body({U, S, V,
               R"("8Z2NQrx1":[{"mnZ5K4Ii":"1","29MgiJIQ":"11","TdDHf59J":"A-1","wJsB35iH":"1"},)"
               R"({"mnZ5K4Ii":"2","29MgiJIQ":"22","TdDHf59J":"600","wJsB35iH":"3"},)"
               R"({"mnZ5K4Ii":"2","29MgiJIQ":"10","TdDHf59J":"502","wJsB35iH":"1"},)"
               R"({"mnZ5K4Ii":"4","TdDHf59J":"0","29MgiJIQ":"30","wJsB35iH":"1012"}])"})},
        {"ArmsMix of an arms the player no longer holds", [] { UserState::shared()->setSelectUserArmID("A-9"); },
         [] { return new ArmsMixRequest(); }, "Xx1snFR2", "/actionSymbol/95qK947w.php", 8,
         body({U, S, V,
               R"("8Z2NQrx1":[{"mnZ5K4Ii":"1","29MgiJIQ":"11","TdDHf59J":"A-9","wJsB35iH":"1","73BLWpUu":"1"},)"
               R"({"mnZ5K4Ii":"4","TdDHf59J":"0","29MgiJIQ":"30","wJsB35iH":"-1","73BLWpUu":"1"}])"})},
    };
    // The stores are reset between rows, but the cost rule set above stays in force for all of
    // them.
    checkRequestRows(rows, [] {
        resetStores();
        prepareUser();
    });
    setArmsPriceRules({});
}

TEST_F(EditRequestsTest, AnArmsSaleSendsTheRulesPriceThenEachArms) {
    registerArmsPriceRules();
    tv2test::addArmsRow({101, 1});
    auto* price = new PointExchangeMst();
    price->setTargetType(11);
    price->setConditionType(2);
    // Ties the price of 250 to arms 101. Both A-1 and A-2 are of that kind, which gives the 500
    // expected in the body.
    price->setConditionValue(101);
    price->setPointType(30);
    price->setValue(250);
    PointExchangeMstList::shared()->addObject(price);
    UserArmsInfo* sword = tv2test::addUserArms("A-1", 101, 1);
    UserArmsInfo* other = tv2test::addUserArms("A-2", 101, 3);
    // No exchange row matches arms 999, so it adds nothing to the price, yet it is still sent as
    // one of the arms sold.
    UserArmsInfo* unknown = tv2test::addUserArms("A-3", 999, 1);
    auto* request = new ArmsSellRequest();
    request->addSellList({sword, other});
    // A second call adds to the first list and does not replace it. The null entry is skipped and
    // leaves no record behind.
    request->addSellList({unknown, nullptr});
    EXPECT_EQ(decodedByServer(request),
              body({U, S, V,
                    R"("8Z2NQrx1":[{"mnZ5K4Ii":"3","29MgiJIQ":"30","TdDHf59J":"0","wJsB35iH":"500","73BLWpUu":"1"},)"
                    R"({"mnZ5K4Ii":"2","29MgiJIQ":"11","TdDHf59J":"A-1","wJsB35iH":"1","73BLWpUu":"1"},)"
                    R"({"mnZ5K4Ii":"2","29MgiJIQ":"11","TdDHf59J":"A-2","wJsB35iH":"1","73BLWpUu":"1"},)"
                    R"({"mnZ5K4Ii":"2","29MgiJIQ":"11","TdDHf59J":"A-3","wJsB35iH":"1","73BLWpUu":"1"}])"}));
    request->release();
    // Takes the registered rules out again, as they would otherwise stay in place for later tests.
    setArmsPriceRules({});
}

TEST_F(EditRequestsTest, ArmsSkillEquipRequestsWaitOnePerArmsAndFunctionType) {
    ConnectRequestList* list = ConnectRequestList::shared();
    list->addObject(new ArmsSkillEquipRequest(1, ownArms("A-1")));
    list->addObject(new ArmsSkillEquipRequest(1, ownArms("A-2")));
    // Same arms and function type as the first request, so it replaces that one and moves to the
    // end, behind A-2.
    list->addObject(new ArmsSkillEquipRequest(1, ownArms("A-1")));
    // Same arms but another function type, which counts as a different request and waits beside
    // the one for type 1.
    list->addObject(new ArmsSkillEquipRequest(2, ownArms("A-1")));
    std::vector<std::string> queued;
    for (int i = 0; i < list->getCount(); ++i) {
        // The cast holds because this test queues nothing but ArmsSkillEquipRequest objects.
        const auto* request = static_cast<ArmsSkillEquipRequest*>(list->getObject(i));
        queued.push_back(std::to_string(request->getFunctionType()) + " " + request->getUserArms()->getUserArmsId());
    }
    EXPECT_EQ(queued, (std::vector<std::string>{"1 A-2", "1 A-1", "2 A-1"}));
    list->removeAllObjects();
}

TEST_F(EditRequestsTest, ACraftAndADedicationQueuedTogetherEachSendOnlyTheirOwnCosts) {
    ItemCreateResultInfoList::shared()->add(1001, 1);
    ItemCreateCostInfoList::shared()->add("S-craft", 21, 1);
    // The constructor has to run before S-1 and S-2 are added. It takes the costs waiting at that
    // moment, so this request owns S-craft and nothing that comes later.
    auto* craft = new ItemCreateRequest();
    ItemCreateCostInfoList::shared()->add("S-1", 21, 1);
    ItemCreateCostInfoList::shared()->add("S-2", 21, 1);
    // Takes the two costs added since the craft was made, by the same rule.
    auto* dedication = new PointExchangeRequest(33);
    dedication->setPoint(4);
    // Both requests have moved their costs out of the shared list, so nothing is left for a third
    // one to pick up.
    EXPECT_EQ(ItemCreateCostInfoList::shared()->getCount(), 0);
    // Built in the opposite order to the queue: what each took stays its own.
    const std::string dedicated = decodedByServer(dedication);
    // The craft was made first but its body is built second. Were the costs read while building,
    // they would be mixed up or missing here.
    const std::string crafted = decodedByServer(craft);
    EXPECT_NE(crafted.find("S-craft"), std::string::npos);
    EXPECT_EQ(crafted.find("S-1"), std::string::npos);
    EXPECT_EQ(crafted.find("S-2"), std::string::npos);
    EXPECT_EQ(dedicated.find("S-craft"), std::string::npos);
    EXPECT_NE(dedicated.find(R"({"TdDHf59J":"S-1","mnZ5K4Ii":"2","29MgiJIQ":"21","wJsB35iH":"1","73BLWpUu":"1"})"), std::string::npos)
        << dedicated;
    EXPECT_NE(dedicated.find(R"({"TdDHf59J":"S-2","mnZ5K4Ii":"2","29MgiJIQ":"21","wJsB35iH":"1","73BLWpUu":"1"})"), std::string::npos)
        << dedicated;
    // Built again for a re-send, each body is the same.
    EXPECT_EQ(decodedByServer(craft), crafted);
    // Building a body must not use up the costs a request holds, or a second build would send
    // none.
    EXPECT_EQ(decodedByServer(dedication), dedicated);
    craft->release();
    dedication->release();
    // Clears the recipe by hand, so that 1001 does not stay in the shared list after this test.
    ItemCreateResultInfoList::shared()->removeAllObjects();
}

}  // namespace
