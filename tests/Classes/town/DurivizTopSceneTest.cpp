// The town top and the factory menu over master rows and switches written
// here: which plates stand, what they open, their new counts, the fade out
// and the way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../unit/UnitListFixture.h"
#include "GLTestContext.h"
#include "GameSwitches.h"
#include "ImageFixtures.h"
#include "base/AutoreleasePool.h"
#include "common/Coord.h"
#include "lib/cri/FileManager.h"
#include "lib/anime/SSAnime.h"
#include "master/ExchangeShopItemMst.h"
#include "master/LibraryMst.h"
#include "master/RecipeMst.h"
#include "master/TownMst.h"
#include "player/TownNewCounts.h"
#include "player/UserState.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "town/DurivizCreateTopScene.h"
#include "town/DurivizTopScene.h"
#include "town/TownScenes.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// SetUp() defines kOff as false and kOn as true. The facilities, recipes and goods below use them
// as text for their hide, open and seen conditions.
constexpr int kOff = 9001;
constexpr int kOn = 9002;

// A scene with an id and nothing else, registered for the places the plates and buttons lead to,
// so that a test can check the id without loading the real scene.
class Target : public GameScene {
public:
    explicit Target(int id) { setMySceneID(id); }
};

class TownTopTest : public unittest::UnitListFixture {
protected:
    void SetUp() override {
        unittest::UnitListFixture::SetUp();
        TV2_REQUIRE_GL();
        registerTownScenes();
        // 30500, the factory menu, is not in this list, because the tests want the real scene
        // there.
        for (int id : {30100, 30400, 3000, 32000, 8000, 8400, 8630, 8650})
            SceneUtils::registerGameScene(id, [id](int) -> GameScene* { return new Target(id); });
        tv2test::defineSwitch(kOff, false);
        tv2test::defineSwitch(kOn, true);
        useFrames();
        addFrames({DurivizTopScene::PLATE_FRAME, DurivizTopScene::PLATE_FRAME_DECORATION, "txt_new.png",
                   "btn_large1.png", "btn_large2.png", "btn_large_label_item_creating.png",
                   "btn_large_label_sphere_creating.png", "btn_large_label_weapon_creating.png",
                   "factory_icon_item.png", "factory_icon_sphere.png", "factory_icon_weapon.png"});
        // Town 1 lists its facilities out of id order, so the tests can tell that the plates
        // follow the town's list. Facility 102 is in the list but its hide switch is on. Town 2
        // has just 103 and its own music.
        town(1, {101, 199, 102, 105}, 12);
        town(2, {103}, 13);
        facility(101, "Factory", "");
        facility(102, "Storage", std::to_string(kOn));
        facility(103, "Library", "");
        facility(105, "Administration", "");
        facility(199, "Fountain", "");
    }
    // The scene is released before the records its plates point to. The function type lives in the
    // shared UserState and is put back to 1 here, even after a failed assertion, because some
    // tests set it to 2.
    void TearDown() override {
        top.reset();
        TownMstList::shared()->removeAllObjects();
        TownFacilityMstList::shared()->removeAllObjects();
        RecipeMstList::shared()->removeAllObjects();
        ExchangeShopItemMstList::shared()->removeAllObjects();
        NaviCharaMstList::shared()->removeAllObjects();
        UserState::shared()->setFunctionType(1);
        AutoreleasePool::getInstance()->clear();
        unittest::UnitListFixture::TearDown();
    }
    // Joins the facility ids with commas, so {101, 199} becomes "101,199", and writes the text
    // through the record's own field table, the way a row of master data is read. If no field had
    // the key, the list would stay unset and no plates would stand.
    static void town(int id, const std::vector<int>& facilities, int bgm) {
        auto* t = new TownMst();
        t->setTownId(id);
        std::string list;
        for (int f : facilities) list += (list.empty() ? "" : ",") + std::to_string(f);
        for (const auto& field : TownMst::mstFieldRows())
            if (std::string(field.key) == "Rve9T26a") field.assign(*t, list);
        t->setBgmID(bgm);
        TownMstList::shared()->storeRecord(t);
    }
    // No facility type is set here, yet the tests expect 101 to open the scene of type 1 and 105
    // that of type 5. The ids therefore matter and cannot be swapped freely. An empty hide text
    // leaves the facility visible.
    static void facility(int id, const std::string& name, const std::string& hide) {
        auto* f = new TownFacilityMst();
        f->setFacilityId(id);
        f->setName(name);
        f->setPosX(100 + id);
        f->setPosY(300);
        f->setNameWidth(161);
        f->setNameHeight(41);
        f->setHideSwitchInfo(hide);
        TownFacilityMstList::shared()->storeRecord(f);
    }
    // A recipe counts as new while its open switch is off. The target type is its crafting kind,
    // which decides whether the factory counts it.
    static void recipe(int id, int targetType, bool seen) {
        auto* r = new RecipeMst();
        r->setRecipeID(id);
        r->setTargetType(targetType);
        r->setTargetID(id);
        r->setOpenSwitchText(std::to_string(seen ? kOn : kOff));
        RecipeMstList::shared()->storeRecord(r);
    }
    // Goods are plain values and not shared objects like the other records: one is filled on the
    // stack and added to the list of its shop type.
    static void good(int shopType, int id, bool seen) {
        tExchangeShopItemMst g;
        g.setShopItemID(id);
        g.setPriceType(shopType);
        g.setOpenSwitchText(std::to_string(seen ? kOn : kOff));
        ExchangeShopItemMstList::shared()->addObject(shopType, g);
    }
    DurivizTopScene* openTop() {
        top = RefPtr<DurivizTopScene>(new DurivizTopScene());
        runScene(top.get());
        // Waits until the switch to this scene is over as well, since the tests start a change
        // away from it straight afterwards.
        EXPECT_TRUE(stepUntil([&] { return top->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        return top.get();
    }
    // Keeps the order in which the plates stand, so the comparisons also check that order.
    static std::vector<int> plateIds(const DurivizTopScene* scene) {
        std::vector<int> ids;
        for (const auto& p : scene->getPlates()) ids.push_back(p.facility->getFacilityId());
        return ids;
    }
    RefPtr<DurivizTopScene> top;
};

TEST_F(TownTopTest, PlatesFollowTheTownsOrderWithoutHiddenFacilities) {
    DurivizTopScene* scene = openTop();
    // Out of 101, 199, 102, 105 the hidden 102 drops out and the rest keep their places. This
    // makes 199 plate 1 and 105 plate 2, the positions used in the other tests. Facility 103
    // belongs to town 2.
    EXPECT_EQ(plateIds(scene), (std::vector<int>{101, 199, 105}));
    const auto& fountain = scene->getPlates()[1];
    ASSERT_NE(fountain.name, nullptr);
    // The fountain has a name plate but leads nowhere, so its action is an empty function. Code
    // that calls a plate's action has to check for that first.
    EXPECT_FALSE(fountain.action);
    EXPECT_EQ(fountain.newCount, 0u);
    EXPECT_EQ(fountain.newIcon, nullptr);
    EXPECT_TRUE(scene->getPlates()[0].action);
    EXPECT_EQ(scene->getPlayedBgm(), 12);
}

TEST_F(TownTopTest, AnUnmetOpenConditionLeavesNoPlate) {
    // The condition is changed after SetUp() has stored the record and before the scene is opened,
    // because the plates are made when the scene is initialised.
    TownFacilityMstList::shared()->getObject(105)->setOpenSwitchInfo(std::to_string(kOff));
    EXPECT_EQ(plateIds(openTop()), (std::vector<int>{101, 199}));
}

TEST_F(TownTopTest, FunctionTypeTwoUsesTheSecondTown) {
    UserState::shared()->setFunctionType(2);
    DurivizTopScene* scene = openTop();
    EXPECT_EQ(scene->getTown()->getTownId(), 2);
    EXPECT_EQ(plateIds(scene), (std::vector<int>{103}));
    EXPECT_EQ(scene->getPlayedBgm(), 13);
}

TEST_F(TownTopTest, WithoutATownRecordMusicSevenPlays) {
    // Without a town there is no facility list and no music number, so no plates stand and the
    // fallback music is played.
    TownMstList::shared()->removeAllObjects();
    DurivizTopScene* scene = openTop();
    EXPECT_EQ(scene->getTown(), nullptr);
    EXPECT_TRUE(scene->getPlates().empty());
    EXPECT_EQ(scene->getPlayedBgm(), DurivizTopScene::FALLBACK_BGM);
}

TEST_F(TownTopTest, EachFacilityTypeOpensItsScene) {
    const struct {
        int type;
        int scene;
    } cases[] = {{1, 30500}, {2, 8000}, {3, 30400}, {4, 3000}, {5, 30100}, {6, 32000}, {0, 0}, {7, 0}};
    for (const auto& c : cases) EXPECT_EQ(DurivizTopScene::sceneIdForType(c.type), c.scene) << c.type;
    DurivizTopScene* scene = openTop();
    // The last change asked for wins while the fade runs.
    for (int id : {101, 105}) {
        for (const auto& p : scene->getPlates())
            if (p.facility->getFacilityId() == id) p.action();
        GameScene* next = scene->getChangecSceneInstance();
        ASSERT_NE(next, nullptr) << id;
        EXPECT_EQ(next->getMySceneID(), id == 101 ? 30500 : 30100);
    }
}

TEST_F(TownTopTest, NewCountsByFacilityType) {
    // Type 1 counts recipes 1, 2 and 3, three in all: recipe 4 has been seen, and kind 30 is left
    // out. Shops 30 and 90 give type 4 its two goods. Shop 33 gives type 5 one, as its second good
    // has been seen.
    recipe(1, 20, false);
    recipe(2, 21, false);
    recipe(3, 11, false);
    recipe(4, 11, true);
    recipe(5, 30, false);  // not a crafting kind of the factory
    good(30, 1, false);
    good(90, 2, false);
    good(33, 3, false);
    good(33, 4, true);
    const struct {
        int type;
        unsigned count;
    } cases[] = {{1, 3}, {2, 0}, {3, 0}, {4, 2}, {5, 1}, {6, 0}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(TownNewCounts::forFacilityType(c.type), c.count) << c.type;
    // The footer's badge sums the same counts.
    EXPECT_EQ(TownNewCounts::townBadge(), 6u);
    UserState::shared()->setFunctionType(2);
    EXPECT_EQ(TownNewCounts::townBadge(), 3u);
    // Back to type 1 before opening, otherwise the scene would use town 2 and have a single plate.
    UserState::shared()->setFunctionType(1);
    DurivizTopScene* scene = openTop();
    ASSERT_EQ(scene->getPlates().size(), 3u);
    EXPECT_EQ(scene->getPlates()[0].newCount, 3u);
    EXPECT_EQ(scene->getPlates()[2].newCount, 1u);
}

TEST_F(TownTopTest, TheFadeLowersTwentyACallAndEndsOnTheThirteenth) {
    // The scene is never run; fadeOutLayer() is called directly, so that each call is one step and
    // no frame adds another.
    RefPtr<DurivizTopScene> scene(new DurivizTopScene());
    LayerManager* layers = LayerManager::getInstance();
    GameSprite* node = GameSprite::createWithSpriteFrameName(DurivizTopScene::PLATE_FRAME);
    ASSERT_NE(node, nullptr);
    layers->addSprite(2, node, 10, 10, 0);
    layers->setNodeOpacity(node, 255);
    SSAnime* player = SSAnime::createSSAnime();
    ASSERT_NE(player, nullptr);
    layers->addChild(3, 0, player);
    // Twelve steps of 20 take 255 down to 15. The thirteenth would go below zero, so it stops at 0
    // and reports the end by returning true. Animation players are not faded but hidden from the
    // first call on.
    for (int call = 1; call <= 12; ++call) {
        EXPECT_FALSE(scene->fadeOutLayer()) << call;
        EXPECT_EQ(layers->getNodeOpacity(node), 255 - 20 * call) << call;
        EXPECT_FALSE(player->isVisible()) << call;
    }
    EXPECT_TRUE(scene->fadeOutLayer());
    EXPECT_EQ(layers->getNodeOpacity(node), 0);
    // The layer manager is shared, so the two nodes are taken out again; otherwise they would
    // still be in its layers for the next test.
    layers->removeChild(node, true);
    layers->removeChild(player, true);
}

TEST_F(TownTopTest, APendingChangeWaitsForTheFade) {
    DurivizTopScene* scene = openTop();
    EXPECT_TRUE(scene->getFadeOutLayerFlg());
    scene->getPlates()[0].action();
    GameScene* next = scene->getChangecSceneInstance();
    ASSERT_NE(next, nullptr);
    // At least a dozen frames of fading before the factory menu shows.
    stepFrames(10);
    EXPECT_NE(running(), next);
    EXPECT_TRUE(stepUntil([&] { return running() == next; }));
}

TEST_F(TownTopTest, BackGoesHomeThroughTheStepScene) {
    DurivizTopScene* scene = openTop();
    EXPECT_TRUE(scene->touchBackPressed());
    auto* step = dynamic_cast<StepScene*>(scene->getChangecSceneInstance());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getNextSceneID(), DurivizTopScene::BACK_SCENE_ID);
}

// Builds on the town fixture for its records, switches and frames, and adds a pack with the menu's
// layout and two navigator pictures.
class FactoryMenuTest : public TownTopTest {
protected:
    void SetUp() override {
        TownTopTest::SetUp();
        // A skip in the base SetUp() returns from that function alone, so this one has to look for
        // itself before it goes on.
        if (IsSkipped()) return;
        // The pictures are 60 and 30 high. The different heights show which of the two sets the
        // distance between them.
        world.pack("factory.cpk", {{DurivizCreateTopScene::LAYOUT,
                                    unittest::joinLines({"20,100,200,400,0,navi_image", "300,200,264,112,0,btn_1",
                                                         "300,340,264,112,0,btn_2", "300,480,264,112,0,btn_3",
                                                         "20,700,600,100,0,balloon"}),
                                    "", ""},
                                   {"navi/a.png", tv2test::solidPNG(50, 60, Color4B(0, 0, 200, 255)), "", ""},
                                   {"navi/b.png", tv2test::solidPNG(50, 30, Color4B(0, 200, 0, 255)), "", ""}});
        FileManager::shared()->bindCpkAndWait("factory.cpk");
    }
    // Both pictures are named in one text, separated by a comma. The scene parameter holds the
    // home type that the navigator stands for.
    static void navi(int id, const std::string& param, int bgm) {
        auto* n = new NaviCharaMst();
        n->setNaviId(id);
        n->setSceneId(DurivizCreateTopScene::SCENE_ID);
        n->setSceneParam(param);
        n->setImageName("navi/a.png,navi/b.png");
        n->setPos("5,7");
        n->setMessage("Welcome");
        n->setBgmID(bgm);
        NaviCharaMstList::shared()->storeRecord(n);
    }
    DurivizCreateTopScene* openMenu() {
        menu = RefPtr<DurivizCreateTopScene>(new DurivizCreateTopScene());
        runScene(menu.get());
        EXPECT_TRUE(stepUntil([&] { return menu->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        return menu.get();
    }
    void TearDown() override {
        // The menu goes first because it refers to the navigator record, which the base TearDown()
        // removes.
        menu.reset();
        TownTopTest::TearDown();
    }
    RefPtr<DurivizCreateTopScene> menu;
};

TEST_F(FactoryMenuTest, TheNavigatorFollowsTheHomeType) {
    navi(1, "1", 0);
    navi(2, "2", 0);
    UserState::shared()->setHomeType(2);
    DurivizCreateTopScene* scene = openMenu();
    // Put back before the first assertion, because a failing ASSERT leaves the test at once and
    // would carry home type 2 into later tests. The menu has chosen its navigator by then.
    UserState::shared()->setHomeType(1);
    ASSERT_NE(scene->getNavi(), nullptr);
    EXPECT_EQ(scene->getNavi()->getNaviId(), 2);
}

TEST_F(FactoryMenuTest, PicturesStackBelowEachOtherAndMusicZeroKeepsTheCurrentMusic) {
    navi(1, "1", 0);
    navi(2, "2", 0);
    DurivizCreateTopScene* scene = openMenu();
    ASSERT_NE(scene->getNavi(), nullptr);
    EXPECT_EQ(scene->getNavi()->getNaviId(), 1);
    const auto& pictures = scene->getNaviPictures();
    ASSERT_NE(pictures.first, nullptr);
    ASSERT_NE(pictures.second, nullptr);
    EXPECT_FLOAT_EQ(pictures.second->getPositionX(), pictures.first->getPositionX());
    // The second picture starts where the first ends, so the distance is the 60 of navi/a.png and
    // not the 30 of navi/b.png. The y axis points up, so the lower picture has the smaller y.
    EXPECT_FLOAT_EQ(pictures.first->getPositionY() - pictures.second->getPositionY(), 60);
    EXPECT_TRUE(scene->hasBalloon());
    EXPECT_TRUE(scene->getPlayedBgm().empty());
}

TEST_F(FactoryMenuTest, ButtonsOpenTheCraftingListsAndTheSphereButtonShowsItsNewIcon) {
    // Kind 21 belongs to the sphere button, so button 2 gets the mark while 1 and 3 stay without
    // one.
    recipe(7, 21, false);
    DurivizCreateTopScene* scene = openMenu();
    EXPECT_EQ(scene->getNavi(), nullptr);
    EXPECT_EQ(scene->getNaviPictures().first, nullptr);
    EXPECT_FALSE(scene->hasBalloon());
    for (int n = 1; n <= 3; ++n) EXPECT_NE(scene->getButton(n), nullptr) << n;
    EXPECT_EQ(scene->getButtonNewIcon(1), nullptr);
    EXPECT_EQ(scene->getButtonNewIcon(3), nullptr);
    SSAnime* icon = scene->getButtonNewIcon(2);
    ASSERT_NE(icon, nullptr) << "the unseen sphere recipe marks the sphere button";
    // (x + 5, y - 5) is the corner of the "txt_new.png" box, 64 x 32.
    const Vec2 ui = Coord::CCStoUI(icon->getPosition());
    // btn_2 starts at (300, 340), which puts the corner of the icon's box at (305, 335). The icon
    // is placed by its centre, so half of 64 x 32 is added, giving (337, 351).
    EXPECT_FLOAT_EQ(ui.x, 305 + 32);
    EXPECT_FLOAT_EQ(ui.y, 335 + 16);
    scene->touchButton3();
    ASSERT_NE(scene->getChangecSceneInstance(), nullptr);
    EXPECT_EQ(scene->getChangecSceneInstance()->getMySceneID(), DurivizCreateTopScene::ARMS_CREATE_SCENE_ID);
}

TEST_F(FactoryMenuTest, BackFadesToTheTownTop) {
    DurivizCreateTopScene* scene = openMenu();
    EXPECT_TRUE(scene->touchBackPressed());
    // The town top appears after the fade to black, so frames are stepped until it is the running
    // scene.
    EXPECT_TRUE(stepUntil([&] { return dynamic_cast<DurivizTopScene*>(running()) != nullptr; }));
}

}  // namespace
