// The arms equipment screen over the demo's list layouts: the worn arms
// chosen on entry under the cursor, the preview and its Equip button, the
// worn arms changed at once with one request per summoner changed, nothing
// sent for a choice left unconfirmed, and the choice dropped on a switch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "ArmsRecords.h"
#include "GLTestContext.h"
#include "RenderTestFixture.h"
#include "constants/LayoutPaths.h"
#include "master/ArmsMst.h"
#include "player/UnitSortInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/ArmsItemRequests.h"
#include "protocol/request/UnitRequests.h"
#include "summon/SummonerArmEquipScene.h"
#include "summon/SummonerArmListRules.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {

constexpr int kHero = 1;
constexpr int kHeroine = 2;
constexpr int kAttack = 5;
constexpr int kDescending = 1;

std::vector<std::string> demoLayout(const std::string& path) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : "tests") + "/../demo/base/src/" + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

class SummonerArmEquipTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        TV2_REQUIRE_GL();
        std::vector<std::pair<std::string, std::vector<std::string>>> files;
        for (const char* path : {LAYOUT_SUMMONER_ARM_LIST, LAYOUT_SUMMONER_ARM_LIST_CLIP_SCROLL})
            files.emplace_back(path, demoLayout(path));
        for (const auto& [path, lines] : files) ASSERT_FALSE(lines.empty()) << path;
        packLayouts(files);
        UserState::shared()->setFunctionType(1);
        UnitStatusSortInfo::shared()->setFilterState(std::map<int, bool>{});
        UnitStatusSortInfo::shared()->setSortState(kAttack);
        UnitStatusSortInfo::shared()->setOrderFlg(kDescending);
        // The hero's six arms, attack 10 to 60 in store order, the third
        // worn; the heroine's two, the second worn.
        // h4 is new and at its level cap with a recipe, h2 only new.
        for (int n = 1; n <= 6; ++n) addArms("h" + std::to_string(n), 100 + n, kHero, 10 * n, n == 4 ? 10 : 1);
        auto* recipe = new ArmsClassUpMst();
        recipe->setArmsID(104);
        ArmsClassUpMstList::shared()->addObject(recipe);
        UserState::shared()->addNewUserArmsIdList("h4");
        UserState::shared()->addNewUserArmsIdList("h2");
        addArms("s1", 201, kHeroine, 70);
        addArms("s2", 202, kHeroine, 80);
        tv2test::addSummonerEntry(1, kHero, "h3");
        tv2test::addSummonerEntry(1, kHeroine, "s1");
        registerStandIns({SummonerArmEquipScene::BACK_SCENE_ID, SummonerArmEquipScene::SALE_SCENE_ID});
        // The short button's pictures at the demo's size.
        RefPtr<Texture2D> image = tv2test::RenderTestFixture::solidTexture(200, 72, tv2test::colors::kWhite);
        ASSERT_TRUE(image);
        for (const char* name : {"btn_short1.png", "btn_short2.png", "btn_short_label_equipment.png"})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(image.get(), Rect(0, 0, 200, 72)),
                                                            name);
        scene = SummonerArmEquipScene::create();
        runScene(scene.get());
        ASSERT_TRUE(stepUntil([&] { return scene->isInitialized(); }, 60));
        settle();
    }
    void TearDown() override {
        ConnectRequestList::shared()->removeAllObjects();
        scene.reset();
        dialogtest::DialogFixture::TearDown();
    }
    static void addArms(const std::string& userArmsId, int armsId, int summonerId, int attack, int lv = 1) {
        tv2test::addArmsRow({armsId, summonerId, 10, 2, {100, 100}, {attack, attack}, {}, {}});
        tv2test::addUserArms(userArmsId, armsId, lv);
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const UserArmsInfo* arms : scene->getArmList()) out.push_back(arms->getUserArmsId());
        return out;
    }
    int indexOf(const std::string& id) const {
        const auto list = shown();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == id) return static_cast<int>(i);
        return -1;
    }
    static std::string worn(int summonerId) {
        const UserSummonerInfo* entry = UserSummonerInfoList::shared()->getObject(summonerId, 1);
        return entry ? entry->getUserArmsID() : std::string();
    }
    // The queued arms equip requests as (summoner, user arms id), in order.
    static std::vector<std::pair<int, std::string>> sent() {
        std::vector<std::pair<int, std::string>> out;
        ConnectRequestList* queue = ConnectRequestList::shared();
        for (int i = 0; i < queue->getCount(); ++i) {
            if (auto* request = dynamic_cast<ArmsEquipRequest*>(queue->getObject(i))) {
                for (const auto& entry : request->getEntries()) out.emplace_back(entry.summonerID, entry.userArmsID);
            }
        }
        return out;
    }

    static void expectAt(const GameSprite* sprite, const Vec2& at) {
        // Within a unit: the position goes through the screen's scale.
        EXPECT_NEAR(sprite->getPositionUI().x, at.x, 1.0f);
        EXPECT_NEAR(sprite->getPositionUI().y, at.y, 1.0f);
    }

    RefPtr<SummonerArmEquipScene> scene;
};

TEST_F(SummonerArmEquipTest, TheWornArmsIsFirstAndChosenUnderTheCursorWithEquipOff) {
    // The sort the screen loaded for itself, the worn arms moved to the front.
    std::vector<std::string> expected;
    for (const UserArmsInfo* arms : SummonerArmListRules::createArmList(kHero, 1))
        expected.push_back(arms->getUserArmsId());
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(shown().front(), "h3");
    EXPECT_EQ(shown().size(), 6u);
    EXPECT_TRUE(scene->getCountLabel()) << "the layout's unit_num shows the count";
    ASSERT_TRUE(scene->getChosenArms());
    EXPECT_EQ(scene->getChosenArms()->getUserArmsId(), "h3");
    EXPECT_FALSE(scene->isEquipEnabled());
    // Each thumbnail in its cell under the clip area, tagged by its index.
    const float clipTop = scene->getCacheLayout("clip_area")->rect.origin.y;
    for (int i = 0; i < 6; ++i) {
        UserArmsInfo* arms = scene->getArmList().at(static_cast<size_t>(i));
        EXPECT_EQ(scene->getIconPos(arms), SummonerArmListRules::getCellPosition(i, clipTop)) << i;
        EXPECT_TRUE(layer(SummonerArmListBaseScene::LIST_LAYER)->getChildByTag(1000 + i)) << i;
    }
    GameSprite* cursor = scene->getCursor();
    ASSERT_TRUE(cursor);
    EXPECT_TRUE(cursor->isVisible());
    const Rect box = scene->getArmIconRect(scene->getArmList().at(0));
    expectAt(cursor, SummonerArmListRules::getCursorPosition(box));
    EXPECT_EQ(cursor->getNumberOfRunningActions(), 1u);
    // The worn arms tapped again: the choice goes, the cursor with it.
    scene->touchSummonerArm(0);
    EXPECT_EQ(scene->getChosenArms(), nullptr);
    EXPECT_FALSE(cursor->isVisible());
    // Then chosen again: Equip stays off for the arms already worn.
    scene->touchSummonerArm(0);
    EXPECT_EQ(scene->getChosenArms(), scene->getArmList().at(0));
    EXPECT_FALSE(scene->isEquipEnabled());
}

// The short button stands at its place, shrunk so that it ends inside the
// screen's right edge, its touch area with it.
TEST_F(SummonerArmEquipTest, TheEquipButtonEndsInsideTheScreen) {
    SpriteButton* equip = scene->getEquipButton();
    ASSERT_TRUE(equip);
    EXPECT_FLOAT_EQ(equip->getPositionX(), SummonerArmEquipScene::EQUIP_X);
    EXPECT_FLOAT_EQ(equip->getPositionY(), SummonerArmEquipScene::EQUIP_Y);
    GameSprite* normal = equip->getNormalSprite();
    ASSERT_TRUE(normal);
    EXPECT_LE(equip->getPositionX() + normal->getScaledWidth(), 640.0f);
    EXPECT_FLOAT_EQ(normal->getScaledWidth(), SummonerArmEquipScene::EQUIP_WIDTH);
    ASSERT_TRUE(equip->getLabelSprite());
    EXPECT_FLOAT_EQ(equip->getLabelSprite()->getScale(), normal->getScale());
}

TEST_F(SummonerArmEquipTest, TheWornArmsIsLabelledAndANewArmsReadyToEvolveTakesTurns) {
    for (const UserArmsInfo* arms : scene->getArmList()) {
        const std::string key = SummonerArmListBaseScene::getCacheKey(arms);
        const GameSprite* label = scene->getCacheSprite(key, "equip");
        EXPECT_EQ(label && label->isVisible(), arms->getUserArmsId() == "h3") << key;
        // The grey mask is made for every thumbnail, hidden on this list.
        const GameSprite* mask = scene->getCacheSprite(key, "mask");
        ASSERT_TRUE(mask) << key;
        EXPECT_EQ(mask->getOpacity(), 127) << key;
        EXPECT_FALSE(mask->isVisible()) << key;
    }
    // Only the arms with both badges takes turns with them.
    const auto& table = scene->getFlashTable();
    EXPECT_EQ(table.size(), 1u);
    ASSERT_EQ(table.count("arm_h4"), 1u);
    EXPECT_EQ(table.at("arm_h4").size(), 2u);
}

// Each thumbnail's foot shows the value of the sort key: the level, the
// total HP or the attack, and none of the others.
TEST_F(SummonerArmEquipTest, EachThumbnailShowsTheValueOfTheChosenSortKey) {
    const struct {
        int sortState;
        const char* shown;
    } cases[] = {{kAttack, "atk_num"}, {4, "hp_num"}, {0, "lv_num"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        UnitStatusSortInfo::shared()->setSortState(c.sortState);
        scene->redrawArmList();
        ASSERT_EQ(scene->getArmList().size(), 6u);
        for (const UserArmsInfo* arms : scene->getArmList()) {
            const std::string key = SummonerArmListBaseScene::getCacheKey(arms);
            const int n = arms->getArmsId() - 100;
            const std::map<std::string, std::string> values = {
                {"atk_num", std::to_string(10 * n)}, {"hp_num", "100"}, {"lv_num", n == 4 ? "10" : "1"}};
            for (const auto& [name, text] : values) {
                BitmapLabelEx* label = scene->getUICacheList()->getBitmapLabelEx(key, name);
                const bool visible = label && label->isVisible();
                EXPECT_EQ(visible, name == c.shown) << key << " " << name;
                if (name == c.shown && label) {
                    EXPECT_EQ(label->getString(), text) << key;
                }
            }
        }
    }
}

// A list drawn row by row marks its scroll bar once the last row is up; a
// redraw starts a new bar, not yet finished.
TEST_F(SummonerArmEquipTest, TheListsBarIsMarkedFinishedOnceItsLastRowIsDrawn) {
    for (int n = 7; n <= 40; ++n) addArms("h" + std::to_string(n), 100 + n, kHero, 10 * n);
    scene->redrawArmList();
    ASSERT_EQ(scene->getArmList().size(), 40u);
    RefPtr<ScrollBar> bar(layer(SummonerArmListBaseScene::LIST_LAYER)->getScrollBar());
    ASSERT_TRUE(bar) << "forty arms scroll";
    EXPECT_FALSE(scene->isAllDrawn());
    EXPECT_FALSE(bar->isListFinished());
    stepFrames(1);
    ASSERT_LT(scene->getDrawnCount(), 40);
    EXPECT_FALSE(bar->isListFinished()) << "drawn " << scene->getDrawnCount();
    ASSERT_TRUE(stepUntil([&] { return scene->isAllDrawn(); }, 20));
    EXPECT_TRUE(bar->isListFinished());
    scene->redrawArmList();
    RefPtr<ScrollBar> again(layer(SummonerArmListBaseScene::LIST_LAYER)->getScrollBar());
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->isListFinished());
    ASSERT_TRUE(stepUntil([&] { return scene->isAllDrawn(); }, 20));
    EXPECT_TRUE(again->isListFinished());
}

TEST_F(SummonerArmEquipTest, ALongTouchKeepsTheArmsItOpensToTellAChangeOnReturn) {
    scene->touchLongSummonerArm(2);
    ASSERT_TRUE(scene->getPushArmsInfo());
    EXPECT_EQ(scene->getPushArmsInfo(), scene->getArmList().at(2));
    EXPECT_FALSE(scene->isChangePushArmsInfo());
    scene->clearPushArmsInfo();
    EXPECT_EQ(scene->getPushArmsInfo(), nullptr);
    // Outside the list: nothing is opened.
    scene->touchLongSummonerArm(6);
    EXPECT_EQ(scene->getPushArmsInfo(), nullptr);
}

TEST_F(SummonerArmEquipTest, AnotherArmsIsPreviewedAndATapAgainDropsIt) {
    const int h5 = indexOf("h5");
    scene->touchSummonerArm(h5);
    ASSERT_TRUE(scene->getChosenArms());
    EXPECT_EQ(scene->getChosenArms()->getUserArmsId(), "h5");
    EXPECT_TRUE(scene->isEquipEnabled());
    const Rect box = scene->getArmIconRect(scene->getChosenArms());
    expectAt(scene->getCursor(), SummonerArmListRules::getCursorPosition(box));
    EXPECT_TRUE(scene->getStatusView()) << "the preview's status panel";
    EXPECT_EQ(worn(kHero), "h3") << "a preview changes nothing";
    scene->touchSummonerArm(h5);
    EXPECT_EQ(scene->getChosenArms(), nullptr);
    EXPECT_FALSE(scene->isEquipEnabled());
    EXPECT_TRUE(sent().empty());
}

TEST_F(SummonerArmEquipTest, EquipWearsTheArmsAtOnceAndQueuesOneRequestPerChangedSummoner) {
    auto* favourite = new UpdateFavoriteRequest();
    ConnectRequestList::shared()->addObject(favourite);
    scene->touchSummonerArm(indexOf("h5"));
    scene->touchEquipButton();
    EXPECT_EQ(worn(kHero), "h5");
    EXPECT_EQ(scene->getChosenArms(), nullptr);
    EXPECT_FALSE(scene->isEquipEnabled());
    EXPECT_EQ(sent(), (std::vector<std::pair<int, std::string>>{{kHero, "h5"}}));
    EXPECT_EQ(ConnectRequestList::shared()->getObject(0), favourite) << "a queued favourite survives";

    // The heroine next, in the same visit: both are sent, in summoner order.
    scene->selectSummoner(kHeroine);
    EXPECT_EQ(shown(), (std::vector<std::string>{"s1", "s2"}));
    scene->touchSummonerArm(indexOf("s2"));
    scene->touchEquipButton();
    EXPECT_EQ(worn(kHeroine), "s2");
    EXPECT_EQ(sent(), (std::vector<std::pair<int, std::string>>{{kHero, "h5"}, {kHeroine, "s2"}}));
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 3);

    // Equip without a choice, or on the worn arms, changes nothing.
    scene->touchEquipButton();
    scene->touchSummonerArm(indexOf("s2"));
    scene->touchEquipButton();
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 3);
}

TEST_F(SummonerArmEquipTest, LeavingWithAnUnconfirmedChoiceSendsNothing) {
    scene->touchSummonerArm(indexOf("h6"));
    ASSERT_TRUE(scene->isEquipEnabled());
    scene->onSceneInvisible();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(worn(kHero), "h3");
    // What Equip confirmed stays queued when the screen is left.
    scene->touchEquipButton();
    scene->touchSummonerArm(indexOf("h1"));
    scene->onSceneInvisible();
    EXPECT_EQ(sent(), (std::vector<std::pair<int, std::string>>{{kHero, "h6"}}));
}

TEST_F(SummonerArmEquipTest, ASwitchDropsTheChoiceAndEachSummonerKeepsItsScroll) {
    scene->touchSummonerArm(indexOf("h5"));
    GameLayer* list = layer(SummonerArmListBaseScene::LIST_LAYER);
    list->setScrollPosition(Vec2(0, 40));
    const Vec2 heroScroll = list->getRealPosition();
    ASSERT_GT(heroScroll.y, 0) << "the hero's two rows scroll";
    scene->selectSummoner(kHeroine);
    EXPECT_EQ(list->getRealPosition(), Vec2(0, 0)) << "the heroine's list opens at its top";
    EXPECT_EQ(scene->getActiveSummonerId(), kHeroine);
    EXPECT_EQ(scene->getChosenArms(), nullptr);
    EXPECT_FALSE(scene->getCursor()->isVisible());
    EXPECT_FALSE(scene->isEquipEnabled());
    EXPECT_EQ(scene->getScrollPos(kHero), heroScroll);
    // The active one again: nothing is redrawn or moved.
    const UserArmsInfo* first = scene->getArmList().at(0);
    scene->selectSummoner(kHeroine);
    EXPECT_EQ(scene->getArmList().at(0), first);
    scene->selectSummoner(kHero);
    EXPECT_EQ(shown().front(), "h3");
    EXPECT_EQ(list->getRealPosition(), heroScroll);
    // The tabs do nothing on this screen.
    scene->touchSummonerTab(1);
    EXPECT_EQ(scene->getActiveSummonerId(), kHero);
}

}  // namespace
