#include <gtest/gtest.h>

#include <picojson.h>

#include <string>
#include <vector>

#include "ProtocolFixture.h"
#include "player/UserCarryItemInfo.h"
#include "player/UserItemDictionary.h"
#include "player/UserItemInfo.h"
#include "GameSwitches.h"
#include "player/UserSwitchInfo.h"
#include "protocol/response/ItemResponses.h"

namespace {

// Replies with the item, item patch and battle item deck groups.
class ItemReaders : public ReplyFixtureTest {
protected:
    static UserItemInfo* hold(int kind, int id, int summoner, int count) {
        auto* s = new UserItemInfo();
        s->setItemKind(kind);
        s->setItemId(id);
        s->setSummonerId(summoner);
        s->setPossession(count, 99);
        UserItemInfoList::shared()->addObject(s);
        return s;
    }
    // "kind/id/summoner count frames/last" per stack of the kind, in store order.
    static std::vector<std::string> stacks(int kind) {
        std::vector<std::string> out;
        for (const UserItemInfo* s : UserItemInfoList::shared()->getList(kind)) {
            out.push_back(std::to_string(s->getItemKind()) + "/" + std::to_string(s->getItemId()) + "/" +
                          std::to_string(s->getSummonerId()) + " " + std::to_string(s->getPossessionCnt()) + " " +
                          std::to_string(s->getFrameCnt()) + "/" + std::to_string(s->getLastFrameCnt()));
        }
        return out;
    }
    static std::vector<std::string> decks() {
        std::vector<std::string> out;
        for (const UserCarryItemInfo* d : *UserCarryItemInfoList::shared()) {
            out.push_back(std::to_string(d->getFunctionType()) + "/" + std::to_string(d->getDeckNo()) + " " +
                          d->getDeckName() + " [" + d->getItemInfo() + "]");
        }
        return out;
    }
    static void holdDeck() {
        auto* old = new UserCarryItemInfo();
        old->setFunctionType(2);
        old->setDeckNo(4);
        UserCarryItemInfoList::shared()->addObject(old);
    }
    // Both summoners then share their stacks.
    static void openHeroMeetsHeroine() {
        tv2test::openHeroMeetsHeroine();
        ASSERT_TRUE(UserSwitchInfoList::shared()->isOpenHeroMeetHeroine());
    }
};

TEST_F(ItemReaders, TheWholeStoreIsReadByKindInReplyOrderWithEveryField) {
    hold(20, 900, 1, 1);
    hold(21, 1, 1, 1);
    ASSERT_TRUE(parse("item_groups"));
    // Replaced; the stack counts are the reply's own, not computed again.
    EXPECT_EQ(stacks(20), (std::vector<std::string>{"20/500/1 250 3/52", "20/500/2 5 1/5"}));
    EXPECT_EQ(stacks(22), (std::vector<std::string>{"22/600/1 30 1/30"}));  // the delete flag is not read
    EXPECT_EQ(stacks(23), (std::vector<std::string>{"23/700/1 1 0/0"}));
    EXPECT_TRUE(stacks(21).empty());
    const UserItemInfo* first = UserItemInfoList::shared()->getObject(20, 500);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getFrameLimit(), 99);
    EXPECT_EQ(first->getNewFlg(), 1);
    EXPECT_EQ(first->getDeleteFlg(), 0);
    EXPECT_EQ(UserItemInfoList::shared()->getObject(22, 600)->getDeleteFlg(), 1);
}

TEST_F(ItemReaders, TheDeckGroupReplacesEveryDeck) {
    holdDeck();
    ASSERT_TRUE(parse("item_groups"));
    EXPECT_EQ(decks(), (std::vector<std::string>{"1/0 いつもの [0:500,2:501]", "2/1 Boss []", "1/1 Odd [1:502,3:0]"}));
    EXPECT_EQ(UserCarryItemInfoList::shared()->getObjectAtDeckNo(1, 0)->getItemID(2), 501);
}

TEST_F(ItemReaders, APatchChangesNamedStacksInPlaceAndAppendsTheRest) {
    struct Case {
        const char* what;
        bool shared;
        std::vector<std::string> items;
        int patchedSummoner;  // whose held stack the first record changed
    } const cases[] = {
        {"summoners apart", false,
         {"20/500/1 250 3/52", "20/500/2 7 1/7", "20/501/1 10 1/10", "20/501/1 3 0/0", "20/502/1 4 0/0"}, 2},
        // Both summoners share the first stack: summoner 2's record changes
        // summoner 1's stack (and names it summoner 2's); the other stays.
        {"hero meets heroine", true,
         {"20/500/2 7 1/7", "20/500/2 5 1/5", "20/501/1 10 1/10", "20/501/1 3 0/0", "20/502/1 4 0/0"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetStores();
        if (c.shared) ASSERT_NO_FATAL_FAILURE(openHeroMeetsHeroine());
        UserItemInfo* hero = hold(20, 500, 1, 250);
        UserItemInfo* heroine = hold(20, 500, 2, 5);
        UserItemInfo* noSummoner = hold(20, 501, 1, 10);
        hold(22, 600, 1, 30);
        hold(22, 600, 2, 40);
        ASSERT_TRUE(parse("item_patch"));
        EXPECT_EQ(stacks(20), c.items);
        // The found record itself was patched, not a copy.
        const UserItemInfo* patched = c.patchedSummoner == 1 ? hero : heroine;
        EXPECT_EQ(UserItemInfoList::shared()->getList(20).at(c.patchedSummoner - 1), patched);
        EXPECT_EQ(patched->getPossessionCnt(), 7);
        // A record without "73BLWpUu" is never matched to a held stack.
        EXPECT_EQ(noSummoner->getPossessionCnt(), 10);
        // The delete line removed summoner 1's material (also the first one
        // when the summoners share stacks); summoner 2's stays.
        EXPECT_EQ(stacks(22), (std::vector<std::string>{"22/600/2 40 1/40"}));
        EXPECT_EQ(UserItemInfoList::shared()->getObject(20, 999), nullptr);
    }
}

TEST_F(ItemReaders, GroupsWithoutRecordsEmptyTheWholeStoresOnly) {
    hold(20, 500, 1, 250);
    holdDeck();
    ASSERT_TRUE(parse("item_groups_empty"));
    EXPECT_TRUE(stacks(20).empty());
    EXPECT_TRUE(decks().empty());
    hold(20, 500, 1, 3);
    ASSERT_TRUE(parse("item_patch"));  // a patch never empties
    EXPECT_EQ(stacks(20).front(), "20/500/1 3 1/3");
}

TEST_F(ItemReaders, TheDictionaryReaderAddsEachIdOnce) {
    picojson::value group;
    ASSERT_EQ(picojson::parse(group, R"([{"kixHbe54": "500"}, {"kixHbe54": 501, "zz": "1"}, {"kixHbe54": "500"}])"),
              "");
    auto* reader = new UserItemDinctionaryInfoResponse();
    EXPECT_TRUE(reader->parse(group));
    reader->release();
    UserItemDictionaryList* dictionary = UserItemDictionaryList::shared();
    ASSERT_EQ(dictionary->getCount(), 2);
    EXPECT_EQ(dictionary->getObject(0)->getItemID(), "500");
    EXPECT_EQ(dictionary->getObject(1)->getItemID(), "501.000000");  // a number's text, as every reader sees it
}

}  // namespace
