// The sphere sell list: the select mode and its frame, masks and refusals,
// select all, the warnings met last in first out, the multiple sale with
// its one queued request, and the scroll length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemListFixture.h"
#include "GLTestContext.h"
#include "common/ParamList.h"
#include "item/SphereSellDetailScene.h"
#include "item/SphereSellScene.h"
#include "master/DefineMst.h"
#include "master/PointExchangeMst.h"
#include "player/SphereSortInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserUnitEquipInfo.h"
#include "protocol/request/ItemRequests.h"
#include "scene/ConfirmScene.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/TextManager.h"
#include "unit/UnitListConfirmScene.h"

using namespace engine;

namespace {

// The cap SetUp stores under MAX_ZOD_CNT. The warning test starts from kMaxZod - 100, so a price
// of 500 gives 99900 + 500 = 100400 and goes over it.
constexpr int kMaxZod = 100000;
constexpr int kStartZod = 1000;

// Builds on the shared list layout and appends the boxes of the sell frame. A row gives x, y,
// width and height first and its name last, and the scene finds its place by that name.
std::vector<std::string> sellLayout() {
    std::vector<std::string> lines = itemtest::listLayout();
    for (const char* line : {"0,900,640,130,0,ope_info_frame", "20,910,120,24,0,select_unit_cap",
                             "160,910,100,24,0,select_unit_num", "20,950,120,24,0,sell_zod_cap",
                             "160,950,100,24,0,sell_zod_value", "280,920,120,50,0,all_select_btn",
                             "420,920,200,60,0,sell_btn"})
        lines.push_back(line);
    return lines;
}

// Tests add their records first, then call open(), then drive the scene through its touch methods
// by sphere id. Dialogs are met with waitDialog and left through answer or closeNotice, which step
// frames until the next scene is on top.
class SphereSellTest : public itemtest::ItemListFixture {
protected:
    void SetUp() override {
        itemtest::ItemListFixture::SetUp();
        TV2_REQUIRE_GL();
        std::vector<std::string> frames = itemtest::itemFrameNames();
        for (const char* n : {"function_plate.png", "c_label_orange17_spheresale.png", "unit_label_getzod.png",
                              "btn_short_red1.png", "btn_short2.png", "btn_short_label_maximumchoice.png",
                              "btn_short_label_all_clear.png", "btn_middle1.png", "btn_middle2.png",
                              "btn_middle_label_sale.png", "btn_square_sub_label_list.png", "frame_grayout.png"})
            frames.push_back(n);
        useFrames();
        addFrames(frames);
        world.pack("spheresell.cpk", {{SphereListScene::LAYOUT, itemtest::joinLines(sellLayout()), "", ""},
                                      {SphereSellScene::LAYOUT_FRAME, "", "", ""},
                                      {SphereSellDetailScene::LAYOUT, "", "", ""},
                                      {SphereSellDetailScene::LAYOUT_PARTS, "", "", ""}});
        // The pack has to be bound before open(), because the scene takes its layout from it.
        FileManager::shared()->bindCpkAndWait("spheresell.cpk");
        // Each line is a key and its text, split at the comma. The leading spaces in the APPEND
        // texts matter: they are joined on to the refusal as they stand, so a favourite and worn
        // sphere gives "Cannot sell: favourite worn".
        TextManager::shared()->addLines(
            {"SPHERE_SELL_TITLE,Sell spheres", "UNIT_SELL_ZOD_OVER,Zod over", "UNIT_SELL_CAUTION_DIALOG_TITLE,Caution",
             "SPHERE_SELL_CAUTION_SELL_DIALOG,Precious", "SPHERE_SELL_CAUTION_RARE_DIALOG,Rare",
             "ITEM_SELL_CAUTION_SELL_DIALOG_TITLE,Sell these?", "SPHERE_SELL_RESULT,Sold",
             "SPHERE_SELL_EMPTY_DIALOG,Pick first", "SPHERE_NOT_PERMIT_SELL_MESSAGE,Cannot sell:",
             "SPHERE_NOT_PERMIT_APPEND_FAVORITE, favourite", "SPHERE_NOT_PERMIT_APPEND_EQUIP, worn",
             "SPHERE_NOT_PERMIT_APPEND_IMPOSSIBLE, never"});
        auto* max = new DefineMst();
        max->setName("MAX_ZOD_CNT");
        max->setValue(std::to_string(kMaxZod));
        DefineMstList::shared()->addObject("MAX_ZOD_CNT", max);
        auto* zod = new UserPointInfo();
        zod->setCommonType(UserPointInfoList::ZOD);
        zod->setValue(kStartZod);
        UserPointInfoList::shared()->addObject(zod);
        UserTeamInfo::shared()->setExtItemFrame(300);
        // The sort settings are shared by the whole process, so a filter left by an earlier test
        // could hide spheres here. An empty map hides none.
        SphereSortInfo::shared()->setFilterState(std::map<int, bool>{});
        // Plain scenes are registered under the ids the sell list can change to, so that a change
        // by id has something to build.
        for (int id : {SphereSellScene::BACK_SCENE_ID, SphereListScene::SCENE_ID})
            SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new GameScene(); });
    }
    void TearDown() override {
        // The scene goes first because its entries and selection point to records held by the
        // lists emptied below. It may still be null here, since gtest runs TearDown even when
        // SetUp has skipped or failed.
        scene.reset();
        UserSphereInfoList::shared()->removeAllObjects();
        UserUnitEquipInfoList::shared()->removeAllObjects();
        SphereItemMstList::shared()->removeAllObjects();
        UserMaterialInfoList::shared()->removeAllObjects();
        itemtest::ItemListFixture::TearDown();
    }
    // A sphere record: its rarity, caution type and sell price.
    static void sphereRow(int id, int rare, int caution, int price) {
        auto* row = new SphereItemMst();
        row->setItemID(id);
        row->setName("Sphere " + std::to_string(id));
        row->setAbbrName("S" + std::to_string(id));
        row->setRare(rare);
        row->setDispOrder(id);
        row->setCautionType(caution);
        SphereItemMstList::shared()->storeRecord(row);
        // The price is not part of the sphere record. It lives in a point exchange record found by
        // its condition value, the sphere's id, so sphereRow(2, 1, 0, 200) makes a sphere of
        // record 2 sell for 200.
        auto* value = new PointExchangeMst();
        value->setTargetType(21);
        value->setConditionType(2);
        value->setConditionValue(id);
        value->setPointType(30);
        value->setValue(price);
        PointExchangeMstList::shared()->addObject(value);
    }
    // The string id is the list key and must differ between spheres, while many owned spheres may
    // share one sphereId, as "s100" to "s199" do with record 1 in the select-all test.
    static UserSphereInfo* own(const std::string& id, int sphereId, bool favorite = false) {
        auto* s = new UserSphereInfo();
        s->setUserSphereId(id);
        s->setSphereId(sphereId);
        if (favorite) s->setFavorite(1);
        UserSphereInfoList::shared()->addObject(id, s);
        return s;
    }
    // Wearing is recorded on the unit's side: the sphere's own record stays as it was, and an
    // equip record ties its id to unit 900001. The unit and the record must carry the same unit
    // id.
    void wear(const std::string& sphereId) {
        addUnit("900001");
        auto* record = new UserUnitEquipInfo();
        record->setFunctionType(1);
        record->setUserUnitID("900001");
        record->setEquipInfo(sphereId);
        UserUnitEquipInfoList::shared()->addObjectInfo(record);
    }
    // Spheres, prices and equipment must be in place before this call. It waits up to 120 frames
    // for the grid to be drawn, since greyed() looks at mask sprites that belong to the drawn
    // cells.
    void open() {
        scene = RefPtr<SphereSellScene>(new SphereSellScene());
        run(scene.get());
        settle();
        stepUntil([&] { return scene->isDrawComplete(); }, 120);
    }
    // Looked up afresh on each call because a sale removes entries and moves the later ones up.
    // Gives -1 when the sphere is not in the list.
    int indexOf(const std::string& id) const {
        const auto& entries = scene->getEntries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries.at(i)->getUserSphereId() == id) return static_cast<int>(i);
        return -1;
    }
    // Calls the cell's touch handler by index, not by screen position. A failed ASSERT here leaves
    // this helper alone; the calling test goes on.
    void tap(const std::string& id) {
        const int index = indexOf(id);
        ASSERT_GE(index, 0) << id;
        scene->touchItemThum(index);
    }
    // A long touch is a toggle, so this may be called only in browse mode, and the list needs at
    // least one entry. Called twice, it would leave the mode again and fail its own check.
    void enterSelection() {
        scene->touchLongItemThum(0);
        ASSERT_TRUE(scene->isSelectMode());
    }
    // A sphere that is not listed, or whose cell has no mask sprite, counts as not greyed.
    bool greyed(const std::string& id) const {
        const int index = indexOf(id);
        const GameSprite* mask =
            index < 0 ? nullptr
                      : scene->getCacheSprite(SphereListBaseScene::getMaskKey(scene->getEntries().at(size_t(index))),
                                              "mask");
        return mask && mask->isVisible();
    }
    // The three casts give null when another kind of scene is on top, so they serve both to reach
    // the dialog and to check which one is up.
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(running()); }
    NoticeScene* notice() const { return dynamic_cast<NoticeScene*>(running()); }
    UnitListConfirmScene* listConfirm() const { return dynamic_cast<UnitListConfirmScene*>(running()); }
    // Any initialised scene other than the list satisfies the wait, so the previous dialog has to
    // be gone before it is called; otherwise that one would be taken for the next. The kind of
    // dialog is left for the caller to check.
    void waitDialog() {
        stepUntil(
            [&] {
                auto* top = dynamic_cast<GameScene*>(running());
                return top && top != scene.get() && top->isInitialized();
            },
            30);
        settle();
    }
    // The dialog may already be destroyed while this waits, so its pointer is compared and never
    // dereferenced.
    void waitGone(Scene* dialog) {
        stepUntil([&] { return running() != dialog; }, 60);
        settle();
    }
    void answer(bool yes) {
        // Kept from before the answer, as waitGone needs the dialog that was on top when the
        // answer was given.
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
    // The pointers belong to the queue, so they hold only as long as the requests stay in it.
    // Requests of other kinds are passed over.
    std::vector<ItemSphereSellRequest*> queuedSales() const {
        std::vector<ItemSphereSellRequest*> out;
        ConnectRequestList* queue = ConnectRequestList::shared();
        for (int i = 0; i < queue->getCount(); ++i)
            if (auto* r = dynamic_cast<ItemSphereSellRequest*>(queue->getObject(i))) out.push_back(r);
        return out;
    }

    RefPtr<SphereSellScene> scene;
};

TEST(SphereSellScrollLength, TheFilterReleaseCellIsCountedOnce) {
    struct Case {
        int entries;
        bool select;
        float expected;
    };
    // Cells stand five to a row: 5 entries make one row of 100, 6 make two, and 10 still make two,
    // not three. The view's 480 is taken off and a margin added, 50 when browsing and 183 when
    // selecting, so the first case is 100 - 480 + 50 = -330. Negative lengths are returned as they
    // are.
    const std::vector<Case> cases = {
        {5, false, 100 - 480 + 50}, {5, true, 100 - 480 + 183}, {6, true, 200 - 480 + 183}, {10, false, 200 - 480 + 50}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SphereSellScene::scrollLength(c.entries, 100, 480, c.select), c.expected) << c.entries;
}

TEST_F(SphereSellTest, APreciousRareSpherePastTheCapMeetsTheWarningsInOrderAndANoEndsTheFlow) {
    // Rarity 4 and caution type 1 bring up the rare and the precious warning; the price of 500
    // against the 100 left below the cap brings up the one about zod.
    sphereRow(1, 4, 1, 500);
    own("p", 1);
    UserPointInfoList::shared()->setZod(kMaxZod - 100);
    open();
    enterSelection();
    tap("p");
    ASSERT_EQ(scene->getSelection().size(), 1u);
    const std::vector<std::string> texts = {"Zod over", "Rare", "Precious"};
    // Round stop answers yes to the first stop dialogs and no to the next. Stop 0 refuses the
    // first warning at once; stop 3 accepts the three warnings and refuses the sale list itself.
    for (size_t stop = 0; stop <= texts.size(); ++stop) {
        // Cleared in each round, so that the "3" checked at the rare warning has to be written by
        // this round's flow.
        ParamList::shared()->setValue("rare", 0);
        scene->touchSellButton();
        waitDialog();
        for (size_t step = 0; step <= stop; ++step) {
            if (step < texts.size()) {
                ASSERT_TRUE(confirm()) << stop << "/" << step;
                EXPECT_EQ(confirm()->getMessage(), texts[step]);
                if (step == 1) EXPECT_EQ(ParamList::shared()->getValue("rare"), "3");
            } else {
                ASSERT_TRUE(listConfirm()) << stop;
                EXPECT_EQ(listConfirm()->getParamText(), "Sell these?");
            }
            answer(step < stop);
            // After a no there is no further dialog to wait for.
            if (step < stop) waitDialog();
        }
        EXPECT_EQ(running(), scene.get());
        // A warning left over here would turn up in the next round. The selection, on the other
        // hand, survives the refusal, so that round can press sell again without tapping.
        EXPECT_EQ(scene->getWarnCount(), 0u);
        EXPECT_TRUE(queuedSales().empty());
        EXPECT_EQ(scene->getSelection().size(), 1u);
    }
}

TEST_F(SphereSellTest, ThreeSpheresSoldRaiseTheZodLeaveTheGridAndQueueOneRequest) {
    sphereRow(1, 1, 0, 100);
    sphereRow(2, 1, 0, 200);
    sphereRow(3, 1, 0, 300);
    // The fourth sphere stays unsold in the first sale: it is the one entry left in the grid, and
    // later the subject of a second sale.
    sphereRow(4, 1, 0, 5);
    own("a", 1);
    own("b", 2);
    own("c", 3);
    own("d", 4);
    open();
    enterSelection();
    for (const char* id : {"a", "b", "c"}) tap(id);
    // The badge shows the place in the order of choosing, so the third sphere tapped carries 3.
    EXPECT_EQ(scene->getBadgeNumber(indexOf("c")), 3);
    scene->touchSellButton();
    waitDialog();
    // Low rarity, caution type 0 and a total far below the cap raise no warning, so the sale list
    // is the first dialog to appear.
    ASSERT_TRUE(listConfirm());
    answer(true);
    // 100 + 200 + 300 makes 600, added to the starting 1000. The sum is there as soon as the
    // dialog has gone, while the request still waits in the queue.
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), kStartZod + 600);
    EXPECT_EQ(scene->getEntries().size(), 1u);
    EXPECT_EQ(indexOf("a"), -1);
    std::vector<ItemSphereSellRequest*> sales = queuedSales();
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales[0]->getRequestList().size(), 3u);
    EXPECT_TRUE(scene->isSelectMode());
    waitDialog();
    ASSERT_TRUE(notice());
    EXPECT_EQ(notice()->getMessage(), "Sold");
    EXPECT_EQ(ParamList::shared()->getValue("sell"), "600");
    // Closed before the next sale, or waitDialog below would settle for this notice. The list is
    // still in select mode, so the tap on "d" chooses it and opens no pop-up.
    closeNotice();
    tap("d");
    scene->touchSellButton();
    waitDialog();
    answer(true);
    // The first request has not left the queue, so the second sale brings the count to two.
    EXPECT_EQ(queuedSales().size(), 2u);
}

TEST_F(SphereSellTest, AFavouriteWornSphereIsMaskedAndItsTouchSaysWhy) {
    sphereRow(1, 1, 0, 10);
    own("fw", 1, true);
    // Shares its record with "fw", which shows that the mask follows the owned sphere and not the
    // record.
    own("plain", 1);
    wear("fw");
    open();
    EXPECT_TRUE(greyed("fw"));
    EXPECT_FALSE(greyed("plain"));
    // Browsing comes first because the long touch switches to selecting. The refusal is the same
    // in both modes, and the sphere never enters the selection.
    for (bool select : {false, true}) {
        if (select) enterSelection();
        tap("fw");
        waitDialog();
        ASSERT_TRUE(notice()) << select;
        EXPECT_EQ(notice()->getMessage(), "Cannot sell: favourite worn");
        closeNotice();
        EXPECT_TRUE(scene->getSelection().empty());
    }
}

TEST_F(SphereSellTest, SelectAllSkipsRefusedAndPreciousSpheresAndStopsAtNinetyNine) {
    sphereRow(1, 1, 0, 10);
    // Caution type 1 can still be sold by hand after a warning, but select all passes it over;
    // type 2 is refused outright.
    sphereRow(2, 1, 1, 10);
    sphereRow(3, 1, 2, 10);
    own("fav", 1, true);
    own("worn", 1);
    wear("worn");
    own("precious", 2);
    own("never", 3);
    // One hundred plain spheres against a limit of 99 leave exactly one over, which the second
    // half of the test looks for.
    for (int i = 0; i < 100; ++i) own("s" + std::to_string(100 + i), 1);
    open();
    enterSelection();
    scene->touchAllSelectBtn();
    ASSERT_EQ(scene->getSelection().size(), 99u);
    for (const UserSphereInfo* s : scene->getSelection()) {
        EXPECT_NE(s->getUserSphereId(), "fav");
        EXPECT_NE(s->getUserSphereId(), "worn");
        EXPECT_NE(s->getUserSphereId(), "precious");
        EXPECT_NE(s->getUserSphereId(), "never");
    }
    // The one plain sphere left out is masked only by the count: its touch does nothing.
    std::string left;
    // Sphere id 1 rules out "precious" and "never"; the favourite flag and the id rule out "fav"
    // and "worn". What remains unselected was left out by the count alone.
    for (const UserSphereInfo* e : scene->getEntries())
        if (e->getSphereId() == 1 && e->getFavorite() == 0 && e->getUserSphereId() != "worn" && !scene->isSelected(e))
            left = e->getUserSphereId();
    ASSERT_FALSE(left.empty());
    EXPECT_TRUE(greyed(left));
    tap(left);
    // Gives a dialog time to come up, so that finding the list still on top means none was pushed.
    stepFrames(5);
    EXPECT_EQ(running(), scene.get());
    EXPECT_EQ(scene->getSelection().size(), 99u);
    // The sort dialog clears the choice before it opens.
    scene->onChangeSortFilterScene();
    EXPECT_TRUE(scene->getSelection().empty());
}

TEST_F(SphereSellTest, ALongTouchSlidesTheFrameInAndAnotherTakesItAwayWithTheChoice) {
    sphereRow(1, 1, 0, 10);
    own("a", 1);
    open();
    GameLayer* frame = LayerManager::getInstance()->get(SphereSellScene::SELL_LAYER);
    ASSERT_TRUE(frame);
    EXPECT_FLOAT_EQ(frame->getPositionUI().y, SphereSellScene::FRAME_HIDDEN_Y);
    enterSelection();
    // The frame slides over several frames, so its position is read only after enough of them have
    // passed. The mode itself changes at once.
    stepFrames(40);
    EXPECT_FLOAT_EQ(frame->getPositionUI().y, 0);
    tap("a");
    ASSERT_EQ(scene->getSelection().size(), 1u);
    ASSERT_TRUE(scene->getSellButton());
    EXPECT_TRUE(scene->getSellButton()->getIsEnable());
    scene->touchLongItemThum(0);
    EXPECT_FALSE(scene->isSelectMode());
    EXPECT_TRUE(scene->getSelection().empty());
    stepFrames(40);
    EXPECT_FLOAT_EQ(frame->getPositionUI().y, SphereSellScene::FRAME_HIDDEN_Y);
}

TEST_F(SphereSellTest, ABrowseTouchOpensTheSellPopUp) {
    sphereRow(1, 1, 0, 10);
    own("a", 1);
    open();
    // Outside select mode the same touch that would choose a sphere opens its pop-up, whose value
    // comes from the exchange record set up by sphereRow.
    tap("a");
    waitDialog();
    auto* popup = dynamic_cast<SphereSellDetailScene*>(running());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getSellValue(), 10);
}

}  // namespace
