// The attack-type icons (a zero takes no room), the skill title bar's level,
// bar and redraw, and the combo detail window's keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "base/AutoreleasePool.h"
#include "common/Coord.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/ProgressBar.h"
#include "ui/SkillPerIconView.h"
#include "ui/SkillTitleView.h"
#include "ui/StringLabelList.h"
#include "ui/UICacheOwner.h"
#include "ui/XqbUseDetailView.h"

using namespace engine;

namespace {

// The layer given to every view here but the one made with NO_LAYER.
constexpr int kLayer = 14;

class Owner : public UICacheOwner {};

class SkillViewsTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // The base SetUp may skip the test. Nothing below is built then, and TearDown repeats the
        // check so that it doesn't take down what never existed.
        if (IsSkipped()) return;
        openLayers();
        // The sizes matter: the 30 x 26 attack icons give the icon spacing and the number's
        // offset, and the 90 wide unit_txt_qb.png decides where the title starts.
        addFrames({{"unit_attackicon.png", 30, 26},
                   {"unit_magicaicon.png", 30, 26},
                   {"unit_status_lv.png", 26, 18},
                   {"unit_base_color_qb.png", 320, 45},
                   {"unit_base_color_sqb.png", 320, 45},
                   {"unit_txt_qb.png", 90, 30}});
        // A fatal assertion inside packFiles leaves only packFiles. The wrapper makes it end SetUp
        // as well, so no test goes on without the two bar images.
        ASSERT_NO_FATAL_FAILURE(packFiles({{"image/ui/window/unit_exp_line.png", 160, 12},
                                           {"image/ui/window/unit_exp_line_active.png", 150, 8}}));
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // Cache first, then parent, and only then the references in views: a view must still
            // be alive while it is cleared and detached. All of it comes before the base TearDown.
            // A view without a parent is only cleared.
            for (auto& view : views) {
                view->clearCache();
                if (view->getParent()) view->removeFromParent();
            }
            views.clear();
        }
        controlstest::ControlsFixture::TearDown();
    }
    template <class V>
    V* keep(V* view) {
        views.emplace_back(view);
        return view;
    }
    // A full title: two non-zero attack values, an icon and an underline, so each test varies only
    // level and expPercent. Level 0 or a negative percentage leaves parts out.
    static SkillTitleView::SkillTitleData data(int level, float exp) {
        SkillTitleView::SkillTitleData d;
        d.backgroundFrame = "unit_base_color_qb.png";
        d.iconFrame = "unit_txt_qb.png";
        d.title = "Slash";
        d.level = level;
        d.expPercent = exp;
        d.attackValues = {60, 40};
        d.underline = true;
        return d;
    }
    std::vector<RefPtr<BaseView>> views;
};

// Icons are packed from the left, so a zero gives its place to the next one. For {0, 30} the
// second icon stands at x = 50. For {40, 60} it stands at 84, which is 50 plus the icon's width of
// 30 and a gap of 4. An empty list draws nothing.
TEST_F(SkillViewsTest, AZeroValueDrawsNothingAndTakesNoRoom) {
    const struct {
        std::vector<int> values;
        bool drawn[2];
        float x[2];
    } cases[] = {
        {{0, 30}, {false, true}, {0, 50}},
        {{40, 60}, {true, true}, {50, 84}},
        {{25, 0}, {true, false}, {50, 0}},
        {{}, {false, false}, {0, 0}},
    };
    for (const auto& c : cases) {
        SkillPerIconView* view = keep(SkillPerIconView::create(kLayer, 50, 100, c.values));
        for (int i = 0; i < 2; ++i) {
            GameSprite* icon = view->getIcon(i);
            // An icon that isn't drawn is null, not hidden, so presence is compared first and the
            // remaining checks are left out for it.
            ASSERT_EQ(icon != nullptr, c.drawn[i]) << i;
            if (!icon) continue;
            EXPECT_EQ(icon->getPositionUI(), Vec2(c.x[i], 100)) << i;
            EXPECT_EQ(icon->getParent(), layer(kLayer));
            BitmapLabelEx* number = view->getNumber(i);
            ASSERT_NE(number, nullptr);
            EXPECT_EQ(number->getString(), std::to_string(c.values[i]));
            // Half the icon's width is 15 and its height is 26: an icon at (50, 100) has its
            // number at (65, 126).
            EXPECT_EQ(number->getPositionUI(), Vec2(c.x[i] + 15, 126)) << "centred under its icon";
        }
    }
}

TEST_F(SkillViewsTest, OnNoLayerTheIconsAreTheViewsOwnChildren) {
    SkillPerIconView* view = keep(SkillPerIconView::create(SkillPerIconView::NO_LAYER, 0, 0, {0, 30}));
    ASSERT_NE(view->getIcon(1), nullptr);
    EXPECT_EQ(view->getIcon(1)->getParent(), view);
    EXPECT_EQ(view->getIcon(1)->getPosition(), Vec2(0, 0));
}

// At creation, level 0 makes no level parts at all, so the getters return null. The 50 percent
// passed along doesn't bring the bar back.
TEST_F(SkillViewsTest, LevelZeroShowsNoLevelLabelOrBar) {
    SkillTitleView* view = keep(SkillTitleView::create(kLayer, 0, 100, data(0, 50)));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLevelPlate(), nullptr);
    EXPECT_EQ(view->getLevelLabel(), nullptr);
    EXPECT_EQ(view->getExpBar(), nullptr);
    ASSERT_NE(view->getTitleLabel(), nullptr);
    EXPECT_EQ(view->getTitleLabel()->getString(), "Slash");
    // A left margin of 9, the icon's 90 and a gap of 8 put the title at 107.
    EXPECT_FLOAT_EQ(view->getTitleLabel()->getBaseX(), 9 + 90 + 8) << "right of the icon";
}

TEST_F(SkillViewsTest, WithoutABarTheLevelMovesSeven) {
    const struct {
        float exp;
        float plateY, numberY;
        // A percentage of -1 means no bar. The plate then goes from -6 to -13 and the number from
        // -7 to -14, while x stays the same.
        bool bar;
    } cases[] = {{50, -6, -7, true}, {-1, -13, -14, false}};
    for (const auto& c : cases) {
        SkillTitleView* view = keep(SkillTitleView::create(kLayer, 0, 100, data(3, c.exp)));
        ASSERT_NE(view->getLevelPlate(), nullptr);
        ASSERT_NE(view->getLevelLabel(), nullptr);
        EXPECT_EQ(view->getLevelPlate()->getPosition(), Vec2(484, c.plateY)) << c.exp;
        EXPECT_EQ(view->getLevelLabel()->getPosition(), Vec2(509, c.numberY)) << c.exp;
        EXPECT_EQ(view->getExpBar() != nullptr, c.bar) << c.exp;
    }
}

// The parts are compared by address and the children counted, so a redraw that rebuilt a part, or
// added a second one beside it, would show.
TEST_F(SkillViewsTest, ARedrawReusesEveryPartAndTakesTheNewData) {
    SkillTitleView* view = keep(SkillTitleView::create(kLayer, 0, 100, data(3, 20)));
    ASSERT_NE(view->getExpBar(), nullptr);
    ASSERT_NE(view->getPerIconView(), nullptr);
    EXPECT_EQ(view->getPerIconView()->getPosition(), Vec2(560, -4));
    ASSERT_NE(view->getPerIconView()->getIcon(0), nullptr);
    // Inside the title bar the icons hang from their own view, not from the layer, so they go
    // where the title bar goes.
    EXPECT_EQ(view->getPerIconView()->getIcon(0)->getParent(), view->getPerIconView());
    const Node* parts[] = {view->getBackground(), view->getTitleLabel(), view->getLevelLabel(), view->getExpBar(),
                           view->getPerIconView(), view->getUnderline()};
    const size_t children = view->getChildrenCount();

    SkillTitleView::SkillTitleData next = data(4, 75);
    next.backgroundFrame = "unit_base_color_sqb.png";
    next.title = "Thrust";
    view->updateView(next);
    const Node* after[] = {view->getBackground(), view->getTitleLabel(), view->getLevelLabel(), view->getExpBar(),
                           view->getPerIconView(), view->getUnderline()};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(parts[i], after[i]) << i;
    EXPECT_EQ(view->getChildrenCount(), children);
    EXPECT_EQ(view->getTitleLabel()->getString(), "Thrust");
    EXPECT_EQ(view->getLevelLabel()->getString(), "4");
    EXPECT_FLOAT_EQ(view->getExpBar()->GetPercent(), 75);
    EXPECT_EQ(view->getData().backgroundFrame, "unit_base_color_sqb.png");

    // A redraw to level 0 hides the label and the bar but keeps them, unlike creation at level 0,
    // where the getters give null.
    view->updateView(data(0, 75));
    EXPECT_FALSE(view->getLevelLabel()->isVisible());
    EXPECT_FALSE(view->getExpBar()->isVisible());
}

TEST_F(SkillViewsTest, TheComboDetailWindowKeepsItsLayerAndId) {
    Owner owner;
    XqbUseDetailView* view = keep(XqbUseDetailView::create(&owner, kLayer, 77));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getCacheKey(), "XqbUseDetailView");
    EXPECT_EQ(view->getLayerID(), kLayer);
    EXPECT_EQ(view->getXqbId(), 77);
    // The owner is a local and is gone before TearDown runs. Dropping the reference here keeps
    // TearDown from calling clearCache() on a view whose owner no longer exists.
    views.clear();
}

}  // namespace
