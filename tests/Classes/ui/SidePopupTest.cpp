/*
 * Drives the shared notice list one update at a time and checks each notice's state, place and
 * opacity against exact frame counts. A text passed to addObject() takes a free slot, slides in
 * from the right edge, stays, fades and leaves the slot idle for another text. The list outlives a
 * single test, so the fixture resets it on both sides, while the layers that hold its boxes and
 * labels are open.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameWorld.h"
#include "label/Label.h"
#include "common/CommonUtils.h"
#include "ui/LayerManager.h"
#include "ui/SidePopupObjectList.h"
#include "ui/GameSprite.h"

namespace {

class SidePopupTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        list()->resetForTests();
    }
    void TearDown() override {
        list()->resetForTests();
        tv2test::GameWorld::closeLayers();
        tv2test::GameTestFixture::TearDown();
    }
    static SidePopupObjectList* list() { return SidePopupObjectList::shared(); }
};

TEST_F(SidePopupTest, ANoticeRunsTenPlusNinetyPlusThirtyFramesThenIsIdle) {
    list()->addObject("Quest cleared");
    SidePopupObject* notice = list()->getObject(0);
    ASSERT_EQ(notice->getState(), SidePopupObject::STATE_SLIDE_IN);
    EXPECT_EQ(notice->getLabel()->getString(), "Quest cleared");
    const float width = static_cast<float>(CommonUtils::getScreenWidth());
    EXPECT_EQ(notice->getStartPoint(), engine::Vec2(width, 200));
    EXPECT_EQ(notice->getTargetPoint(), engine::Vec2(width - 120, 200));
    std::vector<int> opacities;
    int frames = 0;
    // The cap of 200 ends the loop if the notice never becomes idle, and the count of 130 below
    // then fails.
    for (; frames < 200 && !notice->isIdle(); ++frames) {
        // Read before the update, so that the step which ends the fade is still recorded. The
        // update at frame 99 only enters the fade, and frames 100 to 129 give the 30 values.
        const bool fading = notice->getState() == SidePopupObject::STATE_FADE_OUT;
        list()->update();
        if (frames == 4) {
            // Five of the ten slide frames cover 120 x 5 / 10 = 60 units.
            EXPECT_FLOAT_EQ(notice->getPlacedPoint().x, width - 60) << "half-way after five frames";
        }
        if (frames == 9) {
            EXPECT_EQ(notice->getState(), SidePopupObject::STATE_SHOW);
            EXPECT_EQ(notice->getPlacedPoint(), notice->getTargetPoint());
        }
        if (frames == 99) {
            EXPECT_EQ(notice->getState(), SidePopupObject::STATE_FADE_OUT);
        }
        if (fading) opacities.push_back(notice->getBox()->getOpacity());
    }
    EXPECT_EQ(frames, 130);
    ASSERT_EQ(opacities.size(), 30u);
    // The values fit 240 less 8 per update: 232, 224 and, after 30 updates, 0.
    EXPECT_EQ(opacities.front(), 232);
    EXPECT_EQ(opacities[1], 224);
    EXPECT_EQ(opacities.back(), 0);
    EXPECT_EQ(notice->getLabel()->getOpacity(), 0);
}

TEST_F(SidePopupTest, FourNoticesInOneFrameShowThreeAndDropTheFourth) {
    for (const char* text : {"a", "b", "c", "d"}) list()->addObject(text);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(list()->getObject(slot)->isIdle()) << slot;
        EXPECT_FLOAT_EQ(list()->getObject(slot)->getStartPoint().y, 200.0f + 90.0f * slot);
    }
    EXPECT_EQ(list()->getObject(2)->getLabel()->getString(), "c");
    for (int i = 0; i < 130; ++i) list()->update();
    // All three being idle after 130 updates also shows that "d" was not queued, as it would
    // otherwise be running in a freed slot.
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(list()->getObject(slot)->isIdle()) << slot;
    list()->addObject("e");
    EXPECT_EQ(list()->getObject(0)->getLabel()->getString(), "e");
}

TEST_F(SidePopupTest, ABoxRemovedWithItsLayerIsMadeAgain) {
    list()->addObject("a");
    GameSprite* box = list()->getObject(0)->getBox();
    ASSERT_NE(box, nullptr);
    // Runs the first notice to its end, so that "b" goes into slot 0 again, the slot whose box is
    // about to be removed.
    for (int i = 0; i < 130; ++i) list()->update();
    LayerManager::getInstance()->get(LayerManager::LAYER_SIDE_POPUP)->removeAllChildren();
    list()->addObject("b");
    // The parent is compared, not the old pointer, because a new box could be given the address of
    // the old one.
    EXPECT_EQ(list()->getObject(0)->getBox()->getParent(),
              LayerManager::getInstance()->get(LayerManager::LAYER_SIDE_POPUP));
    EXPECT_EQ(list()->getObject(0)->getLabel()->getParent(),
              LayerManager::getInstance()->get(LayerManager::LAYER_SIDE_POPUP));
}

}  // namespace
