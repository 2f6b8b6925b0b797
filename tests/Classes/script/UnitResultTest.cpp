// The panels of a newly obtained unit and arms: the comment of the kind in a
// balloon sized by its runs, no balloon without a comment, the centred row
// of element icon and name, and the arms panel that never speaks.
#include <gtest/gtest.h>

#include <string>

#include "ArmsRecords.h"
#include "GameWorld.h"
#include "ScriptFixtures.h"
#include "base/AutoreleasePool.h"
#include "master/ArmsMst.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserUnitInfo.h"
#include "script/ScriptWindows.h"
#include "script/UnitResult.h"
#include "texture/SpriteFrameCache.h"
#include "ui/CenterPlacementNode.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// Ties together the master row, the explanation and the owned unit, so that a panel made from
// owned finds its texts.
constexpr int kUnit = 10011;
constexpr int kArms = 100102;

class UnitResultTest : public tv2test::GameRenderTestFixture {
protected:
    // The base fixture may skip the test, and a skip only returns from its own function. Hence the
    // check before anything else is set up, and the same check in TearDown.
    void SetUp() override {
        tv2test::GameRenderTestFixture::SetUp();
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(scripttest::openScriptArchive(world));
        runScene();
        auto* unit = new UnitMst();
        unit->setUnitID(kUnit);
        unit->setUnitName("Rina");
        unit->setElement(3);
        // The list takes the row, and the panels look up name and element there through the unit
        // ID of the owned record.
        UnitMstList::shared()->addObject(unit);
        owned = adoptRef(new UserUnitInfo());
        owned->setUnitID(kUnit);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The unit, the sprite frames and the autoreleased objects go before the archive world
            // is closed.
            owned.reset();
            SpriteFrameCache::getInstance()->removeSpriteFrames();
            AutoreleasePool::getInstance()->clear();
            world.close();
        }
        tv2test::GameRenderTestFixture::TearDown();
    }
    // Text 5 is the comment for kind 0 and text 6 the one for kind 1. Other kinds have no text.
    static void addExplanation(const std::string& text5, const std::string& text6) {
        auto* explain = new UnitExplainMst();
        explain->setUnitID(kUnit);
        explain->setExplainText5(text5);
        explain->setExplainText6(text6);
        UnitExplainMstList::shared()->addObject(kUnit, explain);
    }
    // Finds the first centred row among the direct children, or null if there is none, so callers
    // check the result before using it.
    static CenterPlacementNode* rowOf(Node* panel) {
        for (Node* child : panel->getChildren()) {
            if (auto* row = dynamic_cast<CenterPlacementNode*>(child)) return row;
        }
        return nullptr;
    }

    critest::CriWorld world;
    RefPtr<UserUnitInfo> owned;
};

TEST_F(UnitResultTest, TheCommentOfTheKindSpeaksInABalloonOfItsRuns) {
    addExplanation("first<br>second", "only");
    struct Case {
        int kind;
        std::string comment;
        int runs;
    };
    // The <br> splits the first text into two runs; the second text is one. Kinds 2 and -1 lie
    // outside the two texts and must give an empty comment, not an error.
    const Case cases[] = {{0, "first<br>second", 2}, {1, "only", 1}, {2, "", 0}, {-1, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        RefPtr<CUnitResult> panel(CUnitResult::create(owned.get(), c.kind, nullptr));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getComment(c.kind), c.comment);
        EXPECT_EQ(panel->getBalloon() != nullptr, c.runs > 0);
        EXPECT_EQ(panel->getCommentLabel() != nullptr, c.runs > 0);
        if (!panel->getBalloon()) continue;
        // Each run is 24 high and the width is 448 less 20 on either side, so the middle piece
        // measures 408 by 48 for kind 0 and 408 by 24 for kind 1.
        EXPECT_EQ(panel->getCommentLabel()->getCountLines(), c.runs);
        EXPECT_FLOAT_EQ(panel->getCommentLabel()->getBaseX(), 120);
        EXPECT_FLOAT_EQ(panel->getCommentLabel()->getBaseY(), 914);
        // The label's base at (120, 914) lies 24 to the right of and 24 below this corner.
        EXPECT_EQ(panel->getBalloon()->getPositionUI(), Vec2(96, 890));
        EXPECT_EQ(panel->getBalloon()->getParent(), panel.get());
        // Inset by 20 a side; the base holds the runs' height.
        EXPECT_EQ(panel->getBalloon()->getPiece(4)->getContentSize(), Size(448 - 40, 24.0f * c.runs));
    }
}

TEST_F(UnitResultTest, AUnitWithoutExplanationGetsNoBalloon) {
    // The unit has its master row but no explanation row, so even kind 0, which otherwise speaks,
    // must do without a comment.
    RefPtr<CUnitResult> panel(CUnitResult::create(owned.get(), 0, nullptr));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getBalloon(), nullptr);
    EXPECT_EQ(panel->getCommentLabel(), nullptr);
    EXPECT_EQ(panel->getComment(0), "");
    EXPECT_EQ(panel->getComment(2), "");
}

TEST_F(UnitResultTest, TheRowCentresTheIconAndTheNameUnderTheIllustration) {
    RefPtr<CUnitResult> panel(CUnitResult::create(owned.get(), 0, nullptr));
    EXPECT_EQ(panel->getName(), "Rina");
    EXPECT_EQ(panel->getElement(), 3);
    CenterPlacementNode* row = rowOf(panel.get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getLocalZOrder(), 2);
    EXPECT_EQ(row->getPositionUI(), Vec2(320, 860));
    auto* name = dynamic_cast<StringLabel*>(row->getChildByTag(1));
    ASSERT_NE(name, nullptr) << "the icon is tag 0, the name tag 1";
    EXPECT_EQ(name->getString(), "Rina");

    // A move of the panel moves its parts with it.
    const Vec2 before = row->convertToWorldSpace(Vec2());
    // UI coordinates count y downwards and world coordinates upwards, so a move by (10, 20) in the
    // UI shows up as (10, -20) in the world.
    panel->setPositionUI(Vec2(10, 20));
    EXPECT_EQ(row->convertToWorldSpace(Vec2()), before + Vec2(10, -20));
}

TEST_F(UnitResultTest, AnArmsPanelShowsTheArmsAndNeverABalloon) {
    // Texts for the unit are present on purpose: if the arms panel looked for a comment the way
    // the unit panel does, it would have something to find.
    addExplanation("words", "more");
    ArmsMst* arms = tv2test::addArmsRow({kArms, 1});
    arms->setName("Sword");
    arms->setElement(2);
    UserArmsInfo* record = tv2test::addUserArms("a1", kArms, 1);
    // These are the two kinds that make a unit speak.
    for (int kind : {0, 1}) {
        RefPtr<CArmsResult> panel(CArmsResult::create(nullptr, record, kind, nullptr));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getName(), "Sword");
        EXPECT_EQ(panel->getElement(), 2);
        EXPECT_EQ(panel->getComment(kind), "");
        EXPECT_EQ(panel->getBalloon(), nullptr);
    }
}

}  // namespace
