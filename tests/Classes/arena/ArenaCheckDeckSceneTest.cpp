// The arena entry: the ten arena decks made once from the normal decks (the
// summoner left out, a new leader where it led), the arena spheres and the
// requests queued for the step scene, and the hand-over to the arena top.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../scene/DialogFixture.h"
#include "arena/ArenaCheckDeckScene.h"
#include "arena/ArenaScenes.h"
#include "player/UserActualInfo.h"
#include "player/UserInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserUnitEquipInfo.h"
#include "player/UserUnitInfoList.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/MissionRequests.h"
#include "protocol/request/UnitRequests.h"
#include "scene/StepScene.h"

namespace {

using Members = std::vector<std::pair<std::string, int>>;  // unit id, member type; order as listed

// Most tests fill the shared lists with box units, spheres and normal decks, call buildArenaDecks
// and read back the lists and the request queue without opening a scene. Function type 1 marks the
// normal data and 3 the arena's.
class ArenaCheckDeckTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        // The arena decks take their name from this text with a number after it, so the names
        // expected below depend on it.
        TextManager::shared()->addLines({"DECK_ARENA_UNIT_NAME,Arena"});
        UserInfo::shared()->setUserID("p1");
        // Starting from the normal type lets the first test see the change to 3.
        UserState::shared()->setFunctionType(1);
    }
    void TearDown() override {
        // The tests queue requests without sending them, and the queue is shared, so leftovers
        // would upset the next test's counts.
        ConnectRequestList::shared()->removeAllObjects();
        TextManager::shared()->clear();
        dialogtest::DialogFixture::TearDown();
    }
    // Units differ only by their user unit id, as all share unit ID 100. The sphere's id is made
    // from it, "u1" giving "su1", so a test can tell whose spheres were copied.
    static void addBoxUnit(const std::string& id, bool withSpheres) {
        auto* unit = new UserUnitInfo();
        unit->setUserUnitID(id);
        unit->setUnitID(100);
        UserUnitInfoList::shared()->addObject(unit);
        if (!withSpheres) return;
        auto* equip = new UserUnitEquipInfo();
        equip->setFunctionType(1);
        equip->setUserUnitID(id);
        equip->addEquipID("s" + id);
        UserUnitEquipInfoList::shared()->addObjectInfo(equip);
    }
    // The display order counts up from 0 as the members are listed. Member type 0 marks the leader
    // and 1 a plain member.
    static void addNormalDeck(int deckNo, const Members& members) {
        auto* deck = new UserPartyDeck();
        deck->setFunctionType(1);
        deck->setDeckNo(deckNo);
        int order = 0;
        for (const auto& [id, type] : members) {
            auto* member = new UserPartyInfo();
            member->setUserID("p1");
            member->setUserUnitID(id);
            member->setMemberType(type);
            member->setDispOrder(order++);
            deck->addObject(member);
        }
        UserPartyDeckList::shared()->addObject(deck, 1);
    }
    static UserPartyDeck* arenaDeck(int deckNo) { return UserPartyDeckList::shared()->getObject(3, deckNo, 1); }
    // A missing deck gives an empty list, so a comparison fails with both lists shown instead of
    // reading through null.
    static Members membersOf(const UserPartyDeck* deck) {
        Members out;
        if (deck)
            for (const UserPartyInfo* m : *deck) out.push_back({m->getUserUnitID(), m->getMemberType()});
        return out;
    }
    // Lists the ids in queue order, so comparing them checks the order of the requests as well as
    // their number.
    static std::vector<std::string> queuedIds() {
        std::vector<std::string> ids;
        ConnectRequestList* queue = ConnectRequestList::shared();
        for (int i = 0; i < queue->getCount(); ++i) ids.push_back(queue->getObject(i)->getRequestID());
        return ids;
    }
};

TEST_F(ArenaCheckDeckTest, AFirstEntryBuildsTenNamedArenaDecks) {
    ASSERT_TRUE(ArenaCheckDeckScene::buildArenaDecks());
    EXPECT_EQ(UserPartyDeckList::shared()->getCount(3, 0, 1), 10);
    for (int i = 0; i < 10; ++i) {
        const UserPartyDeck* deck = arenaDeck(i);
        ASSERT_NE(deck, nullptr) << "arena deck " << i;
        // Deck numbers start at 0 and the names at 1: deck 0 is "Arena1" and deck 9 is "Arena10".
        EXPECT_EQ(deck->getDeckName(), "Arena" + std::to_string(i + 1));
        EXPECT_EQ(deck->getFunctionType(), 3);
        EXPECT_EQ(deck->getCount(), 0) << "no normal deck " << i << ": an empty arena deck";
    }
    const UserActualInfo* actual = UserActualInfoList::shared()->getObject(3);
    ASSERT_NE(actual, nullptr) << "the arena's active deck record";
    EXPECT_EQ(actual->getActiveDeckNum(), 0);
    EXPECT_EQ(UserState::shared()->getFunctionType(), 3);
}

// The summoner rule, one row per normal deck.
struct SummonerCase {
    const char* name;
    // When set, the box holds u7, u8 and u9 in that order, which makes u7 the one to lead if the
    // summoner stood alone.
    bool boxHasUnits;
    // The negative ids are the summoner's.
    Members normal;
    Members arena;
};

TEST_F(ArenaCheckDeckTest, TheSummonerStaysOutAndItsLeadPassesOn) {
    const SummonerCase cases[] = {
        {"summoner alone as leader: the box's first unit leads", true, {{"-1", 0}}, {{"u7", 0}}},
        {"summoner alone, empty box: the summoner's id stands in", false, {{"-1", 0}}, {{"-1", 0}}},
        {"summoner leads others: the first copied member leads", true, {{"-1", 0}, {"u8", 1}, {"u9", 1}},
         {{"u8", 0}, {"u9", 1}}},
        {"summoner as a plain member: the leader stays", true, {{"u8", 0}, {"-2", 1}, {"u9", 1}},
         {{"u8", 0}, {"u9", 1}}},
        {"no summoner: copied as it is", true, {{"u9", 1}, {"u8", 0}}, {{"u9", 1}, {"u8", 0}}},
    };
    for (const SummonerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Once arena decks exist, buildArenaDecks leaves them alone, so each row must start
        // without them or it would see the deck of the row before.
        UserPartyDeckList::shared()->removeAllObjects();
        UserUnitInfoList::shared()->removeAllObjects();
        if (c.boxHasUnits)
            for (const char* id : {"u7", "u8", "u9"}) addBoxUnit(id, false);
        addNormalDeck(4, c.normal);
        ASSERT_TRUE(ArenaCheckDeckScene::buildArenaDecks());
        // In the third row "-1" is dropped, u8 goes from type 1 to 0 and becomes leader, and u9
        // keeps type 1. The arena deck has the same number, 4, as the normal one.
        EXPECT_EQ(membersOf(arenaDeck(4)), c.arena);
        const UserPartyDeck* deck = arenaDeck(4);
        ASSERT_NE(deck, nullptr);
        // This matters most for a leader taken from the box, which has no normal deck member to
        // copy the owner from.
        for (const UserPartyInfo* m : *deck) EXPECT_EQ(m->getUserID(), "p1") << m->getUserUnitID();
        ConnectRequestList::shared()->removeAllObjects();
    }
}

TEST_F(ArenaCheckDeckTest, ItQueuesTheDeckEditAndOneSphereRequestPerNewArenaSet) {
    addBoxUnit("u1", true);
    addBoxUnit("u2", false);  // no normal spheres: no arena set is made
    addBoxUnit("u3", true);
    addNormalDeck(0, {{"u1", 0}, {"u2", 1}});
    addNormalDeck(1, {{"u3", 0}, {"u1", 1}});  // u1 once more: its set exists by then
    ASSERT_TRUE(ArenaCheckDeckScene::buildArenaDecks());

    // Both sphere requests stand ahead of the deck edit. The casts below confirm which kind each
    // entry is.
    EXPECT_EQ(queuedIds(), (std::vector<std::string>{"jYFJ2I4r", "jYFJ2I4r", "m2Ve9PkJ"}));
    ConnectRequestList* queue = ConnectRequestList::shared();
    std::vector<std::vector<std::string>> units;
    for (int i = 0; i < 2; ++i) {
        auto* spheres = dynamic_cast<UnitEquipSphereRequest*>(queue->getObject(i));
        ASSERT_NE(spheres, nullptr);
        EXPECT_EQ(spheres->getFunctionType(), 3);
        units.push_back(spheres->getUserUnitIDList());
    }
    // Deck 0 brings only u1, because u2 has no spheres to copy. Deck 1 brings only u3, because the
    // set for u1 was made with deck 0.
    EXPECT_EQ(units, (std::vector<std::vector<std::string>>{{"u1"}, {"u3"}}));
    auto* decks = dynamic_cast<DeckEditRequest*>(queue->getObject(2));
    ASSERT_NE(decks, nullptr);
    EXPECT_EQ(decks->getDeckType(), 3);
    EXPECT_EQ(decks->getValue(), 0);
    for (const char* id : {"u1", "u3"}) {
        const UserUnitEquipInfo* arena = UserUnitEquipInfoList::shared()->getObjectWithUserUnitID(id, 3);
        ASSERT_NE(arena, nullptr) << id;
        // The arena set holds the same sphere ids as the normal one, "su1" for u1.
        EXPECT_EQ(arena->getSphereIDList(), std::vector<std::string>{std::string("s") + id});
    }
    EXPECT_EQ(UserUnitEquipInfoList::shared()->getObjectWithUserUnitID("u2", 3), nullptr);
    EXPECT_EQ(UserState::shared()->getSelectUserUnitList(), (std::vector<std::string>{"u1", "u3"}));
}

TEST_F(ArenaCheckDeckTest, ASecondEntryQueuesNothing) {
    addBoxUnit("u1", true);
    addNormalDeck(0, {{"u1", 0}});
    ASSERT_TRUE(ArenaCheckDeckScene::buildArenaDecks());
    ConnectRequestList::shared()->removeAllObjects();
    // The new name serves as a marker: rebuilding the deck would turn it back into "Arena1".
    arenaDeck(0)->setDeckName("Kept");
    // False tells the caller that nothing was built. The queue was emptied just before, so the
    // count of 0 belongs to this call alone.
    EXPECT_FALSE(ArenaCheckDeckScene::buildArenaDecks());
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
    EXPECT_EQ(arenaDeck(0)->getDeckName(), "Kept") << "the decks that exist are left as they are";
}

// Both entries hand over to the arena top through the step scene.
TEST_F(ArenaCheckDeckTest, EveryEntryGoesOnThroughTheStepSceneToTheArenaTop) {
    registerArenaScenes();
    // With the summoner alone and an empty box there are no spheres to copy, so the first entry
    // queues a single request, the deck edit.
    addNormalDeck(0, {{"-1", 0}});
    // The arena decks made in the first round stay in the shared list, and that is what makes the
    // next round a second entry.
    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE(entry == 1 ? "first entry" : "second entry");
        engine::RefPtr<GameScene> scene(SceneUtils::getGameScene(ArenaCheckDeckScene::SCENE_ID));
        auto* check = dynamic_cast<ArenaCheckDeckScene*>(scene.get());
        ASSERT_NE(check, nullptr);
        // The requests are queued here, and updateEvent then asks for the scene change, so the two
        // calls must come in this order.
        check->initConnect();
        EXPECT_EQ(ConnectRequestList::shared()->getCount(), entry == 1 ? 1 : 0);
        check->updateEvent();
        auto* step = dynamic_cast<StepScene*>(check->getChangecSceneInstance());
        ASSERT_NE(step, nullptr) << "the change goes through a step scene";
        EXPECT_EQ(step->getNextSceneID(), 50000);
        // Without this the first entry's request would still be counted in the second round, where
        // none is expected.
        ConnectRequestList::shared()->removeAllObjects();
    }
}

}  // namespace
