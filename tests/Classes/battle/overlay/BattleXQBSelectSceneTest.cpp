// The party-combo choice: only the combos the party can fire, in list
// order; an entry whose member cannot take part cannot be chosen; picking
// takes the first unit of each member, a panel swaps another of the same id
// in; the confirmation hands the combo to a free engine, asks for the
// cut-in and counts the use, and with every engine busy it refuses; back
// and the tutorial mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "XqbCombo.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleLog.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/PlayerPartyList.h"
#include "battle/overlay/BattleXQBSelectScene.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "lib/cri/SoundRequestList.h"
#include "master/XQBMst.h"

using namespace battleharness;
using Select = BattleXQBSelectScene;

namespace {

bool nowQueued(int sound) {
    for (const auto& r : SoundRequestList::shared()->getNowQueue())
        if (r->getSoundID() == sound) return true;
    return false;
}

class BattleXQBSelectSceneTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        world = std::make_unique<HarnessWorld>(deckFight(7, 1));
        party = world->manager()->getPlayerPartyList()->getActivePlayerParty();
        ASSERT_NE(party, nullptr);
        units = party->getBattleUnitList();
        ASSERT_GE(units.size(), 4u);
        // Two units of one kind, the first and the third in party order.
        units[0]->setUnitID(5001);
        units[2]->setUnitID(5001);
        units[1]->setUnitID(5002);
        units[3]->setUnitID(5003);
        SoundRequestList::shared()->removeAllObjects();
    }
    void TearDown() override {
        scene = nullptr;
        world.reset();
        BattleState::shared()->setTutorialMode(0);
        tv2test::GameTestFixture::TearDown();
    }
    static XQBMst* combo(int id, const std::string& members) {
        XQBMst* c = addXqbCombo(id, "");
        c->setActivateCond(members);
        c->setCostInfo("3,100");
        c->setIconImgID(0);
        return c;
    }
    Select* enter() {
        scene = engine::RefPtr<Select>(new Select());
        scene->initialize();
        return scene.get();
    }
    std::vector<int> listedIds() const {
        std::vector<int> ids;
        for (XQBMst* c : scene->getCombos()) ids.push_back(c->getXqbID());
        return ids;
    }

    std::unique_ptr<HarnessWorld> world;
    BattleParty* party = nullptr;
    std::vector<BattleUnit*> units;
    engine::RefPtr<Select> scene;
};

}  // namespace

TEST_F(BattleXQBSelectSceneTest, OnlyAvailableCombosAreListedAndAMemberThatCannotTakePartBarsItsEntry) {
    combo(1, "10:5001,10:5002");
    combo(2, "10:5001,10:9999");  // nobody holds 9999
    combo(3, "10:5003");
    units[3]->setHp(0);
    units[3]->changeState(BattleUnit::STATE_DEAD);
    enter();
    EXPECT_EQ(listedIds(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(scene->isEntryAvailable(0));
    EXPECT_FALSE(scene->isEntryAvailable(1)) << "its only 5003 is dead";
    EXPECT_FALSE(scene->pickEntry(1));
    EXPECT_EQ(scene->getChosenCombo(), nullptr);
    EXPECT_FALSE(nowQueued(Select::SE_PICK));
}

TEST_F(BattleXQBSelectSceneTest, PickingTakesTheFirstUnitOfEachMemberAndAPanelSwapsTheOtherIn) {
    combo(1, "10:5001,10:5002");
    enter();
    EXPECT_FALSE(scene->confirm()) << "the gauge before a choice does nothing";
    EXPECT_EQ(scene->getState(), 0);
    ASSERT_TRUE(scene->pickEntry(0));
    EXPECT_TRUE(nowQueued(Select::SE_PICK));
    EXPECT_EQ(scene->getChosenUnit(5001), units[0]) << "the first in party order";
    EXPECT_EQ(scene->getChosenUnit(5002), units[1]);
    EXPECT_EQ(scene->getRequiredIds(), (std::vector<int>{5001, 5002}));
    EXPECT_FALSE(scene->swapAt(units[3]->getPartyPosition())) << "5003 is not required";
    EXPECT_TRUE(scene->swapAt(units[2]->getPartyPosition()));
    EXPECT_EQ(scene->getChosenUnit(5001), units[2]);
    EXPECT_EQ(scene->getChosenUnit(5002), units[1]);
}

TEST_F(BattleXQBSelectSceneTest, ConfirmingHandsTheComboToTheFirstFreeEngineAndAsksForItsCutin) {
    XQBMst* chosen = combo(7, "10:5002,10:5001");
    chosen->setIconImgID(2);
    BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
    engines->setStartFlg(0, true);  // engine 0 runs a combo already
    enter();
    ASSERT_TRUE(scene->pickEntry(0));
    scene->swapAt(units[2]->getPartyPosition());
    ASSERT_TRUE(scene->confirm());
    EXPECT_TRUE(nowQueued(Select::SE_CONFIRM));
    EXPECT_EQ(scene->getState(), 1);
    EXPECT_TRUE(engines->isIndexXqb(1));
    EXPECT_EQ(engines->getProcXqbMst(1), chosen);
    EXPECT_EQ(engines->getXQBUnit(1), (std::vector<BattleUnit*>{units[1], units[2]})) << "in required-id order";
    EXPECT_EQ(engines->getProcXqbIndex(), 1);
    EXPECT_TRUE(world->manager()->getXQBCutinRequestFlg());
    EXPECT_EQ(world->manager()->getXqbCutinId(), 7);
    EXPECT_EQ(world->manager()->getXqbMinigameRequestNum(), 2);
    EXPECT_NE(BattleLog::shared()->getUseSkillCntDataCsv().find("7"), std::string::npos);
    EXPECT_FALSE(scene->confirm()) << "once";
}

TEST_F(BattleXQBSelectSceneTest, WithEveryEngineBusyTheConfirmationIsRefused) {
    combo(1, "10:5001");
    BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
    for (int i = 0; i < BattleXqbScriptEngineList::kEngineCount; ++i) engines->setStartFlg(i, true);
    enter();
    ASSERT_TRUE(scene->pickEntry(0));
    EXPECT_FALSE(scene->confirm());
    EXPECT_EQ(scene->getState(), 0) << "the choice stays open";
    EXPECT_FALSE(world->manager()->getXQBCutinRequestFlg());
    EXPECT_FALSE(nowQueued(Select::SE_CONFIRM));
    EXPECT_EQ(engines->getEngineCount(), size_t(BattleXqbScriptEngineList::kEngineCount)) << "no engine at -1";
    for (int i = 0; i < BattleXqbScriptEngineList::kEngineCount; ++i) EXPECT_TRUE(engines->getXQBUnit(i).empty());
}

TEST_F(BattleXQBSelectSceneTest, TheTutorialModeIsSetBackWhenTheScreenGoes) {
    combo(1, "10:5001");
    BattleState::shared()->setTutorialMode(Select::TUTORIAL_XQB);
    enter();
    scene = nullptr;
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(BattleState::shared()->getTutorialMode(), 0);
    BattleState::shared()->setTutorialMode(2);
    enter();
    scene = nullptr;
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(BattleState::shared()->getTutorialMode(), 2) << "another mode stays";
}
