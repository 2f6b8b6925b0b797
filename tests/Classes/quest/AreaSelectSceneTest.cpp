// The area select screen and its panorama: the plates in display order
// without a request, the dive and where it leads, the endless belts, the
// belt an area dives on, and worlds whose map images cannot be shown.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "QuestMapFixture.h"
#include "core/ActionInterval.h"
#include "player/UserState.h"
#include "protocol/ConnectRequestList.h"
#include "quest/AreaSelectMap.h"
#include "quest/AreaSelectScene.h"
#include "quest/DungeonSelectScene.h"
#include "quest/UIPartsAreaSelectionPlate.h"
#include "scene/SceneManager.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"

using namespace engine;
using namespace questmaptest;

namespace {

constexpr float kViewWidth = 640, kViewHeight = 1136;

class AreaSelectMapTest : public QuestMapFixture {
protected:
    // The map is released while the fixture's world still stands. The base set-up can skip a test,
    // and then no map was made.
    void TearDown() override {
        if (!IsSkipped()) map.reset();
        QuestMapFixture::TearDown();
    }
    // images is a comma-separated list of file names. The result of Init goes to ok instead of
    // being asserted, because a world without a usable image is expected to fail. The pointer is
    // borrowed; the map member keeps the object alive.
    AreaSelectMap* makeMap(const std::string& images) {
        AreaMst* world = addWorld(101, 1);
        world->setImg(images);
        map = AreaSelectMap::create();
        ok = map->Init(world, Size(kViewWidth, kViewHeight), Vec2(0, 0));
        // On a running scene, so its actions run on the stepped frames.
        openLayers();
        layer(1)->addChild(map.get());
        return map.get();
    }
    RefPtr<AreaSelectMap> map;
    bool ok = false;
};

TEST_F(AreaSelectMapTest, ABeltOfTwoStripsCentredOnTheViewAndFortySecondsAView) {
    makeMap("map_a.png,map_b.png");
    ASSERT_TRUE(ok);
    EXPECT_FLOAT_EQ(map->getSecondsPerPixel(), 40.0f / kViewWidth);
    AreaSelectMap::MapBelt* belt = map->getCurrentBelt();
    ASSERT_TRUE(belt);
    EXPECT_EQ(belt->getContentSize(), Size(kMapWidth + kMapWidth + 100, kMapHeight));
    ASSERT_EQ(belt->getSprites().size(), 2u);
    EXPECT_EQ(belt->getSprites().at(1)->getPosition(), Vec2(kMapWidth, -(kMapHeight - kViewHeight) / 2));
    // Both images are already on the belt, so the next strip to join wraps round to the first.
    EXPECT_EQ(map->getNextImageIndex(), 0);

    // The first slide shows the rest of the belt: |1100 - 640| units at 1/16 s each.
    map->StartMapScrollAnim();
    // 460 units at 1/16 s each take 28.75 s, and these steps cover 30 s.
    stepFrames(60, 0.5f);
    EXPECT_LT(belt->getPositionX(), -(kMapWidth + kMapWidth + 100 - kViewWidth) + 1);
}

TEST_F(AreaSelectMapTest, AOneImageWorldJoinsANewBeltAtEveryRepeat) {
    makeMap("map_a.png");
    ASSERT_TRUE(ok);
    // Held, so that a new belt cannot take the dropped one's address.
    const RefPtr<AreaSelectMap::MapBelt> first(map->getCurrentBelt());
    map->RepeatMapScrollAnim();
    ASSERT_EQ(map->getJoinedBelts(), 1);
    AreaSelectMap::MapBelt* joined = map->getNextBelt();
    ASSERT_TRUE(joined);
    // The single image is laid twice, which makes a belt of 1000 units. The next one joins at 999,
    // so no gap can show between them.
    EXPECT_FLOAT_EQ(joined->getPositionX(), 2 * kMapWidth - 1) << "one unit over the current belt's end";
    EXPECT_EQ(joined->getSprites().size(), 2u);
    EXPECT_EQ(first->getSprites().size(), 1u) << "the first strip dropped from the list";
    // Both slide by the new strips' width, the current one then repeats.
    stepFrames(1);
    EXPECT_LT(joined->getPositionX(), 2 * kMapWidth - 1);
    // One slide takes 62.5 s, so 70 s see it end once; a second end would need 125 s.
    stepFrames(70, 1.0f);  // 1000 units at 1/16 s each
    EXPECT_EQ(map->getJoinedBelts(), 2) << "the repeat came round and joined another";
    EXPECT_NE(map->getCurrentBelt(), first.get()) << "the belt gone out of view is dropped";
}

TEST_F(AreaSelectMapTest, AWorldWhoseSecondImageIsMissingScrollsOnItsFirstAlone) {
    makeMap("map_a.png,map_gone.png");
    // One usable image is enough for Init to succeed; the missing name is dropped from the list.
    ASSERT_TRUE(ok);
    EXPECT_EQ(map->getImages(), (std::vector<std::string>{"map_a.png"}));
    EXPECT_EQ(map->getCurrentBelt()->getContentSize().width, 2 * kMapWidth);
    map->StartMapScrollAnim();
    // A slide of 1000 units lasts 62.5 s, so 200 s give room for several joins.
    stepFrames(200, 1.0f);
    ASSERT_TRUE(map->getCurrentBelt());
    EXPECT_GT(map->getJoinedBelts(), 1) << "the slide keeps going";
}

TEST_F(AreaSelectMapTest, AWorldWithoutAnImageHasNoPanoramaAndItsDiveEndsAtOnce) {
    // A missing file and, after the comma, an empty name: neither gives a strip.
    makeMap("map_gone.png,");
    EXPECT_FALSE(ok);
    EXPECT_EQ(map->getCurrentBelt(), nullptr);
    EXPECT_FALSE(map->StartMapDiveAnim(Vec2(100, 100)));
    // The dive is refused but still counts as finished, so a caller waiting for its end is not
    // held up.
    EXPECT_TRUE(map->IsStateDiveFinish());
}

TEST_F(AreaSelectMapTest, TheDiveZoomsIntoTheAreaOnTheCurrentBelt) {
    makeMap("map_a.png");
    ASSERT_TRUE(ok);
    AreaSelectMap::MapBelt* belt = map->getCurrentBelt();
    ASSERT_TRUE(map->StartMapDiveAnim(Vec2(250, 400)));
    EXPECT_TRUE(map->IsStateDiving());
    EXPECT_EQ(map->getDiveBelt(), belt);
    // The area's y runs down from the top of the image, while an anchor's y runs up from the
    // bottom, hence kMapHeight - 400. In x, 250 of 1000 units is 0.25. With the anchor on the
    // area, zooming keeps that point fixed.
    EXPECT_EQ(belt->getAnchorPoint(), Vec2(250 / (2 * kMapWidth), (kMapHeight - 400) / kMapHeight));
    stepFrames(1, 0.15f);
    EXPECT_FALSE(map->IsStateDiveFinish());
    // Still diving after 0.15 s, finished by 0.45 s.
    stepFrames(2, 0.15f);
    EXPECT_TRUE(map->IsStateDiveFinish());
    EXPECT_FLOAT_EQ(belt->getScale(), AreaSelectMap::DIVE_SCALE);
    // The area's point ends at the view's centre.
    EXPECT_NEAR(belt->getPositionX(), kViewWidth / 2, 0.01);
    EXPECT_NEAR(belt->getPositionY(), kViewHeight / 2, 0.01);
}

TEST_F(AreaSelectMapTest, AnAreaNearerTheCentreOnTheNextBeltDivesThere) {
    makeMap("map_a.png");
    ASSERT_TRUE(ok);
    map->RepeatMapScrollAnim();  // joins the next belt at 999
    AreaSelectMap::MapBelt* current = map->getCurrentBelt();
    AreaSelectMap::MapBelt* next = map->getNextBelt();
    ASSERT_TRUE(next);
    // Running slides would move the belts away from the positions set by hand.
    current->stopAllActions();
    next->stopAllActions();
    // -900 and 99 keep the belts 999 apart, as when they were joined.
    current->setPositionX(-900);
    next->setPositionX(99);
    // x 200: 1020 from the centre on the current belt, 21 on the next.
    ASSERT_TRUE(map->StartMapDiveAnim(Vec2(200, 700)));
    EXPECT_EQ(map->getDiveBelt(), next);
    EXPECT_EQ(next->getSprites().size(), 3u) << "one more strip for the zoom";
    // Read after the dive has begun, because the extra strip widens the belt and the anchor is a
    // share of the new width.
    const float nextWidth = next->getContentSize().width;
    EXPECT_FLOAT_EQ(next->getAnchorPoint().x, 200 / nextWidth);
    EXPECT_FLOAT_EQ(current->getAnchorPoint().x, 1.0f) << "the current belt stays joined at its right end";
    EXPECT_FLOAT_EQ(current->getAnchorPoint().y, next->getAnchorPoint().y);
    // Moving the anchor from the left end to the right end of a 1000-unit belt turns -900 into
    // 100, and the belt stays where it was.
    EXPECT_FLOAT_EQ(current->getPositionX(), -900 + 2 * kMapWidth) << "re-anchored in place";
    stepFrames(3, 0.15f);
    EXPECT_FLOAT_EQ(next->getScale(), AreaSelectMap::DIVE_SCALE);
    EXPECT_FLOAT_EQ(current->getScale(), AreaSelectMap::DIVE_SCALE);
    EXPECT_NEAR(next->getPositionX(), kViewWidth / 2, 0.01);
    // The area on the next belt goes from 99 + 200 = 299 to the centre at 320, which is 21 units;
    // the current belt goes from 100 to 121.
    EXPECT_NEAR(current->getPositionX(), -900 + 2 * kMapWidth + 21, 0.01) << "both move by the same vector";
    EXPECT_TRUE(map->IsStateDiveFinish());
}

// ---------------------------------------------------------------- the screen

class AreaSelectSceneTest : public QuestMapFixture {
protected:
    void SetUp() override {
        QuestMapFixture::SetUp();
        // A skip in the base set-up does not end this override, so it has to return by itself.
        if (IsSkipped()) return;
        SceneUtils::registerGameScene(15000, [](int) -> GameScene* { return new questtest::PartsScene(); });
    }
    // Steps frames until the screen is initialized and the scene switch is over, so tests can tap
    // at once. The director runs the scene and the pointer is only borrowed: don't use it after a
    // tap has led to another screen.
    AreaSelectScene* enter(int worldId) {
        openLayers();
        auto* screen = AreaSelectScene::Create(worldId);
        Director::getInstance()->replaceScene(screen);
        EXPECT_TRUE(stepUntil([&] { return screen->isInitialized() && !SceneManager::getInstance()->isSwitching(); },
                              120));
        return screen;
    }
    int runningId() const {
        auto* game = dynamic_cast<GameScene*>(running());
        // -100 stands for a running scene that is no GameScene, so a wait on an id goes on instead
        // of dereferencing null.
        return game ? game->getMySceneID() : -100;
    }
};

TEST_F(AreaSelectSceneTest, ThePlatesComeInDisplayOrderWithoutARequest) {
    addWorld(101, 1);
    // Added out of display order, so the sorted ids below cannot come from the order of insertion.
    addArea(1012, 101, 2);
    addArea(1011, 101, 1);
    addArea(1013, 101, 3);
    // A leftover value, so the 0 below shows that entering a world resets the last dungeon.
    UserState::shared()->setLastDungeonID(9);
    AreaSelectScene* screen = enter(101);
    EXPECT_EQ(UserState::shared()->getLastWorldID(), 101);
    EXPECT_EQ(UserState::shared()->getLastDungeonID(), 0);
    std::vector<int> ids;
    for (AreaMst* area : screen->getAreas()) ids.push_back(area->getAreaID());
    EXPECT_EQ(ids, (std::vector<int>{1011, 1012, 1013}));
    ASSERT_EQ(screen->getPlates().size(), 3u);
    EXPECT_EQ(screen->getPlates()[0]->getPositionUI(), Vec2(20, 300));
    // 300 plus 210 for one plate and its space.
    EXPECT_EQ(screen->getPlates()[1]->getPositionUI(), Vec2(20, 510)) << "a plate and the space lower";
    ASSERT_TRUE(screen->getMap());
    EXPECT_FALSE(screen->isInitConnectWait());
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
}

TEST_F(AreaSelectSceneTest, AWorldIdOfZeroKeepsTheLastWorld) {
    addWorld(101, 1);
    addWorld(102, 2);
    addArea(1021, 102, 1);
    // The second world is the last one, so falling back to the first world would give 101 and be
    // noticed.
    UserState::shared()->setLastWorldID(102);
    AreaSelectScene* screen = enter(0);
    EXPECT_EQ(UserState::shared()->getLastWorldID(), 102);
    ASSERT_EQ(screen->getAreas().size(), 1u);
    EXPECT_EQ(screen->getAreas().at(0)->getAreaID(), 1021);
}

TEST_F(AreaSelectSceneTest, ASecondPlateTapDuringTheDiveIsIgnoredAndTheDiveOpensTheDungeonMap) {
    addWorld(101, 1);
    AreaMst* first = addArea(1011, 101, 1, "200,600");
    AreaMst* second = addArea(1012, 101, 2);
    AreaSelectScene* screen = enter(101);
    ASSERT_TRUE(screen->getMap());
    screen->onTouchPlate(first);
    EXPECT_EQ(screen->getState(), AreaSelectScene::STATE_DIVING);
    // The area is stored at the tap, not at the end of the dive, so a second tap that got through
    // would overwrite it at once.
    EXPECT_EQ(UserState::shared()->getLastAreaID(), 1011);
    EXPECT_TRUE(screen->getMap()->IsStateDiving());
    screen->onTouchPlate(second);
    EXPECT_EQ(UserState::shared()->getLastAreaID(), 1011) << "ignored while diving";
    // The dive leads to another scene, so from here on the test asks the running scene and no
    // longer uses screen.
    ASSERT_TRUE(stepUntil([&] { return runningId() == DungeonSelectScene::SCENE_ID; }, 120));
    auto* dungeons = dynamic_cast<DungeonSelectScene*>(running());
    ASSERT_TRUE(dungeons);
    EXPECT_EQ(dungeons->getBackSceneID(), 15100);
    // The new screen carries no area id of its own; the tapped area is in UserState.
    EXPECT_EQ(dungeons->getAreaID(), 0);
}

TEST_F(AreaSelectSceneTest, AWorldWithoutMapImagesShowsNoPlatesAndATapStillLeaves) {
    AreaMst* world = addWorld(101, 1);
    world->setImg("map_gone.png");
    AreaMst* area = addArea(1011, 101, 1);
    AreaSelectScene* screen = enter(101);
    EXPECT_EQ(screen->getMap(), nullptr);
    EXPECT_TRUE(screen->getPlates().empty());
    // There is no plate to tap, so the handler is called directly. Without a map no dive can run,
    // and the tap must still open the dungeon screen.
    screen->onTouchPlate(area);
    ASSERT_TRUE(stepUntil([&] { return runningId() == DungeonSelectScene::SCENE_ID; }, 60));
}

}  // namespace
