// The result chain's two decisions: the step after each step, and the
// screen the chain returns to, as one table of cases each.
#include <gtest/gtest.h>

#include <functional>

#include "mission/MissionResultRoute.h"

using namespace mission_result;

namespace {

// One row of the step table: the step just finished, the facts it ended with and the choice
// expected from nextStep. The three flags come last and default to false, so a row writes them out
// only when it expects one of them raised.
struct StepCase {
    const char* name;
    int step;
    // Edits default facts in place. The rows begin with f = cleared(type), which replaces the
    // whole object, so any other field has to be set after that assignment or it is lost.
    std::function<void(StepFacts&)> facts;
    int next;
    bool nextParty = false;
    bool nextFriend = false;
    bool viaStepScene = false;
};

// Leaves everything but the two fields at its default. The rows for a lost run use it too and then
// set cleared back to false, which keeps the type.
StepFacts cleared(int type) {
    StepFacts f;
    f.cleared = true;
    f.clearType = type;
    return f;
}

TEST(MissionResultRoute, EachStepLeadsToTheStepItsFactsCallFor) {
    // Several rows set two facts at once to pin which one wins. After a party, challengesToShow
    // beats drops, and autoRepeat beats friendOffer. A lost type 1 run ends the chain even with a
    // bonus, while a lost type 11 run still goes to STEP_QUELHUN. With partyCount 2, partyNo 1
    // stays on STEP_PARTY with nextParty raised, and partyNo 2 moves on to the drops.
    const StepCase cases[] = {
        {"type 1 with bonus", STEP_START, [](StepFacts& f) { f = cleared(1); f.bonus = true; }, STEP_BONUS},
        {"type 1 without bonus", STEP_START, [](StepFacts& f) { f = cleared(1); }, STEP_UNIT_EXP},
        {"type 3 with bonus", STEP_START, [](StepFacts& f) { f = cleared(3); f.bonus = true; }, STEP_BONUS},
        {"type 99 without bonus", STEP_START, [](StepFacts& f) { f = cleared(99); }, STEP_UNIT_EXP},
        {"mini-game with bonus", STEP_START,
         [](StepFacts& f) { f = cleared(2); f.miniGameResult = true; f.bonus = true; }, STEP_BONUS},
        {"mini-game with open challenges", STEP_START,
         [](StepFacts& f) { f = cleared(2); f.miniGameResult = true; f.challengesOpen = true; }, STEP_CHALLENGE},
        {"mini-game with nothing to show", STEP_START, [](StepFacts& f) { f = cleared(2); f.miniGameResult = true; },
         STEP_END},
        {"mini-game without a result", STEP_START, [](StepFacts& f) { f = cleared(2); f.bonus = true; }, STEP_END},
        {"type 11", STEP_START, [](StepFacts& f) { f = cleared(11); }, STEP_QUELHUN},
        {"type 11 lost still scores", STEP_START, [](StepFacts& f) { f = cleared(11); f.cleared = false; },
         STEP_QUELHUN},
        {"type 12", STEP_START, [](StepFacts& f) { f = cleared(12); }, STEP_QUELHUN_SCORE},
        {"type 12 with bonus", STEP_START, [](StepFacts& f) { f = cleared(12); f.bonus = true; }, STEP_BONUS},
        {"not cleared", STEP_START, [](StepFacts& f) { f = cleared(1); f.cleared = false; f.bonus = true; },
         STEP_END},
        {"a type without steps ends the chain", STEP_START, [](StepFacts& f) { f = cleared(7); f.bonus = true; },
         STEP_END},
        {"bonus of a mini-game to challenges", STEP_BONUS,
         [](StepFacts& f) { f = cleared(2); f.challengesOpen = true; }, STEP_CHALLENGE},
        {"bonus of type 1", STEP_BONUS, [](StepFacts& f) { f = cleared(1); }, STEP_UNIT_EXP},
        {"unit exp", STEP_UNIT_EXP, [](StepFacts& f) { f = cleared(1); }, STEP_PARTY},
        {"party 1 of two", STEP_PARTY, [](StepFacts& f) { f = cleared(1); f.partyCount = 2; f.partyNo = 1; },
         STEP_PARTY, true},
        {"party 2 of two with drops", STEP_PARTY,
         [](StepFacts& f) { f = cleared(1); f.partyCount = 2; f.partyNo = 2; f.drops = true; }, STEP_DROP},
        {"party with challenges", STEP_PARTY,
         [](StepFacts& f) { f = cleared(1); f.challengesToShow = true; f.drops = true; }, STEP_CHALLENGE},
        {"party repeating", STEP_PARTY, [](StepFacts& f) { f = cleared(1); f.autoRepeat = true; f.friendOffer = true; },
         STEP_REPEAT},
        {"party with a friend offer", STEP_PARTY, [](StepFacts& f) { f = cleared(1); f.friendOffer = true; },
         STEP_FRIEND},
        {"challenges of type 99 with drops", STEP_CHALLENGE, [](StepFacts& f) { f = cleared(99); f.drops = true; },
         STEP_DROP},
        {"challenges of a mini-game", STEP_CHALLENGE, [](StepFacts& f) { f = cleared(2); f.drops = true; }, STEP_END},
        {"drops repeating", STEP_DROP, [](StepFacts& f) { f = cleared(1); f.autoRepeat = true; f.drops = true; },
         STEP_REPEAT},
        {"drops with a friend offer", STEP_DROP, [](StepFacts& f) { f = cleared(1); f.friendOffer = true; },
         STEP_FRIEND},
        {"drops with nothing more", STEP_DROP, [](StepFacts& f) { f = cleared(1); }, STEP_END},
        {"repeat check", STEP_REPEAT, [](StepFacts& f) { f = cleared(1); }, STEP_END},
        {"friend request, more helpers", STEP_FRIEND, [](StepFacts& f) { f = cleared(1); }, STEP_FRIEND, false, true},
        {"friend request, the last", STEP_FRIEND, [](StepFacts& f) { f = cleared(1); f.lastFriendRequest = true; },
         STEP_END, false, false, true},
        {"quelhun to its score", STEP_QUELHUN, [](StepFacts& f) { f = cleared(11); }, STEP_QUELHUN_SCORE},
        {"score to challenges", STEP_QUELHUN_SCORE, [](StepFacts& f) { f = cleared(11); }, STEP_CHALLENGE},
    };
    for (const StepCase& c : cases) {
        // Built anew for each row, so a fact set by one case can't leak into the next.
        StepFacts facts;
        c.facts(facts);
        const StepChoice choice = nextStep(c.step, facts);
        // The row's name is added to the message because all rows fail on the same source line.
        // EXPECT lets the remaining rows run after a failure.
        EXPECT_EQ(choice.next, c.next) << c.name;
        EXPECT_EQ(choice.nextParty, c.nextParty) << c.name;
        EXPECT_EQ(choice.nextFriend, c.nextFriend) << c.name;
        // Raised in a single row, the last friend request; in the others this checks that the flag
        // stays down.
        EXPECT_EQ(choice.viaStepScene, c.viaStepScene) << c.name;
    }
}

// One row of the return table: the inputs of returnScene, then the three values expected back. A
// row whose scene stands alone expects -1 for both backScene and dimensionType.
struct ReturnCase {
    const char* name;
    MissionKind kind;
    bool bonus;
    // Five neighbouring ints filled by position, so two swapped values in a row still compile and
    // merely test another case.
    int returnKind, areaKind, areaSubKind, parentKind, parentSubKind;
    int scene, backScene, dimensionType;
};

TEST(MissionResultRoute, TheChainReturnsByMissionKindBonusReturnKindAndAreas) {
    // For a normal mission with a bonus, return kind 0 goes by the area: 100 gives 15300, 3 gives
    // 15200 and 1 gives 15100. Return kind 1 goes by the parent instead: with area 100 throughout,
    // parent 7 gives 15200 and parent 2 gives 15100. For dimension missions the parent's sub kind
    // also sets dimensionType: 2 gives 2, 4 and 5 give 3, and 9 gives 0.
    const ReturnCase cases[] = {
        {"normal without bonus", MissionKind::Normal, false, 0, 3, 0, 3, 0, 15300, -1, -1},
        {"normal bonus, dungeon", MissionKind::Normal, true, 0, 100, 0, 3, 0, 15300, -1, -1},
        {"normal bonus, story area", MissionKind::Normal, true, 0, 3, 0, 2, 0, 15200, -1, -1},
        {"normal bonus, other area", MissionKind::Normal, true, 0, 1, 0, 3, 0, 15100, -1, -1},
        {"normal bonus, kind 1, parent area select", MissionKind::Normal, true, 1, 100, 0, 7, 0, 15200, -1, -1},
        {"normal bonus, kind 1, parent other", MissionKind::Normal, true, 1, 100, 0, 2, 0, 15100, -1, -1},
        {"dimension without bonus outside a dungeon", MissionKind::Dimension, false, 0, 3, 0, 2, 0, 1000, -1, -1},
        {"dimension dungeon sub 2, parent area", MissionKind::Dimension, false, 0, 100, 2, 4, 0, 15300, -1, -1},
        {"dimension dungeon sub 2, parent world", MissionKind::Dimension, false, 0, 100, 2, 2, 0, 16504, 16505, -1},
        {"dimension dungeon, parent sub 4", MissionKind::Dimension, false, 0, 100, 1, 2, 4, 16504, 16500, 3},
        {"dimension dungeon, parent sub 9", MissionKind::Dimension, true, 0, 100, 1, 2, 9, 16504, 16500, 0},
        {"dimension bonus outside a dungeon", MissionKind::Dimension, true, 0, 3, 0, 2, 2, 16500, -1, 2},
        {"dimension bonus kind 1, parent area", MissionKind::Dimension, true, 1, 100, 0, 6, 0, 15200, -1, -1},
        {"dimension bonus kind 1, parent 2 sub 2", MissionKind::Dimension, true, 1, 100, 0, 2, 2, 16505, -1, -1},
        {"dimension bonus kind 1, other parent", MissionKind::Dimension, true, 1, 100, 0, 2, 5, 16500, -1, 3},
        {"ranking kind 0", MissionKind::RankingEvent, true, 0, 100, 0, 0, 0, 35000, -1, -1},
        {"ranking kind 1", MissionKind::RankingEvent, false, 1, 100, 0, 0, 0, 33000, -1, -1},
        {"laboratory kind 0", MissionKind::Laboratory, false, 0, 100, 0, 0, 0, 33100, -1, -1},
        {"laboratory kind 1", MissionKind::Laboratory, true, 1, 100, 0, 0, 0, 33000, -1, -1},
        {"no known kind goes home", MissionKind::Other, true, 1, 100, 0, 3, 0, 1000, -1, -1},
    };
    for (const ReturnCase& c : cases) {
        // The main-story fields stay at their defaults here, and dungeonArea isn't checked; the
        // story test below covers both.
        ReturnFacts f;
        f.kind = c.kind;
        f.bonus = c.bonus;
        f.returnKind = c.returnKind;
        f.areaKind = c.areaKind;
        f.areaSubKind = c.areaSubKind;
        f.parentKind = c.parentKind;
        f.parentSubKind = c.parentSubKind;
        const ReturnChoice choice = returnScene(f);
        EXPECT_EQ(choice.scene, c.scene) << c.name;
        EXPECT_EQ(choice.backScene, c.backScene) << c.name;
        EXPECT_EQ(choice.dimensionType, c.dimensionType) << c.name;
    }
}

}  // namespace

namespace {

// Holds just the inputs that vary between the story cases; the loop sets the others to the same
// values for all rows.
struct StoryCase {
    const char* name;
    int returnKind, parentKind;
    bool lastMainStory;
    int scene, dungeonArea;
};

// The last main-story mission of a story area's last dungeon goes on to the
// next story area's dungeon map; any other return keeps its scene alone.
TEST(MissionResultRoute, TheLastMainStoryMissionReturnsToTheNextStoryAreasDungeonMap) {
    // The first row is the one that gets a dungeon area. Each later row changes a single input of
    // it, so a failure points at the condition that was dropped.
    const StoryCase cases[] = {
        {"the last one", 1, 3, true, 15200, 32},
        {"not the last", 1, 3, false, 15200, -1},
        {"return kind 0", 0, 3, true, 15300, -1},
        {"a parent that is no dungeon map", 1, 2, true, 15100, -1},
    };
    for (const StoryCase& c : cases) {
        ReturnFacts f;
        f.kind = MissionKind::Normal;
        f.bonus = true;
        f.returnKind = c.returnKind;
        // With area 100, the row of return kind 0 lands on 15300, as in the table above, instead
        // of following its parent.
        f.areaKind = 100;
        f.parentKind = c.parentKind;
        f.lastMainStory = c.lastMainStory;
        // Set for all rows, so an expected -1 shows that the route held the area back, not that
        // there was none to give.
        f.nextStoryArea = 32;
        const ReturnChoice choice = returnScene(f);
        EXPECT_EQ(choice.scene, c.scene) << c.name;
        EXPECT_EQ(choice.dungeonArea, c.dungeonArea) << c.name;
    }
}

}  // namespace
