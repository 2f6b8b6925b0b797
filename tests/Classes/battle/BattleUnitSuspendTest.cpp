// The unit's texts of the suspended battle: the 37 status fields, the
// passive limit records and the passive sets, written and read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleNumbersUnit.h"
#include "GameWorld.h"
#include "common/CommonUtils.h"

namespace {

class BattleUnitSuspendTest : public tv2test::GameTestFixture {};

std::vector<std::string> fields(const std::string& text) {
    // A piece is kept when its ':' arrives, so "a:b:" gives a and b. Text after the last ':' is
    // not returned and fails the check at the end; an empty text gives no fields.
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == ':') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    EXPECT_EQ(cur, "") << "the text ends with its separator";
    return out;
}

TEST_F(BattleUnitSuspendTest, TheStatusTextHasThirtySevenClosedFieldsAndRoundTrips) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    u.setUserUnitID("u-77");
    u.setMaxHpUp(30);
    u.setMaxMyHpUp(12);
    u.setHpRaw(640);
    u.setX(123.75f);
    u.setY(-40.5f);
    u.setDefaultX(120);
    u.setDefaultY(80.25f);
    u.setBasePartyPosition(3);
    u.setPartyPosition(4);
    u.setLeaderFlg(true);
    u.setFriendFlg(true);
    u.setRandmSeed(98765);
    u.setInsensitiveFlg(true);
    u.setEscapeFlg(true);
    u.setGuardFlg(true);
    u.setLineNum(2);
    u.setUniquePoint(5);
    const std::string text = u.getSuspendUnitStatusStr();
    const std::vector<std::string> f = fields(text);
    ASSERT_EQ(f.size(), 37u) << text;
    // The order here is the saved format, and reading goes by position: a field put in the middle
    // would shift those behind it. The zeros stand for values this test leaves unset, such as the
    // reinforcement flag in field 15.
    const std::vector<std::string> head = {"u-77", "30", "12", "640", "0", "0", "5", "123.75", "-40.5", "120",
                                           "80.25", "3", "4", "1", "0", "1", "98765", "1", "0", "1", "1", "2",
                                           "0"};
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(f[i], head[i]) << "field " << i + 1;
    for (size_t i = 23; i < 37; ++i) EXPECT_EQ(f[i], "0") << "field " << i + 1;

    // A new unit is used for reading, so the values checked below can come from the text alone and
    // not from the setters above.
    NumbersUnit back(BattleUnit::TYPE_PLAYER, 10, 10);
    back.parseSuspendUnitStatusStr(text);
    EXPECT_EQ(back.getUserUnitID(), "u-77");
    EXPECT_EQ(back.getMaxHpUp(), 30);
    EXPECT_EQ(back.getMaxMyHpUp(), 12);
    EXPECT_EQ(back.getHp(), 640);
    EXPECT_EQ(back.getUniquePoint(), 5);
    EXPECT_FLOAT_EQ(back.getX(), 123) << "positions come back whole";
    // The text holds the fractions, and reading drops them toward zero: 123.75 becomes 123 and
    // -40.5 becomes -40, not -41.
    EXPECT_FLOAT_EQ(back.getY(), -40);
    EXPECT_FLOAT_EQ(back.getDefaultY(), 80);
    EXPECT_EQ(back.getBasePartyPosition(), 3);
    EXPECT_EQ(back.getPartyPosition(), 4);
    EXPECT_TRUE(back.isLeader());
    EXPECT_FALSE(back.isReinforcement());
    EXPECT_TRUE(back.isFriend());
    EXPECT_EQ(back.getRandmSeed(), 98765);
    EXPECT_TRUE(back.isInsensitive());
    EXPECT_TRUE(back.getEscapeFlg());
    EXPECT_TRUE(back.isGuard());
    EXPECT_EQ(back.getLineNum(), 2);
}

TEST_F(BattleUnitSuspendTest, HpAboveTheMaximumIsWrittenAsTheMaximum) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    // The raw setter lets HP stand above the maximum, which the writer then has to bring down; HP
    // is field 4, index 3.
    u.setHpRaw(5000);
    EXPECT_EQ(fields(u.getSuspendUnitStatusStr())[3], std::to_string(u.getTotalMaxHp()));
}

TEST_F(BattleUnitSuspendTest, AShortStatusTextRestoresOnlyTheFieldsItHas) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    u.setLineNum(3);
    u.setRandmSeed(11);
    u.setGuardFlg(true);
    // The text has nine fields and ends with the y position. The line, seed and guard flag come
    // later in the format, so the values set above must survive the read.
    u.parseSuspendUnitStatusStr("u-1:0:0:420:0:0:0:15:25:");
    EXPECT_EQ(u.getUserUnitID(), "u-1");
    EXPECT_EQ(u.getHp(), 420);
    EXPECT_FLOAT_EQ(u.getY(), 25);
    EXPECT_EQ(u.getLineNum(), 3) << "not in the text";
    EXPECT_EQ(u.getRandmSeed(), 11);
    EXPECT_TRUE(u.isGuard());
    u.parseSuspendUnitStatusStr("");
    EXPECT_EQ(u.getHp(), 420) << "an empty text changes nothing";
}

TEST_F(BattleUnitSuspendTest, PassiveLimitRecordsAreSevenValuesEachAndRoundTrip) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    EXPECT_EQ(u.getSuspendPassiveLimitDataStr(), "");
    // The push adds the new record to the list it is given and returns it, so the setters below
    // change the record inside the unit's list.
    PassiveLimitData* a = BattleUnitPassive::createPassiveLimitDataPush(u.getPassiveLimitList(), 44, 2);
    a->setCount(3);
    a->setEnable(1);
    a->setLastParam(2000);
    a->setNextTurn(9);
    PassiveLimitData* b = BattleUnitPassive::createPassiveLimitDataPush(u.getPassiveLimitList(), 40, -1);
    b->setBuffID(12);
    const std::string text = u.getSuspendPassiveLimitDataStr();
    // A record is its ID, count, enable flag, last parameter, next turn, the third argument of the
    // push and the buff ID. A comma closes each value, and ':' stands between records but not
    // after the last one.
    EXPECT_EQ(text, "44,3,1,2000,9,2,0,:40,0,0,0,0,-1,12,");

    NumbersUnit back(BattleUnit::TYPE_PLAYER, 10, 10);
    // The record cut short in the middle is skipped; the others come back.
    back.parseSuspendPassiveLimitDataStr(text + ":52,1,1:");
    ASSERT_EQ(back.getPassiveLimitList().size(), 2u);
    EXPECT_EQ(back.getSuspendPassiveLimitDataStr(), text);
    back.parseSuspendPassiveLimitDataStr("53,1,1,0,0");
    // A text without one complete record leaves the list as it was; the two earlier records are
    // not cleared.
    EXPECT_EQ(back.getPassiveLimitList().size(), 2u) << "five values are not a record";
    // Read again (a second resume), the list is the text's, not twice over.
    back.parseSuspendPassiveLimitDataStr(text);
    EXPECT_EQ(back.getSuspendPassiveLimitDataStr(), text);
    back.parseSuspendPassiveLimitDataStr("40,1,0,0,0,-1,12,");
    // Reading replaces the list: the two records from before are gone and the text's single one
    // remains.
    EXPECT_EQ(back.getSuspendPassiveLimitDataStr(), "40,1,0,0,0,-1,12,");
}

TEST_F(BattleUnitSuspendTest, ThePassiveTextIsTheEvaluatorsAndComesBack) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    u.setPassiveParam(1, "10,10,10,10", 1, "0");
    EXPECT_EQ(u.getSuspendPassiveStr(), "1:1:0:0:10,10,10,10:");
    NumbersUnit back(BattleUnit::TYPE_PLAYER, 10, 10);
    back.parseSuspendPassiveStr(u.getSuspendPassiveStr());
    EXPECT_EQ(back.getSuspendPassiveStr(), "1:1:0:0:10,10,10,10:");
    // Beyond equal texts, the restored passive has to work: the evaluator finds the 10 in its
    // parameters again.
    EXPECT_FLOAT_EQ(back.getPassive().calcAtkPassiveCorrection(0), 10);
}

}  // namespace

namespace {

// The flags' part of the AI text: up to its first ','.
std::vector<std::string> flagFields(const std::string& aiText) { return fields(aiText.substr(0, aiText.find(','))); }

// The flags' text is kept between writes: each flag changed after a write
// shows in the next one, whichever way it was changed, and a flag set back
// gives the earlier text again.
TEST_F(BattleUnitSuspendTest, TheAITextFollowsEveryFlagChangedBetweenWrites) {
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 10, 10);
    // This text is the reference for the loop: after a flag is changed and set back, the whole AI
    // text must equal it again, so no change may leak into another part.
    const std::string before = u.getSuspendAI();
    ASSERT_EQ(flagFields(before).size(), 100u) << before;
    for (int n = 1; n <= 100; ++n) {
        const int old = u.getAIFlgNumber(n);
        // 7 * n is at least 7, so the new value differs from the old one, and a kept text that was
        // not renewed fails below. Flag 3, for example, goes up by 21.
        u.setAIFlgNumber(n, old + 7 * n);
        const std::vector<std::string> f = flagFields(u.getSuspendAI());
        ASSERT_EQ(f.size(), 100u);
        EXPECT_EQ(f[n - 1], std::to_string(old + 7 * n)) << "flag " << n;
        // The flag goes back through the other setter, which counts from 0 where setAIFlgNumber
        // counts from 1. Both ways of writing must renew the kept text.
        u.setAIFlg(n - 1, old);
        EXPECT_EQ(u.getSuspendAI(), before) << "flag " << n;
    }
    // Both flags start at 1, and the write that follows keeps a text with those values. The
    // counters below then have to make that text out of date by themselves.
    u.setAIFlgNumber(85, 1);
    u.setAIFlgNumber(95, 1);
    (void)u.getSuspendAI();
    u.incAICriticalCntUp(2);
    u.incAISparkCntUp(3);
    const std::vector<std::string> f = flagFields(u.getSuspendAI());
    ASSERT_EQ(f.size(), 100u);
    // The counters add to flags 85 and 95, which are indexes 84 and 94 here: 1 + 2 = 3 and 1 + 3 =
    // 4.
    EXPECT_EQ(f[84], "3");
    EXPECT_EQ(f[94], "4");
}

}  // namespace
