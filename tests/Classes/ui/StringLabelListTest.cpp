// The rich-text label: runs with shadows, block placement, the size and line
// queries, and actions through the driver sprite.
#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "core/ActionInterval.h"
#include "label/FontAtlas.h"
#include "core/Scene.h"
#include "player/UserFontSetting.h"
#include "common/Screen.h"
#include "ui/GameSprite.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// Gives null for a child that is not a StringLabel. With shadows on, the children come in pairs,
// shadow first, so run n is at index 2n + 1 and its shadow at 2n; without shadows run n is at
// index n.
StringLabel* labelAt(const StringLabelList* list, size_t i) {
    return dynamic_cast<StringLabel*>(list->getChildren().at(i));
}

// Each test builds a list through make, gives it tagged text and inspects the child labels. UI
// coordinates have y pointing down, so a larger y is lower on the screen, while engine actions
// move with y up.
class StringLabelListTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        Screen::setWindowSize(0, 0);
    }
    // A list with the box and base style every caller sets first.
    static StringLabelList* make(const std::string& font = "") {
        // The new list belongs to the autorelease pool. A test that clears the pool or steps
        // frames and still needs the list must hold it first, by a parent, a RefPtr or retain.
        StringLabelList* list = StringLabelList::create();
        // Without a name the list keeps the active font that create gave it.
        if (!font.empty()) list->setFontName(font);
        list->setBasePosition(100, 200);
        list->setBaseAlign(1);
        list->setBaseFontSize(20);
        list->setWidth(400);
        list->setHeight(100);
        // With no extra space the rows are one font size apart: at base y 200 and size 20 the
        // first row's runs are at y 220 and the second row's at 240.
        list->setLineSpace(0);
        return list;
    }
};

TEST_F(StringLabelListTest, EveryRunHasAShadowUnderItOneUnitAway) {
    StringLabelList* list = make();
    list->changeString("<color=255:0:0>Red</color>Plain");
    ASSERT_EQ(list->getChildrenCount(), 4u);
    // Lines are counted by run here, not by row: Red and Plain stand side by side with no break
    // between them and still give 2. Shadows do not count.
    EXPECT_EQ(list->getCountLines(), 2);
    EXPECT_EQ(list->getTagString(), "<color=255:0:0>Red</color>Plain");
    EXPECT_EQ(list->getString(), "<color=255:0:0>Red</color>Plain");
    const StringLabel* shadow = labelAt(list, 0);
    const StringLabel* red = labelAt(list, 1);
    ASSERT_NE(shadow, nullptr);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(shadow->getString(), "Red");
    EXPECT_EQ(shadow->getColor(), Color3B(0, 0, 0));
    EXPECT_EQ(red->getColor(), Color3B(255, 0, 0));
    // One unit right and one down, as UI y grows downward. The runs below have y 220 and their
    // shadows 221.
    EXPECT_EQ(shadow->getOffsetX(), red->getOffsetX() + 1);
    EXPECT_EQ(shadow->getOffsetY(), red->getOffsetY() + 1);
    // Code 7 puts the label's bottom left corner on its point, so runs of different sizes in a row
    // share a bottom edge.
    EXPECT_EQ(shadow->getAlign(), 7);
    // The run's bottom-left corner at the block position plus its offsets.
    EXPECT_FLOAT_EQ(red->getX(), 100 + red->getOffsetX());
    EXPECT_FLOAT_EQ(red->getY(), 200 + 20);
    EXPECT_FLOAT_EQ(shadow->getY(), 200 + 21);
    // A line's label is the first child of its pair, which is the shadow while shadows are on. The
    // index after the last line gives null.
    EXPECT_EQ(list->getLineLabel(0), shadow);
    EXPECT_EQ(list->getLineLabel(1), list->getChildren().at(2));
    EXPECT_EQ(list->getLineLabel(2), nullptr);
    // Children 1 and 3 are the two runs. The widths are added as floats and cut to an int once, at
    // the end.
    const float runs = red->getContentSize().width + labelAt(list, 3)->getContentSize().width;
    EXPECT_EQ(list->getStringWidth(), static_cast<int>(runs)) << "shadows not counted";

    // The switch rebuilds the labels at once, without another changeString. The list's children
    // are new, so shadow and red from above no longer stand for them and the labels are fetched
    // again.
    list->setShadowFlg(false);
    ASSERT_EQ(list->getChildrenCount(), 2u) << "rebuilt without shadows";
    EXPECT_EQ(list->getCountLines(), 2);
    EXPECT_EQ(labelAt(list, 0)->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(list->getLineLabel(1), list->getChildren().at(1));
    EXPECT_EQ(list->getStringWidth(), static_cast<int>(runs));
}

// A size tag's int as the label's float came back through a bare cast:
// INT_MAX rounds up to 2^31, past the int range.
TEST_F(StringLabelListTest, AShadowTakesItsRunsSizeAtEveryTaggedSize) {
    // One ordinary size, both ends of the int range and zero, so the conversion is tried at its
    // limits as well as in the middle.
    for (const char* size : {"24", "2147483647", "-2147483648", "0"}) {
        StringLabelList* list = make();
        list->changeString(std::string("<size=") + size + ">Big");
        ASSERT_EQ(list->getChildrenCount(), 2u) << size;
        const StringLabel* shadow = labelAt(list, 0);
        const StringLabel* run = labelAt(list, 1);
        ASSERT_NE(shadow, nullptr) << size;
        ASSERT_NE(run, nullptr) << size;
        // Compared with each other, not with the tag's number, because the label may hold an
        // extreme size at its own limit.
        EXPECT_EQ(shadow->getSystemFontSize(), run->getSystemFontSize()) << size;
        EXPECT_GE(list->getStringWidth(), 0) << size;
        EXPECT_GE(list->getStringHeight(), 0) << size;
    }
}

// A few hundred bytes of size tags once kept an atlas per size, each of 64 MiB
// pages, for the life of the process: 466 bytes reached 2.7 GB. Sizes are held at the label's maximum and
// atlases nobody holds are released past a few.
TEST_F(StringLabelListTest, SizeTagsKeepTheFontAtlasesBounded) {
    // Drops atlases that earlier tests left unused, so the difference taken below is not blurred
    // by their release.
    FontAtlas::purgeUnused();
    const size_t before = FontAtlas::getCachedBytes();
    std::string huge;
    // Six neighbouring sizes, 600 to 605. Were each kept as its own size, every one would need an
    // atlas of its own.
    for (int size = 600; size < 606; ++size) huge += "<size=" + std::to_string(size) + ">Wg";
    {
        // The reference keeps the list, and with it the atlases in use, alive while the bytes are
        // read; the end of the block lets it go.
        RefPtr<StringLabelList> list(make());
        list->changeString(huge);
        // 16,777,216 bytes for the large page plus 4,194,304 for the base size's, 20 MiB together.
        // A second large page would break the bound.
        EXPECT_LE(FontAtlas::getCachedBytes() - before, size_t(2048 * 2048 * 4 + 1024 * 1024 * 4))
            << "one page at the largest size for every tag, and the base size's";
    }
    std::string many;
    // Forty sizes, 10 to 49, small enough to stay different from each other, so this part tests
    // the number of atlases, not their bytes.
    for (int size = 10; size < 50; ++size) many += "<size=" + std::to_string(size) + ">Wg";
    // Showing the same text three times catches atlases that pile up from one showing to the next.
    for (int shown = 0; shown < 3; ++shown) {
        RefPtr<StringLabelList> list(make());
        list->changeString(many);
        // Takes back the pool's hold on the list, so the RefPtr is the last holder and the list
        // goes at the end of each round.
        AutoreleasePool::getInstance()->clear();
    }
    make()->changeString("plain");
    AutoreleasePool::getInstance()->clear();
    EXPECT_LE(FontAtlas::getCachedCount(), FontAtlas::kKeptUnused + 2) << "the texts are gone, a few atlases stay";
}

// The two children belong to A; the coloured space adds neither a label nor a shadow. An empty
// string then clears the list, and its rectangle shrinks to zero size at the base position instead
// of moving to the origin.
TEST_F(StringLabelListTest, ARunOfOneSpaceLeavesNoLabelAndNoShadow) {
    StringLabelList* list = make();
    list->changeString("A<color=255:0:0> ");
    ASSERT_EQ(list->getChildrenCount(), 2u);
    EXPECT_EQ(labelAt(list, 1)->getString(), "A");
    list->changeString("");
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(list->getStringHeight(), 0);
    EXPECT_EQ(list->getRect(), Rect(100, 200, 0, 0));
}

TEST_F(StringLabelListTest, RunsAreMeasuredInTheListsFontAndTheActiveFontComesBack) {
    // Two different names, so that a mix-up between the list's own font and the active one shows.
    UserFontSetting::shared()->setFontName("Active.ttf");
    StringLabelList* list = make("Other.ttf");
    list->changeString("x");
    EXPECT_EQ(labelAt(list, 1)->getSystemFontName(), "Other.ttf");
    EXPECT_EQ(labelAt(list, 0)->getSystemFontName(), "Other.ttf") << "the shadow too";
    // The active font is shared by the whole process. If building a list left its own font there,
    // the next list created would take it over, as the check below would show.
    EXPECT_EQ(UserFontSetting::shared()->getFontName(), "Active.ttf");
    EXPECT_EQ(StringLabelList::create()->getFontName(), "Active.ttf") << "a new list takes the active font";
}

TEST_F(StringLabelListTest, TheHiraginoFontSitsAnEighthOfTheSizeLower) {
    StringLabelList* plain = make();
    StringLabelList* shifted = make(StringLabelList::SHIFTED_FONT_NAME);
    plain->changeString("ab");
    shifted->changeString("ab");
    // The shift is a whole number: 20 / 8 is cut from 2.5 to 2, which puts the run at y 222
    // against 220.
    EXPECT_FLOAT_EQ(labelAt(shifted, 1)->getY(), labelAt(plain, 1)->getY() + 2);
    shifted->setBaseFontSize(23);
    // Places the existing runs again without laying out the text. The run keeps its offset from
    // size 20 and stays at 222; a new layout would have moved it to the row of size 23.
    shifted->updatePosition();
    EXPECT_FLOAT_EQ(labelAt(shifted, 1)->getY(), labelAt(plain, 1)->getY() + 2) << "23 / 8 is 2";
    // The shift is applied to the labels, so the base position reads back as it was set.
    EXPECT_FLOAT_EQ(shifted->getBaseY(), 200);
}

TEST_F(StringLabelListTest, LookAndOrderGoToEveryLabelButTheDriver) {
    StringLabelList* list = make();
    list->changeString("a<br>b");
    // Adds the hidden driver sprite as a fifth child after the two pairs, so the label indexes 0
    // to 3 stay valid.
    list->runStringAction(DelayTime::create(5));
    GameSprite* driver = list->getDriver();
    ASSERT_NE(driver, nullptr);
    EXPECT_FALSE(driver->isVisible());
    EXPECT_EQ(list->getCountLines(), 2) << "the driver is not a line";
    EXPECT_EQ(list->getLineLabel(1), list->getChildren().at(2));
    // 300 - 256 = 44: the value wraps, it is not held at 255.
    list->setOpacity(300);
    EXPECT_EQ(list->getOpacity(), 44) << "the low 8 bits";
    EXPECT_EQ(labelAt(list, 3)->getOpacity(), 44);
    list->setZorder(7);
    EXPECT_EQ(list->getLocalZOrder(), 7);
    // The labels take the list's order and the driver keeps 0. Sorted by z it would come before
    // them and shift every index used with labelAt, so the order is put back before the next
    // lookups.
    for (const Node* child : list->getChildren()) EXPECT_EQ(child->getLocalZOrder(), child == driver ? 0 : 7);
    list->setZOrder(0);  // the children back in their order
    list->setIsVisible(false);
    EXPECT_FALSE(list->getIsVisible());
    EXPECT_FALSE(labelAt(list, 2)->isVisible());
    list->setVisible(true);
    EXPECT_TRUE(labelAt(list, 2)->isVisible());
    EXPECT_FALSE(driver->isVisible()) << "the driver stays hidden";
    // Rotation, unlike order and visibility, is handed to the driver too.
    list->setRotationChild(30);
    EXPECT_FLOAT_EQ(driver->getRotation(), 30);
    EXPECT_FLOAT_EQ(labelAt(list, 1)->getRotation(), 30);

    const float h0 = list->getLineLabel(0)->getContentSize().height;
    // Labels' stored y: 220, 221 (line 0), 240, 241 (line 1).
    EXPECT_EQ(list->getStringHeight(), static_cast<int>((241 + h0 / 2) - (220 - h0 / 2)));
    const Rect rect = list->getRect();
    EXPECT_EQ(rect.origin, Vec2(100, 200));
    EXPECT_FLOAT_EQ(rect.size.height, (241 + h0 / 2) - (220 - h0 / 2));

    // Takes the driver away together with the labels, although its action has not finished.
    list->removeLayer();
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(list->getDriver(), nullptr);
}

TEST_F(StringLabelListTest, AMoveCarriesTheBlockAndTheDriverGoesWhenItEnds) {
    Scene* scene = runScene();
    StringLabelList* list = make();
    // Actions are stepped for nodes in a running scene, so the list has to be added before frames
    // can move it.
    scene->addChild(list);
    list->changeString("Go");
    const float offsetX = labelAt(list, 1)->getOffsetX();
    list->runStringAction(MoveBy::create(0.5f, Vec2(60, -30)));  // engine y up: 30 lower in UI space
    ASSERT_TRUE(list->isRunningAction());
    stepFrames(15);
    // 60 units over 30 frames are 2 a frame, so 15 frames give 130, and the tolerance of 3 allows
    // for one frame more or less.
    EXPECT_NEAR(list->getBaseX(), 130, 3) << "half way";
    EXPECT_NEAR(labelAt(list, 1)->getX(), list->getBaseX() + offsetX, 0.01);
    // 35 frames in all, five past the end of the action, which leaves time for the driver to be
    // removed.
    stepFrames(20);
    EXPECT_FALSE(list->isRunningAction());
    EXPECT_EQ(list->getDriver(), nullptr);
    EXPECT_EQ(list->getChildrenCount(), 2u);
    EXPECT_FLOAT_EQ(list->getBaseX(), 160);
    // The action goes 30 down in engine space, which is 200 + 30 in UI space. At the end the
    // values must be exact, with no rounding left over from the steps.
    EXPECT_FLOAT_EQ(list->getBaseY(), 230);
    EXPECT_FLOAT_EQ(labelAt(list, 1)->getX(), 160 + offsetX);
}

TEST_F(StringLabelListTest, APausedBlockResumes) {
    Scene* scene = runScene();
    StringLabelList* list = make();
    scene->addChild(list);
    list->changeString("Go");
    list->runStringAction(MoveBy::create(0.5f, Vec2(60, 0)));
    // Six of the 30 frames, so the block is stopped well before its end and has a way left to go.
    stepFrames(6);
    list->pauseAnime();
    const float pausedAt = list->getBaseX();
    // Long enough to finish the move if the pause did not hold.
    stepFrames(30);
    EXPECT_FLOAT_EQ(list->getBaseX(), pausedAt) << "paused";
    EXPECT_TRUE(list->isRunningAction()) << "its actions still count as running";
    list->resumeAnime();
    // More than the frames still missing, so the block must arrive at 160 and not at a point
    // counted from the pause.
    stepFrames(40);
    EXPECT_FLOAT_EQ(list->getBaseX(), 160) << "went on to the end";
    EXPECT_EQ(list->getDriver(), nullptr);

    list->resumeAnime();  // nothing to resume
    list->runStringAction(FadeTo::create(0.5f, 0));
    // No frame is stepped after the fade began: stopping has to remove the driver by itself, not
    // at the next update.
    list->stopStringActions();
    EXPECT_EQ(list->getDriver(), nullptr);
    EXPECT_FALSE(list->isRunningAction());
}

TEST_F(StringLabelListTest, AFadeAndAScaleOfTheDriverReachEveryRun) {
    Scene* scene = runScene();
    StringLabelList* list = make();
    scene->addChild(list);
    list->changeString("a<br>b");
    // Both actions take 15 frames and run side by side on the one driver, whose opacity and scale
    // are passed on to the labels.
    list->runStringAction(Spawn::create(FadeTo::create(0.25f, 0), ScaleTo::create(0.25f, 2)));
    stepFrames(30);
    EXPECT_EQ(list->getOpacity(), 0);
    EXPECT_EQ(labelAt(list, 3)->getOpacity(), 0);
    EXPECT_FLOAT_EQ(labelAt(list, 3)->getScale(), 2);
    // The driver is gone by now, so the scale of 2 it left on the runs has to give way to the
    // list's own.
    list->setScale(1.5f);
    stepFrames(1);
    EXPECT_FLOAT_EQ(labelAt(list, 0)->getScale(), 1.5f) << "without a driver the runs take the list's scale";
}

// The frame's drain is the last one a dropped list sees at shutdown (and at
// the end of each fuzz input): its labels and shadows must go in that drain,
// not be handed to a drain that never comes.
TEST_F(StringLabelListTest, ADroppedListTakesItsLabelsAlongInTheSameDrain) {
    struct Case {
        const char* text;
        bool shadows;
        bool droppedInTheDrain;  // else released by its last holder between frames
    };
    // The texts cover several runs in a row, a break, a change of size, a centred part and an
    // empty row. The third and fourth cases share one text and differ in who lets go last.
    const Case cases[] = {
        {"<color=255:0:0>Red</color>Plain<br>two", true, true},
        {"<color=255:0:0>Red</color>Plain<br>two", false, true},
        {"<size=30>big</size> <center>mid<br><br>end", true, true},
        {"<size=30>big</size> <center>mid<br><br>end", true, false},
        {"one run", false, false},
    };
    AutoreleasePool* pool = AutoreleasePool::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The shadow flag is set before the text, so the labels are built once, in their final
        // form.
        const auto build = [&] {
            StringLabelList* list = make();
            list->setShadowFlg(c.shadows);
            list->changeString(c.text);
            return list;
        };
        // Fonts and atlases are made once and kept.
        build();
        // The first clear may hand further objects to the pool while it destroys the list; the
        // second takes those as well, so the baseline does not depend on the behaviour under test.
        pool->clear();
        pool->clear();
        // Counts every live Ref object, so a single label or shadow left behind shows as a
        // difference.
        const long before = Ref::liveObjectCount();

        StringLabelList* list = build();
        ASSERT_GT(list->getChildrenCount(), 0u);
        // Now there are two holds: the pool's from create and this one. The branches below give
        // them up in opposite order.
        list->retain();
        if (c.droppedInTheDrain) {
            // Leaves the pool as the last holder, so the list is destroyed in the middle of the
            // clear.
            list->release();
            pool->clear();
        } else {
            // Here the clear merely takes the pool's hold; the release after it destroys the list
            // outside any drain, and nothing may be put in the pool at that point either.
            pool->clear();
            list->release();
        }
        EXPECT_EQ(pool->size(), 0u) << "nothing handed on to the next frame";
        EXPECT_EQ(Ref::liveObjectCount(), before);
    }
}

}  // namespace
