// The full illustration pages of the library: the pinch's limits, the clamp
// that keeps the picture under the screen's foot point, the comment cycle,
// the title's sizes, the drag and its release, multi-touch while a page
// lives, and the arms page's overlay toggle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "HostStorageDir.h"
#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "item/ArmDetailImageScene.h"
#include "item/UnitDetailImageScene.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"

using engine::Size;
using engine::Vec2;

namespace {

// Each test opens a page of its own through open(), or builds one itself when it needs another
// class. The fixture's reference keeps that page alive until the test or TearDown lets go of it.
class DetailImagePageTest : public tv2test::GameLayersFixture {
protected:
    void SetUp() override {
        tv2test::GameLayersFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(storage.open("detail-image"));
    }
    void TearDown() override {
        // The page goes first, and the pool is drained, while the storage host is still open:
        // ending a page makes a multi-touch call on that host, so closing the storage earlier
        // would leave the call without its receiver.
        page.reset();
        engine::AutoreleasePool::getInstance()->clear();
        storage.close();
        tv2test::GameLayersFixture::TearDown();
    }
    UnitDetailImageScene* open(UnitMst* unit) {
        page = engine::RefPtr<UnitDetailImageScene>(new UnitDetailImageScene());
        page->setParam(unit, true, 16);
        page->initialize();
        return page.get();
    }
    tv2test::HostStorageDir storage;
    engine::RefPtr<UnitDetailImageScene> page;
};

TEST_F(DetailImagePageTest, APinchStaysWithinHalfAndThreeTimes) {
    struct Case {
        float zoom;
        int last, now;
        float expected;
    };
    // The new zoom is the old one times now / last, held to 0.5 through 3. So 2.0 * 300 / 100 = 6
    // becomes 3, and 0.6 * 50 / 100 = 0.3 becomes 0.5. A last distance of 0 gives no ratio, and
    // the zoom stays 1.5.
    const Case cases[] = {{1.0f, 100, 200, 2.0f}, {2.0f, 100, 300, 3.0f}, {1.0f, 100, 20, 0.5f},
                          {0.6f, 100, 50, 0.5f},  {1.5f, 0, 300, 1.5f},   {1.0f, 100, 100, 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.expected, UnitDetailImageScene::pinchZoom(c.zoom, c.last, c.now)) << c.zoom << " " << c.now;
}

TEST_F(DetailImagePageTest, AtExactlyOneTheLayersBesideThePictureShowAgain) {
    open(nullptr);
    LayerManager* layers = LayerManager::getInstance();
    // The first call only gives the starting distance of 100, and the next one at 200 doubles the
    // zoom. Going back to 100 halves it to exactly 1, where layers 2 and 4 must be visible again.
    page->setPinch(Vec2(0, 0), Vec2(100, 0));
    page->setPinch(Vec2(0, 0), Vec2(200, 0));
    EXPECT_FLOAT_EQ(2.0f, page->getZoom());
    EXPECT_FALSE(layers->get(page->layerAt(2))->isVisible());
    EXPECT_FALSE(layers->get(page->layerAt(4))->isVisible());
    page->setPinch(Vec2(0, 0), Vec2(100, 0));
    EXPECT_FLOAT_EQ(1.0f, page->getZoom());
    EXPECT_TRUE(layers->get(page->layerAt(2))->isVisible());
    EXPECT_TRUE(layers->get(page->layerAt(4))->isVisible());
}

// The foot point lies over the zoomed picture after any offset.
TEST_F(DetailImagePageTest, TheClampKeepsTheFootPointOverThePicture) {
    const Vec2 centre(320, 560);
    const Size base(480, 720);
    for (float zoom : {0.5f, 1.0f, 2.0f, 3.0f}) {
        const Size size(base.width * zoom, base.height * zoom);
        for (const Vec2& offset : {Vec2(0, 0), Vec2(900, 0), Vec2(-900, 0), Vec2(0, 900), Vec2(0, -900),
                                   Vec2(700, -700)}) {
            const Vec2 kept = UnitDetailImageScene::clampOffset(offset, centre, size, zoom);
            // The picture scales about the point (320, 576), so its centre moves as the zoom
            // changes. With the centre at y 560 and zoom 2 the shift is (560 - 576) * 1 = -16; in
            // x the centre lies on the point and the shift is 0.
            const float sx = (centre.x - 320) * (zoom - 1);
            const float sy = (centre.y - 576) * (zoom - 1);
            // A picture smaller than these limits gets a margin on both sides. At zoom 0.5 it is
            // 240 by 360, so mx is 80 and my is 208; from zoom 1 up both are 0.
            const float mx = size.width < 320 ? 320 - size.width : 0;
            const float my = size.height < 568 ? 568 - size.height : 0;
            const float left = kept.x + centre.x - size.width / 2 + sx - mx;
            const float right = kept.x + centre.x + size.width / 2 + sx + mx;
            // The offset has y up while these edges are measured with y down, so kept.y is
            // subtracted here where kept.x was added above.
            const float top = centre.y - size.height / 2 - kept.y + sy - my;
            const float bottom = centre.y + size.height / 2 - kept.y + sy + my;
            const float foot = 568 + 16 * zoom;
            EXPECT_LE(left, 320.01f) << zoom << " " << offset.x << "," << offset.y;
            EXPECT_GE(right, 319.99f) << zoom << " " << offset.x << "," << offset.y;
            EXPECT_LE(top, foot + 0.01f) << zoom << " " << offset.x << "," << offset.y;
            EXPECT_GE(bottom, foot - 0.01f) << zoom << " " << offset.x << "," << offset.y;
        }
    }
    // At zoom 1 the edges would be 90 and 570 across, 195 and 915 down, with the foot point at
    // (320, 584) well inside, so the clamp must return the offset untouched.
    EXPECT_EQ(Vec2(10, 5), UnitDetailImageScene::clampOffset(Vec2(10, 5), centre, base, 1.0f)) << "inside: kept";
}

TEST_F(DetailImagePageTest, CommentsStepTwoZeroOneAndNothingPassingEmptyWords) {
    struct Case {
        std::vector<std::string> words;
        std::vector<std::string> shown;  // after taps 1, 2, 3, 4
    };
    // From index 0 the taps go to word 2, word 0, word 1 and then nothing. An empty word is
    // skipped, so in the second case the third tap already reaches the blank step and the fourth
    // starts again at w2. With three empty words the index never leaves 0.
    const std::vector<Case> cases = {
        {{"w0", "w1", "w2"}, {"w2", "w0", "w1", ""}},
        {{"w0", "", "w2"}, {"w2", "w0", "", "w2"}},
        {{"", "", "w2"}, {"w2", "", "w2", ""}},
        {{"", "", ""}, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        const std::string words[3] = {c.words[0], c.words[1], c.words[2]};
        int index = 0;
        for (size_t tap = 0; tap < c.shown.size(); ++tap) {
            // The marker shows that the call writes its result even when that result is the empty
            // string; an untouched variable would still hold "?".
            std::string shown = "?";
            index = UnitDetailImageScene::nextComment(index, words, &shown);
            EXPECT_EQ(c.shown[tap], shown) << "tap " << tap + 1 << " of " << c.words[0] << c.words[1] << c.words[2];
            EXPECT_EQ(shown.empty(), index == 0);
        }
    }
}

TEST_F(DetailImagePageTest, TheTitleSizesByItsBytes) {
    struct Case {
        size_t bytes;
        int size;
        float width;
    };
    // The size drops from 36 to 33 at 24 bytes and to 31 at 32 bytes. The width is bytes * size +
    // 10, but short titles keep at least 294: 8 bytes give 298, while 5 bytes would give only 190
    // and so get 294.
    const Case cases[] = {{32, 31, 32 * 31 + 10}, {23, 36, 23 * 36 + 10}, {24, 33, 24 * 33 + 10},
                          {31, 33, 31 * 33 + 10}, {8, 36, 298}, {5, 36, 294}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.size, UnitDetailImageScene::titleFontSize(c.bytes)) << c.bytes;
        EXPECT_FLOAT_EQ(c.width, UnitDetailImageScene::titleWidth(c.bytes)) << c.bytes;
    }
}

TEST_F(DetailImagePageTest, ATapAdvancesTheCommentAndTheOverlayFollowsIt) {
    auto* unit = new UnitMst();
    unit->setUnitID(10011);
    UnitMstList::shared()->addObject(unit);
    auto* explain = new UnitExplainMst();
    explain->setUnitID(10011);
    // The record's first comment is word 2 of the cycle, its second is word 0 and its third is
    // word 1. That is why "third" appears on the first tap and "second" on the next.
    explain->setComment1("third");
    explain->setComment2("");
    explain->setComment3("second");
    UnitExplainMstList::shared()->storeRecord(explain);
    open(unit);
    page->tapPicture();
    EXPECT_EQ("third", page->getCommentText());
    EXPECT_TRUE(page->isOverlayShown());
    page->tapPicture();
    EXPECT_EQ("second", page->getCommentText()) << "the empty word 0 is passed over";
    page->tapPicture();
    // With word 1 already shown, the third tap reaches the blank step: the index returns to 0 and
    // the overlay hides with it.
    EXPECT_EQ(0, page->getCommentIndex());
    EXPECT_FALSE(page->isOverlayShown());
}

// A page whose picture the test sets.
class PicturePage : public UnitDetailImageScene {
public:
    using UnitDetailImageScene::setImage;
};

TEST_F(DetailImagePageTest, ADragMovesThePictureWithYUpEvenUnderTheSlop) {
    engine::RefPtr<PicturePage> picture(new PicturePage());
    picture->setParam(nullptr, true, 16);
    picture->initialize();
    // A picture wider and taller than the screen, about its middle.
    picture->setImage(Vec2(320, 560), Size(960, 1400));
    picture->dragTo(Vec2(4, 0));
    EXPECT_EQ(Vec2(4, 0), picture->getOffset()) << "4 units are under the slop and still move it";
    // dragTo takes the whole distance from the start of the drag, not the step since the last
    // call: x stays 4 here and does not become 8.
    picture->dragTo(Vec2(4, 20));
    EXPECT_EQ(Vec2(4, -20), picture->getOffset()) << "the offset is kept with y up";
    EXPECT_EQ(Vec2(4, -20), LayerManager::getInstance()->get(picture->layerAt(3))->getPosition());
    // With a width of 960 about x 320, the left edge reaches the foot point at an offset of 480,
    // so a drag of 2000 has to be cut short.
    picture->dragTo(Vec2(2000, 20));
    EXPECT_LT(picture->getOffset().x, 2000 - 4) << "the clamp holds the picture under the foot point";
    picture->resetParams();
    EXPECT_EQ(Vec2(0, 0), picture->getOffset());
}

TEST_F(DetailImagePageTest, MultiTouchIsOnWhileAnIllustrationPageLives) {
    // Calls are counted from here, so whatever the host recorded earlier does not matter.
    const size_t before = storage.host().multipleTouchCalls().size();
    open(nullptr);
    ASSERT_EQ(before + 1, storage.host().multipleTouchCalls().size());
    EXPECT_EQ("enableMultipleTouch", storage.host().multipleTouchCalls().back());
    page.reset();
    // Dropping the fixture's reference is followed by draining the pool, so that no pending
    // release keeps the page alive past the check below.
    engine::AutoreleasePool::getInstance()->clear();
    ASSERT_EQ(before + 2, storage.host().multipleTouchCalls().size());
    EXPECT_EQ("disableMultipleTouch", storage.host().multipleTouchCalls().back());
}

TEST_F(DetailImagePageTest, TheArmsPagesTapTogglesItsOverlay) {
    engine::RefPtr<ArmDetailImageScene> arms(new ArmDetailImageScene());
    arms->setParam(nullptr, true, 16);
    arms->initialize();
    EXPECT_EQ(ArmDetailImageScene::SCENE_ID, 21001);
    // The overlay starts hidden, and here each tap flips it. No comment text is involved, unlike
    // on the unit page, where the overlay follows the words.
    for (bool shown : {true, false, true}) {
        arms->tapPicture();
        EXPECT_EQ(shown, arms->isOverlayShown());
    }
}

}  // namespace
