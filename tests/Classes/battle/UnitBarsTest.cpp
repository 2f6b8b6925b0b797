// The unit gauges: the HP colours, the two-stage skill gauge and its blinks,
// the widths a percentage cuts, the placement of each kind's sprites and the
// enemy bars' redraws while hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "RenderTestFixture.h"
#include "battle/view/UnitBarBase.h"
#include "texture/SpriteFrame.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameSprite.h"

namespace {

// The gauges' frames on one sheet: the name, where it is cut and its size.
struct Frame {
    // The key under which the bars look the frame up in the sprite frame cache.
    const char* name;
    // The rectangle within the 512 x 256 sheet; the width of a fill frame is also its length at
    // 100 percent.
    float x, y, w, h;
};
// The fills of the player's bars are 100 wide, so their widths equal the percentages in the tests,
// while the enemy fill is 180 wide. Frames of one gauge start at different places, so a fill cut
// from the wrong one can be told by its origin.
const Frame kFrames[] = {
    {"battle_gauge_hp_grn_1.png", 0, 0, 110, 24},  {"battle_gauge_hp_grn_2.png", 0, 30, 100, 6},
    {"battle_gauge_base.png", 0, 40, 110, 24},     {"battle_gauge_hp_red_2.png", 120, 30, 100, 6},
    {"battle_gauge_hp_ylw_2.png", 240, 30, 100, 6}, {"battle_gauge_qb_1.png", 0, 70, 110, 30},
    {"battle_gauge_qb_2.png", 0, 100, 100, 10},    {"battle_gauge_sqb_1.png", 120, 70, 110, 30},
    {"battle_gauge_sqb_2.png", 120, 100, 100, 10}, {"battle_enemy_hp_2.png", 0, 120, 200, 12},
    {"battle_enemy_hp_3.png", 0, 140, 180, 8},     {"battle_enemy_hp_4.png", 200, 140, 4, 8},
    {"arena_battle_gagebase.png", 0, 160, 60, 8},  {"arena_battle_hpgage.png", 0, 170, 50, 4},
    {"arena_enemy_qb.png", 0, 180, 100, 6},        {"arena_enemy_sqb.png", 120, 180, 100, 6},
};

class UnitBars : public tv2test::GameRenderTestFixture {
protected:
    void SetUp() override {
        tv2test::GameRenderTestFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayersOnView();
        engine::Texture2D* sheet =
            tv2test::RenderTestFixture::solidTexture(512, 256, engine::Color4B(255, 255, 255, 255));
        // The skip leaves SetUp before any frame is added, but TearDown still runs and asks to
        // remove them all by name.
        if (!sheet) GTEST_SKIP() << "no GL context";
        for (const Frame& f : kFrames) {
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(sheet, engine::Rect(f.x, f.y, f.w, f.h)), f.name);
        }
    }
    void TearDown() override {
        // The frame cache is shared by the whole process, so these plain white frames must not
        // stay behind under the real names.
        for (const Frame& f : kFrames) engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(f.name);
        tv2test::GameWorld::closeLayers();
        tv2test::GameRenderTestFixture::TearDown();
    }
    // Measures the part cut from the texture, which is how a fill shows its value; a node's scale
    // does not enter into it.
    static float width(GameSprite* s) { return s->getTextureRect().size.width; }
    // Not the opposite of clear: a sprite that is half faded or hidden at full opacity is neither.
    static bool opaque(GameSprite* s) { return s->isVisible() && s->getOpacity() == 255; }
    static bool clear(GameSprite* s) { return s->getOpacity() == 0; }
};

// Both limits belong to yellow's side: 99.5 is already yellow and exactly 20 is still yellow,
// while 19.9 is red. At 0.5 percent the fill is widened to 1 so that a living unit shows
// something, but 0 draws nothing.
TEST_F(UnitBars, TheHpBarTurnsYellowBelowFullAndRedBelowAFifth) {
    UnitHpBar* bar = UnitHpBar::createUnitHpBar(5, 10, 20);
    ASSERT_NE(bar->getBar(), nullptr);
    struct Case {
        float percent;
        bool green, yellow, red;
        float width;
    } cases[] = {{100, true, false, false, 100}, {99.5f, false, true, false, 99.5f}, {20, false, true, false, 20},
                 {19.9f, false, false, true, 19.9f}, {0.5f, false, false, true, 1}, {0, false, false, true, 0}};
    for (const Case& c : cases) {
        bar->update(c.percent);
        EXPECT_EQ(opaque(bar->getBar()), c.green) << c.percent;
        EXPECT_EQ(opaque(bar->getBarYellow()), c.yellow) << c.percent;
        EXPECT_EQ(opaque(bar->getBarRed()), c.red) << c.percent;
        // All three fills are cut to the value, even the two that are not showing, so a change of
        // colour never brings up an old width.
        for (GameSprite* fill : {bar->getBar(), bar->getBarYellow(), bar->getBarRed()}) {
            EXPECT_FLOAT_EQ(width(fill), c.width) << c.percent;
        }
        // Each fill is cut from its own frame, from the left.
        EXPECT_EQ(bar->getBarRed()->getTextureRect().origin, engine::Vec2(120, 30));
    }
    EXPECT_EQ(bar->getPecentage(), 0);
}

// The value runs to 200, the first hundred filling the QB bar and the second the SQB bar: 150
// gives widths of 100 and 50. At exactly 100 the QB sprites still show, and only above it do the
// SQB ones replace them. The blink belongs to the last stage filled, so 200 blinks for the SQB
// alone.
TEST_F(UnitBars, TheSkillGaugeFillsInTwoStagesAndBlinksWhenOneIsFull) {
    UnitSkillBar* bar = UnitSkillBar::createUnitSkillBar(5, 10, 20, 3);
    ASSERT_NE(bar->getBarSQB(), nullptr);
    struct Case {
        float value;
        bool qbOpaque;
        float qbWidth, sqbWidth;
        bool qbBlink, sqbBlink;
    } cases[] = {{150, false, 100, 50, true, false}, {200, false, 100, 100, false, true},
                 {100, true, 100, 0, true, false},   {40, true, 40, 0, false, false},
                 {0, true, 0, 0, false, false}};
    // After the first rise the values fall, so each later update also has to undo the wider SQB
    // fill and the blink of the one before.
    for (const Case& c : cases) {
        bar->update(c.value);
        EXPECT_EQ(opaque(bar->getBar()), c.qbOpaque) << c.value;
        EXPECT_EQ(opaque(bar->getBase()), c.qbOpaque) << c.value;
        EXPECT_EQ(clear(bar->getBarSQB()), c.qbOpaque) << c.value;
        EXPECT_EQ(clear(bar->getBaseSQB()), c.qbOpaque) << c.value;
        EXPECT_FLOAT_EQ(width(bar->getBar()), c.qbWidth) << c.value;
        EXPECT_FLOAT_EQ(width(bar->getBarSQB()), c.sqbWidth) << c.value;
        EXPECT_EQ(bar->isQBBlinkShown(), c.qbBlink) << c.value;
        EXPECT_EQ(bar->isSQBBlinkShown(), c.sqbBlink) << c.value;
    }
}

TEST_F(UnitBars, EachKindPlacesItsSpritesByItsOffset) {
    UnitSkillBar* skill = UnitSkillBar::createUnitSkillBar(5, 10, 20, 0);
    // The blink lies (50, 23) from the bar's own place at (10, 20), while the fill below is
    // shifted by 18 in y only.
    EXPECT_EQ(skill->getBlinkPosition(), engine::Vec2(60, 43));
    EXPECT_EQ(skill->getBase()->getPositionUI(), engine::Vec2(10, 20));
    EXPECT_EQ(skill->getBar()->getPositionUI(), engine::Vec2(10, 38));
    EXPECT_EQ(skill->getBarBaseBlack()->getPositionUI(), engine::Vec2(10, 20));

    struct Case {
        UnitBarBase* bar;
        UnitBarBase::Kind kind;
    } cases[] = {{UnitHpBar::createUnitHpBar(5, 30, 40), UnitBarBase::UNIT_HP},
                 {skill, UnitBarBase::UNIT_SKILL},
                 {MonsterHpBar::createUnitHpBar(5, 30, 40), UnitBarBase::MONSTER_HP},
                 {ArenaSkillBar::createArenaSkillBar(5, 30, 40), UnitBarBase::ARENA_SKILL},
                 {RivalHpBar::createUnitHpBar(5, 30, 40), UnitBarBase::RIVAL_HP}};
    for (const Case& c : cases) {
        const UnitBarBase::Layout& l = UnitBarBase::getLayout(c.kind);
        ASSERT_NE(c.bar->getBar(), nullptr) << c.kind;
        EXPECT_EQ(c.bar->getBar()->getLocalZOrder(), l.fill.z) << c.kind;
        // A layout may name no base frame, and then there is no base sprite to ask for its order.
        if (l.base.frame) EXPECT_EQ(c.bar->getBase()->getLocalZOrder(), l.base.z) << c.kind;
        const engine::Vec2 at = c.bar->getPositionUI();
        EXPECT_EQ(c.bar->getBar()->getPositionUI(), at + l.offset) << c.kind;
        // The start value: the HP bars of enemies begin full, the player's bars empty.
        const float full = c.bar->getBarRect().size.width;
        // The layout's start value is a percentage, so it is divided by 100 before it scales the
        // full width.
        EXPECT_FLOAT_EQ(width(c.bar->getBar()), l.start / 100 * full) << c.kind;
    }
}

// At 50 percent the 180 wide fill shows 90, placed (6, 1) from the bar at (30, 40). Doubling the x
// scale doubles both the width, to 180, and the x offset, giving 30 + 12 = 42, while y stays at
// 41.
TEST_F(UnitBars, AStretchedEnemyBarStretchesItsFillAndMovesItsPartition) {
    MonsterHpBar* bar = MonsterHpBar::createUnitHpBar(5, 30, 40);
    ASSERT_NE(bar->getBarPartition(), nullptr);
    EXPECT_FALSE(bar->getBarPartition()->isVisible());
    bar->updateHp(50);
    EXPECT_FLOAT_EQ(width(bar->getBar()), 90);
    EXPECT_EQ(bar->getBar()->getPositionUI(), engine::Vec2(36, 41));
    bar->setScaleX(2);
    // Without an argument the bar redraws the 50 it has stored, now with the new scale.
    bar->updateHp();
    EXPECT_FLOAT_EQ(width(bar->getBar()), 180);
    EXPECT_EQ(bar->getBar()->getPositionUI(), engine::Vec2(42, 41));
    EXPECT_EQ(bar->getBarPartition()->getPositionUI(), engine::Vec2(42, 41));
    // The base is stretched by its node scale, unlike the fill, whose cut itself grows wider.
    EXPECT_FLOAT_EQ(bar->getBase()->getScaleX(), 2);

    ArenaHpBar* arena = ArenaHpBar::createUnitHpBar(5, 30, 40);
    ASSERT_NE(arena->getBarPartition(), nullptr);
    EXPECT_EQ(arena->getBarPartition()->getPositionUI(), engine::Vec2(30, 40));
}

TEST_F(UnitBars, AHiddenEnemyBarKeepsItsValueAndDrawsItWhenShown) {
    MonsterHpBar* monster = MonsterHpBar::createUnitHpBar(5, 30, 40);
    RivalHpBar* rival = RivalHpBar::createUnitHpBar(5, 30, 40);
    // The bars share a loop through their base type, but updateHp is called on the concrete type,
    // hence the pointer comparisons.
    for (UnitBarBase* bar : {static_cast<UnitBarBase*>(monster), static_cast<UnitBarBase*>(rival)}) {
        const float full = bar->getBarRect().size.width;
        bar->setIsVisible(false);
        if (bar == monster) monster->updateHp(30);
        else rival->updateHp(30);
        EXPECT_FALSE(bar->getBar()->isVisible());
        EXPECT_FLOAT_EQ(width(bar->getBar()), full) << "still the full start";
        bar->setIsVisible(true);
        // No value is passed, so the drawn 30 percent must come from what the hidden bar stored;
        // for the 180 wide monster fill that is 54.
        if (bar == monster) monster->updateHp();
        else rival->updateHp();
        EXPECT_FLOAT_EQ(width(bar->getBar()), 0.3f * full);
    }
}

// The percentage changes at once while the bar is hidden, but the fill keeps its old width of 100.
// The tests redraw a player bar by another update with a value, after it is visible again.
TEST_F(UnitBars, AHiddenPlayerBarStoresWithoutRedrawing) {
    UnitHpBar* hp = UnitHpBar::createUnitHpBar(5, 10, 20);
    hp->update(100);
    hp->setIsVisible(false);
    hp->update(40);
    EXPECT_EQ(hp->getPecentage(), 40);
    EXPECT_FLOAT_EQ(width(hp->getBar()), 100);
    hp->setIsVisible(true);
    hp->update(40);
    EXPECT_FLOAT_EQ(width(hp->getBar()), 40);
}

// Calls the static width rule directly, so it needs neither the fixture nor a GL context. A value
// of 0.5 is raised to 1, 1.5 is kept without rounding, and a negative value such as -3 gives an
// empty bar instead of a negative width.
TEST(UnitBarWidths, ASliverShowsAndNothingIsEmpty) {
    struct Case {
        float percent, width, filled;
    } cases[] = {{0.5f, 100, 1}, {0, 100, 0}, {1, 100, 1}, {1.5f, 100, 1.5f}, {50, 180, 90}, {-3, 100, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(UnitBarBase::fillWidth(c.percent, c.width), c.filled) << c.percent;
}

}  // namespace
