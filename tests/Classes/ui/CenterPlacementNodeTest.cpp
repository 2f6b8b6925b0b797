// The centred row: its layout, its adders and its text setter.
#include <gtest/gtest.h>

#include "BitmapFontFixture.h"
#include "GameWorld.h"
#include "ui/BitmapLabelEx.h"
#include "ui/CenterPlacementNode.h"
#include "ui/GameSprite.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {

// Fills centred rows with plain boxes, a sprite, a text label and bitmap glyphs, then checks where
// the children land. Adding a child lays the row out, and each child's tag is its index, which is
// also the number SetString takes to find the label to change. The boxes have fixed sizes so that
// positions can be worked out by hand; the text label's width depends on the font, so its expected
// position is computed from the measured width.
class CenterPlacementNodeTest : public tv2test::GameLayersFixture {
protected:
    static GameNode* box(float width, float scale = 1) {
        GameNode* node = GameNode::create();
        node->setContentSize(Size(width, 10));
        node->setScale(scale);
        return node;
    }
    static constexpr int kLayer = 10;
};

TEST_F(CenterPlacementNodeTest, ChildrenSitSideBySideCentredOnTheRow) {
    // The total is the sum of scaled widths and gaps, the gap after the last child included. For
    // 40 and 60 with a gap of 10 it is 110, so the row starts at -55 and the centres are -55 + 20
    // = -35 and -55 + 40 + 10 + 30 = 25. Three boxes of 10 with gaps of 5 make 45, so the trailing
    // gap shifts them left of the middle.
    const struct {
        std::vector<float> widths, scales, gaps;
        float total;
        std::vector<float> centres;
    } cases[] = {
        {{40, 60}, {1, 1}, {10, 0}, 110, {-35, 25}},
        {{40, 60}, {1, 1}, {0, 0}, 100, {-30, 20}},
        {{20}, {2}, {0}, 40, {0}},
        {{10, 10, 10}, {1, 1, 1}, {5, 5, 5}, 45, {-17.5f, -2.5f, 12.5f}},
    };
    for (const auto& c : cases) {
        CenterPlacementNode* row = CenterPlacementNode::create();
        for (size_t i = 0; i < c.widths.size(); ++i) row->AddChild(box(c.widths[i], c.scales[i]), c.gaps[i]);
        EXPECT_FLOAT_EQ(row->getRowWidth(), c.total);
        ASSERT_EQ(row->getChildrenCount(), c.centres.size());
        for (size_t i = 0; i < c.centres.size(); ++i) {
            const Node* child = row->getChildren().at(i);
            EXPECT_FLOAT_EQ(child->getPositionX(), c.centres[i]) << c.total << " child " << i;
            EXPECT_FLOAT_EQ(child->getPositionY(), 0);
            EXPECT_EQ(child->getAnchorPoint(), Vec2(0.5f, 0.5f));
            EXPECT_EQ(child->getTag(), static_cast<int>(i)) << "a child's tag is its index";
        }
    }
}

TEST_F(CenterPlacementNodeTest, SetStringChangesALabelAndLeavesASprite) {
    CenterPlacementNode* row = CenterPlacementNode::create();
    // The frame does not exist, but a sprite still comes back; its size is set by hand to give the
    // row a known width of 30.
    GameSprite* sprite = row->AddSpriteFrame("no_such_frame.png", 4);
    sprite->setContentSize(Size(30, 30));
    Node* label = row->AddStringList("ab", 0, 24);
    ASSERT_NE(dynamic_cast<StringLabel*>(label), nullptr);
    const float before = label->getPositionX();
    const float narrow = label->getContentSize().width;

    row->SetString(0, "changed");
    EXPECT_EQ(row->getChildrenCount(), 2u);
    EXPECT_FLOAT_EQ(label->getPositionX(), before) << "a sprite tag lays nothing out again";
    EXPECT_EQ(static_cast<StringLabel*>(label)->getString(), "ab");

    row->SetString(1, "a much longer text");
    EXPECT_EQ(static_cast<StringLabel*>(label)->getString(), "a much longer text");
    const float wide = label->getContentSize().width;
    // Without a change in width the label's position could not tell a new layout from the old one.
    ASSERT_GT(wide, narrow);
    // The label starts 30 + 4 from the row's left edge, which is half the total left of 0. A width
    // of 100 would give 34 + 50 - 67 = 17.
    EXPECT_FLOAT_EQ(label->getPositionX(), 30 + 4 + wide / 2 - (30 + 4 + wide) / 2) << "laid out again";
    // An index without a child has to be ignored; nothing is checked afterwards, so the call only
    // has to return.
    row->SetString(7, "no child");
}

TEST_F(CenterPlacementNodeTest, ABitmapLabelsGlyphsMoveIntoTheRowBehindALeadNode) {
    tv2test::ScopedTempDir dir;
    const std::string fnt = dir.file("digits.fnt");
    ASSERT_TRUE(tv2test::writeFile(fnt, uitest::digitsFnt()));
    CenterPlacementNode* row = CenterPlacementNode::create();
    BitmapLabelEx* label = row->AddBitmapLabelEx(kLayer, "123", 2, fnt, "", 12, false);
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(row->getChildrenCount(), 4u) << "the lead node and three glyphs";
    // The lead node is an empty spacer as wide as the 12 passed above.
    EXPECT_FLOAT_EQ(row->getChildren().at(0)->getContentSize().width, 12);
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_NE(dynamic_cast<GameSprite*>(row->getChildren().at(i)), nullptr);
        EXPECT_FLOAT_EQ(row->getChildren().at(i)->getScaleX(), 2);
    }
    // The glyph sprites are moved and not copied, so the label must list none and have no children
    // left.
    EXPECT_TRUE(label->getGlyphSprites().empty());
    EXPECT_EQ(label->getChildrenCount(), 0u);
    EXPECT_EQ(label->getParent(), LayerManager::getInstance()->get(kLayer)) << "the emptied label stays on its layer";
    // Glyphs 6 wide at scale 2: 12 + 3 x 12 in all.
    EXPECT_FLOAT_EQ(row->getRowWidth(), 48);
}

}  // namespace
