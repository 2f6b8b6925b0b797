// The pending hits: scheduling and spark detection, the frame a hit lands
// on and what it changes, the spark rate and effects, money pieces, and the
// hits of a unit that goes away.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../ui/BitmapFontFixture.h"
#include "BattleHarness.h"
#include "BattleNumbersUnit.h"
#include "GLTestContext.h"
#include "GameWorld.h"
#include "battle/BattleItemList.h"
#include "battle/BattleLog.h"
#include "battle/DamageList.h"
#include "battle/view/BattleEffectList.h"
#include "lib/cri/FileManager.h"
#include "player/UserConfigInfo.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "base/AutoreleasePool.h"
#include "core/ActionManager.h"
#include "core/Director.h"

namespace {

// Steps the queue until it is empty (or the frame limit): the frames stepped.
int drain(int limit = 400) {
    // A queue that does not empty ends the loop at the limit rather than hanging the test, so a
    // result equal to the limit can mean that hits are still pending.
    int frames = 0;
    while (DamageList::shared()->getCount() > 0 && frames < limit) {
        DamageList::shared()->update();
        ++frames;
    }
    return frames;
}

// Every hit made here aims at the same spot, (100, 100), which is what makes numbers landing
// together compete for room. The result is a plain pointer; tests that read a hit after it has
// left the queue hold it in a RefPtr.
DamageData* hit(int type, BattleUnit* dealer, BattleUnit* target, int amount, int wait, int missType = 0,
                bool fixed = false) {
    return DamageList::shared()->setDamage(type, dealer, target, DamageData::PROC_DAMAGE, 100, 100,
                                           DamageParam::create(amount), wait, missType, 0, fixed);
}

// Base and current HP start equal, so a test reads the damage straight from getHp(): 1000 with a
// hit of 300 leaves 700.
std::unique_ptr<NumbersUnit> enemy(int hp) {
    auto u = std::make_unique<NumbersUnit>(BattleUnit::TYPE_ENEMY, 10, 10);
    u->setBaseHp(hp);
    u->setHpRaw(hp);
    return u;
}

// Every shown number as the screen has it: text, place, scale, opacity,
// visibility, layer, running actions and each glyph.
std::string numbersNow() {
    std::ostringstream out;
    // Nine significant digits tell any two different floats apart, so equal text means equal
    // values.
    out.precision(9);
    DamageList* list = DamageList::shared();
    for (int i = 0; i < list->getCount(); ++i) {
        const BitmapLabelEx* label = list->getObject(i)->getLabel();
        // A hit without a label adds nothing, so a frame in which no number shows gives an empty
        // string. The fight comparison counts its shown frames by that.
        if (!label) continue;
        const engine::Vec2 at = label->getPositionUI();
        // Parent and texture are written as present or absent and not as addresses, which may
        // differ between two runs that look the same.
        out << i << " '" << label->getString() << "' " << at.x << "," << at.y << " s" << label->getScaleX() << ","
            << label->getScaleY() << " o" << int(label->getOpacity()) << "/" << int(label->getDisplayedOpacity())
            << " v" << label->isVisible() << " p" << (label->getParent() != nullptr) << " z"
            << label->getLocalZOrder() << " a" << label->getNumberOfRunningActions() << " t"
            << (label->getFontTexture() != nullptr) << " r" << label->isRelayout();
        for (const GameSprite* glyph : label->getGlyphSprites()) {
            out << " [" << glyph->getPosition().x << "," << glyph->getPosition().y << " "
                << glyph->getAnchorPoint().x << "," << glyph->getAnchorPoint().y << " "
                << int(glyph->getDisplayedOpacity()) << " " << glyph->getContentSize().width << "]";
        }
        out << "\n";
    }
    return out.str();
}

// The numbers' state before each frame of a six-on-six fight on open layers.
std::vector<std::string> numbersOverAFight(long seed) {
    battleharness::FightScript script = battleharness::sixOnSix(seed);
    script.layers = true;
    battleharness::HarnessWorld world(script);
    battleharness::FrameLoop loop(world.manager());
    battleharness::FightResult result;
    std::vector<std::string> frames;
    // The state is copied out as text before each frame, so two fights can still be compared after
    // their labels have been used again for other hits.
    battleharness::playFrames(world, script, loop, result, [&frames] { frames.push_back(numbersNow()); });
    // Ends the battle before the world goes, so that numbers kept from it are in the state in
    // which the next fight finds them.
    world.manager()->exitBattle();
    return frames;
}

}  // namespace

class DamageListTest : public tv2test::GameTestFixture {};

TEST_F(DamageListTest, SparksNeedTwoDealersWithinAFrame) {
    // Waits 10 and 11 spark in either order of scheduling, and so do equal ones, but 10 and 12 are
    // two frames apart and do not. The kinds vary for the second hit; attack and skill pair up,
    // while item, script and the two extra kinds do not.
    struct Case {
        int firstWait;
        int secondWait;
        bool sameDealer;
        int secondKind;
        bool sparks;
    } cases[] = {
        {10, 11, false, DamageData::KIND_ATTACK, true},
        {10, 9, false, DamageData::KIND_SKILL, true},
        {10, 10, false, DamageData::KIND_ATTACK, true},
        {10, 12, false, DamageData::KIND_ATTACK, false},
        {10, 11, true, DamageData::KIND_ATTACK, false},
        {10, 11, false, DamageData::KIND_ITEM, false},
        {10, 11, false, DamageData::KIND_SCRIPT, false},
        {10, 11, false, DamageData::KIND_PASSIVE_EXTRA, false},
        {10, 11, false, DamageData::KIND_BUFF_EXTRA, false},
        {0, 0, false, DamageData::KIND_ATTACK, false},  // the other hit is already due
    };
    for (const Case& c : cases) {
        DamageList::shared()->removeAllObjects();
        NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
        NumbersUnit b(BattleUnit::TYPE_PLAYER, 10, 10);
        auto target = enemy(100000);
        DamageData* first = hit(DamageData::KIND_ATTACK, &a, target.get(), 10, c.firstWait);
        DamageData* second = hit(c.secondKind, c.sameDealer ? &a : &b, target.get(), 10, c.secondWait);
        // Nothing has been stepped yet, so the pair is found while the second hit is being
        // scheduled. That call also marks the first hit, which was set without a partner.
        EXPECT_EQ(first->getSparkEnable(), c.sparks) << c.firstWait << " " << c.secondWait << " " << c.secondKind;
        EXPECT_EQ(second->getSparkEnable(), c.sparks) << c.firstWait << " " << c.secondWait << " " << c.secondKind;
    }
}

TEST_F(DamageListTest, MissedRecoveredAndFixedHitsNeverSpark) {
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
    NumbersUnit b(BattleUnit::TYPE_PLAYER, 10, 10);
    auto target = enemy(1000);
    // The later hits share this one's target and wait but have another dealer, so they would spark
    // if they were plain. Just the miss, the fixed flag or the recovery can be what stops them.
    DamageData* first = hit(DamageData::KIND_ATTACK, &a, target.get(), 10, 10);
    EXPECT_FALSE(hit(DamageData::KIND_ATTACK, &b, target.get(), 10, 10, 1)->getSparkEnable()) << "a miss";
    EXPECT_FALSE(hit(DamageData::KIND_ATTACK, &b, target.get(), 10, 10, 0, true)->getSparkEnable()) << "fixed";
    EXPECT_FALSE(DamageList::shared()
                     ->setRecover(DamageData::KIND_ATTACK, &b, target.get(), 0, 0, DamageParam::create(10), 10, 0)
                     ->getSparkEnable());
    // Read last, so it covers all three attempts: none of them marked the waiting hit either.
    EXPECT_FALSE(first->getSparkEnable());
}

TEST_F(DamageListTest, AHitLandsOnceWhenItsWaitRunsOut) {
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
    auto target = enemy(1000);
    // With a wait of 3, the first two steps leave the target at 1000 and the third takes it to
    // 700.
    DamageData* h = hit(DamageData::KIND_ATTACK, &a, target.get(), 300, 3);
    for (int frame = 1; frame <= 2; ++frame) {
        DamageList::shared()->update();
        EXPECT_EQ(target->getHp(), 1000) << frame;
    }
    DamageList::shared()->update();
    EXPECT_EQ(target->getHp(), 700);
    // The wait is exactly 0 after the landing step, and the query counts a hit by a wait other
    // than 0. One step later the wait is negative and the same hit counts again, so the answer is
    // not a plain "has yet to land".
    EXPECT_FALSE(DamageList::shared()->isUnsetDamage(&a)) << "a wait of exactly 0";
    DamageList::shared()->update();
    // Read one frame after the landing: the dealer, the target and the log each hold 300 and not
    // 600, so the extra step added nothing.
    EXPECT_EQ(a.getActDamageLog(), 300);
    EXPECT_EQ(target->getDefDamageLog(), 300);
    EXPECT_EQ(DamageLogList::shared()->getGiveDamage(&a, target.get()), 300);
    // A landed hit stays in the queue while its number shows, so its dealer still counts as
    // acting.
    EXPECT_TRUE(DamageList::shared()->isActionUnit(&a));
    EXPECT_TRUE(DamageList::shared()->isUnsetDamage(&a)) << "the wait keeps running below 0";
    EXPECT_LT(h->getWaitCount(), 0);
    drain();
    EXPECT_EQ(target->getHp(), 700) << "it lands once";
    // Once the queue is empty the target is free again, which also shows that the drain did not
    // stop at its limit with this hit pending.
    EXPECT_FALSE(DamageList::shared()->isDamageUnit(target.get()));
}

TEST_F(DamageListTest, MissesAndZeroParametersDealNothing) {
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
    auto target = enemy(1000);
    // Either miss type, or the noDamage flag, brings a hit of 50 down to 0. An amount of 0 without
    // them still comes to 1, so that target ends at 999.
    struct Case {
        int missType;
        int amount;
        bool noDamage;
        int shown;
        int hp;
    } cases[] = {{1, 50, false, 0, 1000}, {2, 50, false, 0, 1000}, {0, 0, false, 1, 999}, {0, 50, true, 0, 1000}};
    for (const Case& c : cases) {
        // The cases share one target, so its HP is put back before each; otherwise the 999 of the
        // third case would carry over into the fourth.
        target->setHpRaw(1000);
        DamageParam* p = DamageParam::create(c.amount);
        p->setNoDamage(c.noDamage);
        DamageData* h = DamageList::shared()->setDamageDec(DamageData::KIND_ATTACK, &a, target.get(), 0, 0, p, 0,
                                                           c.missType);
        // The damage is settled when the hit is scheduled and is read before the drain, while the
        // queue still holds the hit.
        EXPECT_EQ(h->getDamage(), c.shown) << c.missType << " " << c.amount;
        drain();
        EXPECT_EQ(target->getHp(), c.hp) << c.missType << " " << c.amount;
    }
}

TEST_F(DamageListTest, AnEscapingTargetIsNeverHit) {
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
    auto target = enemy(1000);
    target->setUnitState(BattleUnit::STATE_ESCAPE);
    hit(DamageData::KIND_ATTACK, &a, target.get(), 300, 0);
    // The wait is 0, so the hit is due at once, yet it stays queued for more than SHOW_LIMIT
    // frames because it cannot land on an escaping unit.
    EXPECT_GT(drain(), DamageData::SHOW_LIMIT) << "it waits out the frame limit";
    EXPECT_EQ(target->getHp(), 1000);
}

TEST_F(DamageListTest, NoCorrectionsMakeASparkOneAndAHalfTimes) {
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
    NumbersUnit b(BattleUnit::TYPE_PLAYER, 10, 10);
    auto target = enemy(100000);
    BattleLog::shared()->clear();
    // The first hit lands a frame before its partner and still gets the spark rate, since both
    // were marked during scheduling. Each 1000 becomes 1500, so the target loses 3000, of which
    // 1000 is the spark's share.
    hit(DamageData::KIND_ATTACK, &a, target.get(), 1000, 10);
    hit(DamageData::KIND_ATTACK, &b, target.get(), 1000, 11);
    drain();
    EXPECT_EQ(target->getHp(), 100000 - 1500 - 1500);
    // A dealer counts its own half of the pair, so one spark adds 1 here and not 2.
    EXPECT_EQ(a.getSparkLog(), 1);
    EXPECT_EQ(a.getSparkCnt(), 1);
    EXPECT_EQ(BattleLog::shared()->getTurnSparkUpDamage(), 1000) << "500 extra from each";
    EXPECT_EQ(BattleLog::shared()->getSumDamage(), 3000);
}

TEST_F(DamageListTest, FewSparkEffectsPlayAtOnceWhenTheOptionIsLow) {
    // Eight sparks are due in the same frame. With option 0 just 5 of them get an effect; with 19
    // all 8 do.
    struct Case {
        int option;
        int shown;
    } cases[] = {{0, 5}, {19, 8}};
    for (const Case& c : cases) {
        // The effects and their counts are shared, so they are cleared before each case; sparks
        // left from the first would add to the second.
        BattleEffectList::shared()->removeAllObjects();
        BattleEffectList::shared()->resetCounts();
        UserConfigInfo::shared()->setDrawSparkDisp(c.option);
        NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
        NumbersUnit b(BattleUnit::TYPE_PLAYER, 10, 10);
        std::vector<std::unique_ptr<NumbersUnit>> targets;
        for (int i = 0; i < 8; ++i) {
            targets.push_back(enemy(100000));
            // Each target takes one hit from either dealer with equal waits, which makes one spark
            // per target.
            hit(DamageData::KIND_ATTACK, &a, targets.back().get(), 10, 2);
            hit(DamageData::KIND_ATTACK, &b, targets.back().get(), 10, 2);
        }
        drain();
        // The effect list and the damage list keep counts of their own, and the two must agree on
        // how many effects were started.
        EXPECT_EQ(BattleEffectList::shared()->getAddedSparks(), c.shown) << c.option;
        EXPECT_EQ(DamageList::shared()->getSparkEffectCount(), c.shown) << c.option;
        BattleEffectList::shared()->removeAllObjects();
        DamageList::shared()->removeAllObjects();
    }
    // The option is shared user configuration, so it is cleared again for the tests that follow.
    UserConfigInfo::shared()->clear();
}

TEST_F(DamageListTest, MoneyDropsInPieces) {
    // In these cases a piece is a thirtieth of the value, rounded down, but at least 20. For 700
    // that is 23: thirty pieces make 690 and a last one holds 10. For 619 it is 20, with 19 left
    // over. 100 is held at 20 and gives five even pieces, and 0 gives none.
    struct Case {
        int value;
        std::vector<int> pieces;
    } cases[] = {{700, std::vector<int>(30, 23)}, {100, std::vector<int>(5, 20)}, {619, {}}, {0, {}}};
    // The remainder is a piece of its own after the equal ones, which the vector's fill
    // constructor cannot express.
    cases[0].pieces.push_back(10);
    cases[2].pieces.assign(30, 20);
    cases[2].pieces.push_back(19);
    for (const Case& c : cases) EXPECT_EQ(DamageData::getZodPieces(c.value), c.pieces) << c.value;
}

TEST_F(DamageListTest, RecoversSchedulesNothingForNothing) {
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
    auto target = enemy(1000);
    target->setHpRaw(400);
    // Recovering 0 queues nothing and returns null, so a caller must check the result before using
    // it.
    EXPECT_EQ(DamageList::shared()->setRecover(13, &a, target.get(), 0, 0, DamageParam::create(0), 0, 0), nullptr);
    EXPECT_EQ(DamageList::shared()->getCount(), 0);
    DamageData* heal = DamageList::shared()->setRecover(13, &a, target.get(), 0, 0, DamageParam::create(250), 0, 0);
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(heal->getProc(), DamageData::PROC_RECOVER);
    // This hit must be gone before the drain. If it stayed, the target would end at 640 and not at
    // 400 + 250 = 650.
    hit(DamageData::KIND_ATTACK, &a, target.get(), 10, 50);
    // Called while both entries are pending, so it has to tell them apart by what they do; dealer
    // and target are the same for both.
    DamageList::shared()->removeObjectsExcludeProcInc();
    ASSERT_EQ(DamageList::shared()->getCount(), 1) << "recoveries stay";
    drain();
    EXPECT_EQ(target->getHp(), 650);
}

TEST_F(DamageListTest, ShowingNumbersNeverMovesTheBattleStream) {
    // The numbers shake while they show; those draws are display only. Were
    // they drawn from the battle stream, a real pass would no longer draw
    // what its reserve pass drew.
    ASSERT_EQ(UserState::shared()->getFixRandomSeed(), 0);
    GameUtils::initBattleRandom(77);
    for (int i = 0; i < 5; ++i) GameUtils::getBattleRandom(0, 1000);
    // This is the sixth value of the stream after five draws. The second run makes the same five
    // draws between updates and must meet the same sixth value.
    const int expected = GameUtils::getBattleRandom(0, 1000000);
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
    auto target = enemy(100000);
    // Seeded after the units are made, so their creation cannot shift the stream. Scheduling and
    // stepping the hit come after it, and a single draw in either would change the last value.
    GameUtils::initBattleRandom(77);
    DamageData* h = hit(DamageData::KIND_ATTACK, &a, target.get(), 10, 0);
    for (int i = 0; i < 5; ++i) {
        DamageList::shared()->update();
        GameUtils::getBattleRandom(0, 1000);
    }
    ASSERT_NE(h->getLabel(), nullptr) << "the number exists, so it shook";
    EXPECT_EQ(GameUtils::getBattleRandom(0, 1000000), expected);
}

TEST_F(DamageListTest, AUnitThatGoesAwayTakesItsHitsInEitherRole) {
    struct Case {
        bool asDealer;
    } cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        DamageList::shared()->removeAllObjects();
        auto stays = enemy(1000);
        // This unit is held by a plain reference and not by a unique_ptr, so the release() below
        // is what makes it go, at a moment the test chooses.
        auto* leaves = new NumbersUnit(BattleUnit::TYPE_PLAYER, 10, 10);
        leaves->setBaseHp(1000);
        leaves->setHpRaw(1000);
        if (c.asDealer) hit(DamageData::KIND_ATTACK, leaves, stays.get(), 10, 5);
        else hit(DamageData::KIND_ATTACK, stays.get(), leaves, 10, 5);
        // The unit that leaves has no part in this hit, so it must survive. It shows that the
        // clean-up goes by unit and does not empty the queue.
        hit(DamageData::KIND_EVENT, stays.get(), stays.get(), 10, 5);
        leaves->release();
        ASSERT_EQ(DamageList::shared()->getCount(), 1) << c.asDealer;
        EXPECT_EQ(DamageList::shared()->getObject(0)->getActionUnit(), stays.get());
        drain();
        // Just the hit from the staying unit to itself lands, for 1000 - 10 = 990. In the dealer
        // case 980 would mean that the departed unit's hit landed too.
        EXPECT_EQ(stays->getHp(), 990) << c.asDealer;
    }
}

TEST_F(DamageListTest, HugeHitsSaturateTheSumsTheyFeed) {
    // A hit's parts may each reach the int range (the division saturates);
    // the party's and the logs' sums then stop at the limit, never wrap.
    battleharness::FightScript script;
    script.players = {battleharness::UnitSetup{}};
    script.enemies = {battleharness::UnitSetup{}};
    // A harness world is used because the test reads the turn total from the player's party.
    battleharness::HarnessWorld world(script);
    BattleUnit* player = world.player(0);
    BattleUnit* enemy = world.enemy(0);
    BattleLog::shared()->clear();
    // One hit already fills the int range, so the second is the one that would wrap a sum without
    // a limit.
    for (int i = 0; i < 2; ++i) {
        DamageParam* p = DamageParam::create(5);
        // INT_MAX has no exact float: the cast rounds up to 2147483648, one above the int range.
        // Turning it back into an int must therefore saturate as well.
        p->setPhysicalDamage(static_cast<float>(INT_MAX));
        p->setMagicDamage(static_cast<float>(INT_MAX));
        DamageList::shared()->setDamageDec(DamageData::KIND_EVENT, player, enemy, 0, 0, p, 0, 0);
    }
    drain();
    EXPECT_EQ(player->getMyParty()->getTotalTurnDamage(), INT_MAX);
    EXPECT_EQ(BattleLog::shared()->getSumPhDamage(), INT_MAX);
    EXPECT_EQ(player->getActionPhDamage(), INT_MAX);
}

TEST_F(DamageListTest, AHitsDropTriesAreHeldAtAHundred) {
    // Each try draws once from the battle stream, drop or not; the stream's
    // next value after the landing tells how many tries were made.
    auto nextAfterLanding = [](int dropCnt) {
        NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
        auto target = enemy(100000);
        DamageParam* param = DamageParam::create(10);
        param->setDropCnt(dropCnt);
        // Every run starts from the same seed, so the value returned depends on how many draws the
        // landing made and on nothing left by the run before.
        GameUtils::initBattleRandom(5);
        DamageList::shared()->setDamage(DamageData::KIND_ATTACK, &a, target.get(), DamageData::PROC_DAMAGE, 100, 100,
                                        param, 0, 0, 0, false);
        drain();
        // The wide range makes it very unlikely that two different places in the stream give the
        // same value by chance.
        return GameUtils::getBattleRandom(0, 1000000000);
    };
    const int atLimit = nextAfterLanding(100);
    // 99 tries leave the stream one draw short of 100, so the values differ. Without this check
    // the equal results below could also come from a landing that makes no draws.
    EXPECT_NE(nextAfterLanding(99), atLimit) << "below the limit every try draws";
    EXPECT_EQ(nextAfterLanding(101), atLimit);
    // This also bounds the time: without the limit the landing would go through about two billion
    // tries.
    EXPECT_EQ(nextAfterLanding(INT_MAX), atLimit) << "a count from a bad row ends the landing";
}

// An ended number's run is run again by a later number of its scale: the
// later number shows the same course of scale and fade as on a fresh run,
// and a number of another scale never takes it.
TEST_F(DamageListTest, AnEndedNumbersRunShowsALaterNumberOfItsScaleAsAFreshRunWould) {
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
    auto target = enemy(100000);
    // A number's scale and opacity each frame until its hit ends; strong: the
    // hit lands at a strong rate (a larger number).
    auto course = [&](bool strong) {
        DamageParam* param = DamageParam::create(5);
        if (strong) param->setStrongResistRate(2.0f);
        // The loop goes on asking the hit whether it is enabled, so the RefPtr keeps it alive even
        // if the queue lets it go.
        engine::RefPtr<DamageData> h = DamageList::shared()->setDamage(
            DamageData::KIND_ATTACK, &a, target.get(), DamageData::PROC_DAMAGE, 100, 100, param, 0, 0, 0, false);
        std::vector<std::pair<float, int>> frames;
        for (int i = 0; h->isEnable() && i < 400; ++i) {
            DamageList::shared()->update();
            // Sampled after the queue's step and before the actions move, so every course reads
            // its label at the same point of the frame.
            if (const BitmapLabelEx* label = h->getLabel()) frames.emplace_back(label->getScaleX(), label->getOpacity());
            // No engine loop runs in this test, so the actions are stepped by hand at 60 frames a
            // second. Without this the scale and fade would stand still.
            engine::Director::getInstance()->getActionManager()->update(1.0f / 60.0f);
            engine::AutoreleasePool::getInstance()->clear();  // as each frame ends
        }
        // One more step after the hit is no longer enabled lets the queue drop it, so its run is
        // put away before the next course begins.
        DamageList::shared()->update();
        engine::AutoreleasePool::getInstance()->clear();
        return frames;
    };
    DamageList::shared()->removeAllObjects();
    DamageList::shared()->releaseKeptNumbers();
    const auto freshNormal = course(false);
    // The normal run just kept is let go, so that the strong course starts with nothing kept and
    // is a fresh reference too.
    DamageList::shared()->releaseKeptNumbers();
    const auto freshStrong = course(true);
    // Guards against an empty comparison: two courses with no frames, or two scales that look
    // alike, would make the checks below pass without meaning.
    ASSERT_GT(freshNormal.size(), 10u);
    ASSERT_NE(freshNormal, freshStrong);
    ASSERT_EQ(DamageList::shared()->getKeptRunCount(), 1u);

    // Just the strong run is kept at this point, so the normal number must make its own. That
    // brings the kept runs to two, one for each scale.
    EXPECT_EQ(course(false), freshNormal) << "the strong number's run is not a normal number's";
    EXPECT_EQ(DamageList::shared()->getKeptRunCount(), 2u);
    // This course runs the kept strong run a second time. A run that went on from where it ended
    // would show other scales and opacities in its first frames.
    EXPECT_EQ(course(true), freshStrong) << "the kept strong run runs again from its start";
    EXPECT_EQ(course(false), freshNormal);
    EXPECT_EQ(DamageList::shared()->getKeptRunCount(), 2u) << "each ended run is kept once";
    DamageList::shared()->removeAllObjects();
    // Emptying the queue does not let go of the kept runs; releaseKeptNumbers does that.
    EXPECT_EQ(DamageList::shared()->getKeptRunCount(), 2u) << "kept runs serve the next battle";
    EXPECT_EQ(course(true), freshStrong) << "a run kept over the battle's end runs from its start";
    DamageList::shared()->releaseKeptNumbers();
    EXPECT_EQ(DamageList::shared()->getKeptRunCount(), 0u);
}

TEST_F(DamageListTest, AnEndedNumbersLabelShowsALaterHitAsANewLabelWould) {
    DamageList::shared()->removeAllObjects();
    DamageList::shared()->releaseKeptNumbers();
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
    auto target = enemy(100000);
    // The first hit is still held after it ends, as a frame's copy holds it.
    engine::RefPtr<DamageData> first = hit(DamageData::KIND_ATTACK, &a, target.get(), 12345, 0);
    DamageList::shared()->update();
    BitmapLabelEx* firstLabel = first->getLabel();
    ASSERT_NE(firstLabel, nullptr);
    drain();
    ASSERT_EQ(DamageList::shared()->getKeptLabelCount(), 1u);
    // The hit object outlives its place in the queue, so it must drop its pointer when the label
    // is put away; otherwise two hits would name one label.
    EXPECT_EQ(first->getLabel(), nullptr) << "the ended hit gave its number up";

    // Two hits land in one frame: one takes the kept label, the other a new one.
    DamageData* reused = hit(DamageData::KIND_ATTACK, &a, target.get(), 7, 0);
    DamageData* fresh = hit(DamageData::KIND_ATTACK, &a, target.get(), 8, 0);
    DamageList::shared()->update();
    ASSERT_NE(reused->getLabel(), nullptr);
    ASSERT_NE(fresh->getLabel(), nullptr);
    EXPECT_EQ(reused->getLabel(), firstLabel);
    EXPECT_NE(fresh->getLabel(), firstLabel) << "one label for two shown numbers";
    EXPECT_EQ(DamageList::shared()->getKeptLabelCount(), 0u);

    // The new label is the reference: whatever the kept one still carried over from 12345, such as
    // its five glyphs or its faded opacity, shows up as a difference between the two.
    const BitmapLabelEx* r = reused->getLabel();
    const BitmapLabelEx* f = fresh->getLabel();
    EXPECT_EQ(r->getString(), "7");
    EXPECT_EQ(r->getGlyphSprites().size(), f->getGlyphSprites().size());
    EXPECT_FLOAT_EQ(r->getScaleX(), f->getScaleX());
    EXPECT_FLOAT_EQ(r->getScaleY(), f->getScaleY());
    EXPECT_EQ(r->getOpacity(), f->getOpacity());
    EXPECT_EQ(r->isVisible(), f->isVisible());
    // One frame's numbers stand apart: one above the other.
    EXPECT_EQ(r->getPosition().x, f->getPosition().x);
    EXPECT_EQ(r->getAnchorPoint(), f->getAnchorPoint());
    EXPECT_EQ(r->getParent(), f->getParent());
    EXPECT_EQ(r->getLocalZOrder(), f->getLocalZOrder());
    EXPECT_EQ(r->getFontTexture(), f->getFontTexture());
    EXPECT_EQ(r->getNumberOfRunningActions(), f->getNumberOfRunningActions());
    EXPECT_EQ(r->isRelayout(), f->isRelayout());

    // The first hit going at last leaves the label it gave up alone.
    first = nullptr;
    // The first hit was destroyed just now, while its old label is running the second hit's
    // number. Had it still stopped that label's actions on its way out, the count would be 0.
    EXPECT_EQ(reused->getLabel()->getNumberOfRunningActions(), 1u) << "the number's run was stopped";

    DamageList::shared()->releaseKeptNumbers();
    EXPECT_EQ(DamageList::shared()->getKeptLabelCount(), 0u);
}

TEST_F(DamageListTest, ANumberKeptFromBeforeTheEnginesActionsWereReplacedIsNotShownAgain) {
    DamageList::shared()->removeAllObjects();
    DamageList::shared()->releaseKeptNumbers();
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
    auto target = enemy(100000);
    DamageData* first = hit(DamageData::KIND_ATTACK, &a, target.get(), 5, 0);
    DamageList::shared()->update();
    // Holding the old label keeps its memory in use, so a new label cannot get the same address
    // and the comparison of pointers below stays valid.
    const engine::RefPtr<BitmapLabelEx> kept(first->getLabel());
    ASSERT_NE(kept.get(), nullptr);
    drain();
    ASSERT_EQ(DamageList::shared()->getKeptLabelCount(), 1u);

    engine::Director* director = engine::Director::getInstance();
    // The director's manager is held while another stands in for it, so it still exists when it is
    // put back.
    const engine::RefPtr<engine::ActionManager> previous(director->getActionManager());
    const engine::RefPtr<engine::ActionManager> replacement(engine::ActionManager::create());
    // Replaced after the number was kept and before the next hit lands, so the kept label is bound
    // to a manager the director no longer has.
    director->setActionManager(replacement.get());
    DamageData* next = hit(DamageData::KIND_ATTACK, &a, target.get(), 6, 0);
    DamageList::shared()->update();
    const engine::RefPtr<BitmapLabelEx> shown(next->getLabel());
    // Put back before the first assertion, because a failed ASSERT leaves the test at once and the
    // replacement would stay for later tests.
    director->setActionManager(previous.get());
    ASSERT_NE(shown.get(), nullptr);
    EXPECT_NE(shown.get(), kept.get()) << "the kept number's actions would run where no frame steps them";
    EXPECT_EQ(shown->getActionManager(), replacement.get());
    EXPECT_EQ(shown->getNumberOfRunningActions(), 1u);
    // The kept label was neither shown nor put back for later: finding it bound to another manager
    // is enough to drop it.
    EXPECT_EQ(DamageList::shared()->getKeptLabelCount(), 0u) << "the stale label is let go";
    DamageList::shared()->removeAllObjects();
    DamageList::shared()->releaseKeptNumbers();
}

// The damage numbers' font from the digits fixture, so a number has its size.
class DamageNumbersTest : public critest::CriWorldFixture {
protected:
    // The base comes first, as it sets up the world that packs the files. A failed pack ends the
    // set-up before anything is bound.
    void SetUp() override {
        critest::CriWorldFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(world.pack("numbers.cpk", {{"font/battle_damage_font.fnt", uitest::digitsFnt(), "", ""},
                                                           {"font/battle_damage_font.png", uitest::digitsPagePNG(), "", ""}}));
        FileManager::shared()->bindCpkAndWait("numbers.cpk");
    }
};

TEST_F(DamageNumbersTest, NumbersLandingInOneFrameStandApartByTheirSize) {
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
    auto target = enemy(100000);
    for (int count : {2, 3, 5}) {
        DamageList::shared()->removeAllObjects();
        // Every hit aimed at the same spot (100, 100), all landing together.
        std::vector<DamageData*> hits;
        // The amounts 100 to 104 all have three digits, so the numbers are spelled at the same
        // length.
        for (int i = 0; i < count; ++i) hits.push_back(hit(DamageData::KIND_ATTACK, &a, target.get(), 100 + i, 0));
        DamageList::shared()->update();
        for (int i = 0; i < count; ++i) {
            const BitmapLabelEx* p = hits[static_cast<size_t>(i)]->getLabel();
            ASSERT_NE(p, nullptr) << count;
            for (int j = i + 1; j < count; ++j) {
                const BitmapLabelEx* q = hits[static_cast<size_t>(j)]->getLabel();
                ASSERT_NE(q, nullptr) << count;
                // Sizes are scaled to what the screen shows. Two numbers are clear of each other
                // when their vertical distance reaches the taller one's height or their horizontal
                // distance the wider one's width; either is enough.
                const float height = std::max(p->getHeight() * p->getScaleY(), q->getHeight() * q->getScaleY());
                const float width = std::max(p->getWidth() * p->getScaleX(), q->getWidth() * q->getScaleX());
                // Without the font the sizes would be 0 and any two numbers would count as apart,
                // so the size is checked first.
                ASSERT_GT(height, 0) << count;
                const engine::Vec2 d = p->getPositionUI() - q->getPositionUI();
                EXPECT_TRUE(std::fabs(d.y) >= height || std::fabs(d.x) >= width)
                    << count << " numbers, " << i << " and " << j << " apart by " << d.x << ", " << d.y;
            }
        }
        // One frame later a number still stands above those showing; once
        // they have gone it stands where it was aimed.
        DamageData* next = hit(DamageData::KIND_ATTACK, &a, target.get(), 7, 0);
        DamageList::shared()->update();
        ASSERT_NE(next->getLabel(), nullptr) << count;
        // A smaller y is higher up here, so less than 100 means that the number was lifted from
        // its aim.
        EXPECT_LT(next->getPosY(), 100) << count;
        drain();
        DamageData* later = hit(DamageData::KIND_ATTACK, &a, target.get(), 7, 0);
        DamageList::shared()->update();
        ASSERT_NE(later->getLabel(), nullptr) << count;
        // With the queue drained there is nothing left to avoid, and the same hit lands exactly at
        // its aim of 100.
        EXPECT_FLOAT_EQ(later->getPosY(), 100) << count;
    }
    DamageList::shared()->removeAllObjects();
}

// A number kept over a battle's end holds none of that battle's glyphs or
// texture; in the next battle it shows a hit as a new label would.
TEST_F(DamageNumbersTest, ANumberKeptOverABattlesEndShowsTheNextBattlesHitAsANewOne) {
    // The font's texture loads only with a context to upload it to.
    if (!tv2test::GLTestContext::acquire()) GTEST_SKIP() << "EGL/GLES unavailable";
    // The set-up bound its pack before this test asked for a context. The same two files are
    // packed under a second name and bound again now that there is one.
    ASSERT_NO_FATAL_FAILURE(world.pack("numbers-gl.cpk", {{"font/battle_damage_font.fnt", uitest::digitsFnt(), "", ""},
                                                          {"font/battle_damage_font.png", uitest::digitsPagePNG(), "", ""}}));
    FileManager::shared()->bindCpkAndWait("numbers-gl.cpk");
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
    auto target = enemy(100000);
    DamageList::shared()->removeAllObjects();
    DamageList::shared()->releaseKeptNumbers();
    DamageData* first = hit(DamageData::KIND_ATTACK, &a, target.get(), 12345, 0);
    DamageList::shared()->update();
    // Held so that the label can still be examined once the hit has given it up, and so that its
    // address cannot pass to another label.
    const engine::RefPtr<BitmapLabelEx> kept(first->getLabel());
    ASSERT_NE(kept.get(), nullptr);
    ASSERT_NE(kept->getFontTexture(), nullptr) << "the fixture's font loads";
    ASSERT_EQ(kept->getGlyphSprites().size(), 5u);
    drain();
    ASSERT_EQ(DamageList::shared()->getKeptLabelCount(), 1u);

    // Stands for the end of a battle: the label stays kept, but its texture, glyphs and parent are
    // let go.
    DamageList::shared()->removeAllObjects();
    ASSERT_EQ(DamageList::shared()->getKeptLabelCount(), 1u);
    EXPECT_EQ(kept->getFontTexture(), nullptr) << "the battle's texture goes with it";
    EXPECT_TRUE(kept->getGlyphSprites().empty());
    EXPECT_EQ(kept->getParent(), nullptr);

    // The next battle: one hit takes the kept label, one lands on a new one.
    DamageData* reused = hit(DamageData::KIND_ATTACK, &a, target.get(), 77, 0);
    // Both hits show 77, so the two labels can be compared glyph by glyph, widths included.
    DamageData* fresh = hit(DamageData::KIND_ATTACK, &a, target.get(), 77, 0);
    DamageList::shared()->update();
    const BitmapLabelEx* r = reused->getLabel();
    const BitmapLabelEx* f = fresh->getLabel();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(r, kept.get());
    ASSERT_NE(f, kept.get());
    EXPECT_EQ(r->getString(), f->getString());
    // Checked on its own first, since two labels that both lack a texture would pass the
    // comparison that follows.
    EXPECT_NE(r->getFontTexture(), nullptr);
    EXPECT_EQ(r->getFontTexture(), f->getFontTexture());
    EXPECT_EQ(r->getFontFile(), f->getFontFile());
    EXPECT_EQ(r->getParent(), f->getParent());
    EXPECT_EQ(r->getLocalZOrder(), f->getLocalZOrder());
    EXPECT_EQ(r->getPosition().x, f->getPosition().x);
    EXPECT_FLOAT_EQ(r->getScaleX(), f->getScaleX());
    EXPECT_EQ(r->getOpacity(), f->getOpacity());
    EXPECT_EQ(r->isVisible(), f->isVisible());
    EXPECT_EQ(r->getNumberOfRunningActions(), f->getNumberOfRunningActions());
    EXPECT_FLOAT_EQ(r->getWidth(), f->getWidth());
    EXPECT_FLOAT_EQ(r->getHeight(), f->getHeight());
    // Two digits must give two glyphs. This rules out both an empty label and the five glyphs of
    // 12345.
    ASSERT_EQ(r->getGlyphSprites().size(), 2u);
    ASSERT_EQ(r->getGlyphSprites().size(), f->getGlyphSprites().size());
    for (size_t i = 0; i < r->getGlyphSprites().size(); ++i) {
        const GameSprite* rg = r->getGlyphSprites().at(i);
        const GameSprite* fg = f->getGlyphSprites().at(i);
        EXPECT_EQ(rg->getTexture(), fg->getTexture()) << i;
        EXPECT_EQ(rg->getPosition(), fg->getPosition()) << i;
        EXPECT_EQ(rg->getAnchorPoint(), fg->getAnchorPoint()) << i;
        EXPECT_EQ(rg->getContentSize().width, fg->getContentSize().width) << i;
    }
    DamageList::shared()->removeAllObjects();
    DamageList::shared()->releaseKeptNumbers();
}

// Numbers kept from one fight show the next fight's hits as new labels and
// runs would, frame by frame.
TEST_F(DamageListTest, AFightsNumbersShowTheSameAfterAnotherFightAsOnNewLabels) {
    DamageList::shared()->removeAllObjects();
    DamageList::shared()->releaseKeptNumbers();
    // Nothing is kept at this point, so this run shows every number as it looks before any label
    // comes from an earlier fight. It is the reference for the third run.
    const std::vector<std::string> fresh = numbersOverAFight(3);
    const auto shown = std::count_if(fresh.begin(), fresh.end(), [](const std::string& f) { return !f.empty(); });
    // Guards the comparison: two fights that hardly show a number would match without proving
    // anything.
    ASSERT_GT(shown, 100) << "numbers show over the fight";
    EXPECT_GT(DamageList::shared()->getKeptLabelCount(), 0u);
    EXPECT_GT(DamageList::shared()->getKeptRunCount(), 0u);
    // A fight from another seed comes between, so the kept labels and runs have served different
    // hits before the first fight is played again.
    numbersOverAFight(8);
    ASSERT_GT(DamageList::shared()->getKeptLabelCount(), 0u);
    ASSERT_GT(DamageList::shared()->getKeptRunCount(), 0u);
    const std::vector<std::string> again = numbersOverAFight(3);
    ASSERT_EQ(again.size(), fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) {
        if (again[i] == fresh[i]) continue;
        ADD_FAILURE() << "before frame " << i << ", new labels:\n" << fresh[i] << "kept ones:\n" << again[i];
        // Stops at the first frame that differs, as one differing number may carry on through the
        // frames after it and bury the place where it began.
        break;
    }
    DamageList::shared()->releaseKeptNumbers();
}

// A spark that lands a larger amount spells its number again; a number
// landing beside it in the same frame stands apart by the new width.
TEST_F(DamageNumbersTest, ANumberStandsApartByTheWidthASparkRespelledItsNeighbourTo) {
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
    NumbersUnit b(BattleUnit::TYPE_PLAYER, 10, 10);
    auto target = enemy(100000);
    // An amount of 9 is the largest with one digit. At a spark rate of one and a half it passes
    // 10, so the number grows to two digits as it lands. Just x varies; the height aimed at is 100
    // each time.
    auto at = [&](NumbersUnit* dealer, float x) {
        return DamageList::shared()->setDamage(DamageData::KIND_ATTACK, dealer, target.get(),
                                               DamageData::PROC_DAMAGE, x, 100, DamageParam::create(9), 1, 0, 0,
                                               false);
    };
    // The sparking pair alone: what the first one lands and its widths.
    DamageList::shared()->removeAllObjects();
    DamageData* first = at(&a, 100);
    // Aimed 200 to the right, so that the pair sparks while its numbers keep well clear of each
    // other.
    at(&b, 300);
    DamageList::shared()->update();
    DamageList::shared()->update();
    ASSERT_TRUE(first->getSparkEnable());
    ASSERT_NE(first->getLabel(), nullptr);
    const std::string landed = std::to_string(first->getLandedDamage());
    ASSERT_GT(landed.size(), 1u) << "the spark adds a digit";
    const float scale = first->getLabel()->getScaleX();
    // Widths are halved because the space two numbers need side by side is half of one plus half
    // of the other.
    const float wide = first->getLabel()->getWidth() * scale / 2;
    drain();
    // The same amount from one dealer alone cannot spark, so this label gives the width before the
    // respelling.
    DamageData* lone = at(&a, 100);
    DamageList::shared()->update();
    DamageList::shared()->update();
    ASSERT_NE(lone->getLabel(), nullptr);
    // Uses the sparked number's scale too, so the two half widths differ by their digits alone.
    const float narrow = lone->getLabel()->getWidth() * scale / 2;
    ASSERT_LT(narrow, wide);
    drain();

    // The second stands where the first's new width reaches, not its old one.
    DamageList::shared()->removeAllObjects();
    first = at(&a, 100);
    // The distance lies between two needs. With half widths of 10 and 20 it is 10 + 15 = 25: more
    // than the 20 that two old widths take, but less than the 30 taken once the first has grown.
    // So the second is lifted only if the new width is used.
    DamageData* second = at(&b, 100 + narrow + (narrow + wide) / 2);
    DamageList::shared()->update();
    DamageList::shared()->update();
    ASSERT_TRUE(second->getSparkEnable());
    // Confirms that the first number shows the larger amount, so that the lift checked next can
    // come from its new width.
    ASSERT_EQ(first->getLabel()->getString(), landed);
    EXPECT_LT(second->getPosY(), 100) << "lifted above the respelled number";
    drain();
    DamageList::shared()->removeAllObjects();
}
