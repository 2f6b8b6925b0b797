// The item sell list: the selection mode and its frame, greying at 99, select
// all, the checks before a sale in order, the local sale with one queued
// request per sale, the Zod cap, the refused item and the scroll length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemListFixture.h"
#include "GLTestContext.h"
#include "common/ParamList.h"
#include "ui/NormalFooter.h"
#include "common/CommonUtils.h"
#include "common/Screen.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "item/ItemSellDetailScene.h"
#include "item/ItemSellScene.h"
#include "master/DefineMst.h"
#include "master/PointExchangeMst.h"
#include "player/UserPointInfo.h"
#include "protocol/request/ItemRequests.h"
#include "scene/ConfirmScene.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/Slider.h"
#include "ui/SpriteButton.h"
#include "ui/TextManager.h"
#include "unit/UnitListConfirmScene.h"

using namespace engine;

namespace {

// The cap is small enough to reach with a handful of items, and the opening amount lies 99000
// below it, so an ordinary sale here never raises the over-cap question. Tests that want that
// question move the amount close to the cap with setZod first.
constexpr int kMaxZod = 100000;
constexpr int kStartZod = 1000;

std::vector<std::string> sellLayout() { return itemtest::listLayout(); }

// The sell frame's own layout, drawn for the tall design.
std::vector<std::string> frameLayout() {
    // Each row begins with x and y and ends with the element's name. The y values 900 of
    // ope_info_frame and 920 of sell_btn are repeated as plain numbers in the short design test,
    // so changing them here breaks its sums.
    return {"0,900,640,130,0,ope_info_frame", "20,910,120,24,0,select_unit_cap",
            "160,910,100,24,0,select_unit_num", "20,950,120,24,0,sell_zod_cap",
            "160,950,100,24,0,sell_zod_value", "280,920,120,50,0,all_select_btn",
            "420,920,200,60,0,sell_btn"};
}

// Holds one sell scene per test over tables filled by hand. The helpers act through the scene's
// own touch methods and then step frames until the running scene changes, so a test must call
// open() after its rows and stacks are in place and before any helper that reads the scene.
class ItemSellTest : public itemtest::ItemListFixture {
protected:
    void SetUp() override {
        itemtest::ItemListFixture::SetUp();
        TV2_REQUIRE_GL();
        std::vector<std::string> frames = itemtest::itemFrameNames();
        for (const char* n : {"function_plate.png", "c_label_orange17_itemsale.png", "unit_label_getzod.png",
                              "btn_short_red1.png", "btn_short2.png", "btn_short_label_maximumchoice.png",
                              "btn_short_label_all_clear.png", "btn_middle1.png", "btn_middle2.png",
                              "btn_middle_label_sale.png", "btn_square_sub_label_list.png", "frame_grayout.png"})
            frames.push_back(n);
        useFrames();
        addFrames(frames);
        world.pack("itemsell.cpk", {{ItemSellScene::LAYOUT, itemtest::joinLines(sellLayout()), "", ""},
                                    {ItemSellScene::LAYOUT_FRAME, itemtest::joinLines(frameLayout()), "", ""},
                                    {ItemSellDetailScene::LAYOUT, "", "", ""},
                                    {ItemSellDetailScene::LAYOUT_PARTS, "", "", ""}});
        FileManager::shared()->bindCpkAndWait("itemsell.cpk");
        // The text before the comma is the key, the rest is what a dialog shows. The leading blank
        // in " never" matters: the refusal is put together from two texts and is expected to read
        // "Cannot sell: never".
        TextManager::shared()->addLines(
            {"ITEM_SELL_TITLE,Sell items", "ITEM_SELL_ZOD_OVER,Zod over", "UNIT_SELL_CAUTION_DIALOG_TITLE,Caution",
             "ITEM_SELL_CAUTION_DIALOG,Sell it?", "ITEM_SELL_DIALOG,Sell them?", "ITEM_SELL_RESULT,Sold",
             "ITEM_SELL_EMPTY_DIALOG,Pick first", "ITEM_SELL_UNSET_VALUE,No price",
             "SPHERE_NOT_PERMIT_SELL_MESSAGE,Cannot sell:", "ITEM_NOT_PERMIT_APPEND_IMPOSSIBLE, never"});
        auto* max = new DefineMst();
        max->setName("MAX_ZOD_CNT");
        max->setValue(std::to_string(kMaxZod));
        DefineMstList::shared()->addObject("MAX_ZOD_CNT", max);
        // This row is what getZod and setZod work on in the tests, so sums are written as
        // kStartZod plus the proceeds, for example 1000 + 150.
        auto* zod = new UserPointInfo();
        zod->setCommonType(UserPointInfoList::ZOD);
        zod->setValue(kStartZod);
        UserPointInfoList::shared()->addObject(zod);
        UserTeamInfo::shared()->setExtItemFrame(300);
        registerStandIns({ItemSellScene::BACK_SCENE_ID, ItemSellScene::LIST_SCENE_ID});
    }
    void TearDown() override {
        // The scene goes first, before the lists are emptied and the base fixture takes down what
        // it set up, so the fixture no longer holds a scene built on that data.
        scene.reset();
        UserMaterialInfoList::shared()->removeAllObjects();
        itemtest::ItemListFixture::TearDown();
    }
    static void registerStandIns(const std::vector<int>& ids) {
        for (int id : ids) SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new GameScene(); });
    }
    // An item of kind 1 with its sell price (0 for none) and caution type.
    static void sellRow(int id, int price, int caution, int frameLimit = 99, int rare = 1) {
        itemRow(id, 1, rare, frameLimit, id)->setCautionType(caution);
        // An item without a price is one with no exchange row at all, not one with a row of value
        // 0. The condition value below ties a row to its item by id.
        if (price <= 0) return;
        auto* row = new PointExchangeMst();
        row->setTargetType(20);
        row->setConditionType(2);
        row->setConditionValue(id);
        row->setPointType(30);
        row->setValue(price);
        PointExchangeMstList::shared()->addObject(row);
    }
    void open() {
        scene = RefPtr<ItemSellScene>(new ItemSellScene());
        run(scene.get());
        settle();
        // Cells are not all there as soon as the scene runs. Waiting for the drawing to end
        // matters to tests that look at masks and badges of late cells, such as index 100 of 101.
        stepUntil([&] { return scene->isDrawComplete(); }, 120);
    }
    // One item can fill several cells, so the id alone does not name a cell: 15 pieces at 10 a
    // cell are frame 1 and frame 2 of the same id. The result is -1 when no cell matches.
    int indexOf(int itemId, int frame = 1) const {
        const auto& entries = scene->getEntries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries.at(i)->getItemId() == itemId && entries.at(i)->getFrameNo() == frame) return static_cast<int>(i);
        return -1;
    }
    void tap(int itemId, int frame = 1) {
        const int index = indexOf(itemId, frame);
        // A failed ASSERT leaves only this helper, not the calling test. It keeps -1 from reaching
        // touchItemThum, but the test goes on with its next line.
        ASSERT_GE(index, 0) << itemId;
        scene->touchItemThum(index);
    }
    void enterSelection() {
        // The long touch lands on cell 0, so the list needs at least one entry before this is
        // called.
        scene->touchLongItemThum(0);
        // The next touch clears the long-touch flag.
        RefPtr<Touch> touch = adoptRef(new Touch());
        touch->setTouchInfo(0, Vec2(630, 10), Director::getInstance()->convertToGL(Vec2(630, 10)));
        scene->onTouchBegan(touch.get(), nullptr);
        ASSERT_TRUE(scene->isSelectMode());
    }
    // These three give null when another kind of scene is on top, so a test uses the same call to
    // check which dialog is up and to reach into it.
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(running()); }
    NoticeScene* notice() const { return dynamic_cast<NoticeScene*>(running()); }
    UnitListConfirmScene* listConfirm() const { return dynamic_cast<UnitListConfirmScene*>(running()); }
    // Waits for any initialised game scene other than the list, without caring which kind; the
    // caller checks the kind afterwards. If no dialog comes, the wait simply ends after its 30
    // steps and that later check fails.
    void waitDialog() {
        stepUntil(
            [&] {
                auto* top = dynamic_cast<GameScene*>(running());
                return top && top != scene.get() && top->isInitialized();
            },
            30);
        settle();
    }
    void waitGone(Scene* dialog) {
        // Only the address is compared and the dialog is never read, so it does not matter if it
        // has been freed by then.
        stepUntil([&] { return running() != dialog; }, 60);
        settle();
    }
    void answer(bool yes) {
        // The dialog has to be remembered before it is answered, because waitGone needs the scene
        // that was on top, and the answer may already bring in another one.
        Scene* top = running();
        if (ConfirmScene* dialog = confirm()) {
            yes ? dialog->answerYes() : dialog->answerNo();
        } else if (UnitListConfirmScene* list = listConfirm()) {
            yes ? list->answerYes() : list->answerNo();
        } else {
            ADD_FAILURE() << "no confirmation is up";
            return;
        }
        waitGone(top);
    }
    void closeNotice() {
        ASSERT_TRUE(notice());
        Scene* top = running();
        notice()->answerOk();
        waitGone(top);
    }
    // A cell without a mask sprite counts as not grey. The index has to be a real one: -1 from
    // indexOf would become a huge number in the cast to size_t.
    bool greyed(int index) const {
        const GameSprite* mask =
            scene->getCacheSprite(ItemListBaseScene::getCacheKey(scene->getEntries().at(static_cast<size_t>(index))),
                                  "mask");
        return mask && mask->isVisible();
    }
    // Picks the sales out of the shared request queue by type, so other queued requests do not
    // disturb the counts. The pointers still belong to the queue and are good only while it keeps
    // them.
    std::vector<ItemSellRequest*> queuedSales() const {
        std::vector<ItemSellRequest*> out;
        ConnectRequestList* queue = ConnectRequestList::shared();
        for (int i = 0; i < queue->getCount(); ++i)
            if (auto* r = dynamic_cast<ItemSellRequest*>(queue->getObject(i))) out.push_back(r);
        return out;
    }
    // The checks run until a dialog is up.
    void sellAndWait() {
        scene->touchSellBtn();
        waitDialog();
    }

    // This reference keeps the list alive while a dialog runs in its place, which lets tests
    // compare running() with it and read its selection afterwards.
    RefPtr<ItemSellScene> scene;
};

TEST(ItemSellScrollLength, TheFilterReleaseCellIsCountedOnce) {
    // Four items and the release cell fill one row of five: no empty row.
    struct Case {
        int entries;
        bool select;
        float expected;
    };
    // The length is rows times 100, less the 480 of view, plus 40, or plus 173 in selection mode.
    // Five entries are one row, giving -340 or -207; six need a second row, giving -240; none
    // gives -440. Negative results are expected as they are and not raised to 0.
    const std::vector<Case> cases = {
        {5, false, 100 - 480 + 40}, {5, true, 100 - 480 + 173}, {6, false, 200 - 480 + 40}, {0, false, -480 + 40}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ItemSellScene::scrollLength(c.entries, 100, 480, c.select), c.expected) << c.entries;
}

TEST_F(ItemSellTest, AFilteredListOfFourItemsAndTheReleaseCellScrollsOneRow) {
    for (int id = 101; id <= 104; ++id) {
        sellRow(id, 10, 0, 99, 2);
        stack(20, id, 1, 99);
    }
    // Hiding rarity 1 puts a filter in use and hides none of these.
    ItemSortInfo::shared()->setFilterState(ItemSortInfo::getBitRare(0), true);
    ItemSortInfo::shared()->setFlgWithSceneID(ItemSellScene::SCENE_ID);
    open();
    // The release cell is already among the five entries. Adding it once more would make six, so
    // two rows and a length of -240 instead of the -340 expected below.
    ASSERT_EQ(scene->getEntries().size(), 5u);
    EXPECT_FLOAT_EQ(scene->getScrollLength(), 100 - 480 + 40);
    enterSelection();
    EXPECT_FLOAT_EQ(scene->getScrollLength(), 100 - 480 + 173);
}

TEST_F(ItemSellTest, ALongTouchEntersSelectionModeAndSlidesTheFrameIn) {
    sellRow(101, 10, 0);
    stack(20, 101, 5, 99);
    open();
    GameLayer* frame = LayerManager::getInstance()->get(ItemSellScene::SELL_LAYER);
    ASSERT_TRUE(frame);
    EXPECT_FLOAT_EQ(frame->getPositionUI().y, ItemSellScene::FRAME_HIDDEN_Y);
    EXPECT_FALSE(scene->isSelectMode());
    enterSelection();
    // The mode changes at once, but the frame slides over several frames, so its position is read
    // only after 40 steps. The same holds for the way out further down.
    stepFrames(40);
    EXPECT_FLOAT_EQ(frame->getPositionUI().y, 0);
    EXPECT_FLOAT_EQ(scene->getScrollLength(), 100 - 480 + 173);
    ASSERT_TRUE(scene->getSellButton());
    // With nothing chosen the sell button is disabled although the mode is on; the first chosen
    // cell enables it.
    EXPECT_FALSE(scene->getSellButton()->getIsEnable());
    // Back leaves the mode and discards the choice.
    tap(101);
    EXPECT_EQ(scene->getSelection().size(), 1u);
    EXPECT_TRUE(scene->getSellButton()->getIsEnable());
    scene->touchBackPressed();
    EXPECT_FALSE(scene->isSelectMode());
    EXPECT_TRUE(scene->getSelection().empty());
    stepFrames(40);
    EXPECT_FLOAT_EQ(frame->getPositionUI().y, ItemSellScene::FRAME_HIDDEN_Y);
}

// On the short design the frame's layout comes up with the footer, and what
// of the sliding frame is still behind the footer is clipped.
TEST_F(ItemSellTest, OnTheShortDesignTheFrameStandsAboveTheFooter) {
    useView(640, 960);
    Screen::setWindowSize(0, 0);
    // All the sums below rest on a height of 960, so the test stops here if the view did not take
    // it.
    ASSERT_EQ(CommonUtils::getScreenHeight(), 960);
    sellRow(101, 10, 0);
    stack(20, 101, 5, 99);
    open();
    const float rise = ItemSellScene::TALL_HEIGHT - 960;
    ASSERT_TRUE(scene->getCacheLayout("ope_info_frame"));
    EXPECT_FLOAT_EQ(scene->getCacheLayout("ope_info_frame")->rect.origin.y, 900 - rise);
    ASSERT_TRUE(scene->getSellButton());
    EXPECT_FLOAT_EQ(scene->getSellButton()->getPositionY(), 920 - rise);
    GameLayer* frame = LayerManager::getInstance()->get(ItemSellScene::SELL_LAYER);
    ASSERT_TRUE(frame);
    // This is measured downwards from the top of the screen, while the clip rectangle counts
    // upwards from the bottom. Its lower edge is therefore 960 - footerTop, which is the footer's
    // height again: a footer of 100 would give a top of 860 and a lower edge of 100.
    const float footerTop = 960 - NormalFooter::statusRecord().height;
    // The clip is kept in engine points: its top edge is the screen's, its bottom the footer's top.
    EXPECT_FLOAT_EQ(frame->getClipRect().getMaxY(), 960);
    EXPECT_FLOAT_EQ(frame->getClipRect().getMinY(), 960 - footerTop);
}

TEST_F(ItemSellTest, WithNinetyNineChosenEveryOtherCellIsGreyAndAHundredthTapDoesNothing) {
    // With a limit of 1 each of the 101 pieces gets a cell of its own, which leaves two cells, 99
    // and 100, beyond the 99 that can be chosen.
    sellRow(101, 10, 0, 1);
    stack(20, 101, 101, 1);
    open();
    ASSERT_EQ(scene->getEntries().size(), 101u);
    enterSelection();
    scene->touchAllSelectBtn();
    ASSERT_EQ(scene->getSelection().size(), 99u);
    // A badge is the cell's place in the order of choosing, counted from 1, and 0 means not
    // chosen. That is why index 98 reads 99 and index 99 reads 0.
    EXPECT_EQ(scene->getBadgeNumber(0), 1);
    EXPECT_EQ(scene->getBadgeNumber(98), 99);
    EXPECT_EQ(scene->getBadgeNumber(99), 0);
    EXPECT_FALSE(greyed(0));
    EXPECT_TRUE(greyed(99));
    EXPECT_TRUE(greyed(100));
    scene->touchItemThum(100);
    EXPECT_EQ(scene->getSelection().size(), 99u);
    EXPECT_EQ(running(), scene.get());
    // A selected one goes out; the hundredth then comes in.
    scene->touchItemThum(0);
    scene->touchItemThum(100);
    EXPECT_EQ(scene->getSelection().size(), 99u);
    // Taking out cell 0 moved the remaining 98 up by one, so the newcomer joins at the end as
    // number 99.
    EXPECT_EQ(scene->getBadgeNumber(100), 99);
    // The select-all button now clears.
    scene->touchAllSelectBtn();
    EXPECT_TRUE(scene->getSelection().empty());
}

TEST_F(ItemSellTest, SelectAllSkipsCautionItemsAndItemsWithoutAPrice) {
    // Caution type 1 can be sold after a question, type 2 is refused, and 104 has no price. Only
    // 101 and 105 are plain, so select all takes just these two, for 30 + 60 = 90.
    sellRow(101, 10, 0);
    sellRow(102, 10, 1);
    sellRow(103, 10, 2);
    sellRow(104, 0, 0);
    sellRow(105, 20, 0);
    for (int id = 101; id <= 105; ++id) stack(20, id, 3, 99);
    open();
    enterSelection();
    scene->touchAllSelectBtn();
    std::vector<int> picked;
    for (const UserItemInfoByFrame* e : scene->getSelection()) picked.push_back(e->getItemId());
    EXPECT_EQ(picked, (std::vector<int>{101, 105}));
    EXPECT_EQ(scene->getSellPrice(), 3 * 10 + 3 * 20);
    EXPECT_TRUE(greyed(indexOf(103)));
    EXPECT_TRUE(greyed(indexOf(104)));
    // Left out by select all but not grey: an item of caution type 1 can still be chosen by hand
    // once its question is answered with yes.
    EXPECT_FALSE(greyed(indexOf(102)));
}

TEST_F(ItemSellTest, AnUnsellableItemIsExplainedAndNeitherChosenNorOpened) {
    sellRow(103, 10, 2);
    stack(20, 103, 3, 99);
    open();
    // The first pass taps in the plain mode and the second in selection mode, on the same open
    // scene. Both must give the notice, with no pop-up and no choice made.
    for (bool select : {false, true}) {
        if (select) enterSelection();
        tap(103);
        waitDialog();
        ASSERT_TRUE(notice()) << select;
        EXPECT_EQ(notice()->getMessage(), "Cannot sell: never");
        closeNotice();
        EXPECT_TRUE(scene->getSelection().empty());
        EXPECT_EQ(running(), scene.get());
    }
}

TEST_F(ItemSellTest, TheChecksComeInOrderAndANoAtAnyStepStops) {
    sellRow(102, 10, 1);
    stack(20, 102, 10, 99);
    // Ten pieces at 10 bring 100 on top of 99950, which is 50 over the cap. Together with caution
    // type 1 this makes every question appear in a single sale.
    UserPointInfoList::shared()->setZod(kMaxZod - 50);
    open();
    enterSelection();
    tap(102);
    waitDialog();
    ASSERT_TRUE(confirm());
    EXPECT_EQ(confirm()->getDialogID(), ItemSellScene::CONFIRM_CAUTION);
    answer(true);
    ASSERT_EQ(scene->getSelection().size(), 1u);
    // No at each step in turn: the state goes back to 0.
    for (int stop = 0; stop < 3; ++stop) {
        sellAndWait();
        // Only the first two steps are ConfirmScenes with a dialog id. The third is the list
        // confirmation, known by its own class, so it has no entry here and must not be looked up.
        const std::vector<int> ids = {ItemSellScene::CONFIRM_ZOD_OVER, ItemSellScene::CONFIRM_SELL_CAUTION};
        for (int step = 0; step <= stop; ++step) {
            if (step < 2) {
                ASSERT_TRUE(confirm()) << stop << "/" << step;
                EXPECT_EQ(confirm()->getDialogID(), ids[static_cast<size_t>(step)]);
                EXPECT_EQ(confirm()->getMessage(), step == 0 ? "Zod over" : "Sell it?");
            } else {
                ASSERT_TRUE(listConfirm()) << stop;
                EXPECT_EQ(listConfirm()->getActionType(), 0);
                EXPECT_EQ(listConfirm()->getParamText(), "Sell them?");
            }
            answer(step < stop);
            // Only a yes leads to another dialog. After a no there is nothing to wait for, and the
            // list itself must be on top again.
            if (step < stop) waitDialog();
        }
        EXPECT_EQ(scene->getSellCheckState(), 0) << stop;
        EXPECT_EQ(running(), scene.get());
        EXPECT_TRUE(queuedSales().empty());
    }
}

TEST_F(ItemSellTest, ASaleOfTwoFramesOfOneItemQueuesOneNodeAndAddsTheZodAtOnce) {
    sellRow(101, 10, 0, 10);
    sellRow(105, 1, 0);
    stack(20, 101, 15, 10);
    stack(20, 105, 4, 99);
    open();
    enterSelection();
    tap(101, 1);
    tap(101, 2);
    // Frame 1 holds 10 pieces and frame 2 the other 5, so the price is 100 + 50.
    ASSERT_EQ(scene->getSellPrice(), 150);
    sellAndWait();
    ASSERT_TRUE(listConfirm());
    answer(true);
    // The amount and the stack change as soon as the answer is given, while the request is still
    // in the queue.
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), kStartZod + 150);
    EXPECT_EQ(UserItemInfoList::shared()->getObjectWithFunctionType(20, 101), nullptr);
    std::vector<ItemSellRequest*> sales = queuedSales();
    ASSERT_EQ(sales.size(), 1u);
    // The two chosen frames are merged by item: one node with 10 + 5 = 15 pieces rather than two
    // nodes.
    ASSERT_EQ(sales[0]->getRequestList().size(), 1u);
    EXPECT_EQ(sales[0]->getRequestList().at(0)->getCount(), 15);
    EXPECT_TRUE(scene->isSelectMode());
    waitDialog();
    ASSERT_TRUE(notice());
    EXPECT_EQ(notice()->getMessage(), "Sold");
    EXPECT_EQ(ParamList::shared()->getValue("sell"), "150");
    closeNotice();
    // A second sale queues a second request beside the first.
    tap(105);
    sellAndWait();
    answer(true);
    // The first request is still waiting, so the second stands beside it. The four pieces of 105
    // at 1 each take the amount from 1150 to 1154.
    EXPECT_EQ(queuedSales().size(), 2u);
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), kStartZod + 154);
}

TEST_F(ItemSellTest, ASaleAnsweredPastTheZodCapStopsTheLocalZodAtTheCap) {
    sellRow(101, 100, 0);
    stack(20, 101, 10, 99);
    // The sale is worth 10 times 100 on top of 99700, which would make 100700. The local amount
    // stops at 100000, yet the request still carries all ten pieces.
    UserPointInfoList::shared()->setZod(kMaxZod - 300);
    open();
    enterSelection();
    tap(101);
    sellAndWait();
    ASSERT_TRUE(confirm());
    EXPECT_EQ(confirm()->getDialogID(), ItemSellScene::CONFIRM_ZOD_OVER);
    answer(true);
    waitDialog();
    ASSERT_TRUE(listConfirm());
    answer(true);
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), kMaxZod);
    ASSERT_EQ(queuedSales().size(), 1u);
    EXPECT_EQ(queuedSales()[0]->getRequestList().at(0)->getCount(), 10);
}

TEST_F(ItemSellTest, AnEmptySellShowsItsNoticeAndAPlainTapOpensThePopUp) {
    sellRow(101, 7, 0);
    stack(20, 101, 10000, 99999);
    open();
    // No selection mode is entered in this test, so the same tap that would choose a cell
    // elsewhere opens the pop-up further down.
    scene->touchSellBtn();
    waitDialog();
    ASSERT_TRUE(notice());
    EXPECT_EQ(notice()->getMessage(), "Pick first");
    closeNotice();
    tap(101);
    waitDialog();
    auto* popup = dynamic_cast<ItemSellDetailScene*>(running());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getUnitPrice(), 7);
    EXPECT_EQ(popup->getPossessionText(), "999+");
    // Two separate limits: the slider stops at 9999, while the text gives up exact numbers above
    // 999. A stack of 10000 meets both, and 999 is still written out.
    EXPECT_EQ(ItemSellDetailScene::sliderMax(10000), 9999);
    EXPECT_EQ(ItemSellDetailScene::sliderMax(3), 3);
    EXPECT_EQ(ItemSellDetailScene::possessionText(999), "999");
}

}  // namespace
