// The dungeon map: where it starts, the plates' badges, the route arrows'
// spacing and the pictureless form, the staged reveal of a new dungeon and
// its once-only play, the drag, taps and choice, the back key, and the
// flick to a neighbour map of a grid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "QuestMapFixture.h"
#include "common/CommonUtils.h"
#include "common/SaveUtils.h"
#include "constants/SaveKeys.h"
#include "lib/anime/SSAnime.h"
#include "player/DimentionInfo.h"
#include "player/LocalSaveData.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "quest/DungeonSelectMap.h"
#include "quest/DungeonSelectMapFlickController.h"
#include "quest/DungeonSelectScene.h"
#include "quest/QuestScenes.h"
#include "scene/SceneUtils.h"
#include "scene/SceneManager.h"

using namespace engine;
using namespace questmaptest;
using Chip = DungeonSelectMap::DungeonMapChip;
using Creater = DungeonSelectMap::DungeonPlateArrowCreater;
using Flick = DungeonSelectMapFlickController::FlickDir;
using ArrowDir = DungeonSelectMapFlickController::MapExistArrow::ArrowDirType;

namespace {

// These sizes enter the expected positions directly. A plate centred at (300, 400) has its corner
// at (200, 370), half of 200 and half of 60 away.
constexpr float kChipWidth = 200, kChipHeight = 60;
// Half of each gives the 4 and 5 by which a route's ends stand off a plate, and twice the height
// gives the 20 between two arrows.
constexpr float kArrowWidth = 8, kArrowHeight = 10;
// The picture is meant to be larger than the screen on both axes, so that the lower bounds lie
// below the upper ones and a drag has room.
constexpr float kWideWidth = 1200, kWideHeight = 1600;
constexpr int kWorld = 101, kArea = 1011;

// One 8 x 8 cell over frames at 30 fps, played once.
std::string addProject(int frames) {
    // The length in seconds is frames / 30, so the 60 frames SetUp() asks for last 2 s. The one
    // cell is keyed at frame 0 and stays the same throughout.
    ssbptest::Project p;
    p.cellMap("add", "add.png").cell("add", "a", 0, 0, 8, 8);
    ssbptest::Animation& a = p.anime("add_dungeon/anime", 30, frames);
    a.part("root");
    a.key(0, "cell", 0, "add/a");
    return ssbptest::write(p);
}

// Serves both ways: addDungeon() turns a value into mission records, and the plate case looks for
// the badge these records should lead to.
enum Badge { NONE, NEXT, NEW, CLEARED, COMPLETE };

// A case adds its world, areas and dungeons first and then calls enter(), which opens the layers,
// creates the scene and waits until it is ready. Progress is kept in shared singletons, so SetUp()
// and TearDown() put them back to a known state.
class DungeonSelectTest : public QuestMapFixture {
protected:
    void SetUp() override {
        using tv2test::solidPNG;
        using tv2test::colors::kWhite;
        // Longer than the plate's 0.8 s fade.
        extraEntries.push_back({"add_dungeon.ssbp", addProject(60), "", ""});
        // The entries are queued before the base SetUp() so that it finds them when it prepares
        // the archive. Pushed later they would come too late.
        extraEntries.push_back({"map_wide.png", solidPNG(int(kWideWidth), int(kWideHeight), kWhite), "", ""});
        if (packFallback)
            extraEntries.push_back({DungeonSelectMap::FALLBACK_PICTURE, solidPNG(300, 400, kWhite), "", ""});
        QuestMapFixture::SetUp();
        // The base may skip the case. The rest needs what it has set up, so this SetUp() stops
        // too, and TearDown() asks the same question.
        if (IsSkipped()) return;
        addFrames({{DungeonSelectMap::PLATE_FRAME, kChipWidth, kChipHeight},
                   {DungeonSelectMap::DECORATION_FRAME, kChipWidth, kChipHeight},
                   {DungeonSelectMap::CLEAR_FRAME, 90, 30},
                   {DungeonSelectMap::COMPLETE_FRAME, 90, 30},
                   {DungeonSelectMap::ARROW_FRAME, kArrowWidth, kArrowHeight},
                   {DungeonSelectMapFlickController::ARROW_FRAME, 40, 40}});
        // Loaded now: a screen's entry binds the game's own archives, so a
        // later entry would not find these in the case's.
        for (const char* picture : {"map_a.png", "map_b.png", "map_wide.png"})
            ASSERT_TRUE(CommonUtils::getTextureForCpk(picture)) << picture;
        if (packFallback) ASSERT_TRUE(CommonUtils::getTextureForCpk(DungeonSelectMap::FALLBACK_PICTURE));
        // The ids a map can leave for in these cases get simple scenes, so that a change of scene
        // can be followed to its end with runningId().
        for (int id : {1000, 15000, 15100, 15300, 16505})
            SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new questtest::PartsScene(); });
        // An id of 0 makes the next entry a fresh one. Any other value makes it a return, which
        // changes the start position and the area chosen in a grid.
        UserState::shared()->setLastDungeonID(0);
        // Every case starts with no appearance played.
        SaveUtils::saveUserDefaults(SAVE_KEY_APPEAR_DUNGEON, "");
        // Screen size and start are read once from the scene class, so the expected bounds follow
        // the actual screen and not fixed numbers.
        screen = Size(float(GameScene::getScreenWidth()), float(GameScene::getScreenHeight()));
        origin = Vec2(float(GameScene::getScreenStartX()), float(GameScene::getScreenStartY()));
    }
    void TearDown() override {
        if (!IsSkipped()) {
            DimentionInfo::shared()->Init();
            UserState::shared()->setLastDungeonID(0);
            // A position left here would be applied by a later case that enters as a return.
            UserState::shared()->removeScrollPosition(DungeonSelectScene::SCENE_ID);
        }
        QuestMapFixture::TearDown();
    }

    // The world with one area of the type showing the picture.
    AreaMst* addMapArea(int id, int type, const std::string& picture = "map_wide.png", int parent = kWorld) {
        // The area starts with display order 1. Grid cases pass the grid's id as parent in place
        // of the world and set another order where it matters.
        AreaMst* area = addArea(id, parent, 1);
        area->setAreaType(type);
        area->setImg(picture);
        return area;
    }
    // A dungeon at its map centre with one mission giving the badge.
    static AreaMst* addDungeon(int id, int area, int order, const std::string& pos, Badge badge,
                               const std::string& arrows = "", int dispType = 0) {
        auto* d = new AreaMst();
        d->setAreaID(id);
        d->setName("Dungeon " + std::to_string(id));
        d->setAreaType(AreaMst::AREA_TYPE_DUNGEON);
        d->setParentAreaID(area);
        d->setDispOrder(order);
        d->setDispType(dispType);
        d->setPos(pos);
        d->setArrowInfo(arrows);
        AreaMstList::shared()->addObject(d);
        // Ten times the dungeon's id keeps the missions apart: dungeon 5001 owns mission 50010 and
        // 5002 owns 50020.
        const int mission = id * 10;
        auto* m = new MissionMst();
        m->setMissionID(mission);
        m->setAreaID(id);
        // NEXT and NEW both leave the mission without a play record. The story type alone tells
        // them apart.
        m->setStoryType(badge == NEXT ? 1 : 0);
        MissionMstList::shared()->addObject(m);
        if (badge == CLEARED) {
            // CLEARED is a played mission that also has a challenge added for it, while COMPLETE
            // is the same play record without the challenge.
            questtest::challenge(mission, 1);
            questtest::played(mission, "1");
        } else if (badge == COMPLETE) {
            questtest::played(mission, "1");
        } else if (badge == NONE) {
            questtest::played(mission, "");  // seen, never cleared
        }
        return d;
    }
    // The returned pointer is borrowed: the director holds the scene, and the next enter() or a
    // change of scene replaces it. Calling it twice in a case is how a later visit is tested.
    DungeonSelectScene* enter(int area, int back = 15100) {
        // The layers are opened once per case however often it enters. A case that opens them
        // itself has to set the flag as well.
        if (!opened) openLayers();
        opened = true;
        UserState::shared()->setLastWorldID(kWorld);
        auto* scene = DungeonSelectScene::Create(area, back);
        Director::getInstance()->replaceScene(scene);
        // Waits both for the scene to be initialized and for the scene switch to end. During a
        // switch taps and further scene changes could not be judged.
        EXPECT_TRUE(stepUntil(
            [&] { return scene->isInitialized() && !SceneManager::getInstance()->isSwitching(); }, 120));
        return scene;
    }
    int runningId() const {
        auto* game = dynamic_cast<GameScene*>(running());
        // The value -100 is none of the ids registered here, so a running scene of another kind
        // can't be mistaken for a target.
        return game ? game->getMySceneID() : -100;
    }
    // Centred across and aligned to the bottom. On a screen of 640 by 1136 starting at 0, the wide
    // map would stand at ((640 - 1200) / 2, 1136 - 1600) = (-280, -464).
    Vec2 startPosition(float width, float height) const {
        return Vec2(origin.x + (screen.width - width) / 2, screen.height - height);
    }

    // Read in SetUp(), before the body of a case runs, so only a derived fixture's constructor can
    // change it in time.
    bool packFallback = true;
    bool opened = false;
    Size screen;
    Vec2 origin;
};

// ---------------------------------------------------------------- start

TEST_F(DungeonSelectTest, ADraggableMapStartsCentredOnTheLastDungeonClampedToItsBounds) {
    addWorld(kWorld, 1);
    addMapArea(kArea, DungeonSelectMap::AREA_TYPE_DRAGGABLE);
    addDungeon(5001, kArea, 1, "900,1200", CLEARED);
    // The dungeon of the higher order is the one the start is centred on. Its position (300, 400)
    // lies left of and above the picture's middle (600, 800), so the map has to move right and
    // down.
    addDungeon(5002, kArea, 2, "300,400", CLEARED);
    DungeonSelectScene* scene = enter(kArea);
    DungeonSelectMap* map = scene->getMap();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getPictureName(), "map_wide.png");
    // At the minimum the picture's right edge meets the screen's right edge, at the maximum its
    // left edge meets the left one. No empty strip appears between the two.
    EXPECT_FLOAT_EQ(map->getMinX(), origin.x + screen.width - kWideWidth);
    EXPECT_FLOAT_EQ(map->getMinY(), screen.height - kWideHeight);
    EXPECT_FLOAT_EQ(map->getMaxX(), origin.x);
    EXPECT_FLOAT_EQ(map->getMaxY(), 0);
    // Moved by (600 - 300, 800 - 400): x runs past its maximum and stops there.
    const Vec2 start = startPosition(kWideWidth, kWideHeight);
    const Vec2 moved = start + Vec2(300, 400);
    // On a screen 640 wide starting at 0, x would be -280 + 300 = 20 and is held at 0. With a
    // height of 1136, y is -464 + 400 = -64 and passes unchanged.
    EXPECT_FLOAT_EQ(map->getPositionUI().x, std::min(moved.x, origin.x));
    EXPECT_FLOAT_EQ(map->getPositionUI().y, std::min(moved.y, 0.0f));
    EXPECT_EQ(UserState::shared()->getLastAreaID(), kArea);
    EXPECT_EQ(scene->getBackSceneID(), 15100);
}

// By id alone the row's area (0); a screen that names an area (the result
// chain's next story area) gets that area's map.
TEST_F(DungeonSelectTest, TheSceneIdOpensTheAreaTheAskingScreenNames) {
    registerQuestScenes();
    // The first argument names the area. The scenes are only created and asked for their area, not
    // run, so no world or area row is needed.
    RefPtr<GameScene> named(SceneUtils::getGameScene(DungeonSelectScene::SCENE_ID, {kArea, 0}));
    auto* map = dynamic_cast<DungeonSelectScene*>(named.get());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getAreaID(), kArea);
    RefPtr<GameScene> plain(SceneUtils::getGameScene(DungeonSelectScene::SCENE_ID));
    auto* byId = dynamic_cast<DungeonSelectScene*>(plain.get());
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId->getAreaID(), 0);
}

TEST_F(DungeonSelectTest, AMapThatCannotBeDraggedKeepsItsCentredBottomAlignedStart) {
    addWorld(kWorld, 1);
    addMapArea(kArea, AreaMst::AREA_TYPE_STORY);
    // At the same spot this dungeon moves a draggable map by (300, 400). Here it must not move it.
    addDungeon(5001, kArea, 1, "300,400", CLEARED);
    DungeonSelectMap* map = enter(kArea)->getMap();
    ASSERT_TRUE(map);
    EXPECT_FALSE(map->isScrollable());
    EXPECT_EQ(map->getPositionUI(), startPosition(kWideWidth, kWideHeight));
    map->onDragBegan(Vec2(100, 100));
    // A drag of (50, 20) would be well within the picture, so it is the area's type that stops it
    // and not a bound.
    map->onDragMoved(Vec2(150, 120));
    EXPECT_EQ(map->getPositionUI(), startPosition(kWideWidth, kWideHeight)) << "only area type 7 drags";
}

TEST_F(DungeonSelectTest, ReturningRestoresTheRememberedPositionUnlessItsXIsNegative) {
    struct Case {
        Vec2 remembered;
        bool applied;
    };
    // The test is on x alone and 0 still counts as remembered. The second position is taken over
    // as it stands, without being clamped.
    const Case cases[] = {{Vec2(0, -30), true}, {Vec2(12, -64), true}, {Vec2(-1, -30), false}};
    addWorld(kWorld, 1);
    addMapArea(kArea, DungeonSelectMap::AREA_TYPE_DRAGGABLE);
    addDungeon(5001, kArea, 1, "300,400", CLEARED);
    for (const Case& c : cases) {
        // Set again in each round, as this is what makes the entry a return. With 0 the remembered
        // position would not be asked for.
        UserState::shared()->setLastDungeonID(5001);
        UserState::shared()->setScrollPosition(DungeonSelectScene::SCENE_ID, c.remembered);
        DungeonSelectMap* map = enter(kArea)->getMap();
        ASSERT_TRUE(map);
        // A refused position leaves the plain centred start. The move towards the last dungeon
        // that a fresh entry makes is not made on a return.
        EXPECT_EQ(map->getPositionUI(), c.applied ? c.remembered : startPosition(kWideWidth, kWideHeight))
            << c.remembered.x << "," << c.remembered.y;
    }
}

TEST_F(DungeonSelectTest, AGridEnteredAfreshShowsItsLastChildAndNotWhenReturning) {
    addWorld(kWorld, 1);
    addMapArea(111, DungeonSelectMapFlickController::AREA_TYPE_GRID, "map_a.png");
    // Order decides which child is the last: 1112 with order 2 wins over 1111 with order 1.
    addMapArea(1111, AreaMst::AREA_TYPE_STORY, "map_a.png", 111)->setDispOrder(1);
    addMapArea(1112, AreaMst::AREA_TYPE_STORY, "map_b.png", 111)->setDispOrder(2);
    DungeonSelectScene* scene = enter(111);
    ASSERT_TRUE(scene->getArea());
    EXPECT_EQ(scene->getArea()->getAreaID(), 1112);
    EXPECT_EQ(UserState::shared()->getLastAreaID(), 1112);
    EXPECT_EQ(scene->getMap()->getPictureName(), "map_b.png");

    // No dungeon 9 exists. That the id isn't 0 is enough for the entry to count as a return, and
    // the grid area 111 itself is kept.
    UserState::shared()->setLastDungeonID(9);
    scene = enter(111);
    EXPECT_EQ(scene->getArea()->getAreaID(), 111) << "the way back keeps the area";
}

TEST_F(DungeonSelectTest, AMissingWorldGoesHome) {
    addMapArea(kArea, AreaMst::AREA_TYPE_STORY);
    UserState::shared()->setLastWorldID(kWorld);
    openLayers();
    opened = true;
    // Written out instead of calling enter(), which would wait for this scene to be initialized,
    // while here it gives way to the home screen.
    Director::getInstance()->replaceScene(DungeonSelectScene::Create(kArea, 15100));
    ASSERT_TRUE(stepUntil([&] { return runningId() == 1000; }, 120));
}

TEST_F(DungeonSelectTest, AMissingPictureFallsBackToTheGoldBackground) {
    addWorld(kWorld, 1);
    // The name is in no archive, whereas the fallback picture of 300 by 400 was packed. The
    // content size therefore proves which picture was really loaded.
    addMapArea(1012, AreaMst::AREA_TYPE_STORY, "map_gone.png");
    DungeonSelectMap* map = enter(1012)->getMap();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getPictureName(), DungeonSelectMap::FALLBACK_PICTURE);
    EXPECT_EQ(map->getContentSize(), Size(300, 400));
}

// ---------------------------------------------------------------- plates

TEST_F(DungeonSelectTest, PlatesCarryTheBadgeOfTheirClearState) {
    struct Case {
        int id;
        Badge badge;
        const char* anime;  // the state animation, or null
        const char* label;  // the clear label, or null
        Vec2 at;
    };
    // The y of kChipHeight puts the badges on the plate's upper edge. The animations differ in x,
    // 50 for NEXT and 40 for NEW, and both labels start at 6. The last row has neither, and its
    // position isn't looked at.
    const Case cases[] = {
        {5001, NEXT, "next/anime", nullptr, Vec2(50, kChipHeight)},
        {5002, NEW, "new/anime", nullptr, Vec2(40, kChipHeight)},
        {5003, CLEARED, nullptr, DungeonSelectMap::CLEAR_FRAME, Vec2(6, kChipHeight)},
        {5004, COMPLETE, nullptr, DungeonSelectMap::COMPLETE_FRAME, Vec2(6, kChipHeight)},
        {5005, NONE, nullptr, nullptr, Vec2()},
    };
    addWorld(kWorld, 1);
    addMapArea(kArea, AreaMst::AREA_TYPE_STORY);
    int order = 1;
    // The dungeons all share one spot, since each plate is examined alone. Their orders still
    // differ.
    for (const Case& c : cases) addDungeon(c.id, kArea, order++, "300,400", c.badge);
    DungeonSelectMap* map = enter(kArea)->getMap();
    ASSERT_TRUE(map);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Chip* chip = map->getChip(c.id);
        ASSERT_TRUE(chip);
        EXPECT_EQ(chip->getContentSize(), Size(kChipWidth, kChipHeight));
        // The row gives the plate's centre and the plate stands by its corner: (300 - 100, 400 -
        // 30) = (200, 370).
        EXPECT_EQ(chip->getPositionUI(), Vec2(300 - kChipWidth / 2, 400 - kChipHeight / 2));
        EXPECT_EQ(questtest::named(chip, "name").size(), 1u);
        if (c.anime) {
            ASSERT_TRUE(chip->getStateAnime());
            EXPECT_EQ(chip->getStateAnime()->getAnimeName(), c.anime);
            EXPECT_EQ(chip->getStateAnime()->getPosition(), c.at);
        } else {
            EXPECT_EQ(chip->getStateAnime(), nullptr);
        }
        if (c.label) {
            ASSERT_TRUE(chip->getClearLabel());
            EXPECT_EQ(chip->getClearLabel()->getName(), c.label);
            EXPECT_EQ(chip->getClearLabel()->getPosition(), c.at);
            EXPECT_EQ(chip->getClearLabel()->getAnchorPoint(), Vec2(0, 0.5f));
        } else {
            EXPECT_EQ(chip->getClearLabel(), nullptr);
        }
    }
}

TEST_F(DungeonSelectTest, AWaypointDrawsNothingAndTakesNoTouch) {
    addWorld(kWorld, 1);
    addMapArea(kArea, AreaMst::AREA_TYPE_STORY);
    // NEXT would give a visible plate an animation and a touch component. The second dungeon has
    // the same badge and is shown, so the hidden display type makes the difference.
    addDungeon(5001, kArea, 1, "300,400", NEXT, "", Chip::DISP_TYPE_HIDDEN);
    addDungeon(5002, kArea, 2, "300,700", NEXT);
    DungeonSelectMap* map = enter(kArea)->getMap();
    Chip* waypoint = map->getChip(5001);
    ASSERT_TRUE(waypoint);
    EXPECT_TRUE(waypoint->isHidden());
    EXPECT_TRUE(waypoint->getChildren().empty());
    EXPECT_EQ(waypoint->getComponent(), nullptr);
    // A hidden plate must not count as appearing, since the map holds back taps while a plate
    // does.
    EXPECT_FALSE(waypoint->isAppearing());
    EXPECT_NE(map->getChip(5002)->getComponent(), nullptr);
}

// ---------------------------------------------------------------- arrows

class DungeonArrowTest : public DungeonSelectTest {
protected:
    // A plate of the map at a top-left node position.
    Chip* chipAt(int id, float x, float y, int dispType = 0) {
        AreaMst* dungeon = addDungeon(id, kArea, 1, "0,0", NONE, "", dispType);
        Chip* chip = Chip::create();
        // The arrow creater accepts only this anchor. With it the plate's position is its upper
        // left corner, from which the side points are worked out.
        chip->setAnchorPoint(Vec2(0, 1));
        // Null for the second argument: these plates belong to no running map, so the arrows can
        // be tested without entering the scene.
        EXPECT_TRUE(chip->Init(dungeon, nullptr));
        chip->setPosition(x, y);
        holder->addChild(chip);
        return chip;
    }
    void SetUp() override {
        DungeonSelectTest::SetUp();
        if (IsSkipped()) return;
        holder = GameNode::create();
    }
    void TearDown() override {
        // The node with its plates and arrows is let go before the base fixture takes down what
        // they were built on.
        if (!IsSkipped()) holder.reset();
        DungeonSelectTest::TearDown();
    }
    // The points come in the order the arrows were made: the start, those between, and the end.
    std::vector<Vec2> arrowPoints(const Creater* creater) const {
        std::vector<Vec2> points;
        for (GameSprite* arrow : creater->getArrows()) points.push_back(arrow->getPosition());
        return points;
    }
    RefPtr<GameNode> holder;
};

TEST_F(DungeonArrowTest, TheSidePointsLieHalfAnArrowOutsideEachSide) {
    Chip* chip = chipAt(5001, 100, 500);
    RefPtr<Creater> creater = Creater::create(chip);
    ASSERT_TRUE(creater);
    // With y growing upwards and the corner at (100, 500), the left side's middle is at y 500 - 60
    // / 2 = 470. Half the arrow's width, 4, is taken off x so that the arrow sits outside the
    // plate.
    EXPECT_EQ(creater->GetSidePoint(Creater::SIDE_LEFT), Vec2(100 - 4, 500 - 30));
    EXPECT_EQ(creater->GetSidePoint(Creater::SIDE_TOP), Vec2(100 + 100, 500 + 5));
    EXPECT_EQ(creater->GetSidePoint(Creater::SIDE_RIGHT), Vec2(100 + 200 + 4, 500 - 30));
    EXPECT_EQ(creater->GetSidePoint(Creater::SIDE_BOTTOM), Vec2(100 + 100, 500 - 60 - 5));
    // A side number that is none of the four gives the origin, not an error.
    EXPECT_EQ(creater->GetSidePoint(7), Vec2(0, 0));
    chip->setAnchorPoint(Vec2(0.5f, 0.5f));
    EXPECT_EQ(Creater::create(chip), nullptr) << "only a top-left anchored plate";
}

TEST_F(DungeonArrowTest, ARouteOfOneHundredGetsArrowsEveryTwentyAndOneAtTheEnd) {
    struct Case {
        const char* what;
        int fromSide, toSide;
        Vec2 toAt;  // the other plate's top-left
        Vec2 step;  // between two arrows
        int between;
        float rotation;
    };
    // The right side of a plate at (0, 500) is (204, 470).
    const Case cases[] = {
        {"to the right", Creater::SIDE_RIGHT, Creater::SIDE_LEFT, Vec2(308, 500), Vec2(20, 0), 4, -90},
        {"to the left", Creater::SIDE_RIGHT, Creater::SIDE_RIGHT, Vec2(-100, 500), Vec2(-20, 0), 4, 90},
        {"down", Creater::SIDE_RIGHT, Creater::SIDE_LEFT, Vec2(208, 400), Vec2(0, -20), 4, 0},
        {"up", Creater::SIDE_RIGHT, Creater::SIDE_LEFT, Vec2(208, 600), Vec2(0, 20), 4, 180},
        // 30 long: |30 - 18| leaves no room for one between.
        {"short", Creater::SIDE_RIGHT, Creater::SIDE_LEFT, Vec2(238, 500), Vec2(), 0, -90},
    };
    int id = 5000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The id rises before each plate, so every plate has a dungeon of its own. After the
        // second line it is the target's id, which the route entry then names.
        RefPtr<Creater> from = Creater::create(chipAt(++id, 0, 500));
        RefPtr<Creater> to = Creater::create(chipAt(++id, c.toAt.x, c.toAt.y));
        AreaMst::AreaMstArrowInfo entry{c.fromSide, id, c.toSide};
        Creater::CreateArrow(from.get(), to.get(), entry, holder.get());
        const Vec2 start = from->GetSidePoint(c.fromSide), end = to->GetSidePoint(c.toSide);
        std::vector<Vec2> expected = {start};
        // The steps are counted from the start point and the end is added separately, since the
        // last gap need not be a whole step.
        for (int k = 1; k <= c.between; ++k) expected.push_back(start + c.step * float(k));
        expected.push_back(end);
        const std::vector<Vec2> got = arrowPoints(from.get());
        ASSERT_EQ(got.size(), expected.size());
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_NEAR(got[k].x, expected[k].x, 0.001) << k;
            EXPECT_NEAR(got[k].y, expected[k].y, 0.001) << k;
        }
        for (GameSprite* arrow : from->getArrows()) {
            EXPECT_NEAR(std::fabs(arrow->getRotation()), std::fabs(c.rotation), 0.001);
            // A half turn looks the same as 180 or -180, so for the route going up only the amount
            // is compared. Elsewhere the sign matters: -90 is to the right and 90 to the left.
            if (std::fabs(c.rotation) != 180) EXPECT_NEAR(arrow->getRotation(), c.rotation, 0.001);
            EXPECT_EQ(arrow->getLocalZOrder(), DungeonSelectMap::Z_ARROW);
            // The arrows are children of the node passed in, not of the plates, so their points
            // are in the same space as the plates' positions.
            EXPECT_EQ(arrow->getParent(), holder.get());
        }
    }
}

TEST_F(DungeonArrowTest, ARouteToAWaypointHasNoEndArrow) {
    RefPtr<Creater> from = Creater::create(chipAt(5001, 0, 500));
    // Same distance as the route of one hundred above, so five of its six arrows are expected and
    // only the one at 304 is left out.
    RefPtr<Creater> to = Creater::create(chipAt(5002, 308, 500, Chip::DISP_TYPE_HIDDEN));
    Creater::CreateArrow(from.get(), to.get(), {Creater::SIDE_RIGHT, 5002, Creater::SIDE_LEFT}, holder.get());
    const std::vector<Vec2> got = arrowPoints(from.get());
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got.back(), Vec2(284, 470));
}

TEST_F(DungeonArrowTest, CoincidingSidePointsGiveTheEndArrowAlone) {
    RefPtr<Creater> from = Creater::create(chipAt(5001, 0, 500));
    RefPtr<Creater> to = Creater::create(chipAt(5002, 0, 500));
    // Both top points are (100, 505), so the route has no length and no direction. The single
    // arrow still needs a usable rotation, which the check for NaN below makes sure of.
    Creater::CreateArrow(from.get(), to.get(), {Creater::SIDE_TOP, 5002, Creater::SIDE_TOP}, holder.get());
    const std::vector<Vec2> got = arrowPoints(from.get());
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], Vec2(100, 505));
    EXPECT_FALSE(std::isnan(from->getArrows().at(0)->getRotation()));
}

TEST_F(DungeonArrowTest, WithoutAnArrowPictureOfSomeHeightNoArrowIsMade) {
    // The spacing comes from the picture's height, and a height of 0 would give a step of 0. The
    // frame is registered again before the arrows are made, replacing the size from SetUp().
    addFrames({{DungeonSelectMap::ARROW_FRAME, kArrowWidth, 0}});
    RefPtr<Creater> from = Creater::create(chipAt(5001, 0, 500));
    RefPtr<Creater> to = Creater::create(chipAt(5002, 308, 500));
    Creater::CreateArrow(from.get(), to.get(), {Creater::SIDE_RIGHT, 5002, Creater::SIDE_LEFT}, holder.get());
    EXPECT_TRUE(from->getArrows().empty());
    EXPECT_EQ(questtest::named(holder.get(), DungeonSelectMap::ARROW_FRAME).size(), 0u);
}

// ---------------------------------------------------------------- appearance

TEST_F(DungeonSelectTest, ANewDungeonAppearsAfterItsRoutesArrowsAndOnceAcrossRuns) {
    addWorld(kWorld, 1);
    addMapArea(kArea, AreaMst::AREA_TYPE_STORY);
    // The cleared plate at order 1 has a route from its right to the new one's left.
    addDungeon(5001, kArea, 1, "200,400", CLEARED, "3:5002@1");
    // The new dungeon needs a route of its own to wait for the arrows. Without one it would appear
    // at once, as the next case shows.
    addDungeon(5002, kArea, 2, "600,400", NEW, "4:5001@2");
    // An id from an earlier run shows that the list is added to and not replaced: 4242 stays in
    // front of 5002.
    LocalSaveData::shared()->saveAppearDungeons({4242});
    DungeonSelectScene* scene = enter(kArea);
    DungeonSelectMap* map = scene->getMap();
    ASSERT_TRUE(map);
    Chip* chip = map->getChip(5002);
    ASSERT_TRUE(chip);
    EXPECT_TRUE(chip->isAppearing());
    EXPECT_TRUE(map->isAppearing());
    // The badge is held back as well, so that nothing of it shows before its plate.
    EXPECT_FALSE(chip->getStateAnime()->isVisible());
    EXPECT_EQ(scene->getPlayedAppearances(), (std::vector<int>{4242}));
    const Creater* route = nullptr;
    // Both plates have a creater, so the one that belongs to 5001 and really holds arrows is
    // picked out.
    for (const Creater* c : map->getArrowCreaters()) {
        if (c->getChip() == map->getChip(5001) && !c->getArrows().empty()) route = c;
    }
    ASSERT_TRUE(route);
    const size_t arrows = route->getArrows().size();
    ASSERT_GE(arrows, 2u);

    // Taps wait while a plate appears.
    map->onTapChip(map->getChip(5001));
    EXPECT_EQ(scene->getState(), DungeonSelectScene::STATE_IDLE);
    // The last arrow fades in 0.075 s after the one before, for 0.15 s each.
    const float arrowsDone = 0.075f * float(arrows - 1) + 0.15f;
    // Stops three steps short of the end, and the next six steps go three past it. The last arrow
    // is thus seen both unfinished and finished, with some slack for rounding.
    stepFrames(int(arrowsDone / 0.01f) - 3, 0.01f);
    EXPECT_LT(route->getArrows().at(arrows - 1)->getOpacity(), 255);
    EXPECT_EQ(chip->getOpacity(), 0) << "not before the arrows are in";
    stepFrames(6, 0.01f);
    EXPECT_EQ(route->getArrows().at(arrows - 1)->getOpacity(), 255);
    stepFrames(20, 0.01f);
    EXPECT_GT(chip->getOpacity(), 0);
    EXPECT_TRUE(chip->getAddAnime()->isVisible());
    // Together with the 20 steps before, a full second has passed since the arrows were done,
    // longer than the fade of 0.8 s.
    stepFrames(80, 0.01f);
    EXPECT_EQ(chip->getOpacity(), 255);
    EXPECT_FALSE(chip->isAppearing());
    EXPECT_FALSE(map->isAppearing());
    EXPECT_EQ(scene->getPlayedAppearances(), (std::vector<int>{4242, 5002}));

    // Saved as the scene goes; the next entry shows the plate at once.
    enter(kArea);
    std::vector<int> saved;
    LocalSaveData::shared()->loadAppearDungeons(saved);
    EXPECT_EQ(saved, (std::vector<int>{4242, 5002}));
    // The scene is fetched from the director, since the pointer held above belongs to the scene
    // that was replaced.
    DungeonSelectMap* again = dynamic_cast<DungeonSelectScene*>(running())->getMap();
    EXPECT_FALSE(again->getChip(5002)->isAppearing());
    EXPECT_TRUE(again->getChip(5002)->getStateAnime()->isVisible());
    EXPECT_FALSE(again->isAppearing());
}

TEST_F(DungeonSelectTest, ANewDungeonWithoutOwnRoutesOrOfOrderOneOrReachedByNoneAppearsAtOnce) {
    addWorld(kWorld, 1);
    addMapArea(kArea, AreaMst::AREA_TYPE_STORY);
    addDungeon(5001, kArea, 1, "200,400", NEW, "3:5003@1");  // order 1
    addDungeon(5002, kArea, 2, "200,700", NEW);               // no routes of its own
    addDungeon(5003, kArea, 3, "600,400", NEW, "1:5001@3");   // reached from 5001, which appears
    addDungeon(5004, kArea, 4, "600,900", NEW, "1:5002@3");   // routes out, none in
    DungeonSelectMap* map = enter(kArea)->getMap();
    ASSERT_TRUE(map);
    stepFrames(2, 0.01f);
    // Two steps are enough to tell a fade that has begun from one that waits, as a waiting plate
    // stays at an opacity of exactly 0.
    for (int id : {5001, 5002, 5004}) EXPECT_GT(map->getChip(id)->getOpacity(), 0) << id;
    EXPECT_EQ(map->getChip(5003)->getOpacity(), 0) << "waits for 5001's arrows";
    // Three seconds cover 5001's fade, the arrows of its route and then the fade of 5003.
    stepFrames(300, 0.01f);
    map->onUpdate();
    EXPECT_FALSE(map->isAppearing()) << "every plate came";
}

TEST_F(DungeonSelectTest, ATapWhileTheAddAnimationPlaysFinishesItThenTheNextTapChooses) {
    addWorld(kWorld, 1);
    addMapArea(kArea, DungeonSelectMap::AREA_TYPE_DRAGGABLE);
    addDungeon(5001, kArea, 1, "300,400", NEW);
    // Values other than the defaults, so that the reset to 0 and 1.0 on choosing a dungeon can be
    // seen.
    UserMissionInfo::shared()->setCampaignBonusID(7);
    UserMissionInfo::shared()->setCampaignRate(1.5f);
    DungeonSelectScene* scene = enter(kArea);
    DungeonSelectMap* map = scene->getMap();
    Chip* chip = map->getChip(5001);
    // 90 steps of 0.01 s make 0.9 s, past the fade of 0.8 s and short of the 60 frames at 30 fps.
    // Only in this stretch has the plate arrived while its animation still plays.
    stepFrames(90, 0.01f);  // the fade is done, the 2 s animation is not
    ASSERT_FALSE(chip->isAppearing());
    ASSERT_TRUE(chip->isAddAnimePlaying());
    EXPECT_FALSE(chip->getStateAnime()->isVisible());
    map->onUpdate();
    // This tap is used up by ending the animation. The badge comes out, but no dungeon is chosen
    // and the state stays idle.
    map->onTapChip(chip);
    EXPECT_FALSE(chip->isAddAnimePlaying());
    EXPECT_FALSE(chip->getAddAnime()->isVisible());
    EXPECT_TRUE(chip->getStateAnime()->isVisible());
    EXPECT_EQ(scene->getState(), DungeonSelectScene::STATE_IDLE);

    // Noted before the choosing tap, because this position is stored for the way back and the
    // scene is gone soon after.
    const Vec2 at = map->getPositionUI();
    map->onTapChip(chip);
    EXPECT_EQ(scene->getState(), DungeonSelectScene::STATE_CHOSEN);
    EXPECT_EQ(UserState::shared()->getLastDungeonID(), 5001);
    EXPECT_EQ(UserState::shared()->getScrollPosition(DungeonSelectScene::SCENE_ID), at);
    EXPECT_EQ(UserMissionInfo::shared()->getCampaignBonusID(), 0);
    EXPECT_FLOAT_EQ(UserMissionInfo::shared()->getCampaignRate(), 1.0f);
    ASSERT_TRUE(stepUntil([&] { return runningId() == 15300; }, 120));
}

// ---------------------------------------------------------------- drag

TEST_F(DungeonSelectTest, TheDragHoldsEachAxisAtItsBoundOnlyInTheWayItMoves) {
    addWorld(kWorld, 1);
    addMapArea(kArea, DungeonSelectMap::AREA_TYPE_DRAGGABLE);
    addDungeon(5001, kArea, 1, "600,800", CLEARED);
    DungeonSelectMap* map = enter(kArea)->getMap();
    ASSERT_TRUE(map && map->isScrollable());
    struct Case {
        Vec2 from, delta, expected;
    };
    const float minX = map->getMinX(), minY = map->getMinY();
    // A bound works only against movement towards it. At (20, 30), beyond the maxima, a move of -5
    // gives (15, 25) and no jump to 0. In the same way minX - 20 moves by 5 to minX - 15 and is
    // not pulled up to minX.
    const Case cases[] = {
        {Vec2(-100, -100), Vec2(30, 20), Vec2(-70, -80)},
        {Vec2(-10, -10), Vec2(50, 50), Vec2(0, 0)},              // both past their maxima
        {Vec2(minX + 5, minY + 5), Vec2(-50, -50), Vec2(minX, minY)},
        {Vec2(20, 30), Vec2(-5, -5), Vec2(15, 25)},              // beyond the maxima, moving back
        {Vec2(minX - 20, -10), Vec2(5, 0), Vec2(minX - 15, -10)},
    };
    for (const Case& c : cases) {
        map->setPositionUI(c.from);
        // Each drag is measured from its own starting point, so beginning again keeps the movement
        // of the case before out of this one.
        map->onDragBegan(Vec2(300, 300));
        map->onDragMoved(Vec2(300, 300) + c.delta);
        EXPECT_EQ(map->getPositionUI(), c.expected) << c.from.x << "," << c.from.y;
    }
}

// ---------------------------------------------------------------- back key

TEST_F(DungeonSelectTest, TheBackKeyPopsTheDimensionAreaAndGoesByTheWorld) {
    struct Case {
        const char* what;
        int worldParent;
        int areas;
        int back;
        int expected;
    };
    // A world under parent 1 goes to 15000 when it has a single area and to 15100 when there are
    // two to choose from. Under another parent the back id given on entry is used, 16505 here.
    const Case cases[] = {
        {"one area", 1, 1, 15100, 15000},
        {"two areas", 1, 2, 15100, 15100},
        {"not a quest world", 2, 1, 16505, 16505},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AreaMst* world = addWorld(kWorld, 1);
        world->setParentAreaID(c.worldParent);
        addMapArea(kArea, AreaMst::AREA_TYPE_STORY);
        if (c.areas == 2) addArea(1012, kWorld, 2);
        DimentionInfo::shared()->Init();
        DimentionInfo::shared()->PushBackSelectAreaID(5);
        // Two ids are pushed so that one pop can be told from emptying the stack: 6 goes and 5 is
        // left on top.
        DimentionInfo::shared()->PushBackSelectAreaID(6);
        DungeonSelectScene* scene = enter(kArea, c.back);
        scene->touchBackPressed();
        // Read before the scene has changed, as the pop belongs to the key press itself.
        EXPECT_EQ(DimentionInfo::shared()->GetLatestSelectAreaID(), 5);
        ASSERT_TRUE(stepUntil([&] { return runningId() == c.expected; }, 120));
        // The next round adds the world and area under the same ids, and a left-over second area
        // would change the count the back key goes by.
        AreaMstList::shared()->removeAllObjects();
    }
}

// ---------------------------------------------------------------- flick

class DungeonFlickTest : public DungeonSelectTest {
protected:
    // A grid of two maps side by side: 1111 at (0, 0), 1112 at (1, 0).
    void addGrid() {
        addWorld(kWorld, 1);
        addMapArea(111, DungeonSelectMapFlickController::AREA_TYPE_GRID, "map_a.png");
        AreaMst* west = addMapArea(1111, AreaMst::AREA_TYPE_STORY, "map_a.png", 111);
        // The higher order makes 1111 the last child, so a fresh entry into the grid starts on the
        // western map. The eastern one keeps order 1.
        west->setDispOrder(2);
        west->setImgPos("0,0");
        AreaMst* east = addMapArea(1112, AreaMst::AREA_TYPE_STORY, "map_b.png", 111);
        east->setImgPos("1,0");
        addDungeon(5001, 1111, 1, "200,400", CLEARED);
        addDungeon(5002, 1112, 1, "200,400", CLEARED);
    }
    static std::vector<ArrowDir> shown(const DungeonSelectMapFlickController* controller) {
        std::vector<ArrowDir> out;
        for (auto* arrow : controller->getArrows()) {
            // The controller's own flag and the node's visibility must agree. Checking it here
            // covers each use of the helper.
            EXPECT_EQ(arrow->isShown(), arrow->isVisible());
            if (arrow->isShown()) out.push_back(arrow->getDirection());
        }
        return out;
    }
};

TEST_F(DungeonFlickTest, TheTablesPairEachFlickWithTheArrowItNeeds) {
    using Row = DungeonSelectMapFlickController::ArrowRow;
    const std::vector<Row>& arrows = DungeonSelectMapFlickController::arrowTable();
    ASSERT_EQ(arrows.size(), 4u);
    for (const auto& flick : DungeonSelectMapFlickController::flickTable()) {
        // A flick looks for the neighbour its arrow points to.
        bool found = false;
        for (const Row& row : arrows) {
            if (row.direction != flick.arrow) continue;
            found = true;
            EXPECT_EQ(row.offset, flick.offset);
            EXPECT_EQ(row.flick, flick.flick) << "an arrow tap stands for the same flick";
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(DungeonFlickTest, OnlyArrowsWithANeighbourShowAndNoneOutsideAGrid) {
    addGrid();
    addMapArea(kArea, AreaMst::AREA_TYPE_STORY);
    DungeonSelectScene* scene = enter(111);
    DungeonSelectMapFlickController* controller = scene->getFlickController();
    ASSERT_TRUE(controller);
    EXPECT_EQ(scene->getArea()->getAreaID(), 1111);
    EXPECT_TRUE(controller->isFlickEnabled());
    // From (0, 0) the only other cell filled is (1, 0), so three of the four arrows stay hidden.
    EXPECT_EQ(shown(controller), (std::vector<ArrowDir>{ArrowDir::RIGHT}));
    EXPECT_EQ(controller->getPositionUI(), Vec2(0, 113));
    // The touch area begins 113 from the top and takes the rest of the canvas, so its height is
    // the canvas height less 113.
    EXPECT_FLOAT_EQ(controller->getContentSize().height, float(GameScene::getGameCanvasHeight()) - 113);
    auto* right = controller->getArrow(ArrowDir::RIGHT);
    EXPECT_EQ(right->getPosition(),
              Vec2(controller->getContentSize().width - 20, controller->getContentSize().height / 2));
    EXPECT_FLOAT_EQ(right->getRotation(), 90);

    // The same controller type exists outside a grid too, but disabled and with no arrow shown, so
    // callers need not check for null.
    scene = enter(kArea);
    controller = scene->getFlickController();
    EXPECT_FALSE(controller->isFlickEnabled());
    EXPECT_TRUE(shown(controller).empty());
    EXPECT_FALSE(controller->onTouchEnd(Vec2(0, 0)) && scene->getState() != 0);
    EXPECT_EQ(scene->getState(), DungeonSelectScene::STATE_IDLE);
}

TEST_F(DungeonFlickTest, AMoveOfTenOrLessIsNoFlickAndTheLargerAxisDecides) {
    struct Case {
        Vec2 move;
        bool flick;
        Flick dir;
    };
    // A move of 10 is still a tap and 11 is a flick. Of (40, 30) the x decides, and with equal
    // amounts, as in (-20, 20), the vertical direction wins. A positive y is downwards.
    const Case cases[] = {
        {Vec2(10, -10), false, Flick::LEFT}, {Vec2(-8, 3), false, Flick::LEFT},
        {Vec2(-11, 3), true, Flick::LEFT},   {Vec2(40, 30), true, Flick::RIGHT},
        {Vec2(5, -20), true, Flick::UP},     {Vec2(-20, 20), true, Flick::DOWN},
    };
    // No scene is attached. Recognising the direction depends only on the two touch points, and a
    // flick is reported even though there is no neighbour to go to.
    RefPtr<DungeonSelectMapFlickController> controller = DungeonSelectMapFlickController::create(nullptr);
    controller->Init(Vec2(0, 113), Size(640, 800));
    for (const Case& c : cases) {
        controller->onTouchStart(Vec2(300, 400));
        Flick found = Flick::LEFT;
        EXPECT_EQ(controller->onTouchEnd(Vec2(300, 400) + c.move, &found), c.flick) << c.move.x << "," << c.move.y;
        if (c.flick) EXPECT_EQ(found, c.dir) << c.move.x << "," << c.move.y;
    }
}

TEST_F(DungeonFlickTest, AFlickLeftPlacesTheNeighbourOnTheLeftAndBothSlideRight) {
    addGrid();
    DungeonSelectScene* scene = enter(111);
    DungeonSelectMapFlickController* controller = scene->getFlickController();
    // Held by reference, because the scene drops this map at the end of the slide and its final
    // position is still read afterwards.
    RefPtr<DungeonSelectMap> west = scene->getMap();
    const Vec2 westAt = west->getPosition();
    // A flick to the right asks for the neighbour on the left, and the western map has none.
    // OnFlick() then has to leave the state idle.
    EXPECT_FALSE(controller->CheckFlick(Flick::RIGHT)) << "no neighbour on the left";
    controller->OnFlick(Flick::RIGHT);
    EXPECT_EQ(scene->getState(), DungeonSelectScene::STATE_IDLE);

    controller->onTouchStart(Vec2(400, 500));
    // The finger moved by (-150, -10), so x decides and the direction is LEFT, which asks for the
    // neighbour in the cell to the right.
    controller->onTouchEnd(Vec2(250, 490));  // the finger moved left
    ASSERT_EQ(scene->getState(), DungeonSelectScene::STATE_SWITCHING);
    RefPtr<DungeonSelectMap> east = scene->getNextMap();
    ASSERT_TRUE(east);
    EXPECT_EQ(east->getArea()->getAreaID(), 1112);
    // The area is recorded as soon as the switch begins, not when the slide ends.
    EXPECT_EQ(UserState::shared()->getLastAreaID(), 1112);
    const float eastWidth = east->getContentSize().width;
    // The new map is set one of its own widths to the left of the old one, although its cell lies
    // to the right in the grid.
    EXPECT_FLOAT_EQ(east->getPositionX(), westAt.x - eastWidth);
    EXPECT_TRUE(west->IsFlickMoving());
    EXPECT_TRUE(shown(controller).empty());

    // During the slide a second flick finds no arrow.
    controller->OnFlick(Flick::LEFT);
    // The arrows are hidden during the slide, so tapping one must not start another switch. The
    // next map stays the same object.
    controller->onTapArrow(controller->getArrow(ArrowDir::RIGHT));
    EXPECT_EQ(scene->getNextMap(), east.get());

    stepFrames(40, 0.01f);
    EXPECT_EQ(scene->getState(), DungeonSelectScene::STATE_IDLE);
    EXPECT_EQ(scene->getMap(), east.get());
    EXPECT_EQ(scene->getNextMap(), nullptr);
    EXPECT_EQ(west->getParent(), nullptr) << "the old map is gone";
    // The distance brings the new map's centre to the middle of the screen. If screen and map were
    // both 640 wide and the old map stood at 0, the new centre would be at -320 and both maps
    // would move by 640.
    const float move = screen.width / 2 - (westAt.x - eastWidth + eastWidth / 2);
    EXPECT_GT(move, 0) << "to the right";
    EXPECT_NEAR(east->getPositionX(), westAt.x - eastWidth + move, 0.01);
    EXPECT_NEAR(west->getPositionX(), westAt.x + move, 0.01) << "both by the same vector";
    EXPECT_EQ(scene->getArea()->getAreaID(), 1112);
    EXPECT_EQ(controller->getCurrentArea()->getAreaID(), 1112);
    // The arrows are worked out again from the new cell (1, 0), whose only neighbour lies to the
    // left.
    EXPECT_EQ(shown(controller), (std::vector<ArrowDir>{ArrowDir::LEFT}));

    // The left arrow's tap brings the west map back.
    controller->onTapArrow(controller->getArrow(ArrowDir::LEFT));
    ASSERT_EQ(scene->getState(), DungeonSelectScene::STATE_SWITCHING);
    EXPECT_EQ(scene->getNextMap()->getArea()->getAreaID(), 1111);
    // The mirror image of the first switch: the map for the left arrow is set to the right of the
    // current one.
    EXPECT_FLOAT_EQ(scene->getNextMap()->getPositionX(), east->getPositionX() + eastWidth);
}

class DungeonFlickWithoutFallbackTest : public DungeonFlickTest {
protected:
    // Set in the constructor because SetUp() reads the flag while it packs the pictures, before
    // the body of the case begins.
    DungeonFlickWithoutFallbackTest() { packFallback = false; }
};

TEST_F(DungeonFlickWithoutFallbackTest, ANeighbourThatCannotBeSetUpLeavesTheCurrentMap) {
    addGrid();
    // With neither its own picture nor the fallback to load, the eastern map cannot be set up. The
    // western one is unaffected, so the screen still opens.
    AreaMstList::shared()->getObject(1112)->setImg("map_gone.png");
    DungeonSelectScene* scene = enter(111);
    DungeonSelectMap* west = scene->getMap();
    ASSERT_TRUE(west);
    scene->getFlickController()->OnFlick(Flick::LEFT);
    EXPECT_EQ(scene->getState(), DungeonSelectScene::STATE_IDLE);
    EXPECT_EQ(scene->getNextMap(), nullptr);
    EXPECT_EQ(scene->getMap(), west);
    // The area is recorded only for a neighbour that could be set up. Otherwise the remembered
    // area would no longer match the map on the screen.
    EXPECT_EQ(UserState::shared()->getLastAreaID(), 1111);
}

TEST_F(DungeonSelectTest, TheChangeEventWaitsForTheSlideOutAndOtherEventsNever) {
    addWorld(kWorld, 1);
    addMapArea(kArea, AreaMst::AREA_TYPE_STORY);
    DungeonSelectScene* scene = enter(kArea);
    // The entry may have a slide of its own under way, which would hold the event back. The case
    // waits for it, so that the first answer is about a screen at rest.
    ASSERT_TRUE(stepUntil([&] { return !scene->isSlideOutLayer(); }, 120));
    EXPECT_TRUE(scene->isFinishedScriptEvent(DungeonSelectScene::SCRIPT_EVENT_CHANGE, ""));
    // Sliding is turned on for the map layer so that slideOutWorkLayer() has something to move and
    // the event something to wait for.
    layer(DungeonSelectScene::MAP_LAYER)->setSlideEnabled(true);
    scene->slideOutWorkLayer();
    // Two steps get the slide under way without finishing it, and while it runs the change event
    // must not count as finished.
    stepFrames(2);
    EXPECT_FALSE(scene->isFinishedScriptEvent(DungeonSelectScene::SCRIPT_EVENT_CHANGE, ""));
    EXPECT_FALSE(scene->isFinishedScriptEvent("other", ""));
}

}  // namespace
