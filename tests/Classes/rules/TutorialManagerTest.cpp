// The opening tutorial's progress: the steps' switches from the define
// table, the search for the next step, the end switch, reset and clear.
#include <gtest/gtest.h>

#include <string>

#include "GameSwitches.h"
#include "GameWorld.h"
#include "master/DefineMst.h"
#include "master/SwitchMst.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"
#include "rules/TutorialManager.h"

namespace {

// The define names of steps 1 to 18 (none for 12), switch ids 101 to 118,
// all in group 1 at bit (id - 101).
const char* const* const kNames = tv2test::kTutorialStepDefines;

class TutorialManagerTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        for (int step = 1; step <= 18; ++step) {
            const char* name = kNames[step - 1];
            if (!name) continue;
            const int id = 100 + step;
            auto* d = new DefineMst();
            d->setName(name);
            d->setValue(std::to_string(id));
            DefineMstList::shared()->addObject(name, d);
            auto* s = new SwitchMst();
            s->setSwitchID(id);
            s->setSwitchType(1);
            s->setBitIndex(id - 101);
            SwitchMstList::shared()->addObject(id, s);
        }
    }
    // Steps 1 to `last` on (their bits in group 1), the rest off.
    static void stepsDone(int last) {
        std::string bits(8, '0');
        for (int step = 1; step <= last && step <= 18; ++step) {
            if (!kNames[step - 1]) continue;
            const int bit = step - 1;
            int digit = std::stoi(std::string(1, bits[bit / 4]), nullptr, 16);
            digit |= 8 >> (bit % 4);
            bits[bit / 4] = "0123456789ABCDEF"[digit];
        }
        auto* g = new UserSwitchInfo();
        g->setGroupID(1);
        g->setValue(bits);
        UserSwitchInfoList::shared()->addObject(1, g);
    }
    static void appearanceSet(bool set) {
        UserTeamInfo::shared()->setSummonerSex(set ? 1 : 0);
        UserTeamInfo::shared()->setSummonerHair(set ? 2 : 0);
    }
};

TEST_F(TutorialManagerTest, TheFirstUseFindsTheFirstUnfinishedStep) {
    struct Case {
        int done;
        bool appearance;
        int proc;
    };
    const Case cases[] = {
        {0, true, 1}, {3, true, 4}, {7, false, 8}, {8, true, 9}, {8, false, 8}, {11, true, 12}, {11, false, 8},
        {17, true, 12},
    };
    for (const Case& c : cases) {
        TutorialManager::shared()->resetForTests();
        stepsDone(c.done);
        appearanceSet(c.appearance);
        TutorialManager* manager = TutorialManager::shared();
        EXPECT_EQ(manager->getCurrentProc(), c.proc) << c.done << " done, appearance " << c.appearance;
        EXPECT_FALSE(manager->isEndOpening());
    }
}

TEST_F(TutorialManagerTest, StepsTakeTheirSwitchIdsAndReportFlags) {
    stepsDone(0);
    TutorialManager* manager = TutorialManager::shared();
    EXPECT_TRUE(manager->getStep(0).skip);
    EXPECT_EQ(manager->getStep(1).switchID, "101");
    EXPECT_EQ(manager->getStep(18).switchID, "118");
    for (int step : {0, 12, 19}) EXPECT_TRUE(manager->getStep(step).switchID.empty()) << step;
    for (int step = 1; step < TutorialManager::kStepCount; ++step) {
        const bool own = step == 3 || step == 5 || step == 8 || step == 10 || step == 14 || step == 16;
        EXPECT_EQ(manager->getStep(step).openOnReturn, !own) << step;
    }
}

TEST_F(TutorialManagerTest, TheEndSwitchOnAtFirstUseEndsTheOpeningWhateverTheOthersSay) {
    auto* g = new UserSwitchInfo();
    g->setGroupID(1);
    g->setValue("000040");  // only bit 17: switch 118, the end
    UserSwitchInfoList::shared()->addObject(1, g);
    EXPECT_TRUE(TutorialManager::shared()->isEndOpening());
    EXPECT_EQ(TutorialManager::shared()->getCurrentProc(), -1);
    // Made once: switches turned off later change nothing.
    UserSwitchInfoList::shared()->removeAllObjects();
    EXPECT_TRUE(TutorialManager::shared()->isEndOpening());
}

TEST_F(TutorialManagerTest, ResetLetsTheHomeVisitHappenAgainAndClearForgetsThePendingSwitch) {
    stepsDone(11);
    appearanceSet(true);
    TutorialManager* manager = TutorialManager::shared();
    ASSERT_EQ(manager->getCurrentProc(), 12);
    // The home visit has run: the search passes over it.
    manager->setStepSkip(TutorialManager::kHomeStep, true);
    EXPECT_EQ(manager->GetStartPROC(), 13);
    manager->reset();
    EXPECT_FALSE(manager->getStep(TutorialManager::kHomeStep).skip);
    EXPECT_EQ(manager->GetStartPROC(), 12);
    manager->setPendingOpenSwitchID("111");
    manager->clear();
    EXPECT_TRUE(manager->getPendingOpenSwitchID().empty());
}

TEST_F(TutorialManagerTest, EveryStepDoneEndsTheOpening) {
    stepsDone(18);
    appearanceSet(true);
    // The end switch is on, so the opening is over at once.
    EXPECT_TRUE(TutorialManager::shared()->isEndOpening());
}

}  // namespace
