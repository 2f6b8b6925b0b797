// The administration top over master rows and switches written here: its
// buttons and where they go, the trade button's new mark, the way back; and
// the rewards named and pictured by common type, and the achievement point
// readout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../unit/UnitListFixture.h"
#include "GLTestContext.h"
#include "GameSwitches.h"
#include "base/AutoreleasePool.h"
#include "lib/cri/FileManager.h"
#include "master/ExchangeShopItemMst.h"
#include "master/ItemMst.h"
#include "master/LibraryMst.h"
#include "master/UnitMst.h"
#include "player/UserPointInfo.h"
#include "scene/SceneUtils.h"
#include "town/DurivizAchievementCommon.h"
#include "town/DurivizAdminstrationTopScene.h"
#include "town/DurivizTopScene.h"
#include "town/TownScenes.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// good() writes one of these two ids into a good's open switch text, so a good counts as seen when
// its switch is on (kOn) and unseen when it is off (kOff).
constexpr int kOff = 9001;
constexpr int kOn = 9002;

// A bare scene that carries nothing but its id, so a test can tell which registered screen a
// button asked for.
class Target : public GameScene {
public:
    explicit Target(int id) { setMySceneID(id); }
};

class AdministrationTest : public unittest::UnitListFixture {
protected:
    void SetUp() override {
        unittest::UnitListFixture::SetUp();
        TV2_REQUIRE_GL();
        registerTownScenes();
        // These ids are the targets in the Buttons table below. The factory captures id by value
        // because it runs after this loop variable is gone.
        for (int id : {30110, 30120, 30130})
            SceneUtils::registerGameScene(id, [id](int) -> GameScene* { return new Target(id); });
        tv2test::defineSwitch(kOff, false);
        tv2test::defineSwitch(kOn, true);
        useFrames();
        addFrames({"btn_large1.png", "btn_large2.png", "btn_large_label_delivery.png", "btn_large_label_exchange.png",
                   "btn_large_label_kos.png", "admin_icon_delivery.png", "admin_icon_clearing.png",
                   "admin_icon_training.png", "txt_new.png", "zod_icon.png", "friend_icon.png", "item_frame_8.png",
                   "achievement_p_thum.png", "c_label_orange17_achievement_pt.png"});
        // The rows name btn_1, btn_2 and btn_4 with no btn_3, which matches the touchButton1,
        // touchButton2 and touchButton4 handlers.
        world.pack("admin.cpk", {{DurivizAdminstrationTopScene::LAYOUT,
                                  unittest::joinLines({"300,200,264,112,0,btn_1", "300,340,264,112,0,btn_2",
                                                       "300,480,264,112,0,btn_4"}),
                                  "", ""}});
        FileManager::shared()->bindCpkAndWait("admin.cpk");
        // The space after the comma matters for ZOD and FRIEND_POINT: the count goes straight in
        // front of the text, so 500 gives "500 Zod". The diamond text has none because its count
        // follows as "x30".
        TextManager::shared()->addLines({"ZOD, Zod", "COMMON_TYPE_DIAMOND,Gems", "FRIEND_POINT, FP"});
    }
    void TearDown() override {
        // Drops the fixture's reference to the scene before the shared lists are emptied. Those
        // lists outlive a test, so rows left in them would reach the next one.
        top.reset();
        ExchangeShopItemMstList::shared()->removeAllObjects();
        NaviCharaMstList::shared()->removeAllObjects();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitListFixture::TearDown();
    }
    // The shop type serves as both the price type and the list key, so goods of one shop are
    // grouped under one key.
    static void good(int shopType, int id, bool seen) {
        tExchangeShopItemMst g;
        g.setShopItemID(id);
        g.setPriceType(shopType);
        g.setOpenSwitchText(std::to_string(seen ? kOn : kOff));
        ExchangeShopItemMstList::shared()->addObject(shopType, g);
    }
    // Steps frames until the scene is initialized and the switch to it has ended. The returned
    // pointer is borrowed: the top member keeps the scene alive until TearDown resets it.
    DurivizAdminstrationTopScene* open() {
        top = RefPtr<DurivizAdminstrationTopScene>(new DurivizAdminstrationTopScene());
        runScene(top.get());
        EXPECT_TRUE(stepUntil([&] { return top->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        return top.get();
    }
    RefPtr<DurivizAdminstrationTopScene> top;
};

TEST_F(AdministrationTest, WithEveryTradeGoodSeenTheTradeButtonHasNoMark) {
    good(33, 1, true);
    good(33, 2, true);
    // Unseen, but under type 30, while the trade button looks at type 33. If the shop were
    // ignored, this good would light the mark.
    good(30, 3, false);  // another shop's good
    DurivizAdminstrationTopScene* scene = open();
    EXPECT_FALSE(scene->isTradeNew());
    EXPECT_EQ(scene->getTradeNewIcon(), nullptr);
    EXPECT_EQ(scene->getNavi(), nullptr);
    EXPECT_FALSE(scene->hasBalloon());
    for (int place = 0; place < 3; ++place) EXPECT_NE(scene->getButton(place), nullptr) << place;
}

// One unseen good is enough; the seen good beside it does not cancel the mark.
TEST_F(AdministrationTest, OneUnseenTradeGoodLightsTheTradeButton) {
    good(33, 1, true);
    good(33, 2, false);
    DurivizAdminstrationTopScene* scene = open();
    EXPECT_TRUE(scene->isTradeNew());
}

// Each parameter is a pair: the button's place, counted from 0, and the id of the scene it must
// open.
class AdministrationButtonTest : public AdministrationTest,
                                 public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(AdministrationButtonTest, EachButtonOpensItsScreen) {
    DurivizAdminstrationTopScene* scene = open();
    const auto [place, target] = GetParam();
    // Places count the buttons without a gap, so place 2 is the one handled by touchButton4.
    if (place == 0) scene->touchButton1();
    else if (place == 1) scene->touchButton2();
    else scene->touchButton4();
    // Fatal on null, since the next line dereferences it. The requested scene is read right after
    // the touch, with no frame stepped.
    ASSERT_NE(scene->getChangecSceneInstance(), nullptr);
    EXPECT_EQ(scene->getChangecSceneInstance()->getMySceneID(), target);
}

INSTANTIATE_TEST_SUITE_P(Buttons, AdministrationButtonTest,
                         ::testing::Values(std::make_pair(0, 30110), std::make_pair(1, 30120),
                                           std::make_pair(2, 30130)));

TEST_F(AdministrationTest, BackFadesToTheTownTop) {
    DurivizAdminstrationTopScene* scene = open();
    EXPECT_TRUE(scene->touchBackPressed());
    // The town top becomes the running scene only after the fade, so frames are stepped until its
    // type matches.
    EXPECT_TRUE(stepUntil([&] { return dynamic_cast<DurivizTopScene*>(running()) != nullptr; }));
}

TEST_F(AdministrationTest, RewardsAreNamedAndPicturedByTheirCommonType) {
    auto* item = new ItemMst();
    item->setItemID(5);
    item->setName("Potion");
    item->setRare(1);
    ItemMstList::shared()->addObject(5, item);
    // For type 4 the id selects an item and a count of 1 drops the suffix: "Potionx3" against
    // "Potion". Id "77" has no item, and "abc" reads as 0, which has none either, so both name and
    // frame are empty. Type 8 has a name but no frame, and the unknown type 99 has neither.
    const struct {
        int type;
        const char* id;
        int count;
        std::string name;
        std::string frame;
    } cases[] = {
        {3, "0", 500, "500 Zod", "item_frame_8.png"},
        {2, "0", 10, "10 FP", "item_frame_8.png"},
        {4, "5", 3, "Potionx3", GraphicUtils::getItemFrameName(item)},
        {4, "5", 1, "Potion", GraphicUtils::getItemFrameName(item)},
        {4, "77", 2, "", ""},
        {4, "abc", 2, "", ""},
        {8, "0", 30, "Gemsx30", ""},
        {99, "0", 1, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DurivizAchievementCommon::createPresentName(c.type, c.id, c.count), c.name) << c.type << c.id;
        EXPECT_EQ(DurivizAchievementCommon::thumbnailFrameName(c.type, c.id), c.frame) << c.type << c.id;
    }
    EXPECT_NE(DurivizAchievementCommon::createThumbnail(3, "0"), nullptr);
    EXPECT_EQ(DurivizAchievementCommon::createThumbnail(99, "0"), nullptr);
    EXPECT_EQ(DurivizAchievementCommon::createThumbnailFrame(4, "77"), nullptr);
    EXPECT_EQ(DurivizAchievementCommon::readId("abc"), 0);
    EXPECT_EQ(DurivizAchievementCommon::readId("42"), 42);
    // Above the largest 32-bit int, 2147483647, so the result is 0 rather than a wrapped or
    // clamped number.
    EXPECT_EQ(DurivizAchievementCommon::readId("99999999999"), 0);
    // The fixture's own TearDown does not empty this list, so the item is removed here. The checks
    // above are non-fatal, so a failed one still reaches this line.
    ItemMstList::shared()->removeAllObjects();
}

TEST_F(AdministrationTest, TheReadoutEndsItsPictureAndLabelThreeUnitsBeforeTheBalance) {
    auto* points = new UserPointInfo();
    points->setCommonType(UserPointInfoList::ACHIEVE_POINT);
    points->setValue(12345);
    UserPointInfoList::shared()->addObject(points);
    const DurivizAchievementCommon::Readout readout = DurivizAchievementCommon::drawAchievePointReadout();
    ASSERT_NE(readout.balance, nullptr);
    ASSERT_NE(readout.picture, nullptr);
    ASSERT_NE(readout.label, nullptr);
    EXPECT_GT(readout.textWidth, 0);
    // Works leftwards from 430: text width, then a gap of 3 and the 16 unit picture. A text 50
    // wide puts the picture at 361, and a label 80 wide then starts at 361 - 80 - 3 = 278. The
    // text width comes from the readout because it depends on the drawn digits.
    const float pictureX = 430 - readout.textWidth - 16 - 3;
    EXPECT_NEAR(readout.picture->getBoundingBox().size.width, 16, 0.01);
    EXPECT_NEAR(readout.picture->getPositionUI().x, pictureX, 0.01);
    EXPECT_NEAR(readout.label->getPositionUI().x, pictureX - readout.label->getContentSize().width - 3, 0.01);
}

}  // namespace
