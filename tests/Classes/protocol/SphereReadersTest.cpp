#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProtocolFixture.h"
#include "player/UserSphereInfo.h"

namespace {

// Replies with the whole sphere store and with sphere changes.
class SphereReaders : public ReplyFixtureTest {
protected:
    static UserSphereInfoList* list() { return UserSphereInfoList::shared(); }
    static void hold(const std::string& userSphereId, int sphereId, int summonerId) {
        auto* record = new UserSphereInfo();
        record->setUserSphereId(userSphereId);
        record->setSphereId(sphereId);
        record->setSummonerId(summonerId);
        list()->addObject(userSphereId, record);
    }
    // "id:sphere/summoner" of every record, sorted; "tmp" for a temporary one.
    static std::vector<std::string> contents() {
        std::vector<std::string> out;
        for (const UserSphereInfo* s : list()->getUserSphereInfoList()) {
            out.push_back((s->isTemporary() ? std::string("tmp") : s->getUserSphereId()) + ":" +
                          std::to_string(s->getSphereId()) + "/" + std::to_string(s->getSummonerId()));
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(SphereReaders, TheWholeStoreIsReplacedAndTheTemporaryRecordsGo) {
    hold("7", 300, 1);
    list()->incPossessionCntWithSummonerID(300, 1);
    EXPECT_TRUE(parse("sphere_full"));
    // 9 was read and then deleted; the delete of 55 found nothing and added nothing.
    EXPECT_EQ(contents(), (std::vector<std::string>{"10:302/2", "11:304/2"}));
}

TEST_F(SphereReaders, ChangesAddReplaceAndDeleteSingleSpheres) {
    hold("7", 300, 2);
    hold("9", 301, 1);
    hold("10", 302, 1);
    // Crafted before the reply: its key must not be the real sphere 10's.
    list()->incPossessionCntWithSummonerID(301, 2);
    ASSERT_EQ(list()->getPossessionCount(301), 2);
    ASSERT_EQ(list()->getSphereIDFromUserSphereID("10"), 302);
    EXPECT_TRUE(parse("sphere_patch"));
    // 7 is a new record (the summoner it did not send is 1), 10 is deleted,
    // 9 is left alone, and the temporary record is gone.
    EXPECT_EQ(contents(), (std::vector<std::string>{"12:305/2", "7:306/1", "9:301/1"}));
}

TEST_F(SphereReaders, ADeleteLineRemovesTheSphereInBothModes) {
    struct Case {
        const char* reply;
        const char* deleted;
    } const cases[] = {{"sphere_full", "9"}, {"sphere_patch", "10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        resetStores();
        hold(c.deleted, 350, 1);
        EXPECT_TRUE(parse(c.reply));
        EXPECT_EQ(list()->getObjectWithUserSphereId(c.deleted), nullptr);
        EXPECT_EQ(list()->getPossessionCount(350), 0);
    }
}

}  // namespace
