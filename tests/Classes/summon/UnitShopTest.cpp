// The unit shop: the price view's signs by kind, the unit rows' possession
// labels, the check rows' long-press and disabled-box rules, the control
// bars' summon rule, the paged list (pages, page control, clip, checks kept
// across pages, select all on one page), sorting on return from the dialog,
// the busy flag, the name search and its reset, the ticket button and its
// dialog, the purchase dialogs and the requests they send, the unit sets, and
// the server's refusal of an amount its own rows do not make.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "GameSwitches.h"
#include "GameWorld.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "common/Screen.h"
#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "core/Touch.h"
#include "gameserver/UnitShopLedger.h"
#include "master/DefineMst.h"
#include "master/GachaMst.h"
#include "master/ItemMst.h"
#include "master/UnitMst.h"
#include "master/UnitShopMst.h"
#include "player/ScheduleInfo.h"
#include "player/ShopInfo.h"
#include "player/UnitOpeResults.h"
#include "player/UnitSortInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserSwitchInfo.h"
#include "scene/ConfirmScene.h"
#include "scene/SceneUtils.h"
#include "scene/SearchNameScene.h"
#include "scene/SortFilterBaseScene.h"
#include "scene/UnitDetailStepScene.h"
#include "summon/SummonScenes.h"
#include "summon/SummonSetListScene.h"
#include "summon/SummonUnitViews.h"
#include "summon/SummonsSelectAnimeScene.h"
#include "summon/SummonsSelectDetailScenes.h"
#include "summon/SummonsSelectListScene.h"
#include "summon/SummonsTopScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/ListControlViews.h"
#include "ui/PageControlView.h"
#include "ui/SpriteButton.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {

// Request id whose empty reply SetUp registers, so the answer is in place before a test opens a
// list.
constexpr const char* kShopInfo = "X91hHsGZ";
// Request id that a purchase dialog's touchBuy leads to. SetUp registers no reply for it, so a
// test that buys has to do so before the purchase.
constexpr const char* kShopUse = "xe8tiSf4";
// Request id sent once the ticket exchange is confirmed with yes. As with a purchase, the test
// registers the reply itself.
constexpr const char* kTicketUse = "C3uxNnp5";
constexpr int kShopId = 9;
// The shop item that ties kShopId to the units of kGroup. It is created with set price 0, which
// means its units are sold singly, and a purchase from the list names this id in its request.
constexpr int kItemId = 90;
constexpr int kGroup = 900;
// Base of the unit ids. unitRow takes a unit's dictionary bit as its id less this number, so 20002
// gets bit 2; an id below the base would get a negative bit.
constexpr int kFirstUnit = 20000;

// A dialog the list pushes for sorting: it closes at once, having changed
// the sort or not.
class StubSort : public SortFilterBaseScene {
public:
    // Keeps just the third argument, so that the sort test can check which scene id the list
    // passed as the parent.
    void setParam(int, int, int parent) override { parentId = parent; }
    void updateSortBtn() override {}
    void updateFilterBtn(int) override {}
    void resistFilterBtn() override {}
    void drawFilterUI() override {}
    bool isCheckConnectResult() const override { return false; }
    void initialize() override {}
    int parentId = 0;
};

// Fixture for the shop scenes, run against the test server. A test fills the shared master and
// player lists first, then opens a scene, drives it with custom events or direct calls, and pumps
// frames until the expected scene runs. Order matters: rows and server replies have to be in place
// before openList, because the list is built from them while it initializes.
class UnitShopTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerSummonScenes();
        // Scene 4000 is the summon top, where a refused purchase returns. A bare landing scene
        // stands there, so the test can check the id without building the real top.
        SceneUtils::registerGameScene(4000, [](int) -> GameScene* { return new LandingScene(); });
        // The maker stores the parameters the list pushes the dialog with, then hands out the
        // stub. It captures this fixture, so it is registered again in each SetUp and refers to
        // the sortParams of the running test.
        SceneUtils::registerGameSceneWithParams(2010, [this](int, const std::vector<int>& p) -> GameScene* {
            sortParams = p;
            return new StubSort();
        });
        server.reply(kShopInfo, emptyReplyFor(kShopInfo));
        ScheduleInfoList::shared()->setReceivedAt(CommonUtils::getNowUnixTime());
        auto* dictionary = new UserSwitchInfo();
        dictionary->setGroupID(50);
        // Hex digits read as bits, one per unit. With the digits all F, the units of the largest
        // stock, 45, count as seen in the dictionary; a test that needs an unseen unit overwrites
        // this value.
        dictionary->setValue("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
        UserSwitchInfoList::shared()->addObject(50, dictionary);
        // These two stores are shared objects that outlive a test, so they are emptied here and
        // again in TearDown. Otherwise the units or purchase of one test could show up in the
        // next.
        NewUserUnitlList::shared()->clear();
        ShopUseInfo::shared()->init();
    }
    void TearDown() override {
        // The scenes are released before the base class takes its environment down. Left to the
        // destructor, the members would go after TearDown had finished.
        list.reset();
        setList.reset();
        NewUserUnitlList::shared()->clear();
        ShopUseInfo::shared()->init();
        SceneServerFixture::TearDown();
    }

    // Replaces the balance rather than adding to it: the list is emptied, then given one record.
    // Views already built do not follow by themselves; the tests call updateView or updateCtrlView
    // after a change.
    static void diamonds(int n) {
        UserDiamondInfoList::shared()->removeAllObjects();
        auto* held = new UserDiamondInfo();
        held->setCount(n);
        UserDiamondInfoList::shared()->addObject(held);
    }
    // An empty name gives "Unit " and the id, so rows stay distinguishable to the name search. The
    // returned row belongs to the shared list, and tests change its rarity or name there before
    // opening the scene.
    static UnitMst* unitRow(int id, int rarity, const std::string& name = "") {
        auto* mst = new UnitMst();
        mst->setUnitID(id);
        mst->setRare(rarity);
        mst->setUnitName(name.empty() ? "Unit " + std::to_string(id) : name);
        mst->setDictionaryBit(id - kFirstUnit);
        UnitMstList::shared()->addObject(mst);
        return mst;
    }
    // Puts a unit on sale at price, with regular as the price before a discount; equal numbers
    // mean no discount. A unit needs this row, a unitRow and a groupRow to appear in an opened
    // list.
    static ShopUnitInfo* offer(int id, int price, int regular) {
        auto* o = new ShopUnitInfo();
        o->setUnitID(id);
        o->setDiaNum(price);
        o->setRegularDiaNum(regular);
        ShopUnitInfoList::shared()->addObject(o);
        return o;
    }
    // The order given here is the one an opened list shows until another sort is chosen. stock()
    // numbers its units from 1, so unit 20000 comes first.
    static void groupRow(int group, int unit, int order) {
        auto* row = new UnitShopUnitGroupDetailMst();
        row->setUnitGroupID(group);
        row->setUnitID(unit);
        row->setDispOrder(order);
        UnitShopUnitGroupDetailMstList::shared()->addObject(row);
    }
    // A setPrice above 0 makes the item a set, sold whole at that price; 0 leaves its units to be
    // sold singly. Schedule 0 ties the item to no schedule, and it then counts as open.
    static UnitShopItemMst* shopItem(int id, int shop, int group, int setPrice, int priority, int schedule = 0) {
        auto* item = new UnitShopItemMst();
        item->setShopItemID(id);
        item->setShopID(shop);
        item->setUnitGroupID(group);
        item->setSetShopValue(setPrice);
        item->setPriority(priority);
        item->setScheduleID(schedule);
        item->setItemName("Item " + std::to_string(id));
        item->setItemText("set_banner_" + std::to_string(id) + ".png");
        UnitShopItemMstList::shared()->addObject(id, item);
        return item;
    }
    // n offered units of the shop: 300 each, every third one discounted from 400.
    static void stock(int n, int rarity = 3) {
        shopItem(kItemId, kShopId, kGroup, 0, 1);
        for (int i = 0; i < n; ++i) {
            const int id = kFirstUnit + i;
            unitRow(id, rarity);
            offer(id, 300, i % 3 == 0 ? 400 : 300);
            groupRow(kGroup, id, i + 1);
        }
    }
    static void define(const char* name, int value) {
        auto* d = new DefineMst();
        d->setName(name);
        d->setValue(std::to_string(value));
        DefineMstList::shared()->addObject(name, d);
    }
    // Tickets of a rarity: item 800 + rarity, named by the define.
    static void tickets(int rarity, int count) {
        const int id = 800 + rarity;
        define(("ITEM_ID_UNIT_TICKET_" + std::to_string(rarity)).c_str(), id);
        auto* item = new ItemMst();
        item->setItemID(id);
        item->setName("Ticket " + std::to_string(rarity));
        ItemMstList::shared()->addObject(id, item);
        // With a count of 0 the define and the item still exist but the player has no record of
        // it. That is how the tests state a known ticket kind of which none are held.
        if (count <= 0) return;
        auto* held = new UserItemInfo();
        held->setItemKind(20);
        held->setItemId(id);
        held->setSummonerId(1);
        held->setPossessionCnt(count);
        UserItemInfoList::shared()->addObject(held);
    }
    // Opens the list of kShopId and waits until it is ready. May be called again in one test,
    // which replaces the list and its entry. The function returns void because ASSERT_TRUE
    // requires that; a failure here leaves this function, not the calling test.
    void openList() {
        auto* detail = new SummonPageDetailMst();
        detail->setSceneType(1);
        detail->setParam(std::to_string(kShopId));
        // The scene is handed a raw pointer, so the fixture keeps a reference to the entry beyond
        // this function's end.
        detailRef = adoptRef(detail);
        list = SummonsSelectListScene::create();
        list->setParams(detail);
        show(list.get());
        ASSERT_TRUE(pumpUntil([&] { return list->isInitialized(); }, 10));
        // The condition is false throughout, so this simply runs frames for 0.05 seconds and lets
        // the work that follows initialization settle. The result is ignored on purpose.
        pumpUntil([&] { return false; }, 0.05);
    }
    // Ids of the whole sale list in its current order, after sort, filter and search, not just
    // those of the page on display.
    std::vector<int> listedIds() const {
        std::vector<int> ids;
        for (const ShopUnitInfo* u : list->getSaleListNow()) ids.push_back(u->getUnitID());
        return ids;
    }
    // Listeners get a pointer to the local copy, valid only during the dispatch, which is
    // synchronous. The tests rely on that when they check the outcome on the following line
    // without pumping a frame.
    void event(const std::string& name, const std::string& value) {
        std::string v = value;
        Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, &v);
    }
    // Null while a scene of another type runs, which makes it usable as a wait condition: the
    // pointer turns non-null once the expected scene has taken over. Take it again after a scene
    // change instead of keeping the old pointer.
    template <class T>
    T* running() const {
        return dynamic_cast<T*>(director()->getRunningScene());
    }
    // Searches from the newest request back, so an earlier request with the same id does not hide
    // a later one. The pointer leads into received and is invalid once waitFor has filled that
    // vector again.
    const gameserver::ReceivedRequest* lastOf(const std::string& id) {
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if (it->requestId == id) return &*it;
        return nullptr;
    }
    // Copies the server's requests into received on each round, until one with this id is there or
    // 10 seconds are over. Call it before lastOf, which looks at the copy and not at the server.
    bool waitFor(const std::string& id) {
        return pumpUntil(
            [&] {
                received = server.received();
                return lastOf(id) != nullptr;
            },
            10);
    }

    RefPtr<SummonPageDetailMst> detailRef;
    RefPtr<SummonsSelectListScene> list;
    RefPtr<SummonSetListScene> setList;
    std::vector<int> sortParams;
    std::vector<gameserver::ReceivedRequest> received;
};

// ---------------------------------------------------------------- prices

struct PriceCase {
    int price;
    int regular;
    // 0 is a unit's own price, 1 a unit's price inside a set, 2 the price of a whole set. The kind
    // decides which number is the large one and which signs go with it.
    int kind;
    const char* caption;
    float numberY;  // below the view's y
    // The main number, which is not the price to pay in the discounted cases of kinds 0 and 2:
    // there it is the regular price, struck through, and the price to pay is the second number
    // beside the arrow.
    int shown;
    bool line;
    bool arrow;
    // Added to the number's usual x, which is the view's x plus 82. The whole-set case sits 4
    // further right, at 100 + 82 + 4 = 186.
    float shift;
};

// Found by GoogleTest through argument lookup and used in the test listing and in failures.
// Without it the struct would be printed as raw bytes.
void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << c.price << "/" << c.regular << " kind " << c.kind;
}

class DiaPriceTest : public UnitShopTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(DiaPriceTest, TheSignsFollowTheKindAndTheDiscount) {
    const PriceCase& c = GetParam();
    RefPtr<DiaPriceView> view(DiaPriceView::create(3, 100, 200, c.price, c.regular, c.kind));
    ASSERT_NE(view, nullptr);
    UICacheList* cache = view->getCache();
    EXPECT_EQ(view->getDiaCaptionImg(), c.caption);
    EXPECT_EQ(cache->getSprite(DiaPriceView::CACHE_KEY, "discount_caption") != nullptr, std::string(c.caption) != "");
    BitmapLabelEx* number = cache->getBitmapLabelEx(DiaPriceView::CACHE_KEY, "dia_num");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), std::to_string(c.shown));
    EXPECT_FLOAT_EQ(number->getPositionY(), 200 + c.numberY);
    EXPECT_FLOAT_EQ(number->getPositionX(), 100 + 82 + c.shift);
    EXPECT_EQ(cache->getSprite(DiaPriceView::CACHE_KEY, "dia_num_discount") != nullptr, c.line);
    EXPECT_EQ(view->isDispRedLine(), c.line);
    EXPECT_EQ(cache->getSprite(DiaPriceView::CACHE_KEY, "dia_discount_arrow") != nullptr, c.arrow);
    // The second number exists exactly when the arrow does. It holds the price to pay and lies 44
    // below the view's y, so at 244 here, under the struck regular price.
    BitmapLabelEx* reduced = cache->getBitmapLabelEx(DiaPriceView::CACHE_KEY, "discount_dia_num");
    EXPECT_EQ(reduced != nullptr, c.arrow);
    if (reduced) {
        EXPECT_EQ(reduced->getString(), std::to_string(c.price));
        EXPECT_FLOAT_EQ(reduced->getPositionY(), 244);
    }
    if (GameSprite* caption = cache->getSprite(DiaPriceView::CACHE_KEY, "discount_caption"))
        EXPECT_FLOAT_EQ(caption->getScale(), c.kind == 2 ? 0.9f : 1.0f);
}

// The same 300 out of 400 appears as kind 0 and kind 1. On its own the unit shows 400 struck, an
// arrow and 300; in a set it shows a struck 300 with no caption or arrow, since the set's price is
// what counts.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DiaPriceTest,
    ::testing::Values(PriceCase{400, 400, 0, "", 24, 400, false, false, 0},
                      PriceCase{300, 400, 0, "c_label_green17_discount.png", 14, 400, true, true, 0},
                      PriceCase{300, 400, 1, "", 24, 300, true, false, 0},
                      PriceCase{1500, 2000, 2, "c_label_green17_set_discount.png", 14, 2000, true, true, 4}));

// ---------------------------------------------------------------- rows

TEST_F(UnitShopTest, ARowShowsNotObtainedWithoutADictionaryEntryAndZeroHeldWithOne) {
    unitRow(kFirstUnit, 3);
    unitRow(kFirstUnit + 1, 3);
    // Bit 1 (the second unit) off, bit 0 on.
    UserSwitchInfoList::shared()->getObject(50)->setValue("8");
    RefPtr<ShopUnitInfo> seen(offer(kFirstUnit, 300, 300));
    RefPtr<ShopUnitInfo> unseen(offer(kFirstUnit + 1, 300, 300));
    RefPtr<SummonUnitView> a(SummonUnitView::create(3, 0, 0, seen.get(), 1, "L"));
    RefPtr<SummonUnitView> b(SummonUnitView::create(3, 0, 200, unseen.get(), 1, "L"));
    UICacheList* ca = a->getCache();
    UICacheList* cb = b->getCache();
    EXPECT_NE(ca->getSprite(SummonUnitView::CACHE_KEY, "have_caption"), nullptr);
    ASSERT_NE(ca->getBitmapLabelEx(SummonUnitView::CACHE_KEY, "have_num"), nullptr);
    EXPECT_EQ(ca->getBitmapLabelEx(SummonUnitView::CACHE_KEY, "have_num")->getString(), "0");
    EXPECT_EQ(ca->getSprite(SummonUnitView::CACHE_KEY, "notget"), nullptr);
    EXPECT_NE(cb->getSprite(SummonUnitView::CACHE_KEY, "notget"), nullptr);
    EXPECT_EQ(cb->getSprite(SummonUnitView::CACHE_KEY, "have_caption"), nullptr);
    EXPECT_FLOAT_EQ(cb->getSprite(SummonUnitView::CACHE_KEY, "notget")->getPositionUI().x, 460);
    EXPECT_FLOAT_EQ(cb->getSprite(SummonUnitView::CACHE_KEY, "notget")->getPositionUI().y, 212);
    ASSERT_NE(a->getPriceView(), nullptr);
    EXPECT_FLOAT_EQ(a->getPriceView()->getX(), 452);
    EXPECT_FLOAT_EQ(a->getPriceView()->getY(), 42);
    EXPECT_EQ(a->getPriceView()->getKind(), 0);
    // The unit has equal price and regular price, yet its line is drawn here. In a set the strike
    // comes from kind 1, not from a discount.
    RefPtr<SummonSetUnitView> set(SummonSetUnitView::create(3, 0, 400, seen.get(), 1));
    EXPECT_EQ(set->getPriceView()->getKind(), 1);
    EXPECT_TRUE(set->getPriceView()->isDispRedLine()) << "a set's unit price is always struck";
}

TEST_F(UnitShopTest, ALongPressOnTheThumbnailDoesNotToggleTheRowTheNextTapDoes) {
    unitRow(kFirstUnit, 3);
    RefPtr<ShopUnitInfo> u(offer(kFirstUnit, 300, 300));
    RefPtr<SummonUnitCheckView> row(SummonUnitCheckView::create(3, 12, 272, u.get(), 1));
    // Rows share the long-press event and tell it apart by the unit id in its value. An id other
    // than the row's own must leave the row alone, or one long press would block the whole page.
    row->onThumLongTouch(std::to_string(kFirstUnit + 1));
    EXPECT_TRUE(row->isCheckAllowed()) << "another row's thumbnail";
    event(SummonUnitCheckView::VIEW_MSG_UNIT_THUM_TOUCH_LONG, std::to_string(kFirstUnit));
    EXPECT_FALSE(row->isCheckAllowed());
    event(SummonUnitCheckView::VIEW_MSG_SUMMON_CHECK_BOX, std::to_string(kFirstUnit));
    EXPECT_FALSE(row->isCheck()) << "the touch that ends the long press";
    // The block set by the long press is lifted when the touch ends, not by the ignored tap
    // itself. The test therefore delivers a touch end by hand, after which the same check-box
    // event is accepted.
    RefPtr<Touch> t(adoptRef(new Touch()));
    t->setTouchInfo(0, Vec2(5, 5), director()->convertToGL(Vec2(5, 5)));
    row->onTouchEnded(t.get(), nullptr);
    EXPECT_TRUE(row->isCheckAllowed());
    event(SummonUnitCheckView::VIEW_MSG_SUMMON_CHECK_BOX, std::to_string(kFirstUnit));
    EXPECT_TRUE(row->isCheck());
    ASSERT_NE(row->getTick(), nullptr);
    EXPECT_TRUE(row->getTick()->isVisible());
    event(SummonUnitCheckView::VIEW_MSG_SUMMON_CHECK_BOX, std::to_string(kFirstUnit + 7));
    EXPECT_TRUE(row->isCheck()) << "another unit's box";
}

TEST_F(UnitShopTest, ADisabledBoxShowsTheGreyTickAndIgnoresTaps) {
    unitRow(kFirstUnit, 3);
    RefPtr<ShopUnitInfo> u(offer(kFirstUnit, 300, 300));
    RefPtr<SummonSetUnitCheckView> row(SummonSetUnitCheckView::createEmpty());
    // Called before initView, which builds the row and its tick. The box is thus already disabled
    // when the tick's picture is chosen, and the grey one is taken.
    row->disableCheckBoxTouch();
    row->initView(3, 12, 272, u.get(), 1);
    // The code can still check a disabled row; just the player's tap is ignored. Set lists depend
    // on that difference, as their units are chosen for the player and cannot be taken out.
    row->setCheck(true);
    ASSERT_NE(row->getTick(), nullptr);
    EXPECT_EQ(row->getTick()->getName(), "check_mark_grayout.png");
    EXPECT_TRUE(row->getTick()->isVisible());
    row->onCheckBox(std::to_string(kFirstUnit));
    EXPECT_TRUE(row->isCheck()) << "a disabled box is not unchecked";
    EXPECT_EQ(row->getInfoView()->getPriceView()->getKind(), 1);
}

// ---------------------------------------------------------------- bars

TEST_F(UnitShopTest, TheSummonButtonNeedsAChoiceAndEnoughDiamonds) {
    // A large balance leaves the missing choice as the one reason for the disabled button. The
    // next step turns it round, with two units chosen and 799 of the 800 diamonds needed.
    diamonds(100000);
    RefPtr<SummonUnitCtrlView> bar(SummonUnitCtrlView::create(4, 0, 918));
    ASSERT_NE(bar->getSummonButton(), nullptr);
    EXPECT_FALSE(bar->getSummonButton()->getIsEnable()) << "nothing chosen";
    diamonds(799);
    bar->setSelectNum(2);
    bar->setNeedDiaNum(800);
    bar->updateView();
    EXPECT_FALSE(bar->getSummonButton()->getIsEnable());
    diamonds(800);
    // The bar reads the balance when it is updated, so the change from 799 to 800 has to be
    // followed by updateView. Having exactly the amount needed is enough.
    bar->updateView();
    EXPECT_TRUE(bar->getSummonButton()->getIsEnable());
    EXPECT_EQ(bar->getNumLabel()->getString(), "2");
    EXPECT_EQ(bar->getNeedLabel()->getString(), "800");
    EXPECT_EQ(bar->getSelectLabel(), SummonUnitCtrlView::SELECT_ALL_LABEL);
    // The select button's label follows the number chosen on the current page, not the total. The
    // total was already 2 above while the label still offered to select all.
    bar->setPageSelectNum(1);
    bar->updateView();
    EXPECT_EQ(bar->getSelectLabel(), SummonUnitCtrlView::SELECT_CLEAR_LABEL);
}

TEST_F(UnitShopTest, WithARowChosenOnThePageTheSelectButtonClearsThePage) {
    diamonds(5000);
    stock(5);
    openList();
    SummonUnitCtrlView* bar = list->getCtrlView();
    ASSERT_NE(bar, nullptr);
    // One row of five is chosen. The button then clears the page rather than completing the
    // choice, so it takes a second press to reach all five, 5 * 300 = 1500.
    event(SummonUnitCheckView::VIEW_MSG_SUMMON_CHECK_BOX, std::to_string(kFirstUnit + 2));
    EXPECT_EQ(bar->getSelectLabel(), SummonUnitCtrlView::SELECT_CLEAR_LABEL);
    EXPECT_EQ(bar->getSelectNum(), 1);
    EXPECT_TRUE(bar->getSummonButton()->getIsEnable());
    bar->pressSelect();
    EXPECT_EQ(list->getSelectNum(), 0);
    EXPECT_EQ(bar->getSelectLabel(), SummonUnitCtrlView::SELECT_ALL_LABEL);
    EXPECT_FALSE(bar->getSummonButton()->getIsEnable());
    bar->pressSelect();
    EXPECT_EQ(list->getSelectNum(), 5);
    EXPECT_EQ(bar->getNeedDiaNum(), 1500);
}

TEST_F(UnitShopTest, TheSetBarHasNoSelectButtonAndFollowsTheSetPrice) {
    // Created empty because init builds the price view from the set's prices, which have to be
    // stored first. The order is prices, choice and amount, then init.
    RefPtr<SummonSetUnitCtrlView> bar(SummonSetUnitCtrlView::createEmpty());
    bar->setSetDiaNum(1500);
    bar->setRegularDiaNum(2000);
    bar->setSelectNum(4);
    bar->setNeedDiaNum(1500);
    diamonds(1499);
    ASSERT_TRUE(bar->init(4, 0, 918));
    EXPECT_EQ(bar->getSelectButton(), nullptr);
    EXPECT_FALSE(bar->getSummonButton()->getIsEnable());
    diamonds(1500);
    bar->updateView();
    EXPECT_TRUE(bar->getSummonButton()->getIsEnable());
    ASSERT_NE(bar->getPriceView(), nullptr);
    EXPECT_EQ(bar->getPriceView()->getKind(), 2);
    // The bar lies at y 918 and the price view at 930, 12 below the bar's top edge.
    EXPECT_FLOAT_EQ(bar->getPriceView()->getX(), 514);
    EXPECT_FLOAT_EQ(bar->getPriceView()->getY(), 930);
}

// ---------------------------------------------------------------- paging

TEST_F(UnitShopTest, FortyFiveUnitsMakeThreePagesWithAControlAndAShorterClip) {
    // Pages hold 20 units, so 45 make pages of 20, 20 and 5. Page numbers start at 0, which makes
    // page 2 the last one, beginning with unit 20040.
    stock(45);
    openList();
    ASSERT_EQ(list->getSaleListNow().size(), 45u);
    EXPECT_EQ(list->getDispList().size(), 20u);
    PageControlView* pages = list->getPageControl();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getTotalPages(), 3);
    EXPECT_FLOAT_EQ(pages->getPosition().x, Coord::UItoCCS(Vec2(0, 866)).x);
    EXPECT_FLOAT_EQ(pages->getPosition().y, Coord::UItoCCS(Vec2(0, 866)).y);
    EXPECT_FLOAT_EQ(list->getClipHeight(), 600);
    list->changePage(1);
    EXPECT_EQ(list->getDispList().size(), 20u);
    list->changePage(2);
    EXPECT_EQ(list->getDispList().size(), 5u);
    EXPECT_EQ(list->getDispList().at(0)->getUnitID(), kFirstUnit + 40);
    // The first row of the page at the top.
    SummonUnitCheckView* first = list->getRowView(kFirstUnit + 40);
    ASSERT_NE(first, nullptr);
    // Rows are placed by their position on the page and not in the whole list: unit 20040 stands
    // at the page's first place, 272, and the next one 118 lower. Each page thus starts at the
    // top.
    EXPECT_FLOAT_EQ(first->getY(), 272);
    EXPECT_FLOAT_EQ(list->getRowView(kFirstUnit + 41)->getY(), 272 + 118);
}

// The footer keeps to the screen's bottom on both designs; the page control,
// the buy bar and the list's bottom keep their distance to it.
TEST_F(UnitShopTest, OnTheShortDesignThePageControlBuyBarAndClipComeUpWithTheFooter) {
    // The view has to be set before the list opens, since the positions are worked out while it is
    // built. The height check that follows makes sure that the short design is really in force.
    useView(640, 960);
    Screen::setWindowSize(0, 0);
    ASSERT_EQ(CommonUtils::getScreenHeight(), 960);
    stock(45);
    openList();
    // The short design is 176 lower in height, so the page control moves from 866 to 690, the buy
    // bar from 918 to 742, and the clip shrinks from 600 to 424.
    constexpr float kUp = 1136 - 960;
    PageControlView* pages = list->getPageControl();
    ASSERT_NE(pages, nullptr);
    EXPECT_FLOAT_EQ(pages->getPosition().y, Coord::UItoCCS(Vec2(0, 866 - kUp)).y);
    ASSERT_NE(list->getCtrlView(), nullptr);
    EXPECT_FLOAT_EQ(list->getCtrlView()->getY(), 918 - kUp);
    EXPECT_FLOAT_EQ(list->getClipHeight(), 600 - kUp);
}

TEST_F(UnitShopTest, TwentyUnitsMakeNoControlAndTheLongClip) {
    // Exactly one full page is the limit case: 20 units need no page control, and the clip gains
    // the 64 it would have taken, 664 instead of 600.
    stock(20);
    openList();
    EXPECT_EQ(list->getPageControl(), nullptr);
    EXPECT_FLOAT_EQ(list->getClipHeight(), 664);
}

TEST_F(UnitShopTest, AFilterLeavingEightRemovesTheControlAndGoesBackToPageZero) {
    stock(45);
    // Units 20000, 20005 and so on up to 20035 become rarity 5, which leaves 37 of rarity 3.
    // Hiding those brings three pages down to one.
    for (int i = 0; i < 8; ++i) UnitMstList::shared()->getObject(kFirstUnit + 5 * i)->setRare(5);
    openList();
    // The last page is shown when the filter shrinks the list. Page 2 no longer exists among eight
    // units, so the list has to return to page 0 or it would show nothing.
    list->changePage(2);
    ASSERT_NE(list->getPageControl(), nullptr);
    // Rarity 3 hidden by the dialog.
    UnitStatusSortInfo::shared()->setFilterState(10, true);
    // Sorting rebuilds the sale list and drawing lays out the rows, so the calls belong together
    // in this order. This is a direct route to what a return from the dialog with a change brings
    // about.
    list->sortList(true);
    list->drawSaleList(true);
    EXPECT_EQ(list->getSaleListNow().size(), 8u);
    EXPECT_EQ(list->getPageControl(), nullptr);
    EXPECT_EQ(list->getCurrentPage(), 0);
    EXPECT_FLOAT_EQ(list->getClipHeight(), 664);
}

TEST_F(UnitShopTest, ChecksSurvivePagingAndSelectAllTakesOnlyTheCurrentPage) {
    diamonds(100000);
    stock(45);
    openList();
    list->changePage(1);
    event(SummonUnitCheckView::VIEW_MSG_SUMMON_CHECK_BOX, std::to_string(kFirstUnit + 21));
    event(SummonUnitCheckView::VIEW_MSG_SUMMON_CHECK_BOX, std::to_string(kFirstUnit + 22));
    list->changePage(2);
    EXPECT_EQ(list->getPageSelectNum(), 0);
    list->changePage(1);
    EXPECT_TRUE(list->getRowView(kFirstUnit + 21)->isCheck());
    EXPECT_TRUE(list->getRowView(kFirstUnit + 22)->isCheck());
    EXPECT_EQ(list->getSelectNum(), 2);
    list->changePage(2);
    event(SummonUnitCtrlView::VIEW_MSG_SUMMON_ALL_SELECT, "");
    EXPECT_EQ(list->getPageSelectNum(), 5);
    // Rows of a page shown earlier can still be looked up after leaving it, with their checks.
    // That is what lets a choice survive paging.
    EXPECT_FALSE(list->getRowView(kFirstUnit)->isCheck()) << "page 0 is not this page";
    // Two units from page 1 and five from page 2 make 7, and the amount 7 * 300 = 2100. The page's
    // own number, 5, serves the select button's label only.
    EXPECT_EQ(list->getCtrlView()->getSelectNum(), 7) << "the bar counts every page";
    EXPECT_EQ(list->getCtrlView()->getNeedDiaNum(), 7 * 300);
}

// ---------------------------------------------------------------- sort and busy

TEST_F(UnitShopTest, ReturningFromTheSortDialogReSortsOnlyAfterAChange) {
    stock(30);
    // Even positions get rarity 3 and odd ones 5, so a sort by rarity must change the order, and
    // the first and last units tell whether it ran.
    for (int i = 0; i < 30; ++i) UnitMstList::shared()->getObject(kFirstUnit + i)->setRare(i % 2 ? 5 : 3);
    openList();
    const std::vector<int> before = listedIds();
    EXPECT_EQ(before.front(), kFirstUnit) << "the group's display order";
    GameLayer* rows = LayerManager::getInstance()->getLayer(3);
    // A scroll position other than 0 shows the difference between the two returns: kept when
    // nothing was changed, set back to the top when the list was sorted again.
    rows->setScrollPosition(Vec2(0, 120));
    event(SummonsSelectListBaseScene::VIEW_MSG_SORT_FILTER, "");
    ASSERT_TRUE(pumpUntil([&] { return running<StubSort>() != nullptr; }, 5));
    EXPECT_EQ(sortParams, std::vector<int>{1}) << "summon mode";
    EXPECT_EQ(running<StubSort>()->parentId, 4220);
    EXPECT_TRUE(list->isBusy());
    running<StubSort>()->popScene();
    // Waiting for the list to run is not enough. It stays busy for a moment after the dialog has
    // closed, and events sent in that time would be ignored.
    ASSERT_TRUE(pumpUntil([&] { return running<SummonsSelectListScene>() && !list->isBusy(); }, 5));
    EXPECT_EQ(listedIds(), before);
    EXPECT_FLOAT_EQ(rows->getRealPosition().y, 120) << "the scroll stays";
    event(SummonsSelectListBaseScene::VIEW_MSG_SORT_FILTER, "");
    ASSERT_TRUE(pumpUntil([&] { return running<StubSort>() != nullptr; }, 5));
    UnitStatusSortInfo::shared()->setSortState(2);  // rarity
    // With order flag 1 the highest rarity comes first, so the front must be a 5 and the back a 3.
    UnitStatusSortInfo::shared()->setOrderFlg(1);
    running<StubSort>()->popScene();
    ASSERT_TRUE(pumpUntil([&] { return running<SummonsSelectListScene>() && !list->isBusy(); }, 5));
    const std::vector<int> after = listedIds();
    ASSERT_EQ(after.size(), 30u);
    EXPECT_EQ(UnitMstList::shared()->getObject(after.front())->getRare(), 5);
    EXPECT_EQ(UnitMstList::shared()->getObject(after.back())->getRare(), 3);
    EXPECT_FLOAT_EQ(rows->getRealPosition().y, 0);
}

TEST_F(UnitShopTest, AListOpenedAfterAPurchaseKeepsTheChosenSortAndTheSummonTopResetsIt) {
    stock(30);
    for (int i = 0; i < 30; ++i) UnitMstList::shared()->getObject(kFirstUnit + i)->setRare(i % 2 ? 5 : 3);
    openList();
    ASSERT_EQ(listedIds().front(), kFirstUnit);
    event(SummonsSelectListBaseScene::VIEW_MSG_SORT_FILTER, "");
    ASSERT_TRUE(pumpUntil([&] { return running<StubSort>() != nullptr; }, 5));
    // Rarity, highest first, decided and stored for the shop as the dialog does.
    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    sort->setSortState(2);
    sort->setOrderFlg(1);
    // Stores the settings under the shop's scene id. Setting the sort and order alone changes just
    // the shared working copy, which other screens overwrite.
    sort->setFlgWithSceneID(SummonsUnitUtils::SHOP_SCENE_ID);
    running<StubSort>()->popScene();
    ASSERT_TRUE(pumpUntil([&] { return running<SummonsSelectListScene>() && !list->isBusy(); }, 5));
    ASSERT_EQ(UnitMstList::shared()->getObject(listedIds().front())->getRare(), 5);

    // Another screen reads its own settings into the same store meanwhile.
    sort->getFlgWithSceneID(2000);
    // A purchase's result opens a new list of the same shop.
    openList();
    EXPECT_EQ(sort->getSortState(), 2);
    EXPECT_EQ(UnitMstList::shared()->getObject(listedIds().front())->getRare(), 5) << "the chosen sort";

    // The summon top starts the shop over from its own order.
    RefPtr<SummonsTopScene> top(SummonsTopScene::create());
    show(top.get());
    ASSERT_TRUE(pumpUntil([&] { return top->isInitialized(); }, 10));
    openList();
    EXPECT_EQ(sort->getSortState(), SummonsUnitUtils::DEFAULT_SORT_KEY);
    EXPECT_EQ(sort->getOrderFlg(), 0);
    EXPECT_EQ(listedIds().front(), kFirstUnit) << "the group's display order";
}

// A shop list that counts the rows it makes before its files are loaded.
class LoadWatchingList : public SummonsSelectListScene {
public:
    void loadFiles() override {
        // Set before the base method runs, so that rows made from within the loading itself do not
        // count as too early.
        loaded = true;
        SummonsSelectListScene::loadFiles();
    }
    // The point where the list gets its row views, so counting here catches a row whichever path
    // asked for it. The row itself is the ordinary one.
    SummonUnitCheckView* createUnitCheckView() override {
        if (!loaded) ++rowsBeforeFiles;
        return SummonsSelectListScene::createUnitCheckView();
    }
    bool loaded = false;
    int rowsBeforeFiles = 0;
};

// The summon top leaves the shop's default stored, which the list's empty
// copy differs from until it is set up: the connect screen going from over
// the list before then is no return from the list's own dialog.
TEST_F(UnitShopTest, TheRowsWaitForTheListsFilesWhenTheConnectScreenGoesBeforeThem) {
    stock(3);
    // Stores the shop's default sort settings, as the summon top does, so that the stored values
    // differ from those of a list not yet set up.
    SummonsUnitUtils::clearSortFilterSettings();
    auto* detail = new SummonPageDetailMst();
    detail->setSceneType(1);
    detail->setParam(std::to_string(kShopId));
    detailRef = adoptRef(detail);
    RefPtr<LoadWatchingList> watched(new LoadWatchingList());
    // The fixture's list refers to the same object, so TearDown releases it with the rest and the
    // fixture's helpers would work on it.
    list = RefPtr<SummonsSelectListScene>(watched.get());
    watched->setParams(detail);
    show(watched.get());
    ASSERT_TRUE(pumpUntil([&] { return watched->isInitialized(); }, 10));
    EXPECT_EQ(watched->rowsBeforeFiles, 0) << "rows drawn before the list's sprite sheets";
    // Proves that rows were made at all. Without it a count of 0 could also come from a list that
    // drew nothing.
    EXPECT_NE(watched->getRowView(kFirstUnit), nullptr);
}

TEST_F(UnitShopTest, ASecondEventWhileADialogIsPendingIsIgnored) {
    diamonds(5000);
    stock(3);
    openList();
    // The list turns busy at once, before the dialog runs. The select event that follows falls
    // into that gap, where a second action could otherwise change the choice under the pending
    // dialog.
    event(SummonUnitCheckView::VIEW_MSG_SUMMON_PANEL_TOUCH, std::to_string(kFirstUnit));
    EXPECT_TRUE(list->isBusy());
    event(SummonUnitCtrlView::VIEW_MSG_SUMMON_ALL_SELECT, "");
    EXPECT_EQ(list->getSelectNum(), 0) << "ignored while busy";
    ASSERT_TRUE(pumpUntil([&] { return running<SummonsSelectDetailSliderScene>() != nullptr; }, 5));
    running<SummonsSelectDetailSliderScene>()->touchCancel();
    ASSERT_TRUE(pumpUntil([&] { return running<SummonsSelectListScene>() && !list->isBusy(); }, 5));
    // The same event as before, now accepted. The earlier 0 was thus due to the busy flag and not
    // to an event that does nothing here.
    event(SummonUnitCtrlView::VIEW_MSG_SUMMON_ALL_SELECT, "");
    EXPECT_EQ(list->getSelectNum(), 3);
}

TEST_F(UnitShopTest, ALongPressOpensTheUnitDetailWithThePagesUnits) {
    stock(25);
    openList();
    event(SummonUnitCheckView::VIEW_MSG_UNIT_THUM_TOUCH_LONG, std::to_string(kFirstUnit + 4));
    EXPECT_TRUE(list->isBusy());
    // The long press must not check the row it was made on, even though the touch began on that
    // row.
    EXPECT_FALSE(list->getRowView(kFirstUnit + 4)->isCheck());
    ASSERT_TRUE(pumpUntil([&] { return running<UnitDetailStepScene>() != nullptr; }, 5));
    UnitDetailStepScene* step = running<UnitDetailStepScene>();
    // With 25 units in the shop, the detail scene gets the 20 of the page on display, and its
    // index counts within that page: unit 20004 is at 4.
    EXPECT_EQ(step->getSlideList().size(), 20u) << "the first page's units";
    EXPECT_EQ(step->getSlideIndex(), 4);
}

// ---------------------------------------------------------------- search

TEST_F(UnitShopTest, SearchFiltersByNameResetRestoresAndTheNextSearchStartsFromTheLastText) {
    stock(6);
    UnitMstList::shared()->getObject(kFirstUnit + 1)->setUnitName("Rina");
    UnitMstList::shared()->getObject(kFirstUnit + 4)->setUnitName("Rina+");
    openList();
    ASSERT_NE(list->getResetButtonView(), nullptr);
    // Nothing has been searched yet, so there is nothing to reset. The button becomes usable after
    // a search, even one without a hit, and is disabled again by the reset.
    EXPECT_FALSE(list->getResetButtonView()->getButton()->getIsEnable());
    list->createSearchList("");
    EXPECT_EQ(list->getSaleListNow().size(), 6u) << "an empty text does nothing";
    EXPECT_FALSE(list->isSearching());
    // The name dialog opens with the last text, and the list hears its answer from then on.
    event(SummonsSelectListScene::VIEW_MSG_SEARCH_NAME_TOUCH, "0");
    ASSERT_TRUE(pumpUntil([&] { return running<SearchNameScene>() != nullptr; }, 5));
    running<SearchNameScene>()->popScene();
    ASSERT_TRUE(pumpUntil([&] { return running<SummonsSelectListScene>() != nullptr; }, 5));
    event(SummonsSelectListScene::VIEW_MSG_SEARCH_NAME_EXE, "Rina");
    EXPECT_EQ(listedIds(), (std::vector<int>{kFirstUnit + 1, kFirstUnit + 4}));
    EXPECT_EQ(list->getSearchText(), "Rina");
    EXPECT_TRUE(list->isAnimeDispList()) << "the page is revealed row by row";
    // The rows appear over several frames. The test lets that finish before it sends the next
    // search, so the two do not overlap.
    ASSERT_TRUE(pumpUntil([&] { return !list->isAnimeDispList(); }, 5));
    event(SummonsSelectListScene::VIEW_MSG_SEARCH_NAME_EXE, "nobody");
    ASSERT_TRUE(pumpUntil([&] { return !list->isAnimeDispList(); }, 5));
    // A search without a hit leaves an empty list instead of falling back to the full one. The
    // search for "nobody" also finds none of the two Rina units, which shows no more than its own
    // result.
    EXPECT_TRUE(list->getSaleListNow().empty());
    EXPECT_TRUE(list->getResetButtonView()->getButton()->getIsEnable());
    EXPECT_EQ(list->getSearchText(), "nobody");
    event(SummonsSelectListScene::VIEW_MSG_SEARCH_NAME_RESET, "");
    EXPECT_EQ(list->getSaleListNow().size(), 6u);
    EXPECT_EQ(list->getSaleListNow().at(0)->getUnitID(), kFirstUnit) << "the current order";
    EXPECT_FALSE(list->getResetButtonView()->getButton()->getIsEnable());
    EXPECT_EQ(list->getSearchText(), "nobody") << "reset keeps the text";
    event(SummonsSelectListScene::VIEW_MSG_SEARCH_NAME_TOUCH, "0");
    ASSERT_TRUE(pumpUntil([&] { return running<SearchNameScene>() != nullptr; }, 5));
}

// ---------------------------------------------------------------- tickets

TEST_F(UnitShopTest, TicketsShowTheirTotalOnTheButtonAndOneDialogRowPerKind) {
    // Two tickets of rarity 3, none of rarity 4 and one of rarity 5: the badge shows 2 + 0 + 1 =
    // 3, while the dialog has two rows because a kind with none held gets no row.
    tickets(3, 2);
    tickets(4, 0);
    tickets(5, 1);
    stock(3);
    openList();
    SummonListSubButtonView* button = list->getTicketButtonView();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getBadgeCount(), 3);
    EXPECT_TRUE(button->getButton()->getIsEnable());
    EXPECT_FLOAT_EQ(button->getButton()->getPositionX(), 464);
    GameSprite* badge = button->getBadgeSprite();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getTag(), 5);
    // The badge is a child of layer 4 itself and not of the button, so its position is compared in
    // that layer's coordinates through convertPosition.
    EXPECT_EQ(badge->getParent(), LayerManager::getInstance()->get(4));
    const Vec2 at = CommonUtils::convertPosition(4, 529, 180);
    EXPECT_FLOAT_EQ(badge->getPosition().x, at.x);
    EXPECT_FLOAT_EQ(badge->getPosition().y, at.y);
    event(SummonListSubButtonView::VIEW_MSG_SUMMON_TICKET_TOUCH, "");
    ASSERT_TRUE(pumpUntil([&] { return running<SummonTicketConfirmScene>() != nullptr; }, 5));
    SummonTicketConfirmScene* dialog = running<SummonTicketConfirmScene>();
    ASSERT_TRUE(pumpUntil([&] { return dialog->isInitialized(); }, 5));
    ASSERT_EQ(dialog->getRows().size(), 2u);
    EXPECT_EQ(dialog->getRows()[0].rarity, 3);
    EXPECT_EQ(dialog->getRows()[0].count, 2);
    EXPECT_EQ(dialog->getRows()[1].rarity, 5);
    EXPECT_EQ(dialog->getRows()[1].count, 1);
    EXPECT_FLOAT_EQ(dialog->getWindowHeight(), 358);
    // The window is centred on the 1136 high design: (1136 - 358) / 2 = 389.
    EXPECT_FLOAT_EQ(dialog->getWindowTop(), (1136 - 358) / 2.0f);
    EXPECT_FLOAT_EQ(SummonTicketConfirmScene::WINDOW_X, 49);
    EXPECT_FLOAT_EQ(SummonTicketConfirmScene::WINDOW_WIDTH, 542);
    dialog->touchOk();
    ASSERT_TRUE(pumpUntil([&] { return running<SummonsSelectListScene>() != nullptr; }, 5));
}

TEST_F(UnitShopTest, NoTicketsHideAndDisableTheButton) {
    // The ticket items are defined but none are held, so the disabled button comes from the count
    // 0 and not from missing master data.
    tickets(3, 0);
    tickets(4, 0);
    tickets(5, 0);
    stock(3);
    openList();
    SummonListSubButtonView* button = list->getTicketButtonView();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getBadgeCount(), 0);
    EXPECT_FALSE(button->getButton()->getIsEnable());
    EXPECT_EQ(button->getBadgeSprite(), nullptr) << "no badge";
    button->press();
    // Gives a scene change some frames to happen before the check that none did. Checking right
    // after the press could pass merely because the dialog had not opened yet.
    pumpUntil([&] { return false; }, 0.05);
    EXPECT_EQ(running<SummonTicketConfirmScene>(), nullptr);
}

// ---------------------------------------------------------------- purchase

TEST_F(UnitShopTest, ThreeCheckedUnitsAreConfirmedAndBoughtOnceEach) {
    diamonds(5000);
    shopItem(kItemId, kShopId, kGroup, 0, 1);
    // Unequal prices make the total telling: 300 + 500 + 500 = 1300 cannot come from one price
    // times three.
    const int prices[] = {300, 500, 500};
    for (int i = 0; i < 3; ++i) {
        unitRow(kFirstUnit + i, 3);
        offer(kFirstUnit + i, prices[i], prices[i]);
        groupRow(kGroup, kFirstUnit + i, i);
    }
    server.reply(kShopUse, emptyReplyFor(kShopUse));
    openList();
    event(SummonUnitCtrlView::VIEW_MSG_SUMMON_ALL_SELECT, "");
    ASSERT_TRUE(list->getCtrlView()->getSummonButton()->getIsEnable());
    list->getCtrlView()->pressSummon();
    ASSERT_TRUE(pumpUntil([&] { return running<SummonsSelectDetailScene>() != nullptr; }, 5));
    SummonsSelectDetailScene* dialog = running<SummonsSelectDetailScene>();
    ASSERT_TRUE(pumpUntil([&] { return dialog->isInitialized(); }, 5));
    EXPECT_EQ(dialog->getShownNeed(), 1300);
    EXPECT_EQ(dialog->getFirstLayer(), 7);
    EXPECT_EQ(dialog->getRowViews().size(), 3u);
    // The dialog's rows start at 384 and lie 106 apart, closer than the 118 of the shop list.
    EXPECT_FLOAT_EQ(dialog->getRowViews().at(1)->getY(), 384 + 106);
    dialog->touchBuy();
    ASSERT_TRUE(waitFor(kShopUse));
    const gameserver::ReceivedRequest* sent = lastOf(kShopUse);
    // A purchase has two groups. This one has a single entry with the total and the shop item; the
    // other has one entry for each unit with its id and count. The server prices the second to
    // check the first.
    auto use = sent->group("32ibWjFG");
    ASSERT_EQ(use.size(), 1u);
    EXPECT_EQ(use[0]["60IsqxDt"].to_str(), "1");
    EXPECT_EQ(use[0]["03UGMHxF"].to_str(), "1300");
    EXPECT_EQ(use[0]["5gXxT7LZ"].to_str(), "0");
    EXPECT_EQ(use[0]["0P4KLAhs"].to_str(), std::to_string(kItemId));
    auto targets = sent->group("8Z2NQrx1");
    ASSERT_EQ(targets.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(targets[i]["29MgiJIQ"].to_str(), "10");
        EXPECT_EQ(targets[i]["TdDHf59J"].to_str(), std::to_string(kFirstUnit + i));
        EXPECT_EQ(targets[i]["mnZ5K4Ii"].to_str(), "3");
        EXPECT_EQ(targets[i]["wJsB35iH"].to_str(), "1");
    }
    ASSERT_TRUE(pumpUntil([&] { return running<SummonsSelectAnimeScene>() != nullptr; }, 10));
}

class UnitShopSliderTest : public UnitShopTest {
protected:
    // Sells a single unit and taps its panel to open the slider dialog. Balance and tickets have
    // to be set beforehand. ASSERT macros cannot be used in a function that returns a value, so a
    // timeout gives null and the caller asserts on it.
    SummonsSelectDetailSliderScene* openSlider(int price, int regular, int rarity) {
        shopItem(kItemId, kShopId, kGroup, 0, 1);
        unitRow(kFirstUnit, rarity);
        offer(kFirstUnit, price, regular);
        groupRow(kGroup, kFirstUnit, 1);
        openList();
        event(SummonUnitCheckView::VIEW_MSG_SUMMON_PANEL_TOUCH, std::to_string(kFirstUnit));
        if (!pumpUntil([&] { return running<SummonsSelectDetailSliderScene>() != nullptr; }, 5)) return nullptr;
        SummonsSelectDetailSliderScene* s = running<SummonsSelectDetailSliderScene>();
        if (!pumpUntil([&] { return s->isInitialized(); }, 5)) return nullptr;
        return s;
    }
};

TEST_F(UnitShopSliderTest, SummonIsEnabledForTheCountsTheBalanceCovers) {
    diamonds(1000);
    SummonsSelectDetailSliderScene* s = openSlider(300, 300, 3);
    ASSERT_NE(s, nullptr);
    // 1000 diamonds cover three units, 900, but not four, 1200, so the button must turn off
    // between those counts. The amount is still shown for a count that cannot be paid.
    for (int count = 1; count <= 4; ++count) {
        s->setCount(count);
        EXPECT_EQ(s->getSummonButton()->getIsEnable(), count <= 3) << count;
        EXPECT_EQ(s->getNeedShown(), 300 * count);
    }
    // Counts outside the range are brought to the nearer end rather than refused: 150 becomes 99
    // and 0 becomes 1. The server's ledger refuses the same counts.
    s->setCount(150);
    EXPECT_EQ(s->getCount(), 99) << "the count never leaves 1 to 99";
    s->setCount(0);
    EXPECT_EQ(s->getCount(), 1);
}

TEST_F(UnitShopSliderTest, ADiscountedUnitStrikesTheRegularTotal) {
    diamonds(100000);
    SummonsSelectDetailSliderScene* s = openSlider(250, 400, 3);
    ASSERT_NE(s, nullptr);
    // Both totals grow with the count: 12 * 250 = 3000 to pay and 12 * 400 = 4800 struck through.
    s->setCount(12);
    EXPECT_EQ(s->getNeedShown(), 3000);
    EXPECT_EQ(s->getRegularShown(), 4800);
    EXPECT_NEAR(s->getStrikeWidth(), 67.6f, 0.001f);
}

TEST_F(UnitShopSliderTest, RarityFourTicketsEnableTheTicketButtonForTheCountsHeldAndAreExchanged) {
    // Without diamonds the purchase route is closed, so the exchange can only succeed through the
    // tickets.
    diamonds(0);
    tickets(4, 2);
    server.reply(kTicketUse, emptyReplyFor(kTicketUse));
    SummonsSelectDetailSliderScene* s = openSlider(300, 300, 4);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->hasTicketButton());
    for (int count = 1; count <= 3; ++count) {
        s->setCount(count);
        EXPECT_EQ(s->getTicketButton()->getIsEnable(), count <= 2) << count;
    }
    // Read now, while the dialog is running. It is compared at the end of the test, when the
    // animation scene has taken the dialog's place.
    const float withTickets = s->getWindowHeight();
    s->setCount(2);
    s->touchTicket();
    EXPECT_EQ(s->getMode(), SummonsSelectDetailSliderScene::MODE_TICKET);
    ASSERT_TRUE(pumpUntil([&] { return running<ConfirmScene>() != nullptr; }, 5));
    running<ConfirmScene>()->answerYes();
    ASSERT_TRUE(waitFor(kTicketUse));
    auto targets = lastOf(kTicketUse)->group("8Z2NQrx1");
    // The exchange lists the unit first, with the count wanted, and then the ticket item 804,
    // which is 800 plus the unit's rarity 4.
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0]["TdDHf59J"].to_str(), std::to_string(kFirstUnit));
    EXPECT_EQ(targets[0]["wJsB35iH"].to_str(), "2");
    EXPECT_EQ(targets[1]["TdDHf59J"].to_str(), "804");
    EXPECT_EQ(targets[1]["29MgiJIQ"].to_str(), "20");
    ASSERT_TRUE(pumpUntil([&] { return running<SummonsSelectAnimeScene>() != nullptr; }, 10));
    EXPECT_FLOAT_EQ(withTickets, 640 + 24 - 0) << "the window's own height and 24";
}

TEST_F(UnitShopSliderTest, ARarityTwoUnitHasNoTicketButtonAndAWindow120Lower) {
    // Tickets of rarities 4 and 3 are held, but the unit is rarity 2 and none of them fits it. The
    // dialog therefore counts 0 tickets and leaves the button out, which makes the window 664 -
    // 120 = 544 high.
    tickets(4, 2);
    tickets(3, 2);
    SummonsSelectDetailSliderScene* plain = openSlider(300, 300, 2);
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->hasTicketButton());
    EXPECT_EQ(plain->getHaveTickets(), 0);
    EXPECT_FLOAT_EQ(plain->getWindowHeight(), 640 + 24 - 120);
}

// ---------------------------------------------------------------- sets

TEST_F(UnitShopTest, OpenSetsAreListedByPriorityHighestFirst) {
    auto* closed = new ScheduleInfo();
    closed->setId(8);
    // An end that already lies in the past closes the schedule. Item 4 would come first by its
    // priority 50 if the schedule were not looked at.
    closed->setEndSec(-10);
    ScheduleInfoList::shared()->addObject(8, closed);
    shopItem(1, 1, 1, 900, 3);
    shopItem(2, 1, 1, 900, 10);
    shopItem(3, 1, 1, 900, 7);
    shopItem(4, 1, 1, 900, 50, 8);  // closed
    // Has the highest priority of the five, 60, but its set price is 0. Leading the list would
    // give it away at once if that rule were dropped.
    shopItem(5, 1, 1, 0, 60);       // not a set
    const RefVector<UnitShopItemMst> sets = SummonSetListScene::createuShopItemMstList();
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets.at(0)->getPriority(), 10);
    EXPECT_EQ(sets.at(1)->getPriority(), 7);
    EXPECT_EQ(sets.at(2)->getPriority(), 3);
    setList = SummonSetListScene::create();
    show(setList.get());
    ASSERT_TRUE(pumpUntil([&] { return setList->isInitialized(); }, 10));
    EXPECT_EQ(setList->getBanners().size(), 3u);
}

TEST_F(UnitShopTest, ASetOfFourIsChosenWholeAndBoughtAtTheSetPrice) {
    const int setItem = 77;
    // Four units at 500 are worth 2000 singly; the set price is 1500. The bar shows 2000 struck
    // and asks for 1500, and the purchase has to send the set price, not the sum.
    shopItem(setItem, 1, 700, 1500, 1);
    for (int i = 0; i < 4; ++i) {
        unitRow(kFirstUnit + i, 3);
        offer(kFirstUnit + i, 500, 500);
        groupRow(700, kFirstUnit + i, i);
    }
    diamonds(1500);
    server.reply(kShopUse, emptyReplyFor(kShopUse));
    RefPtr<SummonsSetUnitListScene> setUnits(SummonsSetUnitListScene::create());
    setUnits->setParams(UnitShopItemMstList::shared()->getObject(setItem));
    show(setUnits.get());
    ASSERT_TRUE(pumpUntil([&] { return setUnits->isInitialized(); }, 10));
    EXPECT_EQ(setUnits->getBackSceneID(), 4301);
    // The set list's bar is reached through the common getter, and the cast checks that it really
    // is the set variety, which has the price view used below.
    auto* bar = dynamic_cast<SummonSetUnitCtrlView*>(setUnits->getCtrlView());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getSelectNum(), 4);
    EXPECT_EQ(bar->getPriceView()->getRegularPrice(), 2000);
    EXPECT_EQ(bar->getPriceView()->getPrice(), 1500);
    EXPECT_TRUE(bar->getPriceView()->isDispRedLine());
    EXPECT_TRUE(bar->getSummonButton()->getIsEnable());
    // The units were checked by the scene itself, with no event from the test. The two events that
    // follow show that a tap can neither take a unit out nor open the dialog for a single one.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(setUnits->getRowView(kFirstUnit + i)->isCheck());
    event(SummonUnitCheckView::VIEW_MSG_SUMMON_CHECK_BOX, std::to_string(kFirstUnit));
    EXPECT_TRUE(setUnits->getRowView(kFirstUnit)->isCheck()) << "rows cannot be unchecked";
    event(SummonUnitCheckView::VIEW_MSG_SUMMON_PANEL_TOUCH, std::to_string(kFirstUnit));
    EXPECT_FALSE(setUnits->isBusy()) << "no single-unit dialog";
    bar->pressSummon();
    ASSERT_TRUE(pumpUntil([&] { return running<SummonsSetDetailScene>() != nullptr; }, 5));
    SummonsSetDetailScene* dialog = running<SummonsSetDetailScene>();
    ASSERT_TRUE(pumpUntil([&] { return dialog->isInitialized(); }, 5));
    EXPECT_EQ(dialog->getShownNeed(), 1500);
    EXPECT_EQ(dialog->getTitleName(), "Item 77");
    dialog->touchBuy();
    ASSERT_TRUE(waitFor(kShopUse));
    auto use = lastOf(kShopUse)->group("32ibWjFG");
    EXPECT_EQ(use[0]["03UGMHxF"].to_str(), "1500");
    EXPECT_EQ(use[0]["0P4KLAhs"].to_str(), std::to_string(setItem));
    EXPECT_EQ(lastOf(kShopUse)->group("8Z2NQrx1").size(), 4u);
    // The bar is not told of the new balance, so updateCtrlView has to be called. One diamond
    // short of the set price is enough to disable the button again.
    diamonds(1499);
    setUnits->updateCtrlView();
    EXPECT_FALSE(bar->getSummonButton()->getIsEnable());
}

// ---------------------------------------------------------------- the server prices again

TEST_F(UnitShopTest, AnAmountTheServersRowsDoNotMakeIsRefusedAndNoCirclePlays) {
    diamonds(100000);
    gameserver::UnitShopLedger ledger;
    ledger.setUnitPrice(kFirstUnit, 300);
    ledger.setUnitPrice(kFirstUnit + 1, 500);
    // The handler prices the purchase from the ledger's own rows before it answers. The client's
    // total is thus compared with 300 + 500 and not simply believed.
    server.handle(kShopUse, gameserver::UnitShopLedger::handler(ledger, emptyReplyFor(kShopUse), server.keyFor(kShopUse)));
    // 800 is the true sum and leads to the animation; 700 differs in the total alone and is
    // refused. The accepted round shows that the request is otherwise in order.
    for (int total : {800, 700}) {
        SCOPED_TRACE(total);
        RefVector<ShopUnitBuyInfo> purchases;
        RefPtr<ShopUnitInfo> a(offer(kFirstUnit, 300, 300));
        RefPtr<ShopUnitInfo> b(offer(kFirstUnit + 1, 500, 500));
        purchases.pushBack(ShopUnitBuyInfo::create(a.get(), 1));
        purchases.pushBack(ShopUnitBuyInfo::create(b.get(), 1));
        RefPtr<SummonsSelectActionScene> action(SummonsSelectActionScene::create());
        action->setParams(purchases, total, kItemId);
        show(action.get());
        if (total == 800) {
            ASSERT_TRUE(pumpUntil([&] { return running<SummonsSelectAnimeScene>() != nullptr; }, 10));
            EXPECT_TRUE(action->isAnimeStarted());
        } else {
            // A refusal first shows a notice and stays there until it is answered. The animation
            // flag is checked before and after the answer, as going back must not start it either.
            ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 10));
            EXPECT_TRUE(action->isRefused());
            EXPECT_FALSE(action->isAnimeStarted());
            notice()->answerOk();
            ASSERT_TRUE(pumpUntil([&] { return runningId() == 4000; }, 10)) << "back to the summon top";
            EXPECT_FALSE(action->isAnimeStarted());
        }
    }
}

struct LedgerCase {
    const char* name;
    int amount;
    int shopItem;
    std::vector<std::pair<int, int>> targets;  // unit, count
    bool refused;
};

// Names the case in GoogleTest's output; the struct holds a vector and has no printed form of its
// own.
void PrintTo(const LedgerCase& c, std::ostream* os) { *os << c.name; }

class UnitShopLedgerTest : public ::testing::TestWithParam<LedgerCase> {};

TEST_P(UnitShopLedgerTest, TheAmountIsPricedAgainFromTheRows) {
    const LedgerCase& c = GetParam();
    gameserver::UnitShopLedger ledger;
    ledger.setUnitPrice(1, 300);
    ledger.setUnitPrice(2, 500);
    // Makes 77 a set at 1500. Shop item 90, used by the other cases, has no set price, so its
    // purchases are priced unit by unit.
    ledger.setSetPrice(77, 1500);
    picojson::object use;
    use["60IsqxDt"] = picojson::value(static_cast<int64_t>(1));
    // Amount and unit id go in as strings, the shop item and counts as numbers. The accepted cases
    // therefore also show that the ledger reads both forms.
    use["03UGMHxF"] = picojson::value(std::to_string(c.amount));
    use["0P4KLAhs"] = picojson::value(static_cast<int64_t>(c.shopItem));
    picojson::array targets;
    for (const auto& t : c.targets) {
        picojson::object o;
        o["29MgiJIQ"] = picojson::value(static_cast<int64_t>(10));
        o["TdDHf59J"] = picojson::value(std::to_string(t.first));
        o["mnZ5K4Ii"] = picojson::value(static_cast<int64_t>(3));
        o["wJsB35iH"] = picojson::value(static_cast<int64_t>(t.second));
        targets.push_back(picojson::value(o));
    }
    picojson::object body;
    body["32ibWjFG"] = picojson::value(picojson::array{picojson::value(use)});
    body["8Z2NQrx1"] = picojson::value(targets);
    gameserver::ReceivedRequest request;
    request.body = picojson::value(body);
    // An empty reason means that the purchase is accepted. The reason is added to the message, so
    // a failure tells which rule refused it.
    EXPECT_EQ(!ledger.refusalReason(request).empty(), c.refused) << ledger.refusalReason(request);
}

// "sum" is 300 + 2 * 500 = 1300, and one diamond less is refused. "count 0", "count 100" and "no
// targets" carry amounts that match the plain arithmetic, 0, 30000 and 0, so their refusal comes
// from the count range of 1 to 99 and the need for a target. For set item 77 the set price alone
// counts: 1500 passes and the units' sum 800 does not.
INSTANTIATE_TEST_SUITE_P(
    Purchases, UnitShopLedgerTest,
    ::testing::Values(LedgerCase{"sum", 1300, 90, {{1, 1}, {2, 2}}, false},
                      LedgerCase{"short", 1299, 90, {{1, 1}, {2, 2}}, true},
                      LedgerCase{"zero", 0, 90, {{1, 1}}, true},
                      LedgerCase{"counted", 900, 90, {{1, 3}}, false},
                      LedgerCase{"not offered", 300, 90, {{3, 1}}, true},
                      LedgerCase{"count 0", 0, 90, {{1, 0}}, true},
                      LedgerCase{"count 100", 30000, 90, {{1, 100}}, true},
                      LedgerCase{"set price", 1500, 77, {{1, 1}, {2, 1}}, false},
                      LedgerCase{"set at its units' sum", 800, 77, {{1, 1}, {2, 1}}, true},
                      LedgerCase{"no targets", 0, 90, {}, true}));

TEST(UnitShopLedgerReading, OffersAndSetItemsAreReadFromTheirSources) {
    gameserver::UnitShopLedger ledger;
    picojson::value body;
    ASSERT_TRUE(picojson::parse(body, R"({"2EQ3uIvP":[{"pn16CNah":"5","1ef7JNSC":"250"},{"pn16CNah":6}]})").empty());
    // The second offer has an id but no price, so it is left out and the result counts one. The
    // price read here is the string "250".
    EXPECT_EQ(ledger.readOffers(body), 1);
    // A price at 64 bits' end prices no purchase of two.
    ledger.setUnitPrice(7, 9223372036854775807LL);
    picojson::object use;
    use["60IsqxDt"] = picojson::value(static_cast<int64_t>(1));
    use["03UGMHxF"] = picojson::value(static_cast<int64_t>(0));
    picojson::object target;
    target["29MgiJIQ"] = picojson::value(static_cast<int64_t>(10));
    target["TdDHf59J"] = picojson::value(std::string("7"));
    target["wJsB35iH"] = picojson::value(static_cast<int64_t>(2));
    picojson::object request;
    request["32ibWjFG"] = picojson::value(picojson::array{picojson::value(use)});
    request["8Z2NQrx1"] = picojson::value(picojson::array{picojson::value(target)});
    gameserver::ReceivedRequest r;
    r.body = picojson::value(request);
    long long amount = 0;
    // No amount can be given, and the purchase must then be refused with a reason instead of being
    // compared with the 0 left in the variable.
    EXPECT_FALSE(ledger.expectedAmount(r, &amount));
    EXPECT_NE(ledger.refusalReason(r), "");
    // The text is read line by line, one JSON object each. The comment line and the line that is
    // not JSON are passed over, and item 3 has price 0 and so is no set, which leaves item 4 at
    // 900 as the one counted.
    EXPECT_EQ(ledger.readSetItems("# a comment\n{\"0P4KLAhs\":\"3\",\"0I3i2TMg\":\"0\"}\n"
                                  "{\"0P4KLAhs\":\"4\",\"0I3i2TMg\":\"900\"}\nnot json\n"),
              1);
}

}  // namespace
