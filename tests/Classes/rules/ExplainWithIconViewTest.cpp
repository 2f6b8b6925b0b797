// The skill icon cut from its sheet by the sheet's width, and the column of
// description lines: icons only for lines that name one, texts and
// separators placed by the lines above them, the height drawn, a redraw
// that takes the old elements off the layer, and no icons without a maker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "battle/view/BattleUtils.h"
#include "common/Coord.h"
#include "rules/ExplainWithIconView.h"
#include "rules/SkillUtils.h"
#include "ui/GameSprite.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

constexpr int kLayer = 24;
constexpr float kX = 30, kY = 200, kWidth = 400;
// Serves both as the width of the packed separator image and as the divisor in the expected scale,
// so the two cannot drift apart.
constexpr float kLineWidth = 98;

class ExplainWithIconViewTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so this one has to
        // stop by itself before it touches layers or files.
        if (IsSkipped()) return;
        openLayers();
        // Three cells a row, two rows.
        ASSERT_NO_FATAL_FAILURE(packFiles({{"skill_icon.png", 96, 64},
                                           {"image/ui/window/common_window_line_small.png", kLineWidth, 2}}));
        // The maker is static and outlives the test object, which is why TearDown sets it back to
        // null; otherwise it would carry over into later tests.
        ExplainWithIconView::setSkillIconMaker([](int id) { return BattleUtils::createSkillIcon(id); });
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The view is a member, so without this it would be released when the fixture is
            // destroyed, after the base TearDown has already run.
            if (view) view->clearCache();
            view = nullptr;
            ExplainWithIconView::setSkillIconMaker(nullptr);
        }
        controlstest::ControlsFixture::TearDown();
    }
    // Takes comma-separated "icon id:text" entries, where id 0 stands for a line without an icon.
    // The returned pointer is borrowed: the fixture's view keeps the column alive, and a second
    // call replaces it.
    ExplainWithIconView* make(const std::string& lines) {
        view = RefPtr<ExplainWithIconView>(
            ExplainWithIconView::create(kLayer, kX, kY, kWidth, SkillUtils::createSkillDescInfoList(lines)));
        return view.get();
    }
    // Turns a node's position back into the UI coordinates passed to create, where y grows
    // downwards, so expectations can be written as kY plus an offset.
    static Vec2 uiOf(const Node* node) { return Coord::CCStoUI(node->getPosition()); }

    RefPtr<ExplainWithIconView> view;
};

TEST_F(ExplainWithIconViewTest, ASkillIconIsTheCellOfItsIdCountedRowByRowAcrossTheSheet) {
    struct Case {
        int id;
        Rect cell;
    };
    // The sheet is 96 wide and a cell is 32, which makes three cells a row. Id 4 is therefore
    // column 4 % 3 = 1 and row 4 / 3 = 1, the cell at (32, 32).
    const Case cases[] = {{0, Rect(0, 0, 32, 32)}, {2, Rect(64, 0, 32, 32)}, {4, Rect(32, 32, 32, 32)}};
    for (const Case& c : cases) {
        GameSprite* icon = BattleUtils::createSkillIcon(c.id);
        ASSERT_NE(icon, nullptr) << c.id;
        EXPECT_EQ(icon->getTextureRect(), c.cell) << c.id;
    }
    EXPECT_EQ(BattleUtils::createSkillIcon(-1), nullptr) << "no cell before the first";
    // The longer overload also puts the icon on a layer, with the z order and UI position given
    // here.
    GameSprite* placed = BattleUtils::createSkillIcon(1, kLayer, 3, 50, 60);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->getParent(), layer(kLayer));
    EXPECT_EQ(placed->getLocalZOrder(), 3);
    EXPECT_EQ(uiOf(placed), Vec2(50, 60));
}

// Entry n starts at kY + 40 * n. Measured from there, its icon sits 4 down, its text 10 down and
// the separator above it at 0. The text keeps its indent of 36 even on the middle line, which has
// no icon.
TEST_F(ExplainWithIconViewTest, LinesStackByFortyWithIconsWhereNamedAndALineBetweenTwo) {
    ExplainWithIconView* column = make("3:fire,0:ice,5:wind");
    ASSERT_EQ(column->getLabelList().size(), 3u);
    for (size_t n = 0; n < 3; ++n) {
        StringLabelList* label = column->getLabelList()[n];
        // A wrapped line would shift the entries below it, so the fixed step of 40 holds just for
        // single-line texts.
        ASSERT_EQ(label->getCountLines(), 1) << n;
        EXPECT_FLOAT_EQ(label->getBaseX(), kX + 36) << n;
        EXPECT_FLOAT_EQ(label->getBaseY(), kY + 10 + 40 * n) << n;
        EXPECT_EQ(label->getParent(), layer(kLayer));
    }
    // Two icons (lines 0 and 2) and two separators, in the order drawn.
    const std::vector<GameSprite*>& sprites = column->getSpriteList();
    // Stops the test before the loop below indexes past the end of a shorter list.
    ASSERT_EQ(sprites.size(), 4u);
    // With kY = 200 the heights are 204, 240, 280 and 284: the separator of the third entry is
    // drawn before that entry's icon.
    const Vec2 places[] = {Vec2(kX, kY + 4), Vec2(kX, kY + 40), Vec2(kX, kY + 80), Vec2(kX, kY + 84)};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(uiOf(sprites[i]), places[i]) << i;
    EXPECT_EQ(sprites[0]->getTextureRect(), Rect(0, 32, 32, 32)) << "icon 3";
    // (400 - 8) / 98 gives a scale of 4.
    EXPECT_FLOAT_EQ(sprites[1]->getScaleX(), (kWidth - 8) / kLineWidth) << "the separator spans the width less 8";
    EXPECT_FLOAT_EQ(column->getViewHeight(), 120);
    column->setCacheVisible(false);
    for (GameSprite* sprite : sprites) EXPECT_FALSE(sprite->isVisible());
    for (StringLabelList* label : column->getLabelList()) EXPECT_FALSE(label->isVisible());
}

TEST_F(ExplainWithIconViewTest, AWrappedTextPushesTheEntriesBelowByItsExtraLines) {
    const std::string longText(60, 'w');
    ExplainWithIconView* column = make("1:" + longText + ",2:short");
    ASSERT_EQ(column->getLabelList().size(), 2u);
    // The number of lines is read from the label instead of being fixed here, because it depends
    // on how the font wraps sixty letters.
    const int lines = column->getLabelList()[0]->getCountLines();
    ASSERT_GT(lines, 1) << "the text is long enough to wrap";
    // The first line is covered by the entry's own 40 and each further one adds 20. Three lines
    // would give 40 extra, placing the second text at 200 + 40 + 40 + 10 = 290 and making the
    // height 120.
    const float extra = 20.0f * float(lines - 1);
    EXPECT_FLOAT_EQ(column->getLabelList()[1]->getBaseY(), kY + 40 + extra + 10);
    EXPECT_FLOAT_EQ(column->getViewHeight(), 80 + extra);
    // Index 0 is the first entry's icon, so index 1 is the separator.
    EXPECT_EQ(uiOf(column->getSpriteList().at(1)), Vec2(kX, kY + 40 + extra)) << "the separator under the long text";
}

// Under the rule for wrapped texts, a text counted as zero lines would add 20 * (0 - 1) = -20. The
// entry must still take its full 40.
TEST_F(ExplainWithIconViewTest, AnEmptyTextDoesNotPullTheNextEntryUp) {
    SkillUtils::DescList lines;
    for (const char* text : {"", "after"}) {
        // The list needs a reference of its own, since this one is dropped at the end of each
        // pass.
        RefPtr<SkillUtils::SkillDescInfo> line = adoptRef(new SkillUtils::SkillDescInfo());
        line->text = text;
        lines.pushBack(line.get());
    }
    view = RefPtr<ExplainWithIconView>(ExplainWithIconView::create(kLayer, kX, kY, kWidth, lines));
    ASSERT_EQ(view->getLabelList().size(), 2u);
    EXPECT_FLOAT_EQ(view->getLabelList()[1]->getBaseY(), kY + 40 + 10);
    EXPECT_FLOAT_EQ(view->getViewHeight(), 80);
}

TEST_F(ExplainWithIconViewTest, ARedrawTakesTheOldElementsOffTheLayer) {
    ExplainWithIconView* column = make("3:fire,5:wind");
    // Both lists are copied by value, because updateView refills the column's own lists.
    const std::vector<GameSprite*> oldSprites = column->getSpriteList();
    const std::vector<StringLabelList*> oldLabels = column->getLabelList();
    // These references keep the old nodes alive after the redraw, so that asking for their parent
    // is still valid.
    std::vector<RefPtr<Node>> held(oldSprites.begin(), oldSprites.end());
    held.insert(held.end(), oldLabels.begin(), oldLabels.end());
    column->updateView(SkillUtils::createSkillDescInfoList("0:calm"));
    for (const RefPtr<Node>& node : held) EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_TRUE(column->getSpriteList().empty()) << "one line without an icon";
    ASSERT_EQ(column->getLabelList().size(), 1u);
    EXPECT_EQ(column->getLabelList()[0]->getParent(), layer(kLayer));
    EXPECT_FLOAT_EQ(column->getViewHeight(), 40);
}

TEST_F(ExplainWithIconViewTest, WithoutAMakerTheLinesGoWithoutIcons) {
    // Has to come before make, as the icons are created while the column is being built.
    ExplainWithIconView::setSkillIconMaker(nullptr);
    ExplainWithIconView* column = make("3:fire,5:wind");
    ASSERT_EQ(column->getSpriteList().size(), 1u) << "the separator only";
    EXPECT_EQ(column->getLabelList().size(), 2u);
}

}  // namespace
