/*
 * Checks the shared stores behind a player's archive values, book challenges, book effects and
 * team statistics by writing through their setters and reading back through their lookups. The
 * fame point spans two stores: a DefineMst entry names an archive id, and the archive list
 * supplies the value held under that id. The stores are reached through shared(), so the tests
 * count on finding them empty at the start, and the last one checks that GameWorld::reset empties
 * them.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "master/DefineMst.h"
#include "player/UserArchiveInfo.h"
#include "player/UserBookInfo.h"

namespace {

// The lifetime statistics, archive counters, book challenge progress and
// the shown book effects.
class ArchiveStores : public tv2test::GameTestFixture {
protected:
    // getFamePoint learns from this entry which archive holds fame. The id is text here but an int
    // in addArchive, so "8" has to match archive 8.
    static void defineFameArchive(const std::string& id) {
        auto* d = new DefineMst();
        d->setName("ARCHIVE_COUNTER_ID_FAME");
        d->setValue(id);
        DefineMstList::shared()->addObject(d->getName(), d);
    }
    static void addArchive(int id, long long value) {
        auto* a = new UserArchiveInfo();
        a->setArchiveId(id);
        a->setArchiveValue(value);
        UserArchiveInfoList::shared()->addObject(id, a);
    }
    static UserBookChallengeInfo* addChallenge(int archiveCounter, long long value) {
        auto* c = new UserBookChallengeInfo();
        c->setArchiveCounter(archiveCounter);
        c->setChallengeValue(value);
        UserBookChallengeInfoList::shared()->addObject(c);
        return c;
    }
};

TEST_F(ArchiveStores, TheFamePointIsTheFameArchivesValueWhole) {
    defineFameArchive("8");
    EXPECT_EQ(UserArchiveInfoList::shared()->getFamePoint(), 0) << "no fame archive stored";
    addArchive(7, 99);
    EXPECT_EQ(UserArchiveInfoList::shared()->getFamePoint(), 0);
    // One above the largest 32-bit int: a value narrowed to int on the way would not come back
    // equal.
    addArchive(8, 2147483648LL);
    EXPECT_EQ(UserArchiveInfoList::shared()->getFamePoint(), 2147483648LL);
    // This is 2^53 + 1, which a double cannot hold exactly. Adding id 8 again must also replace
    // the earlier value.
    addArchive(8, 9007199254740993LL);
    EXPECT_EQ(UserArchiveInfoList::shared()->getFamePoint(), 9007199254740993LL);
    EXPECT_EQ(UserArchiveInfoList::shared()->getArchiveValue(7), 99);
    EXPECT_EQ(UserArchiveInfoList::shared()->getArchiveValue(6), 0);
}

TEST_F(ArchiveStores, AChallengeIsFoundByTheFirstRecordOfItsArchiveCounter) {
    UserBookChallengeInfo* first = addChallenge(3, 10);
    addChallenge(4, 20);
    addChallenge(3, 30);
    EXPECT_EQ(UserBookChallengeInfoList::shared()->getObjectByArchiveCounter(3), first);
    EXPECT_EQ(UserBookChallengeInfoList::shared()->getObjectByArchiveCounter(4)->getChallengeValue(), 20);
    EXPECT_EQ(UserBookChallengeInfoList::shared()->getObjectByArchiveCounter(5), nullptr);
}

// Pieces are compared as whole numbers: "15@7@" holds 15 and 7, so a plain text search for 5 would
// wrongly succeed. An empty piece must not be read as book 0, yet "0@" does show book 0.
TEST_F(ArchiveStores, ShownBookEffectsAreWholeNumbersBeforeEachAt) {
    struct Case {
        const char* list;
        int book;
        bool shown;
    };
    const Case cases[] = {
        {"15@7@", 5, false},  // 15 is not 5
        {"15@7@", 7, true},
        {"15@7@", 15, true},
        {"", 0, false},
        {"", 5, false},
        {"5@", 0, false},  // the empty piece after the last "@" is no book
        {"5", 5, true},
        {"0@", 0, true},
        {"@@3@", 3, true},
    };
    BookConfigInfo* config = BookConfigInfo::shared();
    for (const Case& c : cases) {
        config->setBookCompleteEffectList(c.list);
        EXPECT_EQ(config->getBookCompleteEffect(c.book), c.shown) << '"' << c.list << "\" " << c.book;
    }
    config->setBookCompleteEffectList("");
    // Setting appends the number and "@" without looking for a duplicate, so 3 appears twice. Book
    // 1 stays hidden although "12@" begins with that digit.
    config->setBookCompleteEffect(3);
    config->setBookCompleteEffect(3);
    config->setBookCompleteEffect(12);
    EXPECT_EQ(config->getBookCompleteEffectList(), "3@3@12@");
    EXPECT_TRUE(config->getBookCompleteEffect(3));
    EXPECT_FALSE(config->getBookCompleteEffect(1));
}

TEST_F(ArchiveStores, TheResetEmptiesTheStatisticsCountersChallengesAndShownBooks) {
    UserTeamArchive::shared()->setUserID("u1");
    UserTeamArchive::shared()->setZodGet(5000000000LL);
    UserTeamArchive::shared()->setArenaDefeatUnitCnt(3);
    addArchive(1, 2);
    addChallenge(1, 2);
    BookConfigInfo::shared()->setBookCompleteEffect(4);
    // The stores checked below were all given contents first; otherwise the checks would pass even
    // if the reset did nothing.
    tv2test::GameWorld::reset();
    EXPECT_EQ(UserTeamArchive::shared()->getUserID(), "");
    EXPECT_EQ(UserTeamArchive::shared()->getZodGet(), 0);
    EXPECT_EQ(UserTeamArchive::shared()->getArenaDefeatUnitCnt(), 0);
    EXPECT_EQ(UserArchiveInfoList::shared()->getCount(), 0);
    EXPECT_EQ(UserBookChallengeInfoList::shared()->getCount(), 0);
    EXPECT_EQ(BookConfigInfo::shared()->getBookCompleteEffectList(), "");
}

}  // namespace
