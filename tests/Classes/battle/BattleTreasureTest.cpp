// Treasure boxes: the falling box, the taps that open it, what each content
// releases, the mimic's box, the erasing, and the suspend text of the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleItemList.h"
#include "battle/BattleLog.h"
#include "battle/BattleTreasure.h"
#include "battle/BattleUnitDropItem.h"
#include "battle/RivalUnit.h"
#include "core/ActionManager.h"
#include "lib/anime/EdgeAnime.h"
#include "master/DefineMst.h"

using namespace battleharness;

namespace {

// The tests share two process-wide lists, the boxes and the released items, so whatever one test
// leaves there would be counted by the next; setup needs a running scene with its layers open
// before a box can stand on the field.
class BattleTreasures : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        scene = runScene();
        tv2test::GameWorld::openLayers(scene);
        cacheDropFigures();
    }
    void TearDown() override {
        // Both lists let go of their objects before the pool is cleared, and the layers close only
        // after that, so nothing that stood on them is still held by a list when they go.
        BattleItemList::shared()->removeAllObjects();
        boxes()->removeAllObjects();
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameWorld::closeLayers();
        tv2test::GameTestFixture::TearDown();
    }
    // Restoring enters the box in the shared list, which keeps it alive after the local reference
    // ends; the returned pointer is good only until that list is emptied or parsed anew.
    static BattleTreasureList* boxes() { return BattleTreasureList::shared(); }
    // A box of that content standing on the field (as restored: no fall).
    static BattleTreasure* box(int commonType, int rest, int mimic = 0) {
        auto box = engine::adoptRef(new BattleTreasure());
        box->setDrop(engine::adoptRef(new BattleUnitDropItem(100, commonType, "9", rest)).get());
        box->setMimicMonsterGroupID(mimic);
        box->restartMission(200, 400);
        return box.get();  // the list holds it
    }
    // Runs the pending actions in steps of a sixtieth of a second, so 0.3 s is about 18 steps. No
    // battle frame runs here; falls, fades and delayed releases progress by their actions alone.
    void advance(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) director()->getActionManager()->update(1.0f / 60.0f);
    }
    // Keeps the order of the item list, so the front is the first piece released and the back the
    // one that takes the rest.
    static std::vector<int> zodValues() {
        std::vector<int> out;
        for (BattleItem* item : BattleItemList::shared()->getItemList())
            if (BattleItemList::isZod(item)) out.push_back(item->getItemValue());
        return out;
    }

    engine::Scene* scene = nullptr;
};

// The crystal test defines the same name several times with other values, and relies on the latest
// one being the value read.
void define(const std::string& name, const std::string& value) {
    auto* d = new DefineMst();
    d->setName(name);
    d->setValue(value);
    DefineMstList::shared()->addObject(name, d);
}

}  // namespace

TEST_F(BattleTreasures, AMoneyBoxReleasesPiecesOfTwentyAndTheLastTakesTheRest) {
    // Pieces are worth 20 and number at most 50: 45 gives 20, 20 and 5, while 1500 gives 49 pieces
    // of 20 (980) and a last one of 520. 1000 is the edge where all 50 are equal, and 0 releases
    // no piece.
    struct Case {
        int zod;
        size_t pieces;
        int first;
        int last;
    } cases[] = {{45, 3, 20, 5}, {1500, 50, 20, 520}, {20, 1, 20, 20}, {1000, 50, 20, 20}, {1, 1, 1, 1}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        BattleItemList::shared()->removeAllObjects();
        BattleTreasure* b = box(BattleItem::COMMON_ZOD, c.zod);
        EXPECT_EQ(b->getMaxZod(), c.zod);
        b->dropTreasureItem();
        EXPECT_TRUE(b->isDropTreasureItem());
        const std::vector<int> values = zodValues();
        ASSERT_EQ(values.size(), c.pieces) << c.zod;
        // The empty box ends here, since front() and back() of an empty vector are undefined.
        if (values.empty()) continue;
        EXPECT_EQ(values.front(), c.first) << c.zod;
        EXPECT_EQ(values.back(), c.last) << c.zod;
        int sum = 0;
        for (int v : values) sum += v;
        EXPECT_EQ(sum, c.zod) << "nothing lost";
        for (BattleItem* item : BattleItemList::shared()->getItemList())
            EXPECT_TRUE(item->isDisp()) << "a box's drops are never hidden";
        b->dropTreasureItem();
        EXPECT_EQ(zodValues().size(), c.pieces) << "released once";
    }
}

TEST_F(BattleTreasures, ACrystalBoxReleasesItsCountAsBattleOrHeartCrystalsByTheRate) {
    // The rates 100 and 0 leave nothing to chance: four crystals are all battle ones at 100, and
    // three are all heart ones at 0. A count of 0 must still mark the box as released.
    struct Case {
        const char* rate;
        int rest;
        int battle;
        int heart;
    } cases[] = {{"100", 4, 4, 0}, {"0", 3, 0, 3}, {"100", 0, 0, 0}};
    for (const Case& c : cases) {
        BattleItemList::shared()->removeAllObjects();
        define("TREASUREBOX_BCHC_RATE", c.rate);
        BattleTreasure* b = box(BattleItem::COMMON_CRYSTAL, c.rest);
        b->dropTreasureItem();
        EXPECT_TRUE(b->isDropTreasureItem()) << "released, even with nothing in it";
        EXPECT_EQ(BattleItemList::shared()->getBattleCrystalCnt(), c.battle) << c.rate << " " << c.rest;
        EXPECT_EQ(BattleItemList::shared()->getHeartCrystalCnt(), c.heart) << c.rate << " " << c.rest;
    }
}

TEST_F(BattleTreasures, AMaterialBoxReleasesOneDropAPieceAndOtherContentNothing) {
    // Each box holds a count of 3, so the material case shows one drop for each unit of the count,
    // and the zeros come from the kind of content, not from an empty box.
    struct Case {
        int commonType;
        size_t drops;
    } cases[] = {{BattleItem::COMMON_MATERIAL, 3}, {BattleItem::COMMON_ITEM, 0}, {BattleItem::COMMON_UNIT, 0}};
    for (const Case& c : cases) {
        BattleItemList::shared()->removeAllObjects();
        box(c.commonType, 3)->dropTreasureItem();
        EXPECT_EQ(BattleItemList::shared()->getItemList().size(), c.drops) << c.commonType;
    }
}

TEST_F(BattleTreasures, AFallingBoxTakesNoTapAndAnOpenedOneNoSecond) {
    auto b = engine::adoptRef(new BattleTreasure());
    b->setDrop(engine::adoptRef(new BattleUnitDropItem(100, BattleItem::COMMON_ZOD, "", 45)).get());
    b->setWaveNum(2);
    b->setGroupOrder(3);
    b->dropTreasureBox(200, 400);
    ASSERT_EQ(boxes()->getCount(), 1);
    EdgeAnime* figure = b->getTreasureAnime();
    ASSERT_NE(figure, nullptr);
    // The other x would show in a second fall; the count staying at 1 proves that the repeated
    // call enters nothing in the list.
    b->dropTreasureBox(300, 400);
    EXPECT_EQ(boxes()->getCount(), 1) << "it has fallen already";
    b->openTreasureBox();
    EXPECT_FALSE(b->isOpenTreasureBox()) << "still falling";
    // Long enough for the fall to end; the same tap that was refused a moment ago is now taken.
    advance(0.3f);
    b->openTreasureBox();
    EXPECT_TRUE(b->isOpenTreasureBox());
    EXPECT_EQ(figure->getActiveAnimeID(), 1) << "opening";
    EXPECT_FALSE(BattleLog::shared()->getOpenTreasureBoxDataCsv().empty()) << "logged";
    // The box stops counting as unopened at the tap itself, before its content is out.
    EXPECT_EQ(boxes()->getNotOpenCount(), 0);
    advance(0.05f);
    // A second tap in the middle of the opening must neither bring the content forward nor release
    // it twice.
    b->openTreasureBox();
    EXPECT_TRUE(zodValues().empty()) << "the content comes 0.1 s in";
    // Now about 0.15 s after the tap, past the 0.1 s delay, so the 45 comes out as 20, 20 and 5
    // while the box itself is still shown.
    advance(0.1f);
    EXPECT_EQ(zodValues(), (std::vector<int>{20, 20, 5}));
    EXPECT_FALSE(b->isEraseTreasureBox());
    advance(1.6f);
    EXPECT_TRUE(b->isEraseTreasureBox()) << "faded and hidden";
    EXPECT_EQ(zodValues().size(), 3u) << "released once";
}

TEST_F(BattleTreasures, AnOpenedMimicSortsAtTheBackAndReleasesNothing) {
    // A group ID other than 0 makes the box a mimic's. It is given 45 all the same, so the empty
    // item list below proves that the content is held back and not merely absent.
    BattleTreasure* b = box(BattleItem::COMMON_ZOD, 45, 9003);
    EXPECT_EQ(b->getTreasureAnime()->getActiveAnimeID(), 2) << "the mimic's box shakes";
    EXPECT_FLOAT_EQ(b->getSortY(), 400);
    b->openTreasureBox();
    EXPECT_FLOAT_EQ(b->getSortY(), 0);
    advance(1.0f);
    EXPECT_TRUE(zodValues().empty());
    EXPECT_TRUE(b->isEraseTreasureBox());
}

TEST_F(BattleTreasures, TheTouchAndDropRectsStandOnTheFigure) {
    BattleTreasure* b = box(BattleItem::COMMON_ZOD, 45);
    // The box stands at (200, 400): the rect is centred on x, 200 - 32 = 168, and spans y from 400
    // - 48 = 352 to 400.
    EXPECT_EQ(b->getTouchRect(), engine::Rect(168, 352, 64, 48)) << "the fixture box is 64 x 48";
    const engine::Rect drop = b->getDropRect();
    EXPECT_EQ(drop.origin.x, 200);
    // The height may vary by 8 either way around the figure's middle, 400 - 24 = 376, so a range
    // is checked instead of one value.
    EXPECT_GE(drop.origin.y, 376 - 8);
    EXPECT_LE(drop.origin.y, 376 + 8);
    EXPECT_EQ(drop.size, engine::Size(64, 48));
    // Erasing works without opening the box first, but the flag turns only once the fade has run,
    // not at the call.
    b->actionEraseTreasureBox();
    EXPECT_FALSE(b->isEraseTreasureBox());
    advance(0.6f);
    EXPECT_TRUE(b->isEraseTreasureBox());
}

TEST_F(BattleTreasures, TheSuspendTextKeepsEveryBoxWithWholePositionsAndPercentages) {
    auto first = engine::adoptRef(new BattleTreasure());
    first->setDrop(engine::adoptRef(new BattleUnitDropItem(12.5f, BattleItem::COMMON_ZOD, "77", 45)).get());
    first->setWaveNum(1);
    first->setGroupOrder(2);
    first->restartMission(120.75f, 300.5f);
    auto mimic = engine::adoptRef(new BattleTreasure());
    mimic->setMimicMonsterGroupID(9003);
    mimic->setWaveNum(2);
    mimic->setGroupOrder(1);
    // Set before the restore, which reads it: a box restored as opened is hidden at once.
    mimic->setOpenTreasureBoxFlg(true);
    mimic->restartMission(200, 310);
    const std::string text = boxes()->getSuspendStr();
    // Boxes are parted by #, fields by colons: x, y, mimic group, wave, order, opened flag, then
    // the content as percentage, type, item ID and count. A box without content leaves that field
    // empty but keeps its colon.
    EXPECT_EQ(text, "120.75:300.5:0:1:2:0:12.5,30,77,45,:0:#200:310:9003:2:1:1::0:");
    boxes()->parseSuspendStr(text);
    ASSERT_EQ(boxes()->getCount(), 2);
    // Fractions are written but cut off on reading: 120.75 comes back as 120, 300.5 as 300 and
    // 12.5 as 12, so only a second writing shows whole numbers.
    EXPECT_EQ(boxes()->getSuspendStr(), "120:300:0:1:2:0:12,30,77,45,:0:#200:310:9003:2:1:1::0:");
    BattleTreasure* restored = boxes()->getObject(0);
    ASSERT_NE(restored->getDrop(), nullptr);
    EXPECT_FLOAT_EQ(restored->getDrop()->getDropPer(), 12);
    EXPECT_EQ(restored->getDrop()->getItemID(), "77");
    EXPECT_FALSE(restored->isEraseTreasureBox());
    EXPECT_EQ(boxes()->getObject(1)->getDrop(), nullptr) << "a box without content";
    EXPECT_TRUE(boxes()->getObject(1)->isEraseTreasureBox()) << "an opened box stays hidden";
    EXPECT_EQ(boxes()->getNotOpenCount(), 1);
}

TEST_F(BattleTreasures, ACutShortPartMakesNoBoxAndTheListIsEmptiedFirst) {
    // A part with too few fields is skipped without harming its neighbours: "1:2:3" makes nothing,
    // yet the full part after its # still makes a box. Empty parts around a # count for nothing.
    struct Case {
        const char* text;
        int boxes;
    } cases[] = {
        {"", 0},
        {"120:300:0:1:2:0:", 0},
        {"#", 0},
        {"120:300:0:1:2:0::0:", 1},
        {"1:2:3#120:300:0:1:2:0::0:#", 1},
        {"120:300:0:1:2:0:12,30:0:", 1},  // content of two fields: no content
    };
    for (const Case& c : cases) {
        // A box is put in before each parse, so a count of 0 shows that even an empty text clears
        // the list.
        box(BattleItem::COMMON_ZOD, 5);
        boxes()->parseSuspendStr(c.text);
        EXPECT_EQ(boxes()->getCount(), c.boxes) << c.text;
    }
    boxes()->parseSuspendStr("120:300:0:1:2:0:12,30:0:");
    EXPECT_EQ(boxes()->getObject(0)->getDrop(), nullptr);
}

// A resumed battle: a dead scarecrow still holding its box drops it beside
// itself, unless it escaped, a script placed it or it is a mimic; a living
// one keeps it.
TEST_F(BattleTreasures, AResumedDeadScarecrowDropsTheBoxItCarriesUnlessItLeftTheFieldOtherwise) {
    // The first case is the only one that drops; each of the others changes a single condition
    // from it, so a failure points at the rule that broke.
    struct Case {
        int state;
        bool escaped, scripted, mimic;
        int dropped;
    } cases[] = {
        {BattleUnit::STATE_DEAD, false, false, false, 1}, {BattleUnit::STATE_DEAD, true, false, false, 0},
        {BattleUnit::STATE_DEAD, false, true, false, 0},  {BattleUnit::STATE_DEAD, false, false, true, 0},
        {BattleUnit::STATE_WAIT, false, false, false, 0},
    };
    for (const Case& c : cases) {
        boxes()->removeAllObjects();
        auto box = engine::adoptRef(new BattleTreasure());
        box->setDrop(engine::adoptRef(new BattleUnitDropItem(100, BattleItem::COMMON_ZOD, "", 45)).get());
        auto dummy = engine::adoptRef(new ScarecrowUnit());
        dummy->setDefaultX(170);
        dummy->setDefaultY(472);
        // The waiting unit needs hit points to count as living; the dead cases keep the new unit's
        // own figures.
        if (c.state != BattleUnit::STATE_DEAD) {
            dummy->setBaseHp(1);
            dummy->setHp(1);
        }
        dummy->setUnitState(c.state);
        dummy->setEscapeFlg(c.escaped);
        dummy->setScriptUnitFlg(c.scripted);
        dummy->setMimicFlg(c.mimic);
        dummy->setBattleTreasure(box.get());
        // The state, the flags and the carried box must all be set by now, since this call decides
        // from them whether the box falls.
        dummy->restartMission();
        EXPECT_EQ(boxes()->getCount(), c.dropped) << c.state << c.escaped << c.scripted << c.mimic;
        // A box gets its figure only when it is placed on the field, so one still carried has
        // none.
        EXPECT_EQ(box->getTreasureAnime() != nullptr, c.dropped == 1);
    }
    boxes()->removeAllObjects();
}
