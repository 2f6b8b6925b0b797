// Scroll lists stepped update by update with fed finger moves: the drag
// dead band, snapping, clamped ends and the bounce, the auto page turn,
// jumps to a page, culling and looping; the carousel's flick and settling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "core/Touch.h"
#include "ui/ScrlObjectList.h"
#include "ui/ScrlObjectListRound.h"

using namespace engine;

namespace {

constexpr float kCell = 100;

// Records what the list told it.
class Entry : public ScrlObject {
public:
    void setVisible(bool visible) override {
        shown = visible;
        ++told;
    }
    void updatePosition(float x, float y) override {
        placed = Vec2(x, y);
        ++placements;
    }
    void addObject(int layer, float x, float y) override {
        builtOn = layer;
        builtAt = Vec2(x, y);
    }
    bool shown = false;
    Vec2 placed;
    int builtOn = -1;
    Vec2 builtAt;
    int placements = 0;
    int told = 0;
};

class RoundEntry : public ScrlObjectRound {
public:
    void addObject(int, float, float) override {}
    void updatePosition(float x, float y) override { placed = Vec2(x, y); }
    Vec2 placed;
};

class ScrollListTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 960);
    }
    void TearDown() override {
        for (ScrlObjectList* list : lists) list->release();
        tv2test::GameTestFixture::TearDown();
    }
    // count cells of 100 x 100 in a display area width wide at (left, 0).
    ScrlObjectList* makeList(int count, float width, bool loop, float left = 0, bool vertical = false,
                             float cell = kCell) {
        ScrlObjectList* list = ScrlObjectList::create(7, left, 0, width, vertical ? width : cell, cell, cell, 0);
        lists.push_back(list);
        list->setLoop(loop);
        list->setVertivalScrlFlg(vertical);
        for (int i = 0; i < count; ++i) list->addObject(new Entry());
        return list;
    }
    static Entry* entry(ScrlObjectList* list, int i) { return static_cast<Entry*>(list->getObject(i)); }
    // Updates until the list rests (at most n updates); how many it took.
    static int settle(ScrlObjectList* list, int n = 1000) {
        for (int i = 1; i <= n; ++i) {
            list->update();
            if (list->getAccel() == 0 && !list->isSnapping() && !list->isBouncing()) return i;
        }
        return -1;
    }
    std::vector<ScrlObjectList*> lists;
};

TEST_F(ScrollListTest, EntriesTakeTheirCellsAndShowOnlyOnTheScreen) {
    ScrlObjectList* list = makeList(8, 300, false);
    EXPECT_EQ(list->getCount(), 8);
    EXPECT_EQ(list->getListAreaSize(), Size(800, 100));
    Entry* third = entry(list, 2);
    EXPECT_EQ(third->getObjectIndex(), 2);
    EXPECT_EQ(third->getParentList(), list);
    EXPECT_EQ(third->builtOn, 7);
    EXPECT_EQ(third->builtAt, Vec2(200, 0));
    EXPECT_EQ(third->placed, Vec2(250, 50)) << "the cell's centre";
    // The 640-wide window shows cells 0 to 6 (left 600 < 640), not 7.
    EXPECT_TRUE(entry(list, 6)->shown);
    EXPECT_FALSE(entry(list, 7)->shown);
    list->setScrl(150, 0);
    EXPECT_FALSE(entry(list, 0)->shown) << "left -150, right edge -50";
    EXPECT_TRUE(entry(list, 1)->shown);
    EXPECT_TRUE(entry(list, 7)->shown);
    EXPECT_EQ(third->placed, Vec2(100, 50));
}

TEST_F(ScrollListTest, FingerStepsUnderTwelveUnitsAfterTheFactorLeaveTheListStill) {
    struct Case {
        float step;
        bool moves;
        float speed;
    };
    for (const Case& c : {Case{9, false, 0}, Case{10, true, 12}, Case{-10, true, -12}, Case{200, true, 50}}) {
        SCOPED_TRACE(c.step);
        ScrlObjectList* list = makeList(10, 300, false);
        list->setScrl(200, 0);
        RefPtr<Touch> touch(new Touch());
        touch->release();
        touch->setTouchInfo(0, Vec2(300 - c.step, 40), Vec2(300 - c.step, 920));
        EXPECT_EQ(list->defaultTouchMoved(touch.get(), 50, Vec2(300, 40)), c.moves);
        EXPECT_FLOAT_EQ(list->getAccel(), c.speed);
        list->update();
        EXPECT_EQ(list->getScrlX() != 200, c.moves);
    }
}

TEST_F(ScrollListTest, ReleasedSlowlyItSnapsToTheNearestCellFasterToTheNextOne) {
    struct Case {
        float start, speed, target;
    };
    for (const Case& c : {Case{130, 0.5f, 100}, Case{130, 5, 200}, Case{130, -5, 100}, Case{170, 0.5f, 200},
                          Case{170, -5, 100}}) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.speed);
        ScrlObjectList* list = makeList(10, 300, false);
        int pages = 0;
        list->setCallback([&pages] { ++pages; });
        list->setScrl(c.start, 0);
        list->setAccel(c.speed);
        list->touchEnded();
        ASSERT_GT(settle(list), 0);
        EXPECT_EQ(list->getScrlX(), c.target);
        EXPECT_EQ(pages, 1) << "the page callback once the snap ends";
        EXPECT_EQ(list->getActiveIndex(), int(c.target / kCell));
    }
}

// A snap whose target is an end of a list that does not loop finishes
// there: clamped at the end, the list stands still and its page is told.
TEST_F(ScrollListTest, ASnapToAnEndOfAListThatDoesNotLoopFinishesAtThatEnd) {
    struct Case {
        float start, speed, target;
    };
    for (const Case& c : {Case{30, -5, 0}, Case{170, 5, 200}, Case{650, 5, 700}}) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.speed);
        ScrlObjectList* list = makeList(10, 300, false);
        int pages = 0;
        list->setCallback([&pages] { ++pages; });
        list->setScrl(c.start, 0);
        list->setAccel(c.speed);
        list->touchEnded();
        ASSERT_GT(settle(list), 0) << "the snap never finished";
        EXPECT_FALSE(list->isSnapping());
        EXPECT_EQ(list->getScrlX(), c.target);
        EXPECT_EQ(pages, 1);
    }
}

TEST_F(ScrollListTest, WithoutBoundAFlingPastTheStartStopsExactlyAtZero) {
    ScrlObjectList* list = makeList(10, 300, false);
    list->setScrl(50, 0);
    list->setAccel(-500);
    EXPECT_EQ(list->getAccel(), -kCell) << "limited to one cell per update";
    list->touchEnded();
    list->update();
    EXPECT_EQ(list->getScrlX(), 0.0f);
    EXPECT_EQ(list->getAccel(), 0.0f);
    list->setScrl(650, 0);
    list->setAccel(80);
    list->touchEnded();
    list->update();
    EXPECT_EQ(list->getScrlX(), 700.0f) << "the other end: content 1000 less display 300";
    EXPECT_EQ(list->getAccel(), 0.0f);
}

TEST_F(ScrollListTest, WithBoundAFlingPastTheStartSpringsBackAndRestsExactlyAtIt) {
    ScrlObjectList* list = makeList(10, 300, false);
    list->setBound(true);
    list->setScrl(20, 0);
    list->setAccel(-60);
    list->touchEnded();
    float least = 0;
    for (int i = 0; i < 1000 && (list->getAccel() != 0 || list->isBouncing()); ++i) {
        list->update();
        least = std::min(least, list->getScrlX());
    }
    EXPECT_LT(least, 0.0f) << "pulled past the end";
    EXPECT_FALSE(list->isBouncing());
    EXPECT_EQ(list->getScrlX(), 0.0f);
    EXPECT_EQ(list->getFriction(), ScrlObjectList::BOUNCE_FRICTION);
}

TEST_F(ScrollListTest, WithBoundAListLetGoPastAnEndRestsAtThatEndWhicheverWayItMoved) {
    struct Case {
        float start, speed, rest;
    };
    // Content 1000 in a display of 300: the ends are 0 and 700.
    const Case cases[] = {
        {-40, 0, 0},     {-40, 30, 0},     {-40, -20, 0},  // past the start: still, moving back, moving out
        {740, 0, 700},   {740, -30, 700},  {740, 20, 700}, // past the end
        {760, -90, 700}, {-60, 90, 0},                     // moving back fast
    };
    for (bool pages : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "pages " << pages << " from " << c.start << " speed " << c.speed);
            ScrlObjectList* list = makeList(10, 300, false);
            list->setBound(true);
            list->setPageScrlFlg(pages);
            list->setScrl(c.start, 0);
            if (c.speed != 0) list->setAccel(c.speed);
            list->touchEnded();
            ASSERT_GT(settle(list), 0);
            for (int i = 0; i < 30; ++i) list->update();
            EXPECT_FALSE(list->isBouncing());
            EXPECT_EQ(list->getScrlX(), c.rest);
            EXPECT_EQ(list->getAccel(), 0.0f);
        }
    }
}

TEST_F(ScrollListTest, DraggingPastTheEndMeetsResistance) {
    ScrlObjectList* list = makeList(10, 300, false);
    list->setBound(true);
    list->setScrl(-10, 0);
    list->setAccel(-40);
    EXPECT_EQ(list->getAccel(), -20.0f) << "halved while the finger is down past the start";
    list->setScrl(50, 0);
    list->setAccel(-40);
    EXPECT_EQ(list->getAccel(), -40.0f);
}

TEST_F(ScrollListTest, AutoScrollTurnsOnePageOnThe240thUpdateAfterTheLift) {
    // A banner: pages as wide as the area.
    ScrlObjectList* list = makeList(5, 400, false, 0, false, 400);
    list->setAutoScrollInterval(3);
    list->touchEnded();
    for (int i = 1; i < 240; ++i) list->update();
    EXPECT_EQ(list->getScrlX(), 0.0f) << "still on the first page after 239 updates";
    list->update();
    EXPECT_EQ(list->getScrlX(), 30.0f) << "the 240th update starts the turn";
    ASSERT_GT(settle(list, 200), 0);
    EXPECT_EQ(list->getScrlX(), 400.0f);
    EXPECT_EQ(list->getActiveIndex(), 1);
    list->autoScrollOff();
    for (int i = 0; i < 300; ++i) list->update();
    EXPECT_EQ(list->getScrlX(), 400.0f);
}

TEST_F(ScrollListTest, SetUntilTakesTheShorterWayRoundInOneUpdate) {
    struct Case {
        int from, to;
        float scroll;
    };
    // 10 pages of 100: from 1 to 9 is 2 back; from 1 to 4 is 3 forward.
    for (const Case& c : {Case{1, 9, -100}, Case{1, 4, 400}, Case{8, 2, 1200}}) {
        SCOPED_TRACE(c.to);
        ScrlObjectList* list = makeList(10, 100, true);
        list->setScrl(c.from * kCell, 0);
        list->setUntil(c.to);
        list->update();
        EXPECT_EQ(list->getScrlX(), c.scroll);
        EXPECT_EQ(list->getAccel(), 0.0f);
        EXPECT_EQ(list->getActiveIndex(), c.to);
    }
}

TEST_F(ScrollListTest, AnEmptyListHasPageZeroAndIgnoresJumps) {
    ScrlObjectList* list = makeList(0, 300, true);
    EXPECT_EQ(list->getActiveIndex(), 0);
    list->setUntil(3);
    list->update();
    EXPECT_EQ(list->getScrlX(), 0.0f);
    EXPECT_FALSE(list->isScrlEnable());
    EXPECT_FALSE(list->moveScrlX(10));
}

TEST_F(ScrollListTest, ALoopingRowMovesEntriesThatLeaveToTheOtherEnd) {
    ScrlObjectList* list = makeList(5, 300, true);
    ASSERT_TRUE(list->moveScrlX(150));
    EXPECT_EQ(entry(list, 0)->getListPosX(), 500.0f) << "left the area: now after the last";
    EXPECT_EQ(entry(list, 1)->getListPosX(), 100.0f) << "still half inside";
    ASSERT_TRUE(list->moveScrlX(-300));
    EXPECT_EQ(entry(list, 4)->getListPosX(), -100.0f) << "moving back, the right-most goes before the first";
    EXPECT_EQ(entry(list, 0)->getListPosX(), 0.0f);
}

TEST_F(ScrollListTest, AVerticalListNeverRotatesEvenWithLoopOn) {
    ScrlObjectList* list = makeList(5, 300, true, 0, true);
    EXPECT_EQ(entry(list, 3)->getListPosY(), 300.0f);
    ASSERT_TRUE(list->moveScrlY(250));
    EXPECT_EQ(entry(list, 0)->getListPosY(), 0.0f);
    EXPECT_EQ(entry(list, 0)->placed, Vec2(50, -200));
}

TEST_F(ScrollListTest, RemovingAnEntryResetsTheScrollAndKeepsTheOthersInPlace) {
    ScrlObjectList* list = makeList(5, 300, false);
    list->setScrl(120, 0);
    RefPtr<ScrlObject> second(list->getObject(1));
    const unsigned held = second->getReferenceCount();
    list->removeObject(1);
    list->removeObject(9);
    EXPECT_EQ(list->getCount(), 4);
    EXPECT_EQ(list->getScrlX(), 0.0f);
    EXPECT_EQ(list->getObject(1)->getListPosX(), 200.0f);
    EXPECT_EQ(second->getReferenceCount(), held - 1) << "the list gave up its reference";
    list->removeAllObjects();
    EXPECT_EQ(list->getCount(), 0);
}

// ---------------------------------------------------------------- long lists

// A column as the screens lay one out: rows of 640 x 120 in an area of 640
// x 800 from y 80, on the 640 x 960 screen.
constexpr float kRowWidth = 640, kRowHeight = 120, kAreaTop = 80;

class LongListTest : public ScrollListTest {
protected:
    ScrlObjectList* makeColumn(int count) {
        ScrlObjectList* list = ScrlObjectList::create(7, 0, kAreaTop, kRowWidth, 800, kRowWidth, kRowHeight, 0);
        lists.push_back(list);
        list->setLoop(false);
        list->setVertivalScrlFlg(true);
        for (int i = 0; i < count; ++i) list->addObject(new Entry());
        return list;
    }
    // Where a row of the column stands at a scroll, and whether it meets the
    // screen there: the plain rule for every row, worked out row by row.
    static Vec2 rowCentre(int i, float scroll) {
        return Vec2(0 + (0 - 0.0f) + kRowWidth / 2, kAreaTop + (float(i) * kRowHeight - scroll) + kRowHeight / 2);
    }
    static bool rowOnScreen(int i, float scroll) {
        const float top = kAreaTop + float(i) * kRowHeight - scroll;
        return top + kRowHeight > 0 && top < 960;
    }
    // Every shown row stands where the rule puts it at the scroll now, and
    // the shown rows are those on the screen at the scroll `shownAt`. A
    // hidden row stands there too or off the screen, so even a row whose
    // hiding hid nothing would not be seen out of place.
    static void expectRows(ScrlObjectList* list, float shownAt) {
        const float scroll = list->getScrlY();
        for (int i = 0; i < list->getCount(); ++i) {
            const Entry* row = entry(list, i);
            ASSERT_EQ(row->shown, rowOnScreen(i, shownAt)) << "row " << i << " shown at " << shownAt;
            if (row->shown || row->placed == rowCentre(i, scroll)) continue;
            ASSERT_FALSE(row->placed.y + kRowHeight / 2 > 0 && row->placed.y - kRowHeight / 2 < 960)
                << "row " << i << " left behind at " << row->placed.y << ", scroll " << scroll;
        }
    }
    static void resetCounts(ScrlObjectList* list) {
        for (int i = 0; i < list->getCount(); ++i) entry(list, i)->placements = entry(list, i)->told = 0;
    }
};

TEST_F(LongListTest, RowsEnteringAndLeavingTheScreenStandWhereTheRulePutsThem) {
    ScrlObjectList* list = makeColumn(2000);
    ASSERT_NO_FATAL_FAILURE(expectRows(list, 0));
    // Drags both ways: the shown rows are judged at the scroll before the
    // update's move, as they always were, and stand at the scroll after it.
    const float drags[] = {45, -30, 60, -75, 12.5f};
    for (float drag : drags) {
        for (int i = 0; i < 60; ++i) {
            SCOPED_TRACE(testing::Message() << "drag " << drag << " update " << i);
            const float before = list->getScrlY();
            list->setAccel(drag);
            list->update();
            ASSERT_NO_FATAL_FAILURE(expectRows(list, before));
        }
    }
    // Jumps place and show at once, the far end included.
    for (float jump : {120000.0f, 3333.5f, float(2000 * kRowHeight - 800), 0.0f}) {
        SCOPED_TRACE(jump);
        list->setScrl(0, jump);
        ASSERT_NO_FATAL_FAILURE(expectRows(list, jump));
    }
}

TEST_F(LongListTest, RowsFarFromTheScreenAreNeitherPlacedNorToldWhileTheListScrolls) {
    ScrlObjectList* list = makeColumn(10000);
    list->setScrl(0, 600000);  // row 5000 at the area's top
    resetCounts(list);
    const int updates = 120;
    float least = list->getScrlY(), most = least;
    for (int i = 0; i < updates; ++i) {
        list->setAccel(i < updates * 2 / 3 ? 40 : -40);
        list->update();
        least = std::min(least, list->getScrlY());
        most = std::max(most, list->getScrlY());
    }
    ASSERT_GT(most - least, 2000.0f) << "it moved";
    ASSERT_NO_FATAL_FAILURE(expectRows(list, list->getScrlY()));
    // Every row that met the screen on the way lies between these two.
    const int first = int(std::floor((least - kAreaTop - kRowHeight) / kRowHeight));
    const int last = int(std::ceil((most + 960 - kAreaTop) / kRowHeight));
    ASSERT_LT(last - first, 40);
    int placements = 0, told = 0;
    for (int i = 0; i < list->getCount(); ++i) {
        const Entry* row = entry(list, i);
        placements += row->placements;
        told += row->told;
        if (i < first || i > last) {
            ASSERT_EQ(row->placements, 0) << "row " << i;
            ASSERT_EQ(row->told, 0) << "row " << i;
        }
    }
    // About nine rows meet the screen: each update places those shown, those
    // near before and those near now, once each.
    EXPECT_GT(placements, updates * 8);
    EXPECT_LE(placements, updates * 12);
    EXPECT_LE(told, updates * 12);
}

TEST_F(LongListTest, BuildingPlacesEachNewRowOnceAndOnlyTheScreensRowsAgain) {
    const int count = 3000;
    ScrlObjectList* list = makeColumn(count);
    int placements = 0, told = 0;
    for (int i = 0; i < count; ++i) {
        const Entry* row = entry(list, i);
        // Every new row is placed once, even far away, and told its visibility once.
        ASSERT_GE(row->placements, 1) << "row " << i;
        ASSERT_GE(row->told, 1) << "row " << i;
        if (i > 20) {
            ASSERT_EQ(row->placements, 1) << "row " << i;
            ASSERT_EQ(row->told, 1) << "row " << i;
            ASSERT_FALSE(row->shown);
        }
        placements += row->placements;
        told += row->told;
    }
    // The rows on the screen are placed again with every row added after
    // them, no other: the cost of an addition does not grow with the list.
    EXPECT_LE(placements, count + 12 * count);
    EXPECT_LE(told, count + 12 * count);
    ASSERT_NO_FATAL_FAILURE(expectRows(list, 0));
}

TEST_F(LongListTest, ARebuiltListShowsItsNewRowsAndLetsTheOldOnesGo) {
    ScrlObjectList* list = makeColumn(1000);
    list->setScrl(0, 60000);
    std::vector<RefPtr<ScrlObject>> old;
    std::vector<unsigned> held;
    for (int i = 0; i < list->getCount(); ++i) {
        old.emplace_back(list->getObject(i));
        held.push_back(old.back()->getReferenceCount());
    }
    list->removeAllObjects();
    EXPECT_EQ(list->getScrlY(), 0.0f);
    for (size_t i = 0; i < old.size(); ++i) {
        // A row the list let go reads where the list's last move put it,
        // placed or not.
        ASSERT_EQ(old[i]->getDispPosY(), rowCentre(int(i), 60000).y) << i;
        ASSERT_EQ(old[i]->getReferenceCount(), held[i] - 1) << "the list gave up its reference";
    }
    std::vector<int> placedBefore;
    for (const auto& row : old) placedBefore.push_back(static_cast<Entry*>(row.get())->placements);
    for (int i = 0; i < 40; ++i) list->addObject(new Entry());
    for (int i = 0; i < 30; ++i) {
        const float before = list->getScrlY();
        list->setAccel(50);
        list->update();
        ASSERT_NO_FATAL_FAILURE(expectRows(list, before));
    }
    EXPECT_GT(list->getScrlY(), 0.0f);
    for (size_t i = 0; i < old.size(); ++i) {
        EXPECT_EQ(static_cast<Entry*>(old[i].get())->placements, placedBefore[i]) << "gone from the list " << i;
    }
}

TEST_F(LongListTest, ARemovalResetsTheScrollButTheRowsStandWhereTheLastMoveLeftThemUntilTheNextMove) {
    ScrlObjectList* list = makeColumn(1000);
    list->setBound(true);  // no clamp at the start, which would move it
    list->setScrl(0, 60000);
    list->setScrl(0, 30000);
    list->removeObject(700);
    ASSERT_EQ(list->getScrlY(), 0.0f);
    list->update();  // still: no move
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(entry(list, i)->shown) << "judged at the new scroll " << i;
        ASSERT_EQ(entry(list, i)->placed, rowCentre(i, 30000)) << "placed as by the last move " << i;
    }
    list->setAccel(20);
    list->update();
    for (int i = 0; i < 8; ++i) ASSERT_EQ(entry(list, i)->placed, rowCentre(i, list->getScrlY())) << i;
}

TEST_F(LongListTest, ALongLoopingRowTurnsRoundWithoutGapsAndPlacesOnlyNearTheScreen) {
    const int count = 500;
    ScrlObjectList* list = makeList(count, 300, true, 100);  // area 100 to 400, margin 0
    resetCounts(list);
    const auto check = [&](bool forward) {
        std::vector<float> xs;
        for (int i = 0; i < count; ++i) {
            const Entry* e = entry(list, i);
            xs.push_back(e->getListPosX());
            // The row keeps its turn: entry i stays i cells after entry 0, round the loop.
            const float turn = std::fmod(e->getListPosX() - entry(list, 0)->getListPosX() - float(i) * kCell,
                                         float(count) * kCell);
            ASSERT_EQ(turn, 0.0f) << "entry " << i;
            if (e->shown) {
                ASSERT_EQ(e->placed.x, 100 + (e->getListPosX() - list->getScrlX()) + kCell / 2) << "entry " << i;
            }
            // None left behind on the trailing side.
            if (forward) ASSERT_GT(e->getDispPosX() + kCell / 2, 100.0f) << "entry " << i;
            else ASSERT_LT(e->getDispPosX() - kCell / 2, 400.0f) << "entry " << i;
        }
        std::sort(xs.begin(), xs.end());
        for (int i = 1; i < count; ++i) ASSERT_EQ(xs[i] - xs[i - 1], kCell) << "no gap, no overlap";
    };
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(list->moveScrlX(37));
        list->update();
        ASSERT_NO_FATAL_FAILURE(check(true)) << "forward " << i;
    }
    for (int i = 0; i < 350; ++i) {
        ASSERT_TRUE(list->moveScrlX(-53));
        list->update();
        ASSERT_NO_FATAL_FAILURE(check(false)) << "back " << i;
    }
    int placements = 0;
    for (int i = 0; i < count; ++i) placements += entry(list, i)->placements;
    // Seven cells meet the screen: a move places those shown, near before and near now.
    EXPECT_LE(placements, 550 * 2 * 10);
}

// ---------------------------------------------------------------- carousel

class CarouselTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 960);
        list = ScrlObjectListRound::create(7, 320, 400, 100, 100, 200, 50);
        for (int i = 0; i < 4; ++i) list->addObject(new RoundEntry());
    }
    void TearDown() override {
        list->release();
        tv2test::GameTestFixture::TearDown();
    }
    RoundEntry* entry(int i) const { return static_cast<RoundEntry*>(list->getObject(i)); }
    ScrlObjectListRound* list = nullptr;
};

TEST_F(CarouselTest, EntriesStandEvenlyRoundTheEllipseFromItsBottom) {
    EXPECT_EQ(entry(0)->placed, Vec2(320, 450));
    EXPECT_NEAR(entry(1)->placed.x, 520, 1e-3);
    EXPECT_NEAR(entry(1)->placed.y, 400, 1e-3);
    EXPECT_NEAR(entry(2)->placed.y, 350, 1e-3);
    EXPECT_EQ(list->getListDispAreaLeft(), 120.0f);
    EXPECT_EQ(list->getListDispAreaBottom(), 450.0f);
}

TEST_F(CarouselTest, AFlickOverTwoFifthsOfTheCanvasFivefoldsTheSpeedUpToOneRadian) {
    struct Case {
        float travel, accel, speed;
        bool flick;
    };
    // setAccel halves while the finger is down; 256 units is not yet a flick.
    for (const Case& c : {Case{300, 0.2f, 0.5f, true}, Case{256, 0.2f, 0.1f, false}, Case{300, 0.6f, 1.0f, true},
                          Case{-300, -0.6f, -1.0f, true}}) {
        SCOPED_TRACE(c.travel);
        list->touchBegan(Vec2(100, 0));
        list->setAccel(c.accel);
        list->touchEnded(Vec2(100 + c.travel, 0));
        EXPECT_FLOAT_EQ(list->getAccel(), c.speed);
        EXPECT_EQ(list->isFlick(), c.flick);
        list->setAccel(0);
    }
}

TEST_F(CarouselTest, ALetGoCarouselComesToRestOnAnEntry) {
    list->touchBegan(Vec2(0, 0));
    list->setAccel(0.3f);
    list->touchEnded(Vec2(400, 0));
    int n = 0;
    while ((list->getAccel() != 0 || list->isAdjusting()) && n < 1000) {
        list->update();
        ++n;
    }
    ASSERT_LT(n, 1000);
    const float quarter = ScrlObjectListRound::TWO_PI / 4;
    const float ratio = list->getAngle() / quarter;
    EXPECT_NEAR(ratio, std::round(ratio), 1e-4) << list->getAngle();
    EXPECT_GT(list->getAngle(), 0.0f) << "it turned";
}

TEST_F(CarouselTest, TheNearestEntryAngleAndTheWrap) {
    list->addAngle(0.5f);
    EXPECT_FLOAT_EQ(list->getAdjustDestAngle(true), 0.0f);
    list->addAngle(0.4f);
    EXPECT_FLOAT_EQ(list->getAdjustDestAngle(true), ScrlObjectListRound::TWO_PI / 4);
    list->addAngle(-1.0f);
    EXPECT_NEAR(list->getAngle(), ScrlObjectListRound::TWO_PI - 0.1f, 1e-5) << "below 0 it wraps up";
    EXPECT_FLOAT_EQ(list->getAdjustDestAngle(true), ScrlObjectListRound::TWO_PI);
    list->addAngle(0.1f + 0.01f);
    EXPECT_FLOAT_EQ(list->getAngle(), 0.0f) << "past 2 pi by less than a degree";
}

}  // namespace
