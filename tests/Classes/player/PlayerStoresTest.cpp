/*
 * Checks the message state, the list of opened switches, the session state and the account record,
 * each through its shared instance. The fixtures add nothing to their base and only give each
 * group of tests its own name. The session test joins two stores: UserState::clear takes a request
 * id and, depending on it, empties the opened switches, the selected units or the selected items,
 * or leaves all three.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "player/LocalSaveData.h"
#include "player/MessageState.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/UserInfo.h"
#include "player/UserState.h"

namespace {

class MessageStateTest : public tv2test::GameTestFixture {};
class OpeUpdateSwitchInfoTest : public tv2test::GameTestFixture {};
class UserStateTest : public tv2test::GameTestFixture {};
class UserInfoTest : public tv2test::GameTestFixture {};

TEST_F(MessageStateTest, EachCommandOpensItsReservedNotice) {
    // Each pair is a command and its notice id, with 0 for a command that opens none. Commands may
    // share a notice, as 2, 3 and 12 do.
    const std::pair<int, int> table[] = {
        {0, 0},      {1, 0},      {2, -9998}, {3, -9998}, {4, -9997},  {5, -9996},  {6, -9995}, {7, -9994},
        {8, -9993},  {9, -9992},  {10, -9990}, {11, 0},   {12, -9998}, {13, -9991}, {14, 0},    {-1, 0},
    };
    for (const auto& [cmd, notice] : table) {
        EXPECT_EQ(MessageState::noticeIdForCommand(cmd), notice) << "command " << cmd;
        EXPECT_EQ(MessageState::commandDeletesUserData(cmd), cmd == 9 || cmd == 13) << "command " << cmd;
        EXPECT_EQ(MessageState::commandRetries(cmd), cmd == 1 || cmd == 11) << "command " << cmd;
    }
}

TEST_F(MessageStateTest, ExistsForACommandOrATextAndClearKeepsTypeAndDeleteFlag) {
    MessageState* m = MessageState::shared();
    m->clear();
    EXPECT_FALSE(m->exist());
    m->setCmd(4);
    EXPECT_TRUE(m->exist());  // a command with an empty message
    m->setCmd(0);
    m->setMessage("hello");
    EXPECT_TRUE(m->exist());
    m->setType(3);
    m->setUserDataDeleteFlg(true);
    m->setTitle("t");
    m->setUrl("https://x");
    m->clear();
    EXPECT_FALSE(m->exist());
    EXPECT_EQ(m->getTitle(), "");
    EXPECT_EQ(m->getUrl(), "");
    EXPECT_EQ(m->getType(), 3);
    EXPECT_TRUE(m->getUserDataDeleteFlg());
    // clear() keeps these two values and the state is shared, so they are put back by hand before
    // another test can meet them.
    m->setType(0);
    m->setUserDataDeleteFlg(false);
}

TEST_F(OpeUpdateSwitchInfoTest, CollectsOpenedSwitchIdsAndFindsThemByExactText) {
    OpeUpdateSwitchInfo* s = OpeUpdateSwitchInfo::shared();
    s->clear();
    EXPECT_FALSE(s->findOpenSwitchID("5"));
    s->addOpenSwitchInfo("5,12");
    s->addOpenSwitchInfo("5");
    EXPECT_EQ(s->getList(), (std::vector<int>{5, 12, 5}));
    EXPECT_TRUE(s->findOpenSwitchID("12"));
    // The lookup compares text, so "05" misses the stored 5 although the numbers are equal.
    EXPECT_FALSE(s->findOpenSwitchID("05"));
    EXPECT_EQ(s->joined(), "5,12,5");
    s->clear();
    EXPECT_EQ(s->joined(), "");
}

TEST_F(UserStateTest, FinishedRequestsResetTheirPartOfTheSession) {
    UserState* state = UserState::shared();
    OpeUpdateSwitchInfo* switches = OpeUpdateSwitchInfo::shared();
    // Puts one entry in each of the three lists, so a list found empty afterwards was emptied by
    // clear(c.id).
    auto fill = [&] {
        state->reset();
        switches->clear();
        switches->addOpenSwitchInfo("1");
        state->addSelectUserUnitIDList("u1");
        state->addSelectUserItemDataList(1, 20, 3);
    };
    struct Case {
        const char* id;
        bool switchesKept, unitsKept, itemsKept;
    };
    // The first id drops the switches, the second the units, the third and fourth both units and
    // items, and the last two nothing.
    const Case cases[] = {
        {"udmD4IZ9", false, true, true}, {"jYFJ2I4r", true, false, true}, {"0gUSE84e", true, false, false},
        {"sV3kYN6h", true, false, false}, {"9TvyNR5H", true, true, true},  {"Mw08CIg2", true, true, true},
    };
    for (const auto& c : cases) {
        fill();
        state->clear(c.id);
        EXPECT_EQ(!switches->getList().empty(), c.switchesKept) << c.id;
        EXPECT_EQ(!state->getSelectUserUnitList().empty(), c.unitsKept) << c.id;
        EXPECT_EQ(!state->getSelectUserItemDataList().empty(), c.itemsKept) << c.id;
    }
}

TEST_F(UserInfoTest, ClearForgetsTheAccount) {
    UserInfo* user = UserInfo::shared();
    user->setUserID("1");
    user->setSignalKey("k");
    user->setModelChangeCnt(4);
    user->clear();
    EXPECT_EQ(user->getUserID(), "");
    EXPECT_EQ(user->getSignalKey(), "");
    EXPECT_EQ(user->getModelChangeCnt(), 0);
}

}  // namespace
