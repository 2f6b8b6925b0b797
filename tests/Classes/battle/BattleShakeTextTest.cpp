// Shake texts of the effect tables turned into the battle's shake effects:
// the two kinds, the base wait, absent and dropped fields, kinds that add
// nothing, and no maker installed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "battle/view/BattleEffectList.h"
#include "battle/view/BattleShakeEffect.h"
#include "rules/GameUtils.h"

namespace {

// Every test runs a text through GameUtils::createShake and reads the result from the shared
// BattleEffectList. The two are joined by a maker that registerBattleEffects installs, so the
// set-up has to install it before a text can add anything.
class BattleShakeText : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        registerBattleEffects();
    }
    static BattleEffectList* list() { return BattleEffectList::shared(); }
};

// What one entry should become. The times are in seconds although the texts give frames at 60 a
// second; wait stays in frames.
struct Shake {
    bool easing;
    float width, height;
    int count;
    float seconds, seconds2;
    int wait;
};

// An entry reads wait:kind:width:height:count:frames:frames2, and commas part the entries. Kind 1
// is the plain shake and kind 2 the easing one; 0 and 3 add nothing. So "5:2:8:4:9:12:24" is an
// easing shake of 8 by 4 that waits 5 frames and has times 12/60 = 0.2 and 24/60 = 0.4.
TEST_F(BattleShakeText, EachEntryOfAKnownKindAddsOneShake) {
    struct Case {
        std::string text;
        int baseWait;
        std::vector<Shake> shakes;
    };
    // The base wait is added to each entry's own: 12 + 6 = 18, and 10 - 2 = 8. Dropping an empty
    // field moves the later ones forward: "0:1::4:2:30" gives width 4, height 2 and count 30, with
    // nothing left for the time.
    const Case cases[] = {
        {"0:1:10:0:3:30", 12, {{false, 10, 0, 3, 0.5f, 0, 12}}},
        {"5:2:8:4:9:12:24", 0, {{true, 8, 4, 0, 0.2f, 0.4f, 5}}},
        {"0:1:10:0:3:30,6:2:1:2:0:60:30", 12, {{false, 10, 0, 3, 0.5f, 0, 12}, {true, 1, 2, 0, 1, 0.5f, 18}}},
        {"3:1:7", 1, {{false, 7, 0, 1, 0, 0, 4}}},             // absent fields: count 1, no time
        {"-2:1:6.5:1.5:2:15", 10, {{false, 6.5f, 1.5f, 2, 0.25f, 0, 8}}},
        {"0:1::4:2:30", 0, {{false, 4, 2, 30, 0, 0, 0}}},       // the empty field is dropped
        {"0:3:10:10:1:30", 0, {}},
        {"7", 0, {}},
        {"0:0:10:10:1:30,,", 0, {}},
        {"", 0, {}},
        {"2147483647:1:1:1:1:60", 5, {{false, 1, 1, 1, 1, 0, 2147483647}}},  // kept within int
    };
    for (const Case& c : cases) {
        // The list is shared and createShake only adds to it, so without this the counts would
        // grow from case to case.
        list()->removeAllObjects();
        GameUtils::createShake(c.text, c.baseWait);
        // This has to stop the test on a mismatch, because the loop below uses the same index for
        // both lists.
        ASSERT_EQ(static_cast<size_t>(list()->getCount()), c.shakes.size()) << c.text;
        for (size_t i = 0; i < c.shakes.size(); ++i) {
            const auto* e = dynamic_cast<const BattleShakeEffect*>(list()->getObject(static_cast<int>(i)));
            ASSERT_TRUE(e) << c.text;
            const Shake& w = c.shakes[i];
            EXPECT_EQ(e->isEasing(), w.easing) << c.text;
            EXPECT_FLOAT_EQ(e->getShakeW(), w.width) << c.text;
            EXPECT_FLOAT_EQ(e->getShakeH(), w.height) << c.text;
            // The count is compared for plain shakes only; the easing rows hold 0 here even where
            // the text says 9.
            if (!w.easing) EXPECT_EQ(e->getShakeCnt(), w.count) << c.text;
            EXPECT_FLOAT_EQ(e->getShakeTime(), w.seconds) << c.text;
            EXPECT_FLOAT_EQ(e->getShakeTime2(), w.seconds2) << c.text;
            EXPECT_EQ(e->getWaitFrames(), w.wait) << c.text;
            EXPECT_FALSE(e->getReverseFlg()) << c.text;
        }
    }
}

TEST_F(BattleShakeText, WithoutTheBattleMakerAShakeTextAddsNothing) {
    GameUtils::setShakeMaker(nullptr);
    GameUtils::createShake("0:1:10:0:3:30", 12);
    EXPECT_EQ(list()->getCount(), 0);
    // Installing the maker again shows that the same text works once more, so the missing maker
    // was the only reason for the empty list.
    registerBattleEffects();
    GameUtils::createShake("0:1:10:0:3:30", 12);
    EXPECT_EQ(list()->getCount(), 1);
}

TEST_F(BattleShakeText, TheWorldResetEmptiesTheList) {
    GameUtils::createShake("0:1:10:0:3:30", 0);
    ASSERT_EQ(list()->getCount(), 1);
    tv2test::GameWorld::reset();
    EXPECT_EQ(list()->getCount(), 0);
}

}  // namespace
