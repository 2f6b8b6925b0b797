// The count badge: hidden at 0, capped at "99+", nothing redrawn for the
// number it holds.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/NumberBadgeSprite.h"

namespace {

using NumberBadgeTest = tv2test::GameTestFixture;

// Checks the badge both as created with a number and as changed by setNumber. Above 99 it stores
// 99 and writes "99+" with a second glyph table, so the real count cannot be read back. At 0 it is
// hidden, and a badge created with 0 has no label at all. A number equal to the stored one leaves
// the label untouched, which is why 99 after 150 still reads "99+".
TEST_F(NumberBadgeTest, TheBadgeShowsItsNumberUpToNinetyNine) {
    const struct {
        unsigned number;
        bool visible;
        const char* text;
        const char* table;
        unsigned stored;
    } cases[] = {
        {5, true, "5", "font/badge_num18_font.fnt", 5},
        {99, true, "99", "font/badge_num18_font.fnt", 99},
        {100, true, "99+", "font/badge_num18_font_sort.fnt", 99},
        {150, true, "99+", "font/badge_num18_font_sort.fnt", 99},
        {0, false, nullptr, nullptr, 0},
    };
    for (const auto& c : cases) {
        UI::NumberBadgeSprite* badge = UI::NumberBadgeSprite::create(c.number);
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->isVisible(), c.visible) << c.number;
        EXPECT_EQ(badge->getNumber(), c.stored) << c.number;
        EXPECT_TRUE(badge->isChanged());
        EXPECT_EQ(badge->getBadge()->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        // A null text marks the row for 0; the checks below read through the label and must not be
        // reached without one.
        if (!c.text) {
            EXPECT_EQ(badge->getNumberLabel(), nullptr);
            continue;
        }
        ASSERT_NE(badge->getNumberLabel(), nullptr);
        EXPECT_EQ(badge->getNumberLabel()->getString(), c.text);
        EXPECT_EQ(badge->getNumberLabel()->getFontFile(), c.table);
        EXPECT_EQ(badge->getNumberLabel()->getParent(), badge);
    }
}

TEST_F(NumberBadgeTest, ACappedBadgeKeepsNinetyNineSoTheSameNumberDrawsNothing) {
    UI::NumberBadgeSprite* badge = UI::NumberBadgeSprite::create(3);
    badge->setNumber(0);
    EXPECT_FALSE(badge->isVisible());
    badge->setNumber(150);
    EXPECT_TRUE(badge->isVisible());
    BitmapLabelEx* capped = badge->getNumberLabel();
    ASSERT_NE(capped, nullptr);
    EXPECT_EQ(capped->getString(), "99+");
    EXPECT_EQ(badge->getNumber(), 99u);
    badge->setNumber(99);
    EXPECT_EQ(badge->getNumberLabel(), capped) << "no new label for the number stored";
    EXPECT_EQ(capped->getString(), "99+");
    badge->setNumber(7);
    // 7 differs from the stored 99, so a new label object replaces the old one.
    ASSERT_NE(badge->getNumberLabel(), capped);
    EXPECT_EQ(badge->getNumberLabel()->getString(), "7");
    EXPECT_EQ(capped->getParent(), nullptr) << "the old label is taken off";
    // The children are the badge picture and the one current label; an old label left on would
    // make three.
    EXPECT_EQ(badge->getChildrenCount(), 2u);
}

}  // namespace
