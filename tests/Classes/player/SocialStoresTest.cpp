// The mail box, the crafting lists, the gimmick and mini-game results and
// the lists of other players.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "master/GimmickMst.h"
#include "player/FriendInfo.h"
#include "player/GimmickResultList.h"
#include "player/ItemCreateInfo.h"
#include "player/UserMailInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"

namespace {

// The builders return records that still carry the reference they were created with. A test passes
// that reference on to a list, or releases the record itself when no list takes it.
class SocialStores : public tv2test::GameTestFixture {
protected:
    // Empties the autorelease pool, so references still pending there are given up before a test
    // reads a reference count or the live object count.
    static void drain() { engine::AutoreleasePool::getInstance()->clear(); }

    // A negative receiveType skips the setter and leaves the mail in its initial receipt state.
    // That is a different case from passing 0, which stores state zero.
    static UserMailInfo* mail(uint64_t id, const std::string& presents = "", int receiveType = -1) {
        auto* m = new UserMailInfo();
        m->setMailID(id);
        m->setPresentInfo(presents);
        if (receiveType >= 0) m->setReceiveType(receiveType);
        return m;
    }
    // Lists the ids in stored order, so one comparison checks both the content and the order of
    // the box.
    static std::vector<uint64_t> mailIds() {
        std::vector<uint64_t> out;
        for (const UserMailInfo* m : *UserMailInfoList::shared()) out.push_back(m->getMailID());
        return out;
    }

    // Works for any record class with these four setters. In the friend list, type 1 stands for a
    // friend, 2 for a followed player and 0 for a search result.
    template <class R>
    static R* player(const std::string& userID, int type, int newFlg = 0, const std::string& friendID = "") {
        auto* r = new R();
        r->setUserID(userID);
        r->setFriendType(type);
        r->setNewFlg(newFlg);
        r->setFriendID(friendID);
        return r;
    }
    static std::vector<std::string> userIds(const FriendInfoList* list) {
        std::vector<std::string> out;
        for (int i = 0; i < list->getCount(); ++i) out.push_back(list->getObject(i)->getUserID());
        return out;
    }
    static std::vector<int> newFlags(const FriendInfoList* list) {
        std::vector<int> out;
        for (int i = 0; i < list->getCount(); ++i) out.push_back(list->getObject(i)->getNewFlg());
        return out;
    }
};

// --- mail ------------------------------------------------------------------------

TEST_F(SocialStores, ReplacingAStoredMailLeavesOneMailOfThatIdNowLast) {
    // Replacing removes the stored mail of the same id and appends the new one, so the old place
    // is not kept: 1, 2, 3 becomes 1, 3, 2.
    UserMailInfoList* box = UserMailInfoList::shared();
    box->addObject(mail(1));
    UserMailInfo* old = mail(2);
    box->addObject(old);
    box->addObject(mail(3));
    UserMailInfo* replacement = mail(2, "10:1:1");
    box->replaceObject(replacement);
    drain();
    EXPECT_EQ(mailIds(), (std::vector<uint64_t>{1, 3, 2}));
    EXPECT_EQ(box->getObjectWithMailID(2), replacement);
    // A count of one after the drain means that the box is the sole owner and took over the
    // reference from creation.
    EXPECT_EQ(replacement->getReferenceCount(), 1u);

    box->replaceObject(mail(9));  // a new id is appended
    drain();
    EXPECT_EQ(mailIds(), (std::vector<uint64_t>{1, 3, 2, 9}));
}

// Here the mail to remove and the mail to append are the same object, and the box holds its last
// reference. The replacement must therefore keep a reference across the removal, or it would
// append a freed mail.
TEST_F(SocialStores, ReplacingAMailWithItselfMovesItAndKeepsItAlive) {
    UserMailInfoList* box = UserMailInfoList::shared();
    UserMailInfo* only = mail(5);
    box->addObject(only);
    box->addObject(mail(6));
    drain();
    // The count is taken after a drain, so objects that were merely waiting in the pool cannot
    // hide a freed mail.
    const long live = engine::Ref::liveObjectCount();
    box->replaceObject(only);  // held only by the box
    drain();
    // This has to be a fatal check: if the mail was freed, the lines below would read freed memory
    // through the old pointer.
    ASSERT_EQ(engine::Ref::liveObjectCount(), live) << "the mail was freed";
    EXPECT_EQ(mailIds(), (std::vector<uint64_t>{6, 5}));
    EXPECT_EQ(only->getReferenceCount(), 1u);
}

TEST_F(SocialStores, OnlyAMailWithAttachmentsAndReceiptStateZeroIsUnreceived) {
    struct Case {
        const char* presents;
        int receiveType;
        bool unreceived;
    } const cases[] = {
        {"10:1:1", 0, true},
        {"10:1:1", 2, false},
        {"10:1:1", -1, false},  // never set
        {"", 0, false},         // nothing to receive
        {"", 2, false},
    };
    for (const Case& c : cases) {
        UserMailInfoList::shared()->removeAllObjects();
        // The first mail has no attachments and state 2, so it never counts. The answer then rests
        // on the second mail, which also shows that the search does not stop at the first.
        UserMailInfoList::shared()->addObject(mail(1, "", 2));
        UserMailInfoList::shared()->addObject(mail(2, c.presents, c.receiveType));
        EXPECT_EQ(UserMailInfoList::shared()->isUnReceivedMail(), c.unreceived)
            << '"' << c.presents << "\" " << c.receiveType;
    }
    UserMailInfoList::shared()->removeAllObjects();
    EXPECT_FALSE(UserMailInfoList::shared()->isUnReceivedMail());
}

// --- crafting ------------------------------------------------------------------------

TEST_F(SocialStores, MaterialsOfOneItemAddUpInOneRecord) {
    // Adding an item that is already listed raises its number instead of making a second record: 2
    // and 2 give 4 for item 5. The lookup takes the item id, not a position, and gives null for an
    // id that was never added.
    ItemCreateResultInfoList* materials = ItemCreateResultInfoList::shared();
    materials->add(5, 2);
    materials->add(5, 2);
    materials->add(8, 1);
    drain();
    EXPECT_EQ(materials->getCount(), 2);
    ASSERT_NE(materials->getObject(5), nullptr);
    EXPECT_EQ(materials->getObject(5)->getItemID(), 5);
    EXPECT_EQ(materials->getObject(5)->getItemNum(), 4);
    EXPECT_EQ(materials->getObject(8)->getItemNum(), 1);
    EXPECT_EQ(materials->getObject(6), nullptr);
}

// Unlike the material list above, getObject here takes a position, and costs are not added
// together. The filtered list is a container of its own that holds a reference to each record in
// it.
TEST_F(SocialStores, CostsOfOneKindComeInTheOrderAddedWithAReferenceEach) {
    ItemCreateCostInfoList* costs = ItemCreateCostInfoList::shared();
    costs->add("zod", 1, 500);
    costs->add("101", 2, 3);
    auto* own = new ItemCreateCostInfo();
    own->setCostID("102");
    own->setCostType(2);
    own->setCostNum(4);
    // This overload stores the given record itself and takes over its reference. If it added one
    // of its own, the count checked below would be 3 instead of 2.
    costs->add(own);
    drain();
    ASSERT_EQ(costs->getCount(), 3);
    EXPECT_EQ(costs->getObject(2), own);
    const engine::RefVector<ItemCreateCostInfo> items = costs->getListByType(2);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items.at(0)->getCostID(), "101");
    EXPECT_EQ(items.at(1), own);
    EXPECT_EQ(own->getReferenceCount(), 2u);  // the list's and the caller's
    EXPECT_TRUE(costs->getListByType(3).empty());
}

// Both lists are filled before each request, so an empty list afterwards can only come from clear.
// The two crafting lists have to be emptied by the same request.
TEST_F(SocialStores, OnlyTheItemCraftingRequestEmptiesBothCraftingLists) {
    const std::pair<const char*, bool> cases[] = {{"cU5i9BmL", true}, {"9TvyNR5H", false}, {"0gUSE84e", false}};
    for (const auto& [request, empties] : cases) {
        ItemCreateCostInfoList::shared()->add("zod", 1, 10);
        ItemCreateResultInfoList::shared()->add(5, 1);
        UserState::shared()->clear(request);
        EXPECT_EQ(ItemCreateCostInfoList::shared()->getCount() == 0, empties) << request;
        EXPECT_EQ(ItemCreateResultInfoList::shared()->getCount() == 0, empties) << request;
        // Two of the requests leave the lists filled, so they are emptied by hand to start the
        // next round without leftovers.
        ItemCreateCostInfoList::shared()->removeAllObjects();
        ItemCreateResultInfoList::shared()->removeAllObjects();
    }
}

// --- gimmick and mini-game results ----------------------------------------------------

TEST_F(SocialStores, AGimmickResultIsFoundByItsGimmickIdNotItsPosition) {
    // The order is mixed so that id and position disagree: id 7 sits at position 8, while position
    // 7 holds id 6. Id 1 comes twice, at positions 1 and 3.
    for (int id : {3, 1, 4, 1, 5, 9, 2, 6, 7, 8}) {
        auto* result = new GimmickResult();
        result->setGimmickID(id);
        result->setGimmickResult(std::to_string(id * 10));
        GimmickResultList::shared()->addObject(result);
    }
    drain();
    // Ten records for nine different ids: a repeated id is kept as a second record and not merged.
    ASSERT_EQ(GimmickResultList::shared()->getCount(), 10);
    ASSERT_NE(GimmickResultList::shared()->getObject(7), nullptr);
    EXPECT_EQ(GimmickResultList::shared()->getObject(7)->getGimmickID(), 7);
    EXPECT_EQ(GimmickResultList::shared()->getObject(1), GimmickResultList::shared()->getList().at(1));  // the first
    // Position 0 is filled, with id 3, so a lookup by position would find something here.
    EXPECT_EQ(GimmickResultList::shared()->getObject(0), nullptr);
    EXPECT_EQ(GimmickResultList::shared()->getObject(11), nullptr);
    GimmickResultList::shared()->removeAllObjects();
    EXPECT_EQ(GimmickResultList::shared()->getCount(), 0);
}

TEST_F(SocialStores, AGimmickResultStartsAndInitialisesEmpty) {
    auto* result = new GimmickResult();
    EXPECT_EQ(result->getGimmickID(), 0);
    result->setGimmickID(4);
    result->setGimmickResult("1");
    result->setGimmickState("2");
    result->setGimmickExInfo("30");
    result->init();
    EXPECT_EQ(result->getGimmickID(), 0);
    // The joined text is empty only if the result, the state and the extra info are all empty.
    EXPECT_EQ(result->getGimmickResult() + result->getGimmickState() + result->getGimmickExInfo(), "");
    // This record never joined a list, so the test gives up the reference itself.
    result->release();
}

// One report does two things: it sets the outcome in the shared info and adds a gimmick result
// under the gimmick's id. The time goes into the extra info just for gimmick type 1, so gimmick 21
// gets "95", while gimmick 22 gets an empty text although its time of 40 is kept in the shared
// info.
TEST_F(SocialStores, AMiniGameEndingSetsItsOutcomeAndReportsTheTimeOnlyForATimedGimmick) {
    for (const auto& [id, type] : {std::pair{21, 1}, std::pair{22, 2}, std::pair{23, 3}}) {
        auto* row = new GimmickMst();
        row->setGimmickID(id);
        row->setGimmickType(type);
        GimmickMstList::shared()->addObject(row);
    }
    // The values of an ending are the gimmick id, whether it was done, the time, the result number
    // and the state text. An id without a gimmick row is still reported, with no time in its extra
    // info.
    struct Case {
        MiniGameResultInfo::Ending ending;
        const char* exInfo;
    } const cases[] = {
        {{21, true, 95, 1, "1"}, "95"},
        {{22, true, 40, 0, "0"}, ""},
        {{23, false, 12, 3, "2"}, ""},
        {{99, true, 50, 1, "3"}, ""},  // no gimmick row
    };
    MiniGameResultInfo* info = MiniGameResultInfo::shared();
    // This can be checked only before the first report. The flag is not reset between the cases,
    // so the later ones start with it already set.
    EXPECT_FALSE(info->isResultSet());
    for (const Case& c : cases) {
        // Text from an earlier game is planted here, because a report has to clear it.
        info->setOtherClearInfo("Moves:12");
        MiniGameResultInfo::report(c.ending);
        SCOPED_TRACE(c.ending.gimmickID);
        EXPECT_TRUE(info->isResultSet());
        EXPECT_EQ(info->getDoResult(), c.ending.doResult);
        EXPECT_EQ(info->getClearTimer(), c.ending.clearTimer);
        EXPECT_EQ(info->getOtherClearInfo(), "");
        const GimmickResult* result = GimmickResultList::shared()->getObject(c.ending.gimmickID);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->getGimmickResult(), std::to_string(c.ending.result));
        EXPECT_EQ(result->getGimmickState(), c.ending.state);
        EXPECT_EQ(result->getGimmickExInfo(), c.exInfo);
    }
    EXPECT_EQ(GimmickResultList::shared()->getCount(), 4);
}

// --- other players ------------------------------------------------------------------------

TEST_F(SocialStores, EveryPlayerRecordBuildsItsSupportMapByTheTeamsRule) {
    using Slots = std::map<int, std::string>;
    // Keys 1 to 3 are fixed slots where the first entry wins, so 2:8,2:9 leaves "8". Entries with
    // key 10 fill the slots from 10 upwards in the order they come: four of them reach 13. Slots 1
    // to 3 and 10 to 12 exist even without an entry and then read "0". Another key, such as 5, is
    // dropped.
    struct Case {
        const char* text;
        Slots slots;
    } const cases[] = {
        {"1:100,2:200,10:300,10:400,5:9", {{1, "100"}, {2, "200"}, {3, "0"}, {10, "300"}, {11, "400"}, {12, "0"}}},
        {"", {{1, "0"}, {2, "0"}, {3, "0"}, {10, "0"}, {11, "0"}, {12, "0"}}},
        {"2:8,2:9,10:1,10:2,10:3,10:4", {{1, "0"}, {2, "8"}, {3, "0"}, {10, "1"}, {11, "2"}, {12, "3"}, {13, "4"}}},
    };
    auto* friendRecord = new FriendInfo();
    auto* follower = new FollowerInfo();
    for (const Case& c : cases) {
        friendRecord->setReinInfo(c.text);
        follower->setReinInfo(c.text);
        // The player's own team parses the same text, so a change to the rule in one of the three
        // classes alone fails here.
        UserTeamInfo::shared()->setReinInfo(c.text);
        EXPECT_EQ(friendRecord->getReinInfo(), c.text);
        EXPECT_EQ(friendRecord->getReinInfoAtMapData(), c.slots) << '"' << c.text << '"';
        EXPECT_EQ(follower->getReinInfoAtMapData(), c.slots) << '"' << c.text << '"';
        EXPECT_EQ(UserTeamInfo::shared()->getReinInfoAtMapData(), c.slots) << '"' << c.text << '"';
    }
    // The map alone from another text; the text stays.
    friendRecord->setReinInfoAtMapData("1:5");
    EXPECT_EQ(friendRecord->getReinInfoAtMapData().at(1), "5");
    EXPECT_EQ(friendRecord->getReinInfo(), cases[2].text);
    friendRecord->release();
    follower->release();
}

// The copy takes records of type 0 alone and builds new objects, so later changes to the friend
// list must not reach the search list.
TEST_F(SocialStores, TheRandomSearchCopyHoldsDeepCopiesOfSearchResultsOnly) {
    FriendInfoList* friends = FriendInfoList::shared();
    friends->addObject(player<FriendInfo>("u1", 1));
    friends->addObject(player<FriendInfo>("u2", 2));
    RandomSearchFriendInfoList* search = RandomSearchFriendInfoList::shared();
    // A record from an earlier search has to go even when the friend list offers nothing to copy.
    search->addObject(player<FriendInfo>("stale", 0));
    search->copyFromFriendInfoList();
    EXPECT_EQ(search->getCount(), 0) << "friends and followed players are no search results";

    // The copied fields get values that differ from the defaults, so a field left out of the copy
    // shows up below.
    FriendInfo* found = player<FriendInfo>("u3", 0, 1, "F-3");
    found->setHandleName("Iris");
    found->setTeamLv(40);
    found->setReinInfo("1:7,10:8");
    found->setArenaRankID("5");
    found->setFollowerNum(9);
    friends->addObject(found);
    friends->addObject(player<FriendInfo>("u4", 0));
    drain();
    search->copyFromFriendInfoList();
    drain();
    ASSERT_EQ(search->getCount(), 2);
    FriendInfo* copy = search->getObject(0);
    ASSERT_NE(copy, found);
    EXPECT_EQ(copy->getReferenceCount(), 1u);
    EXPECT_EQ(copy->getUserID(), "u3");
    EXPECT_EQ(copy->getFriendID(), "F-3");
    EXPECT_EQ(copy->getHandleName(), "Iris");
    EXPECT_EQ(copy->getTeamLv(), 40);
    EXPECT_EQ(copy->getNewFlg(), 1);
    EXPECT_EQ(copy->getArenaRankID(), "5");
    EXPECT_EQ(copy->getFollowerNum(), 9);
    EXPECT_EQ(copy->getReinInfo(), "1:7,10:8");
    // The slot map is compared as well as the text, because the setters keep them as two separate
    // values.
    EXPECT_EQ(copy->getReinInfoAtMapData(), found->getReinInfoAtMapData());
    // Changing the original now would show through if the copy shared its data. The original's
    // slot 10 falls back to "0", while the copy's must stay "8".
    found->setHandleName("changed");
    found->setReinInfo("");
    EXPECT_EQ(copy->getHandleName(), "Iris");
    EXPECT_EQ(copy->getReinInfoAtMapData().at(10), "8");
    friends->removeAllObjects();  // the copies outlive the friend list's records
    drain();
    EXPECT_EQ(search->getObject(1)->getUserID(), "u4");
}

// A flag counts as new when it is not zero, and counts once whatever its value: f1 with 1 and f3
// with 2 give 2, not 3. Counting and clearing look at the type first, so the search result s1
// keeps its flag through both clearing calls.
TEST_F(SocialStores, NewFlagsAreCountedAndClearedByType) {
    FriendInfoList* friends = FriendInfoList::shared();
    friends->addObject(player<FriendInfo>("f1", 1, 1));
    friends->addObject(player<FriendInfo>("f2", 1, 0));
    friends->addObject(player<FriendInfo>("w1", 2, 1));
    friends->addObject(player<FriendInfo>("w2", 2, 1));
    friends->addObject(player<FriendInfo>("s1", 0, 1));
    friends->addObject(player<FriendInfo>("f3", 1, 2));
    drain();
    EXPECT_EQ(friends->getNewCountFriend(), 2) << "new followed players and search results do not count";
    friends->setAllFollowerNewFlgOFF();
    EXPECT_EQ(newFlags(friends), (std::vector<int>{1, 0, 0, 0, 1, 2}));
    friends->setAllFriendNewFlgOFF();
    EXPECT_EQ(newFlags(friends), (std::vector<int>{0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(friends->getNewCountFriend(), 0);

    FollowerInfoList* followers = FollowerInfoList::shared();
    // The follower list ignores the type. The records a and b have different types and both count,
    // and c is left out just because its flag is 0.
    followers->addObject(player<FollowerInfo>("a", 1, 1));
    followers->addObject(player<FollowerInfo>("b", 0, 3));
    followers->addObject(player<FollowerInfo>("c", 2, 0));
    drain();
    EXPECT_EQ(followers->getNewCountFollower(), 2);
    followers->setAllFollowerNewFlgOFF();
    EXPECT_EQ(followers->getNewCountFollower(), 0);
}

// Lookups return the first match, but the type tests go through the records until one has both the
// user id and the type. With f1 stored as type 1 and again as type 2, it is a friend and a
// followed player at once.
TEST_F(SocialStores, LookupsAndTypeTestsFindTheFirstMatchingRecord) {
    FriendInfoList* friends = FriendInfoList::shared();
    friends->addObject(player<FriendInfo>("f1", 1, 0, "F-1"));
    friends->addObject(player<FriendInfo>("w1", 2, 0, "F-2"));
    friends->addObject(player<FriendInfo>("s1", 0, 0, "F-3"));
    friends->addObject(player<FriendInfo>("f1", 2, 0, "F-4"));  // a second record of f1
    friends->addObject(player<FriendInfo>("", 1, 0, "F-5"));    // dropped
    drain();
    // Five records were added and four are held: the one with an empty user id is refused, so its
    // friend id F-5 cannot be found either.
    EXPECT_EQ(friends->getCount(), 4);
    EXPECT_EQ(friends->getObjectWithUserID("f1")->getFriendID(), "F-1");
    EXPECT_EQ(friends->getObjectWithFriendID("F-4")->getUserID(), "f1");
    EXPECT_EQ(friends->getObjectWithFriendID("F-5"), nullptr);
    EXPECT_EQ(friends->getObjectWithUserID("nobody"), nullptr);
    struct Case {
        const char* userID;
        bool isFriend, isFollow, either;
    } const cases[] = {
        {"f1", true, true, true},
        {"w1", false, true, true},
        {"s1", false, false, false},
        {"nobody", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(friends->existTypeFriend(c.userID), c.isFriend) << c.userID;
        EXPECT_EQ(friends->existTypeFollow(c.userID), c.isFollow) << c.userID;
        EXPECT_EQ(friends->typeCheck(c.userID), c.either) << c.userID;
    }
    // The counts are of records, not of players: f1 adds one to the friends and one, beside w1, to
    // the followed.
    EXPECT_EQ(friends->getCountFriend(), 1);
    EXPECT_EQ(friends->getCountFollow(), 2);

    FollowerInfoList* followers = FollowerInfoList::shared();
    followers->addObject(player<FollowerInfo>("a", 0, 0, "F-a"));
    followers->addObject(player<FollowerInfo>("", 0, 0, "F-b"));
    drain();
    EXPECT_TRUE(followers->exist("a"));
    EXPECT_FALSE(followers->exist(""));
    EXPECT_EQ(followers->getObjectWithFriendID("F-a")->getUserID(), "a");
    EXPECT_EQ(followers->getObjectWithFriendID("F-b"), nullptr);
}

// Setting a record takes out the one held under its user id and appends the given one. When both
// are the same object, a reference must be kept across the removal, as with the mails.
TEST_F(SocialStores, SettingARecordHeldOnlyByItsListKeepsItAliveAtTheEnd) {
    FriendInfoList* friends = FriendInfoList::shared();
    friends->addObject(player<FriendInfo>("a", 1));
    friends->addObject(player<FriendInfo>("b", 1));
    friends->addObject(player<FriendInfo>("c", 2));
    drain();
    FriendInfo* first = friends->getObject(0);
    const long live = engine::Ref::liveObjectCount();
    friends->setObjectWithUserID(first);
    drain();
    // The check is fatal because the lines after it use the old pointer.
    ASSERT_EQ(engine::Ref::liveObjectCount(), live) << "the record was freed by its own move";
    EXPECT_EQ(userIds(friends), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(friends->getObject(2), first);
    EXPECT_EQ(first->getReferenceCount(), 1u);

    friends->setObjectWithUserID(player<FriendInfo>("d", 1));  // not held: added
    friends->setObjectWithUserID(player<FriendInfo>("", 1));   // no user id: dropped
    drain();
    EXPECT_EQ(userIds(friends), (std::vector<std::string>{"b", "c", "a", "d"}));

    FollowerInfoList* followers = FollowerInfoList::shared();
    followers->addObject(player<FollowerInfo>("x", 0));
    followers->addObject(player<FollowerInfo>("y", 0));
    drain();
    FollowerInfo* x = followers->getObject(0);
    // The follower list keeps the same rule: the record moves from position 0 to 1 and ends with
    // one reference.
    followers->setObjectWithUserID(x);
    drain();
    ASSERT_EQ(followers->getCount(), 2);
    EXPECT_EQ(followers->getObject(1), x);
    EXPECT_EQ(x->getReferenceCount(), 1u);
}

// An empty user id is accepted here, while the friend and follower lists drop such a record. Where
// two records share a friend id, the first one added is found, so F-2 gives u2.
TEST_F(SocialStores, TheDetailListFindsByFriendIdAndKeepsRecordsWithoutAUserId) {
    FriendDetailInfoList* details = FriendDetailInfoList::shared();
    details->addObject(player<FriendDetailInfo>("", 0, 0, "F-1"));
    details->addObject(player<FriendDetailInfo>("u2", 1, 0, "F-2"));
    details->addObject(player<FriendDetailInfo>("u3", 1, 0, "F-2"));
    drain();
    EXPECT_EQ(details->getCount(), 3);
    ASSERT_NE(details->searchFromFriendID("F-1"), nullptr);
    EXPECT_EQ(details->searchFromFriendID("F-2")->getUserID(), "u2");
    EXPECT_EQ(details->searchFromFriendID("F-9"), nullptr);
}

}  // namespace
