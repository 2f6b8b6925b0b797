// The partner pet panel: its texts and gauge from the pet's records, the
// gauge run that raises one level at most, and pets or levels the tables
// lack, which must never divide by the points needed.
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "master/PetMst.h"
#include "player/UserPetInfoList.h"
#include "scene/GameScene.h"
#include "ui/LayoutCacheList.h"
#include "ui/PetInfoPanel.h"
#include "ui/ProgressBar.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// The pet id keys both the master row and the user's record. The affinity type joins the master
// row to the level rows, which hold it as their summoner id.
constexpr int kPet = 31;
constexpr int kType = 4;

class PetInfoPanelTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // The base fixture may skip the test, and a return here ends only this SetUp, so the check
        // must come before layers and scene are touched.
        if (IsSkipped()) return;
        openLayers();
        screen = engine::RefPtr<GameScene>(new GameScene());  // handed to the pool by its constructor
        for (const char* key : {"partner_plate", "friendship", "next_level_text", "exp_gauge", "partner_text",
                                "next_level_num", "level_text"}) {
            screen->getLayoutCacheList()->addLayout(key, Rect(100, 200, 200, 30), 20);
        }
        screen->getLayoutCacheList()->addLayout("exp_bar", Rect(104, 203, 190, 20), 0);
        addFrames({{"partner_exp_gauge.png", 200, 30}, {"partner_exp_bar.png", 190, 20}});
    }
    void TearDown() override {
        // Gives up the scene before the base fixture takes down what it set up, the reverse of the
        // order in SetUp.
        screen.reset();
        controlstest::ControlsFixture::TearDown();
    }
    // Adds the master row and the user's record under the same id, since the panel needs both. A
    // test that wants one missing removes it afterwards.
    static void addPet(int level, int points, int kind = 1) {
        auto* master = new PetMst();
        master->setPetId(kPet);
        master->setKind(kind);
        master->setAffinityType(kType);
        PetMstList::shared()->addObject(kPet, master);
        auto* pet = new UserPetInfo();
        pet->setPetID(kPet);
        pet->setPetLv(level);
        pet->setAffinity(points);
        pet->setNickname("ポチ");
        pet->setSummonerID(1);
        UserPetInfoList::shared()->addObject(kPet, pet);
    }
    // States how many points lead out of the given level, not the total since level 1. A pet at
    // level 3 with 25 points and a row of 100 therefore has 75 left.
    static void addLevel(int level, int needed) {
        auto* row = new PetAffinityMst();
        row->setSummonerID(kType);
        row->setLv(level);
        row->setNeedAffinity(needed);
        PetAffinityMstList::shared()->addObject(row);
    }
    // Frames of the gauge until its runs are over.
    static void runGauge(CProgressBar* gauge) {
        // Drives the gauge by hand for 60 steps of 1/60, one second in all, so no scheduler is
        // needed.
        for (int i = 0; i < 60; ++i) gauge->update(1.0f / 60);
    }
    // Keeps the result of Initialize in a member and does not assert it, so that the failure cases
    // can still inspect the panel.
    CPetInfoPanel* make() {
        CPetInfoPanel* panel = CPetInfoPanel::create();
        initialised = panel->Initialize(screen.get(), kPet);
        return panel;
    }
    RefPtr<GameScene> screen;
    bool initialised = false;
};

TEST_F(PetInfoPanelTest, ThePanelShowsTheLevelThePointsLeftAndTheGauge) {
    addPet(3, 25);
    addLevel(3, 100);
    CPetInfoPanel* panel = make();
    ASSERT_TRUE(initialised);
    ASSERT_NE(panel->getGauge(), nullptr);
    // 25 points of 100 needed fill 25 percent, and 100 - 25 leaves the 75 in the text below.
    EXPECT_FLOAT_EQ(panel->getGauge()->GetPercent(), 25);
    EXPECT_EQ(panel->getGauge()->getParent(), layer(7));
    EXPECT_EQ(panel->getLevelText()->getString(), "Lv.3");
    EXPECT_EQ(panel->getNextText()->getString(), "75");
    // The lookup starts from the master row, yet the name it returns is the nickname in the user's
    // record.
    EXPECT_EQ(CPetInfoPanel::findPetName(PetMstList::shared()->getObject(kPet)), "ポチ");
}

TEST_F(PetInfoPanelTest, PassingTheThresholdShowsTheNextLevelWithTheRestCarriedOver) {
    // Each case starts from 25 points at level 3. Adding 30 gives 55, with 45 left; adding 90
    // gives 115, which carries 15 into level 4, with 185 left. Adding 500 carries 425, above the
    // 200 of level 4, and the text shows 0, not a negative number.
    const struct {
        int add;
        int level, points, needed;
        const char* levelText;
        const char* next;
    } cases[] = {
        {30, 3, 55, 100, "Lv.3", "45"},
        {90, 4, 15, 200, "Lv.4", "185"},
        {500, 4, 425, 200, "Lv.4", "0"},  // two thresholds passed: one level only
    };
    for (const auto& c : cases) {
        // The lists are shared and outlast one pass of the loop, so the records of the previous
        // case must go before the same pet and levels are added again.
        UserPetInfoList::shared()->removeAllObjects();
        PetMstList::shared()->removeAllObjects();
        PetAffinityMstList::shared()->removeAllObjects();
        addPet(3, 25);
        addLevel(3, 100);
        addLevel(4, 200);
        // With this row present, level 5 is within reach of the 500 point case, so stopping at
        // level 4 is not due to a lack of data.
        addLevel(5, 300);
        CPetInfoPanel* panel = make();
        ASSERT_TRUE(initialised);
        panel->addPoint(c.add);
        // The points are added at once but the label waits for the gauge, so this check must stand
        // before runGauge.
        EXPECT_EQ(panel->getLevelText()->getString(), "Lv.3") << "not before the run ends: " << c.add;
        runGauge(panel->getGauge());
        EXPECT_EQ(panel->getLevel(), c.level) << c.add;
        EXPECT_EQ(panel->getPoints(), c.points) << c.add;
        EXPECT_EQ(panel->getNeeded(), c.needed) << c.add;
        EXPECT_EQ(panel->getLevelText()->getString(), c.levelText) << c.add;
        EXPECT_EQ(panel->getNextText()->getString(), c.next) << c.add;
    }
}

TEST_F(PetInfoPanelTest, NothingNeededShowsAFullGaugeAndPointsChangeNothing) {
    // No level row is added for level 9, so there is no amount to divide by. The gauge reads 100
    // percent and the 40 points stay as they are.
    addPet(9, 40);
    CPetInfoPanel* panel = make();
    ASSERT_TRUE(initialised);
    ASSERT_NE(panel->getGauge(), nullptr);
    EXPECT_FLOAT_EQ(panel->getGauge()->GetPercent(), 100);
    EXPECT_EQ(panel->getLevelText()->getString(), "Lv.9");
    panel->addPoint(10);
    runGauge(panel->getGauge());
    EXPECT_EQ(panel->getPoints(), 40);
    EXPECT_EQ(panel->getLevel(), 9);
    EXPECT_FLOAT_EQ(panel->getGauge()->GetPercent(), 100);
}

TEST_F(PetInfoPanelTest, APetWithoutRecordOrRowMakesNoGaugeAndNoError) {
    const struct {
        bool record, row;
    } cases[] = {{false, false}, {false, true}, {true, false}};
    for (const auto& c : cases) {
        UserPetInfoList::shared()->removeAllObjects();
        PetMstList::shared()->removeAllObjects();
        addPet(1, 5);
        addLevel(1, 10);
        // Both records exist at first and are then taken away by case, so the three cases cover
        // each one missing alone and both missing together.
        if (!c.record) UserPetInfoList::shared()->removeObject(kPet);
        if (!c.row) PetMstList::shared()->removeObject(kPet);
        // Counted afresh in each case and compared after make, which shows that a failed
        // Initialize leaves nothing behind on either layer.
        const size_t before = layer(7)->getChildrenCount() + layer(8)->getChildrenCount();
        CPetInfoPanel* panel = make();
        EXPECT_FALSE(initialised);
        EXPECT_EQ(panel->getGauge(), nullptr);
        EXPECT_EQ(panel->getLevelText(), nullptr);
        EXPECT_EQ(layer(7)->getChildrenCount() + layer(8)->getChildrenCount(), before);
        // Adding points to a panel that has no gauge must be harmless, and the level stays at 0.
        panel->addPoint(50);
        EXPECT_EQ(panel->getLevel(), 0);
    }
    EXPECT_EQ(CPetInfoPanel::findPetName(nullptr), "error");
}

}  // namespace
