/*
 * Loads six AI entries from a source file, or adds entries by code, and reads them back through
 * the shared list. Lookups take an id with a priority, or a position. The filtered list is
 * compared as "action@priority" texts, so one comparison covers both the choice of entries and
 * their order. The condition terms are checked for content and for ownership. Every test works on
 * the same shared table, so a test that counts on the fixture rows loads them first.
 */
#include <string>
#include <vector>

#include "MasterFixture.h"
#include "master/AIMst.h"

namespace {

// The battle AI's table, loaded from its readable fixture source or filled
// by code.
class MasterAITable : public MasterFixture {
protected:
    // ASSERT_EQ returns only from this helper. After a failed load the calling test still runs on,
    // so a row of later failures may have this one cause.
    void loadAI() { ASSERT_EQ(loadFromSource(AIMstList::shared(), "ai_mst.src.jsonl"), 0); }

    // "action@priority" of each entry, in order.
    static std::vector<std::string> shown(const engine::RefVector<AIMst>& entries) {
        std::vector<std::string> out;
        for (const AIMst* e : entries) out.push_back(e->getActionID() + "@" + std::to_string(e->getPriority()));
        return out;
    }
    // The pointer returned is the object that the list now holds, so a caller may still change it
    // after it was added, as the long-list test does with the before-wait.
    static AIMst* entry(const std::string& aiID, int priority, const std::string& action) {
        auto* e = new AIMst();
        e->setAiID(aiID);
        e->setPriority(priority);
        e->setActionID(action);
        AIMstList::shared()->addObject(e);
        return e;
    }
};

TEST_F(MasterAITable, EveryColumnReachesItsFieldAndTurnUseStartsAtOne) {
    loadAI();
    const AIMstList* list = AIMstList::shared();
    ASSERT_EQ(list->getCount(), 6);
    const AIMst* attack = list->getObject("boss_1", 5);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->getActTarget(), 4);
    EXPECT_EQ(attack->getSearchTerm(), "hp_min");
    EXPECT_EQ(attack->getActionID(), "attack");
    EXPECT_EQ(attack->getTurnUseFlg(), 0);
    EXPECT_EQ(attack->getBeforeWait(), 10);
    EXPECT_EQ(attack->getAfterWait(), 20);
    EXPECT_FLOAT_EQ(attack->getPercent(), 100.0f);
    EXPECT_EQ(attack->getActTermParams(), "1:all:hp_pr_under:50");
    const AIMst* skill = list->getObject("boss_1", 2);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->getActionID(), "skill");  // the first of the two of priority 2
    EXPECT_EQ(skill->getFlagControl(), "1:1,10003:1");
    EXPECT_FLOAT_EQ(skill->getPercent(), 12.5f);
    // A row without the turn-use column, and a record made by code.
    EXPECT_EQ(list->getObject("slime", 1)->getTurnUseFlg(), 1);
    EXPECT_EQ(AIMst().getTurnUseFlg(), 1);
}

TEST_F(MasterAITable, LookupsByIdAndPriorityAreExactAndByPositionStayInTheList) {
    loadAI();
    const AIMstList* list = AIMstList::shared();
    struct Case {
        const char* aiID;
        int priority;
        bool found;
    };
    // Besides the hit, the cases are a priority lying between existing ones, an id in other letter
    // case, an id that is only the beginning of a real one, and an empty id. Each miss must give
    // null and not the nearest entry.
    for (const Case& c : {Case{"boss_1", 3, true}, Case{"boss_1", 4, false}, Case{"BOSS_1", 5, false},
                          Case{"boss_", 5, false}, Case{"", 0, false}}) {
        const AIMst* e = list->getObject(c.aiID, c.priority);
        EXPECT_EQ(e != nullptr, c.found) << c.aiID << "@" << c.priority;
        if (e) {
            EXPECT_EQ(e->getPriority(), c.priority);
        }
    }
    // Position 0 holds the entry of priority 5, so positions follow the file and not the priority.
    // With six entries, 5 is the last valid position and 6 the first one outside.
    EXPECT_EQ(list->getObject(0), list->getObject("boss_1", 5));
    EXPECT_EQ(list->getObject(5)->getAiID(), "slime");
    for (int outside : {-1, 6, 1000}) EXPECT_EQ(list->getObject(outside), nullptr) << outside;
}

TEST_F(MasterAITable, TheFiltersPickTheirEntriesSortedByPriority) {
    loadAI();
    struct Case {
        bool initFlag;
        bool operationFlag;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Ordinary: "regularly" is left out, "init_qb_max" kept; 2, then 5.
        {false, false, {"skill@2", "guard@2", "init_qb_max@3", "attack@5"}},
        {false, true, {"regularly@1"}},
        {true, false, {"init_qb_max@3"}},
        {true, true, {"init_qb_max@3"}},  // the operation flag has no effect then
    };
    for (const Case& c : cases) {
        // The trace prints the two flags as digits: "10" is the init flag on and the operation
        // flag off.
        SCOPED_TRACE(std::to_string(c.initFlag) + std::to_string(c.operationFlag));
        EXPECT_EQ(shown(AIMstList::shared()->getObjectList("boss_1", c.initFlag, c.operationFlag)), c.expected);
    }
    EXPECT_TRUE(AIMstList::shared()->getObjectList("Boss_1", false, false).empty());
    EXPECT_EQ(shown(AIMstList::shared()->getObjectList("slime", false, false)), std::vector<std::string>{"wait@1"});
}

TEST_F(MasterAITable, EveryOperationActionIsLeftOutOfTheOrdinaryList) {
    const char* const operations[] = {"event", "event_unc", "regularly", "hp_operation", "qb_operation",
                                      "bad_operation"};
    // The six operation actions get priority 1 and the others priority 2, so below the priority
    // alone tells from which group an entry came.
    for (const char* action : operations) entry("op", 1, action);
    // The empty action and "Event" belong to the ordinary ones: the names are compared with their
    // letter case, so "Event" is not "event". That makes nine ordinary entries.
    for (const char* action : {"attack", "skill", "guard", "wait", "dir", "turn_end", "script", "", "Event"})
        entry("op", 2, action);
    EXPECT_EQ(AIMstList::shared()->getObjectList("op", false, true).size(), 6u);
    for (const AIMst* e : AIMstList::shared()->getObjectList("op", false, false)) {
        EXPECT_EQ(e->getPriority(), 2) << e->getActionID();
        EXPECT_FALSE(AIMstList::isOperationAction(e->getActionID())) << e->getActionID();
    }
    EXPECT_EQ(AIMstList::shared()->getObjectList("op", false, false).size(), 9u);
}

// Enough entries that an unstable sort would reorder equal priorities.
TEST_F(MasterAITable, EqualPrioritiesKeepTheirFileOrderInALongList) {
    const int kEntries = 60;
    // 7 leaves 1 when divided by 3, so the priorities run 0, 1, 2, 0, 1, 2 and each is given to
    // twenty entries. The before-wait stores n, the order of adding, which is what the loop below
    // reads to see whether equal priorities kept their order.
    for (int n = 0; n < kEntries; ++n) entry("many", (n * 7) % 3, "attack")->setBeforeWait(n);
    const auto sorted = AIMstList::shared()->getObjectList("many", false, false);
    ASSERT_EQ(sorted.size(), static_cast<size_t>(kEntries));
    for (size_t i = 1; i < sorted.size(); ++i) {
        const AIMst* a = sorted.at(i - 1);
        const AIMst* b = sorted.at(i);
        ASSERT_LE(a->getPriority(), b->getPriority()) << i;
        if (a->getPriority() == b->getPriority()) {
            // Strictly less, since no two entries share a before-wait. An entry listed twice would
            // fail here too.
            EXPECT_LT(a->getBeforeWait(), b->getBeforeWait()) << i;
        }
    }
}

TEST_F(MasterAITable, ConditionPiecesOfFourPartsBecomeTerms) {
    loadAI();
    const auto terms = AIMstList::shared()->getObject("boss_1", 2)->getActTermList();
    engine::AutoreleasePool::getInstance()->clear();  // the frame ends: the vector alone holds them
    // The empty piece is dropped, the three-part piece passed over, the fifth part ignored.
    ASSERT_EQ(terms.size(), 2u);
    struct Term {
        int targetID;
        const char* targetParam;
        const char* termID;
        const char* param;
        int intParam;
    };
    // The integer value is the number at the start of the parameter: "2@3" gives 2, while the text
    // itself stays whole.
    const Term expected[] = {{4, "aliveall", "alive", "1", 1}, {0, "all", "turn_act", "2@3", 2}};
    for (size_t i = 0; i < terms.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(terms.at(i)->getTargetID(), expected[i].targetID);
        EXPECT_EQ(terms.at(i)->getTargetParam(), expected[i].targetParam);
        EXPECT_EQ(terms.at(i)->getTermID(), expected[i].termID);
        EXPECT_EQ(terms.at(i)->getParam(), expected[i].param);
        EXPECT_EQ(terms.at(i)->getIntParam(), expected[i].intParam);
        // With the pool cleared, a count of 1 is the vector's own reference. A higher count would
        // mean that something else still holds the term.
        EXPECT_EQ(terms.at(i)->getReferenceCount(), 1u);
    }
    // Only short pieces (three parts and two): no term, so the entry always applies.
    EXPECT_TRUE(AIMstList::shared()->getObject("slime", 1)->getActTermList().empty());
    EXPECT_TRUE(AIMstList::shared()->getObject("boss_1", 3)->getActTermList().empty());
}

TEST_F(MasterAITable, ALoadReplacesTheWholeTable) {
    // The entry added by code must be gone after the load. Were rows only appended, the count
    // would be 7 and not 6.
    entry("stale", 1, "attack");
    loadAI();
    EXPECT_EQ(AIMstList::shared()->getObject("stale", 1), nullptr);
    EXPECT_EQ(AIMstList::shared()->getCount(), 6);
}

}  // namespace
