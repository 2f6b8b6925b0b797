// The page selector: its buttons, the window of pages they show, and
// arrows and "..." that never choose a page past the last.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameWorld.h"
#include "base/RefMap.h"
#include "ui/CenterPlacementNode.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/PagerNode.h"
#include "ui/TouchComponent.h"
#include "ui/UICacheOwner.h"

namespace {

// Serves the pager the three layouts it looks up by name, in place of a real scene. Lookups go to
// the list, so a name not added here has no layout behind it.
class LayoutOwner : public UICacheOwner {
public:
    LayoutOwner() {
        layouts.addLayout("arrow_left", engine::Rect(20, 900, 40, 40), 0);
        layouts.addLayout("arrow_right", engine::Rect(580, 900, 40, 40), 0);
        layouts.addLayout("select_paging_button", engine::Rect(320, 910, 0, 0), 0);
    }
    LayoutCache* getCacheLayout(const std::string& name) const override { return layouts.getObject(name); }
    LayoutCacheList layouts;
};

class PagerNodeTest : public tv2test::GameTestFixture {
protected:
    // Hands back null when create refuses the sizes, so the callback is set only on a real pager.
    // Each reported page is appended to pages, which lets a test check the latest report with
    // pages.back().
    CPagerNode* make(int items, int perPage) {
        CPagerNode* pager = CPagerNode::create(&owner, items, perPage);
        if (pager) pager->setPageCallback([this](int page) { pages.push_back(page); });
        return pager;
    }
    // Calls onTap directly, so neither touch position nor hit testing plays a part. A failed
    // ASSERT here leaves only this helper, and the calling test goes on.
    static void tap(engine::Node* node) {
        TouchComponent* touch = ccsutil::node::getTouchComponent(node);
        ASSERT_NE(touch, nullptr);
        touch->onTap();
    }
    // Finds the current button by its colour and returns its tag, or -1 if none has the default
    // colour. Children whose tag is not above 0 are passed over, because the row holds one child
    // more than it has buttons.
    static int highlighted(CPagerNode* pager) {
        int found = -1;
        for (engine::Node* child : pager->getButtonRow()->getChildren()) {
            if (child->getTag() > 0 && child->getColor() == GameSprite::DEFAULT_COLOR) found = child->getTag();
        }
        return found;
    }
    LayoutOwner owner;
    std::vector<int> pages;
};

TEST_F(PagerNodeTest, PagesAndButtonsByTheItemCount) {
    // Pages round up: 95 items at 10 a page make 10 pages, 90 make exactly 9. A tenth button reads
    // "..." even when there are exactly 10 pages, as with 100 items.
    const struct {
        int items, perPage, pages, buttons;
        const char* last;
    } cases[] = {
        {95, 10, 10, 10, "..."}, {90, 10, 9, 9, "9"}, {100, 10, 10, 10, "..."}, {5, 10, 1, 1, "1"}, {30, 10, 3, 3, "3"},
    };
    for (const auto& c : cases) {
        CPagerNode* pager = make(c.items, c.perPage);
        ASSERT_NE(pager, nullptr);
        EXPECT_EQ(pager->getPageCount(), c.pages) << c.items;
        EXPECT_EQ(pager->getButtonRow()->getChildrenCount(), static_cast<size_t>(c.buttons + 1)) << c.items;
        EXPECT_EQ(pager->getButtonText(1), "1");
        EXPECT_EQ(pager->getButtonText(c.buttons), c.last) << c.items;
        EXPECT_EQ(highlighted(pager), 1);
    }
    EXPECT_EQ(CPagerNode::create(&owner, 10, 0), nullptr) << "no page size";
}

TEST_F(PagerNodeTest, NinetyFiveItemsShowNineNumbersAndAnEllipsis) {
    CPagerNode* pager = make(95, 10);
    for (int t = 1; t <= 9; ++t) EXPECT_EQ(pager->getButtonText(t), std::to_string(t));
    EXPECT_EQ(pager->getButtonText(10), "...");
    pager->setCurrentPage(4);
    // Pages count from 0 and tags from 1, so page 4 lights button 5 while the callback still
    // receives 4.
    EXPECT_EQ(highlighted(pager), 5);
    EXPECT_EQ(pages.back(), 4);
    // Layout y runs down and node y runs up, hence 900 becomes -900.
    EXPECT_EQ(pager->getLeftArrow()->getPosition(), engine::Vec2(20, -900));
    EXPECT_EQ(pager->getButtonRow()->getPosition(), engine::Vec2(320, -910));
}

TEST_F(PagerNodeTest, TheArrowsAndTheEllipsisStopOnTheLastPage) {
    const struct {
        int items;
    } cases[] = {{95}, {100}, {125}};
    for (const auto& c : cases) {
        CPagerNode* pager = make(c.items, 10);
        const int last = pager->getPageCount() - 1;
        pager->setCurrentPage(last);
        tap(pager->getRightArrow());
        EXPECT_EQ(pager->getCurrentPage(), last) << c.items;
        tap(pager->getRightArrow());
        EXPECT_EQ(pager->getCurrentPage(), last) << c.items;

        pager->setCurrentPage(0);
        // From page 0 the tenth slot would stand for page 9. With 125 items the last page is 12,
        // so landing there shows that the ellipsis jumps to the end and not to its own slot.
        tap(pager->getButtonRow()->getChildByTag(10));
        EXPECT_EQ(pager->getCurrentPage(), last) << "the ellipsis: " << c.items;
        tap(pager->getLeftArrow());
        EXPECT_EQ(pager->getCurrentPage(), last - 1);
        pager->setCurrentPage(0);
        tap(pager->getLeftArrow());
        EXPECT_EQ(pager->getCurrentPage(), 0);
    }
}

TEST_F(PagerNodeTest, TheWindowFollowsTheCurrentPage) {
    CPagerNode* pager = make(200, 10);
    pager->setCurrentPage(15);
    // Page 15 takes the tenth slot, so the window starts at 15 - 9 = 6. Button t then stands for
    // page 6 + t - 1: button 2 shows "8" and button 3 selects page 8.
    EXPECT_EQ(pager->getFirstPage(), 6);
    EXPECT_EQ(pager->getButtonText(1), "...") << "pages before the window";
    EXPECT_EQ(pager->getButtonText(2), "8");
    EXPECT_EQ(pager->getButtonText(10), "16") << "the current button shows its number";
    tap(pager->getButtonRow()->getChildByTag(3));
    EXPECT_EQ(pager->getCurrentPage(), 8);
    // Page 2 lies left of the window that began at 6, so the window now begins at page 2 itself.
    // Button 1 is the current one and shows "3", although pages 0 and 1 come before it.
    pager->setCurrentPage(2);
    EXPECT_EQ(pager->getFirstPage(), 2);
    EXPECT_EQ(highlighted(pager), 1);
    EXPECT_EQ(pager->getButtonText(1), "3");
}

}  // namespace
