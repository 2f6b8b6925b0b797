// The party combo list of a unit: the combos of every unit of its evolution
// line, a combo listed once per member of the line it names; members the
// player does not own answer disabled; the catalogue's own answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scenekernel/KernelFixture.h"
#include "ArmsRecords.h"
#include "base/AutoreleasePool.h"
#include "battle/view/XqbListExt.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "scene/SceneUtils.h"
#include "summon/CatalogXqbListScene.h"
#include "summon/SummonScenes.h"

using namespace engine;

namespace {

std::vector<int> comboIds(const std::vector<XQBMst*>& combos) {
    std::vector<int> ids;
    for (const XQBMst* c : combos) ids.push_back(c->getXqbID());
    return ids;
}

class CatalogXqbListTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        // The line 100 -> 101 -> 102; 200 stands alone.
        for (int id : {100, 101, 102, 200}) {
            auto* unit = new UnitMst();
            unit->setUnitID(id);
            UnitMstList::shared()->addObject(unit);
        }
        for (auto [from, to] : {std::pair<int, int>{100, 101}, {101, 102}}) {
            auto* evo = new UnitClassUpMst();
            evo->setUnitID(from);
            evo->setClassUpUnitID(to);
            UnitClassUpMstList::shared()->addObject(evo);
        }
    }
    void TearDown() override {
        AutoreleasePool::getInstance()->clear();
        kerneltest::KernelFixture::TearDown();
    }
    static void combo(int id, const std::string& cond) {
        auto* c = new XQBMst();
        c->setXqbID(id);
        c->setXqbName("Combo " + std::to_string(id));
        c->setActivateCond(cond);
        XQBMstList::shared()->storeRecord(c);
    }
};

TEST_F(CatalogXqbListTest, ALineInNoComboListsNothing) {
    combo(1, "10:300,10:301");
    EXPECT_TRUE(CatalogXqbListScene::combosOfLine(100).empty());
    EXPECT_TRUE(CatalogXqbListScene::combosOfLine(999).empty()) << "an unknown unit is a line of itself";
}

TEST_F(CatalogXqbListTest, EachMemberOfTheLineListsItsCombosInTableOrder) {
    combo(1, "10:101,10:200");
    combo(2, "10:100,10:102");  // two members of the line: listed twice
    combo(3, "10:200,10:300");
    combo(4, "10:102");
    EXPECT_EQ(comboIds(CatalogXqbListScene::combosOfLine(100)), (std::vector<int>{2, 1, 2, 4}));
    // From the middle of the line, only the rest of it.
    EXPECT_EQ(comboIds(CatalogXqbListScene::combosOfLine(101)), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(comboIds(CatalogXqbListScene::combosOfLine(200)), (std::vector<int>{1, 3}));
}

TEST_F(CatalogXqbListTest, MembersThePlayerDoesNotOwnAreDisabled) {
    RefPtr<CatalogXqbListScene> list(new CatalogXqbListScene());
    auto* owned = new UserUnitInfo();
    owned->setUserUnitID("u1");
    owned->setUnitID(101);
    UserUnitInfoList::shared()->addObject(owned);
    EXPECT_TRUE(list->isUnitThumEnable("units_1", UnitMstList::shared()->getObject(101)));
    EXPECT_FALSE(list->isUnitThumEnable("units_1", UnitMstList::shared()->getObject(100)));
    EXPECT_FALSE(list->isUnitThumEnable("units_1", nullptr));
    ArmsMst* sword = tv2test::addArmsRow({500, 1, 80});
    ArmsMst* shield = tv2test::addArmsRow({501, 1, 80});
    auto* arms = new UserArmsInfo();
    arms->setArmsId(500);
    UserArmsInfoList::shared()->addObject(arms);
    EXPECT_TRUE(list->isArmsThumEnable("arms_1", sword));
    EXPECT_FALSE(list->isArmsThumEnable("arms_1", shield));
}

TEST_F(CatalogXqbListTest, EachRowDrawsItsMembersAndGreysThoseNotOwned) {
    combo(2, "10:100,10:200,11:500");
    tv2test::addArmsRow({500, 1, 80});
    auto* owned = new UserUnitInfo();
    owned->setUserUnitID("u1");
    owned->setUnitID(200);
    UserUnitInfoList::shared()->addObject(owned);
    RefPtr<CatalogXqbListScene> list(new CatalogXqbListScene());
    list->setParams(2, 100);
    list->initialize();
    using M = XqbListScene::Member;
    const std::vector<M>& members = list->getMembers();
    ASSERT_EQ(members.size(), 3u);
    const M expected[] = {{0, 10, 100, false}, {0, 10, 200, true}, {0, 11, 500, false}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(members[i].kind, expected[i].kind) << i;
        EXPECT_EQ(members[i].id, expected[i].id) << i;
        EXPECT_EQ(members[i].enabled, expected[i].enabled) << i;
    }
}

TEST_F(CatalogXqbListTest, TheCatalogueAnswersAndItsExtensionRecord) {
    registerSummonScenes();
    // Made from the unit id, then the layer.
    RefPtr<GameScene> made(SceneUtils::getGameScene(CatalogXqbListScene::SCENE_ID, {100, 30}));
    auto* list = dynamic_cast<CatalogXqbListScene*>(made.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getMySceneID(), 4302);
    EXPECT_EQ(list->getUnitId(), 100);
    EXPECT_EQ(list->getUseLayer(), 30);
    EXPECT_FALSE(list->isXqbAnime());
    EXPECT_FALSE(list->isDescDispXqbBtn());
    XqbListExt* ext = list->getXqbListExt();
    ASSERT_NE(ext, nullptr);
    EXPECT_EQ(ext->getUnitID(), 100);
    EXPECT_TRUE(ext->isCatalog());
}

TEST_F(CatalogXqbListTest, TheListKeepsACopyOfEachCombo) {
    combo(2, "10:100,10:102");
    RefPtr<CatalogXqbListScene> list(new CatalogXqbListScene());
    list->setParams(2, 100);
    list->createInfoList();
    ASSERT_EQ(list->getInfoList().size(), 2u);
    EXPECT_EQ(list->getInfoList()[0].get(), list->getInfoList()[1].get());
    list->createInfoList();
    EXPECT_EQ(list->getInfoList().size(), 2u) << "the previous list goes first";
}

}  // namespace
