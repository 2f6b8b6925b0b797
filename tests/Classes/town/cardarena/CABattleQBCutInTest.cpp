// The QB cut-in of the card arena: where it stands by side, its name label's
// slide, its return to idle, and its refusal to play without its records.
#include <gtest/gtest.h>

#include "../../ui/ControlsFixture.h"
#include "base/AutoreleasePool.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "town/cardarena/CABattleQBCutIn.h"
#include "town/cardarena/CardArenaUtil.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabel.h"

using engine::Vec2;

namespace {

// Runs a real cut-in against two shared record lists and a layout list the fixture fills by hand.
// Each test adds records, builds a cut-in for one side, starts it with the unit's id and reads
// back the label, picture and state. The unit leads to the skill through its skill info, so both
// records must be in the lists before the start. Time moves in fixed steps of 0.05 seconds, which
// makes the positions exact.
constexpr int kUnit = 1000122;
constexpr int kSkill = 7001;

class CABattleQBCutInTest : public controlstest::ControlsFixture {
protected:
    // The base fixture comes first because it may skip the test, and then nothing here is built.
    // The picture and both layouts must exist before a cut-in starts.
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        openLayers();
        ASSERT_NO_FATAL_FAILURE(packFiles({{"unit_ills_full_1000122.png", 200, 300}}));
        layouts = engine::adoptRef(new LayoutCacheList());
        layouts->addLayout("unit_cutin_base", engine::Rect(100, 50, 400, 300), 0);
        layouts->addLayout("skill_name_plate", engine::Rect(20, 200, 300, 60), 0);
    }
    // The cut-ins are let go before the lists whose pointers they were created with are emptied,
    // and the base fixture goes last. A skipped test has nothing of its own to undo.
    void TearDown() override {
        if (!IsSkipped()) {
            cutIns.clear();
            UnitMstList::shared()->removeAllObjects();
            SkillMstList::shared()->removeAllObjects();
            engine::AutoreleasePool::getInstance()->clear();
        }
        controlstest::ControlsFixture::TearDown();
    }
    // Either record can be left out, which is how the refusal test makes its cases. The positions
    // feed the expected picture place: x is 100 - (10 + 30) * 0.5 = 80.
    static void addRecords(bool unit, bool skill) {
        if (unit) {
            auto* row = new UnitMst();
            row->setUnitID(kUnit);
            row->setElement(1);
            row->setSkillInfo(std::to_string(kSkill) + ",0");
            row->setBaseImgPos("10,20");
            row->setCutInImgPos("30,40,50");
            UnitMstList::shared()->addObject(row);
        }
        if (skill) {
            auto* row = new SkillMst();
            row->setSkillID(kSkill);
            row->setSkillName("Blaze");
            SkillMstList::shared()->storeRecord(row);
        }
    }
    // Builds an idle cut-in for one side, mirrored for the computer. The fixture's list keeps a
    // reference, so the returned raw pointer stays good until TearDown.
    CABattleQBCutIn* make(bool player) {
        CABattleQBCutIn* cutIn = CABattleQBCutIn::create(layouts.get(), UnitMstList::shared(), SkillMstList::shared());
        const auto s = CardArenaUtil::Screen::current();
        cutIn->Init(2, Vec2(0, CardArenaUtil::CutInY(s, player)), 8.0f, !player);
        cutIns.emplace_back(cutIn);
        return cutIn;
    }
    void run(CABattleQBCutIn* cutIn, float seconds) {
        // Adding a half rounds to the nearest frame, so a quotient a hair under 4 still gives 4
        // frames: 0.2 seconds is 4 and 1.05 seconds is 21.
        const int frames = static_cast<int>(seconds / 0.05f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            stepFrames(1, 0.05f);
            // The cut-in's own update is called by hand with the same step as the frame, so both
            // clocks agree.
            cutIn->OnUpdateEvent(0.05f);
        }
    }
    engine::RefPtr<LayoutCacheList> layouts;
    std::vector<engine::RefPtr<CABattleQBCutIn>> cutIns;
};

TEST_F(CABattleQBCutInTest, thePlayersCutInSlidesItsNameInAndReturnsToIdle) {
    addRecords(true, true);
    CABattleQBCutIn* cutIn = make(true);
    EXPECT_FLOAT_EQ(cutIn->GetPositionUI().y, 428.0f);
    EXPECT_FALSE(cutIn->isVisible());
    cutIn->StartCutin(kUnit);
    ASSERT_FALSE(cutIn->IsInStateIdle());
    EXPECT_TRUE(cutIn->isVisible());
    StringLabel* label = cutIn->GetNameLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Blaze");
    const float textWidth = label->getContentSize().width;
    EXPECT_GT(textWidth, 0.0f);
    // The label starts its whole width plus 64 beyond the left edge, so no part of it shows before
    // the slide.
    EXPECT_FLOAT_EQ(cutIn->GetLabelStartX(), -(textWidth + 64.0f));
    EXPECT_FLOAT_EQ(label->getPosition().x, -(textWidth + 64.0f));
    // The picture: base x 100 less (10 + 30) at half scale.
    ASSERT_NE(cutIn->GetPicture(), nullptr);
    EXPECT_FLOAT_EQ(cutIn->GetPicture()->getScale(), 0.5f);
    run(cutIn, 0.2f);
    EXPECT_FLOAT_EQ(label->getPosition().x, 8.0f);
    EXPECT_FLOAT_EQ(cutIn->GetPicture()->getPosition().x, 80.0f);
    EXPECT_FLOAT_EQ(cutIn->GetPicture()->getPosition().y, -20.0f);
    // A second start while playing does nothing.
    cutIn->StartCutin(kUnit);
    // The same label pointer shows that the playing cut-in was not built again.
    EXPECT_EQ(cutIn->GetNameLabel(), label);
    // With the 4 frames before, this makes 25 frames or 1.25 seconds. The two frames after it
    // bring 1.35, so the end is pinned between those times.
    run(cutIn, 1.05f);
    EXPECT_FALSE(cutIn->IsLabelFinished());
    run(cutIn, 0.1f);
    EXPECT_TRUE(cutIn->IsInStateIdle());
    EXPECT_FALSE(cutIn->isVisible());
}

TEST_F(CABattleQBCutInTest, theComputersCutInStandsHigherAndMirrored) {
    addRecords(true, true);
    CABattleQBCutIn* cutIn = make(false);
    EXPECT_FLOAT_EQ(cutIn->GetPositionUI().y, 8.0f);
    EXPECT_TRUE(cutIn->IsMirrored());
    cutIn->StartCutin(kUnit);
    ASSERT_FALSE(cutIn->IsInStateIdle());
    // Mirrored, the label waits 64 beyond the right edge of a 640 wide screen, at 704, and its own
    // width plays no part.
    EXPECT_FLOAT_EQ(cutIn->GetLabelStartX(), 640.0f + 64.0f);
    run(cutIn, 0.2f);
    const float textWidth = cutIn->GetNameLabel()->getContentSize().width;
    // At rest the label's right end keeps the same margin of 8 from the right edge that the
    // player's label keeps from the left.
    EXPECT_FLOAT_EQ(cutIn->GetNameLabel()->getPosition().x, 640.0f - textWidth - 8.0f);
    // The mirror place: width - place - picture width (100 at half scale).
    EXPECT_FLOAT_EQ(cutIn->GetPicture()->getPosition().x, 640.0f - 80.0f - 100.0f);
}

TEST_F(CABattleQBCutInTest, withoutTheUnitOrItsSkillTheCutInStaysIdle) {
    struct Case {
        bool unit, skill;
    };
    // The three ways a record can be missing; the case with both present is covered by the tests
    // above. The lists are emptied after each case so that no record leaks into the next.
    for (const Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
        addRecords(c.unit, c.skill);
        CABattleQBCutIn* cutIn = make(true);
        cutIn->StartCutin(kUnit);
        EXPECT_TRUE(cutIn->IsInStateIdle()) << c.unit << c.skill;
        EXPECT_EQ(cutIn->GetPicture(), nullptr);
        // No children means that the refusal came before anything was attached, not halfway
        // through.
        EXPECT_EQ(cutIn->getChildrenCount(), 0u);
        UnitMstList::shared()->removeAllObjects();
        SkillMstList::shared()->removeAllObjects();
    }
    // Without its layouts it does nothing either.
    addRecords(true, true);
    // Created directly because make() passes the fixture's layouts. The records are present here,
    // so the missing layouts are the sole reason left for staying idle.
    engine::RefPtr<CABattleQBCutIn> bare = CABattleQBCutIn::create(nullptr, UnitMstList::shared(), SkillMstList::shared());
    bare->Init(2, Vec2(0, 428), 8.0f, false);
    bare->StartCutin(kUnit);
    EXPECT_TRUE(bare->IsInStateIdle());
    bare->removeFromParent();
}

}  // namespace
