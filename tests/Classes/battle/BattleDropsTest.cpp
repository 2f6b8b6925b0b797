// The drops on the battle field: the display caps per kind, hidden drops and
// their delivery, the drop animation before the collection, the frame limits,
// the collection sounds measured on the monotonic clock, what each kind
// delivers, and the kinds setItem makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../common/DeviceFixture.h"
#include "BattleHarness.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleItemList.h"
#include "battle/BattleLog.h"
#include "battle/BattleRewardList.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleState.h"
#include "battle/BattleUnitDropItem.h"
#include "battle/DamageList.h"
#include "battle/view/BattlePlusDraw.h"
#include "core/ActionManager.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/cri/SoundRequestList.h"
#include "master/UnitMst.h"
#include "platform/Clock.h"
#include "player/UserConfigInfo.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"

using namespace battleharness;

namespace {

constexpr int kLayer = 6;
// Battle crystals and score crystals share this sound id.
constexpr int kCrystalSound = 105;
const engine::Rect kRect(200, 400, 96, 120);

// Counts requests still in the queue, so a test that wants the sounds of one step empties the
// queue just before it.
int queued(int id) {
    int n = 0;
    for (const auto& r : SoundRequestList::shared()->getNowQueue())
        if (r->getSoundID() == id) ++n;
    return n;
}

// Sets up a scene with open layers, a party of one living unit and a clock under the test's
// control, then works on the shared drop list. Drops are made through the list's set calls. They
// are then either stepped with frame() or list()->update() and collected with getAll(), or
// delivered directly by calling exitMove().
class BattleDrops : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        scene = runScene();
        tv2test::GameWorld::openLayers(scene);
        cacheDropFigures();
        // At 100 the cap is 250 per kind, so the few drops of an ordinary test are all shown.
        // Tests of hidden drops set 0 afterwards.
        UserConfigInfo::shared()->setDropItemDisp(100);
        // Monotonic time now stands still until a test changes _micros, which makes the limits on
        // sounds exact to the microsecond.
        engine::Clock::setMonotonicSource([this] { return _micros; });
        _party = engine::adoptRef(new HarnessParty(1));
        auto* unit = new FixtureUnit(1, UnitSetup{});
        unit->setHp(100);
        _party->addBattleUnit(unit);
        // Gives up the reference that came with new; from here on the party keeps the unit alive.
        unit->release();
    }
    void TearDown() override {
        // The drops go first because they may point at the party's unit as their collector; the
        // party and then the objects waiting in the pool follow.
        list()->removeAllObjects();
        _party = nullptr;
        engine::AutoreleasePool::getInstance()->clear();
        // The source captured this fixture, so it must be taken back before the fixture is
        // destroyed, or the next reading of the clock would go through a dead pointer.
        engine::Clock::setMonotonicSource(nullptr);
        tv2test::GameWorld::closeLayers();
        tv2test::GameTestFixture::TearDown();
    }
    static BattleItemList* list() { return BattleItemList::shared(); }
    // One frame as the battle steps it: the list, then the actions.
    void frame() {
        // The last argument of update below is one frame's time. Tests that call list()->update()
        // without it advance the list's counters while the animations and moves stand still.
        list()->update();
        director()->getActionManager()->update(1.0f / 60.0f);
    }
    // The list's drops, in order.
    static std::vector<BattleItem*> items() {
        // A snapshot of plain pointers in the order the drops were made. It keeps nothing alive
        // and does not follow later changes of the list.
        std::vector<BattleItem*> out;
        for (BattleItem* item : list()->getItemList()) out.push_back(item);
        return out;
    }
    // Null on an empty list, so a test can assert on it instead of reading past the end.
    BattleItem* lastItem() const { return list()->getItemList().empty() ? nullptr : items().back(); }
    BattleItem* crystal() {
        list()->setBattleCrystal(kLayer, kRect, _party.get(), true);
        return lastItem();
    }

    engine::Scene* scene = nullptr;
    int64_t _micros = 1000000;
    engine::RefPtr<HarnessParty> _party;
};

}  // namespace

TEST_F(BattleDrops, OverTheKindsDisplayCapADropIsHiddenButMaterialsAndUnitsNeverAre) {
    struct Case {
        int setting;
        // The cap is two and a half times the setting, rounded down: 50 gives 125, 19 gives 47
        // from 47.5, and 0 hides every drop that obeys the limit.
        int cap;
    } cases[] = {{100, 250}, {50, 125}, {19, 47}, {0, 0}};
    for (const Case& c : cases) {
        list()->removeAllObjects();
        UserConfigInfo::shared()->setDropItemDisp(c.setting);
        EXPECT_EQ(BattleItemList::getMaxBattleCrystalDispCnt(), c.cap) << c.setting;
        EXPECT_EQ(BattleItemList::getMaxZodDispCnt(), c.cap) << c.setting;
        // One more than the cap, all made without an update between them, so the limit has to hold
        // within a single frame as well.
        for (int i = 0; i < c.cap + 1; ++i) list()->setBattleCrystal(kLayer, kRect, _party.get(), true);
        // Heart crystals and money have counts of their own. Although the battle crystals are
        // already over their cap, the first of each is still shown unless the cap is 0.
        list()->setHeartCrystal(kLayer, kRect, _party.get(), true);
        list()->setZod(kLayer, kRect, 20, true);
        // The last argument switches the limit off, so this piece is shown even at setting 0.
        list()->setZod(kLayer, kRect, 20, false);
        const BattleUnitDropItem material(100, BattleItem::COMMON_MATERIAL, "9", 1);
        const BattleUnitDropItem unit(100, BattleItem::COMMON_UNIT, "10011", 1);
        list()->setItem(kLayer, kRect, &material);
        list()->setItem(kLayer, kRect, &unit);
        const std::vector<BattleItem*> all = items();
        // The cap plus one crystals, a heart crystal, two money pieces, a material and a unit make
        // cap + 6. The checks below find each by its place in that order.
        ASSERT_EQ(all.size(), static_cast<size_t>(c.cap + 6)) << c.setting;
        for (int i = 0; i < c.cap; ++i) ASSERT_TRUE(all[static_cast<size_t>(i)]->isDisp()) << c.setting << " " << i;
        EXPECT_FALSE(all[static_cast<size_t>(c.cap)]->isDisp()) << "crystal " << c.cap + 1 << " at " << c.setting;
        EXPECT_EQ(all[static_cast<size_t>(c.cap) + 1]->isDisp(), c.cap > 0) << "the first heart crystal";
        EXPECT_EQ(all[static_cast<size_t>(c.cap) + 2]->isDisp(), c.cap > 0) << "the first money piece";
        EXPECT_TRUE(all[static_cast<size_t>(c.cap) + 3]->isDisp()) << "money without the limit";
        EXPECT_TRUE(all[static_cast<size_t>(c.cap) + 4]->isDisp()) << "a material";
        EXPECT_TRUE(all[static_cast<size_t>(c.cap) + 5]->isDisp()) << "a unit";
        EXPECT_EQ(list()->getBattleCrystalCnt(), c.cap + 1) << "shown and hidden";
        // The shown counts are read after an update, which works them out again from the drops in
        // the list.
        list()->update();
        EXPECT_EQ(list()->getDispBattleCrystalCnt(), c.cap) << "counted afresh";
        // The piece without the limit counts as shown too: two with a cap above 0, otherwise that
        // one alone.
        EXPECT_EQ(list()->getDispZodCnt(), c.cap > 0 ? 2 : 1) << c.setting;
    }
}

// Each frame counts the shown drops of every kind afresh, whatever order the
// kinds were made in; a hidden one is not counted.
TEST_F(BattleDrops, EachFrameCountsTheShownDropsOfEveryKind) {
    struct Case {
        const char* kinds;  // c crystal, h heart crystal, z money
        int crystals, hearts, money;
    } cases[] = {{"cchz", 2, 1, 1}, {"zhhc", 1, 2, 1}, {"hzzzc", 1, 1, 3}, {"z", 0, 0, 1}};
    for (const Case& c : cases) {
        list()->removeAllObjects();
        // Makes one drop per letter, so the string sets both the number and the order of the
        // kinds.
        for (const char* k = c.kinds; *k; ++k) {
            if (*k == 'c') list()->setBattleCrystal(kLayer, kRect, _party.get(), true);
            if (*k == 'h') list()->setHeartCrystal(kLayer, kRect, _party.get(), true);
            if (*k == 'z') list()->setZod(kLayer, kRect, 20, true);
        }
        // Three frames show that the counts are set and not added to: for "cchz" a running total
        // would read 2, 4 and 6 crystals.
        for (int frames = 1; frames <= 3; ++frames) {
            list()->update();
            EXPECT_EQ(list()->getDispBattleCrystalCnt(), c.crystals) << c.kinds << " frame " << frames;
            EXPECT_EQ(list()->getDispHeartCrystalCnt(), c.hearts) << c.kinds << " frame " << frames;
            EXPECT_EQ(list()->getDispZodCnt(), c.money) << c.kinds << " frame " << frames;
            EXPECT_EQ(list()->getDispScoreCrystalCnt(), 0) << c.kinds;
        }
        // Hides the first drop by hand while it stays in the list. The count of its kind must fall
        // by one and the others must not move; for "zhhc" money goes from 1 to 0.
        items().front()->setDisp(false);
        list()->update();
        const char first = c.kinds[0];
        EXPECT_EQ(list()->getDispBattleCrystalCnt(), c.crystals - (first == 'c' ? 1 : 0)) << c.kinds << " hidden";
        EXPECT_EQ(list()->getDispHeartCrystalCnt(), c.hearts - (first == 'h' ? 1 : 0)) << c.kinds << " hidden";
        EXPECT_EQ(list()->getDispZodCnt(), c.money - (first == 'z' ? 1 : 0)) << c.kinds << " hidden";
    }
}

TEST_F(BattleDrops, AHiddenDropIsDeliveredItsWaitPlusTwoUpdatesAfterTheCollectionStarts) {
    // A cap of 0 means that each crystal made here is hidden from the start.
    UserConfigInfo::shared()->setDropItemDisp(0);
    UserState::shared()->setFixRandomSeed(1);  // the battle stream, which replays
    GameUtils::initBattleRandom(7);
    std::vector<int> waits;
    for (int i = 0; i < 30; ++i) {
        list()->removeAllObjects();
        // The log adds up deliveries, so it is cleared for each drop and the check for one crystal
        // holds in every round.
        BattleLog::shared()->clear();
        BattleItem* drop = crystal();
        ASSERT_FALSE(drop->isDisp());
        EXPECT_TRUE(drop->isEndInit()) << "no animation to wait for";
        EXPECT_EQ(drop->getItemAnime(), nullptr);
        EXPECT_FLOAT_EQ(drop->getSortY(), 0);
        list()->update();
        EXPECT_TRUE(drop->isEnable()) << "nothing happens before the collection";
        list()->getAll();
        int updates = 0;
        // The bound of 20 keeps a drop that is never delivered from hanging the test; the checks
        // after the loop then fail instead.
        while (drop->isEnable() && updates < 20) {
            list()->update();
            ++updates;
        }
        EXPECT_EQ(updates, drop->getDropWait() + 2);
        // From 5 to 10 updates means a drawn wait from 3 to 8, as two updates are added to it.
        EXPECT_GE(updates, 5);
        EXPECT_LE(updates, 10);
        EXPECT_EQ(BattleLog::shared()->getBattleCrystalNum(), 1) << "delivered";
        EXPECT_EQ(list()->getCount(), 0);
        // Delivery makes getCount() fall to 0 at once, while the object stays in the list for one
        // more update. Code that walks the list must therefore expect drops that are no longer
        // enabled.
        EXPECT_EQ(list()->getItemList().size(), 1u) << "it leaves at the next update";
        list()->update();
        EXPECT_TRUE(list()->getItemList().empty());
        waits.push_back(drop->getDropWait());
    }
    // If all 30 waits were equal, the count of the first value would be 30. The fixed seed makes
    // the draw the same on every run.
    EXPECT_NE(std::count(waits.begin(), waits.end(), waits.front()), static_cast<long>(waits.size()))
        << "the wait is drawn";
}

TEST_F(BattleDrops, TheCollectionStartsAShownDropsMoveOnlyOnceItsDropAnimationHasEnded) {
    BattleItem* drop = crystal();
    ASSERT_NE(drop->getItemAnime(), nullptr);
    EXPECT_FLOAT_EQ(drop->getItemAnime()->getSize().width, 24 * 0.7f) << "the fixture sheet's part, scaled";
    // Called too early on purpose: the drop is not taken yet but reported by getMoveCount() as
    // still to be moved, so the collection has to be asked for again.
    list()->getAll();
    EXPECT_FALSE(drop->isMoveStart()) << "still jumping out";
    EXPECT_EQ(list()->getMoveCount(), 1);
    int frames = 0;
    while (!drop->isEndInit() && frames < 200) {
        frame();
        ++frames;
    }
    // The frame limit would end the jump at the 122nd update, so fewer than 60 frames can come
    // only from the animation itself.
    EXPECT_LT(frames, 60) << "its own animation ended it, not the frame limit";
    // The second call finds the animation ended, starts the move and leaves nothing outstanding.
    list()->getAll();
    EXPECT_TRUE(drop->isMoveStart());
    EXPECT_EQ(list()->getMoveCount(), 0);
    BattleUnit* collector = _party->getBattleUnit(0);
    EXPECT_EQ(drop->getTargetUnit(), collector);
    // The frame count runs on from the first loop, so 400 bounds both loops together.
    while (list()->getCount() > 0 && frames < 400) {
        frame();
        ++frames;
    }
    // One delivery is entered in three places: the battle's log, the collector's own log and the
    // party's count for the turn.
    EXPECT_EQ(BattleLog::shared()->getBattleCrystalNum(), 1);
    EXPECT_EQ(collector->getBattleCrystalLog(), 1);
    EXPECT_EQ(_party->getTurnBattleCrystalNum(), 1);
    EXPECT_TRUE(list()->getItemList().empty()) << "a shown drop leaves at its delivery";
    EXPECT_EQ(queued(kCrystalSound), 1);
}

TEST_F(BattleDrops, ADropThatNeverEndsItsAnimationOrNeverArrivesStopsCountingAfter121Frames) {
    BattleItem* drop = crystal();  // the actions are never stepped here
    // The list counts its updates for the drop: 121 are still allowed, and the next one ends the
    // wait.
    for (int i = 0; i < 121; ++i) list()->update();
    EXPECT_FALSE(drop->isEndInit());
    list()->update();
    EXPECT_TRUE(drop->isEndInit()) << "on the 122nd update";
    list()->getAll();
    ASSERT_TRUE(drop->isMoveStart());
    // The move gets a fresh count of its own and does not inherit the 122 updates spent on the
    // animation.
    for (int i = 0; i < 121; ++i) list()->update();
    EXPECT_EQ(list()->getCount(), 1);
    list()->update();
    EXPECT_EQ(list()->getCount(), 0) << "the battle no longer waits for it";
    // Running out of time is not an arrival: the drop stops holding up the battle but gives no
    // crystal.
    EXPECT_EQ(BattleLog::shared()->getBattleCrystalNum(), 0) << "nothing delivered";
}

// Crystals delivered together sound once; the limit is elapsed time, so a
// long frame does not silence the next burst.
TEST_F(BattleDrops, CollectionSoundsOfAKindAreRateLimitedByElapsedMicroseconds) {
    struct Case {
        int64_t elapsed;
        int secondSounds;
    } cases[] = {{0, 0}, {50000, 0}, {100999, 0}, {101000, 1}, {5000000, 1}};
    // Each round starts at the clock value where the last one stopped, yet its first crystal
    // sounds again. The limit therefore does not carry over once the list has been emptied and new
    // crystals made.
    for (const Case& c : cases) {
        list()->removeAllObjects();
        BattleItem* first = crystal();
        BattleItem* second = crystal();
        BattleItem* third = crystal();
        SoundRequestList::shared()->removeAllObjects();
        // Calling exitMove() directly delivers the crystal without any animation, so no frames
        // come between the sounds.
        first->exitMove();
        EXPECT_EQ(queued(kCrystalSound), 1) << "the first since the kind's last figure";
        SoundRequestList::shared()->removeAllObjects();
        // The crystals are delivered out of the order they were made in; what counts is the time
        // since the sound, not the place in the list.
        third->exitMove();
        EXPECT_EQ(queued(kCrystalSound), 0) << "in the same instant";
        // The edge lies at 101000 microseconds: 100999 after the first sound is still silent,
        // 101000 sounds again.
        _micros += c.elapsed;
        SoundRequestList::shared()->removeAllObjects();
        second->exitMove();
        EXPECT_EQ(queued(kCrystalSound), c.secondSounds) << c.elapsed;
    }
}

TEST_F(BattleDrops, EachKindDeliversWhatItStandsFor) {
    BattleState::shared()->setBattleOrder(1);
    // The score list must be enabled and hold an entry for order 1, the current one, for the heart
    // crystal to be counted there.
    BattleScoreInfoList::shared()->setIsEnable(true);
    BattleScoreInfoList::shared()->addObject(1);
    BattleUnit* collector = _party->getBattleUnit(0);
    // Brought below the 100 the fixture gave it, so there is something to heal.
    collector->setHp(50);
    list()->setHeartCrystal(kLayer, kRect, _party.get(), true);
    BattleItem* heart = lastItem();
    // Two is the value the crystal is worked out with, not a number of crystals: the logs and
    // counts below still rise by 1.
    heart->setCalcValue(2);
    heart->exitMove();
    EXPECT_EQ(BattleLog::shared()->getHeartCrystalNum(), 1);
    EXPECT_EQ(collector->getHeartCrystalLog(), 1);
    EXPECT_EQ(_party->getTurnHeartCrystalNum(), 1);
    EXPECT_EQ(DamageList::shared()->getCount(), 1) << "the healing";
    EXPECT_EQ(BattleScoreInfoList::shared()->getHeartCrystalCnt(1), 1);
    EXPECT_EQ(queued(106), 1);
    list()->setZod(kLayer, kRect, 45, true);
    lastItem()->exitMove();
    const BattleUnitDropItem material(100, BattleItem::COMMON_IMPORTANT, "404", 1);
    list()->setItem(kLayer, kRect, &material);
    BattleItem* thing = lastItem();
    ASSERT_EQ(thing->getCommonType(), BattleItem::COMMON_IMPORTANT);
    thing->exitMove();
    // Type and value are compared as pairs in the order of delivery: first the 45 money as type
    // 30, then the important item as type 23.
    std::vector<std::pair<int, int>> rewards;
    for (const auto& r : BattleRewardList::shared()->getDispRewards()) rewards.emplace_back(r.dispType, r.dispValue);
    EXPECT_EQ(rewards, (std::vector<std::pair<int, int>>{{30, 45}, {23, 1}})) << "a count of 0 counts as 1";
    EXPECT_EQ(queued(107), 1);
    EXPECT_EQ(queued(108), 1);
}

TEST_F(BattleDrops, ADropWithoutAThumbnailMakesNoSpriteAndIsDeliveredWhenTheCollectionStarts) {
    const BattleUnitDropItem material(100, BattleItem::COMMON_MATERIAL, "12345", 1);
    list()->setItem(kLayer, kRect, &material);
    // The cast gives null for a drop of another kind and for an empty list alike, so the next
    // assertion covers both.
    auto* drop = dynamic_cast<BattleItemMaterial*>(lastItem());
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->getItemSprite(), nullptr);
    while (!drop->isEndInit()) list()->update();
    // With no sprite there is nothing to move, so this call delivers the drop itself and also
    // takes it out of the list, with no update in between.
    list()->getAll();
    EXPECT_EQ(list()->getCount(), 0) << "delivered at once";
    EXPECT_TRUE(list()->getItemList().empty());
    ASSERT_EQ(BattleRewardList::shared()->getDispRewards().size(), 1u);
    EXPECT_EQ(BattleRewardList::shared()->getDispRewards()[0].dispType, BattleItem::COMMON_MATERIAL);
}

TEST_F(BattleDrops, SetItemMakesMaterialsOfItemsAndUnitsOfUnitsAndNothingOfOtherKinds) {
    struct Case {
        int commonType;
        const char* kind;
    } cases[] = {
        {BattleItem::COMMON_ITEM, "BattleItemMaterial"},     {BattleItem::COMMON_MATERIAL, "BattleItemMaterial"},
        {BattleItem::COMMON_IMPORTANT, "BattleItemMaterial"}, {BattleItem::COMMON_UNIT, "BattleItemUnit"},
        {BattleItem::COMMON_ZOD, ""},                         {BattleItem::COMMON_CRYSTAL, ""},
        {0, ""},
    };
    for (const Case& c : cases) {
        list()->removeAllObjects();
        const BattleUnitDropItem drop(100, c.commonType, "10011", 1);
        // The same drop is placed once by rectangle and once by unit. Both forms must agree, so a
        // known kind gives two drops and an unknown one none.
        list()->setItem(kLayer, kRect, &drop);
        list()->setItem(kLayer, _party->getBattleUnit(0), &drop);
        const std::vector<BattleItem*> all = items();
        // The empty name in the table stands for the kinds setItem leaves alone: money, crystals
        // and a type of 0.
        if (c.kind[0] == '\0') {
            EXPECT_TRUE(all.empty()) << c.commonType;
            continue;
        }
        ASSERT_EQ(all.size(), 2u) << c.commonType;
        EXPECT_STREQ(all[0]->getKindName(), c.kind);
        EXPECT_EQ(all[1]->getCommonType(), c.commonType);
    }
}

TEST_F(BattleDrops, AUnitDropSoundsByTheUnitsRarityOnce) {
    struct Case {
        int rarity;
        int sound;
        const char* anime;
    } cases[] = {{2, 109, "unit_drop_silver/anime"},
                 {3, 109, "unit_drop_gold/anime"},
                 {4, 110, "unit_drop_red/anime"},
                 {5, 111, "unit_drop_red/anime"}};
    for (const Case& c : cases) {
        auto* record = new UnitMst();
        record->setUnitID(9000 + c.rarity);
        // The rarity is set on the master record, and the drop knows just the id. "9004" must lead
        // to the record 9004 for rarity 4 to choose its sound and animation.
        record->setRare(c.rarity);
        UnitMstList::shared()->addObject(record);
        list()->removeAllObjects();
        // The reward list keeps its total from round to round, so each round compares with the
        // number before it.
        const int before = BattleRewardList::shared()->getDispUnit();
        SoundRequestList::shared()->removeAllObjects();
        const BattleUnitDropItem drop(100, BattleItem::COMMON_UNIT, std::to_string(9000 + c.rarity), 1);
        list()->setItem(kLayer, kRect, &drop);
        auto* unit = dynamic_cast<BattleItemUnit*>(lastItem());
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->getRarity(), c.rarity);
        // Rarities 4 and 5 share the red animation and differ in sound alone, 110 against 111; 2
        // and 3 share the sound 109 and differ in the animation.
        EXPECT_STREQ(BattleItemUnit::getAnimeName(c.rarity), c.anime);
        unit->exitMove();
        // A second ending after the delivery. It must add neither another unit to the rewards nor
        // another sound.
        unit->exitItemMove();
        EXPECT_EQ(queued(c.sound), 1) << c.rarity;
        EXPECT_EQ(BattleRewardList::shared()->getDispUnit(), before + 1) << "once only";
    }
}

TEST_F(BattleDrops, AScoreCrystalAddsToTheWavesCountAndShowsTheScore) {
    BattleState::shared()->setBattleOrder(1);
    BattleScoreInfoList::shared()->setIsEnable(true);
    BattleScoreInfoList::shared()->addObject(1);
    // The score's place has to be known before the crystal is made, because the crystal takes it
    // as its destination.
    BattlePlusDraw::shared()->setNowScorePos(engine::Vec2(500, 40));
    // A score crystal starts from a unit, so without one the call leaves the list as it was.
    list()->setScoreCrystal(kLayer, nullptr, true);
    EXPECT_TRUE(list()->getItemList().empty()) << "no unit, no crystal";
    list()->setScoreCrystal(kLayer, _party->getBattleUnit(0), true);
    BattleItem* score = lastItem();
    ASSERT_TRUE(BattleItemList::isScoreCrystal(score));
    EXPECT_EQ(score->getDestPoint(), engine::Vec2(500, 40));
    score->exitMove();
    EXPECT_EQ(BattleScoreInfoList::shared()->getScoreCrystalCnt(1), 1);
    // The shown score is brought level with the wave's crystal score in the same delivery that
    // raises the wave's count to 1.
    EXPECT_EQ(BattlePlusDraw::shared()->getNowScore(), BattleScoreInfoList::shared()->getScoreCrystalScore(1));
    EXPECT_EQ(queued(kCrystalSound), 1);
}

class BattleDropCrumbs : public DeviceFixture {
protected:
    // The breadcrumbs the report leaves.
    static std::vector<std::string> report() {
        // The host keeps the breadcrumbs of the whole test, so just those added after this point
        // are returned.
        const size_t before = host().breadcrumbs().size();
        BattleItemList::shared()->sendZombieItemDebugInfo();
        // Taken into one named vector, so that both iterators of the returned range belong to the
        // same container.
        const std::vector<std::string> all = host().breadcrumbs();
        return {all.begin() + static_cast<long>(before), all.end()};
    }
};

TEST_F(BattleDropCrumbs, TheReportNamesTheCountAndTheFirstDropsState) {
    BattleItemList* list = BattleItemList::shared();
    EXPECT_EQ(report(), (std::vector<std::string>{"BattleItemList count: 0"}));
    // A hidden drop comes first: its jump counts as ended from the start, and the report stops
    // after the eight lines of count and state.
    UserConfigInfo::shared()->setDropItemDisp(0);
    list->setZod(kLayer, kRect, 20, true);
    // Before the collection the move has not started, and destination and delay still read -1.
    EXPECT_EQ(report(), (std::vector<std::string>{"BattleItemList count: 1", "Item 0 type: BattleItemZod",
                                                  "Item 0 dropCounter: 0", "Item 0 isEndInit: 1",
                                                  "Item 0 startMove: 0", "Item 0 destX: -1", "Item 0 destY: -1",
                                                  "Item 0 delay: -1"}))
        << "a hidden drop has no figure";
    list->removeAllObjects();
    UserConfigInfo::shared()->setDropItemDisp(100);
    // The cast gives the null the party's type, so the overload taking a party is meant. A crystal
    // is made even without one.
    list->setBattleCrystal(kLayer, kRect, static_cast<BattleParty*>(nullptr), true);
    const std::vector<std::string> shown = report();
    // The same eight lines as for the hidden drop, followed by two about the figure, which
    // explains the indices 8 and 9 below.
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[1], "Item 0 type: BattleItemCrystal");
    // A shown drop still has its jump ahead of it, where the hidden one above reported 1.
    EXPECT_EQ(shown[3], "Item 0 isEndInit: 0");
    EXPECT_EQ(shown[8], "Item 0 EdgeAnim exists; isVisible: 1");
    EXPECT_EQ(shown[9], "Item 0 EdgeAnim actionsprite exists; m_bIsRunning: 0") << "no layer runs it here";
    // The list is shared and this fixture declares no TearDown of its own to empty it, so the test
    // does it itself.
    list->removeAllObjects();
}
