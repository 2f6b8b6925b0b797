// The trade list and dialog over goods, counters and schedules written here,
// against the loopback server: the time text, the row choice, the slider's
// bound, the seen report, the closed-schedule notice, the trade and its
// request, a refused trade, the edit box's digits and the long presses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../protocol/SceneServerFixture.h"
#include "GLTestContext.h"
#include "GameSwitches.h"
#include "RenderTestFixture.h"
#include "common/CommonUtils.h"
#include "common/ParamList.h"
#include "lib/cri/FileManager.h"
#include "master/CounterMst.h"
#include "master/ExchangeShopItemMst.h"
#include "master/ItemMst.h"
#include "master/UnitMst.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/ScheduleInfo.h"
#include "player/UserCounterInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "protocol/ConnectRequestList.h"
#include "scene/ConfirmScene.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "town/DurivizAdminstrationTradeDetailScene.h"
#include "town/DurivizAdminstrationTradeListScene.h"
#include "town/TownScenes.h"
#include "ui/CEditBox.h"
#include "ui/Slider.h"
#include "ui/SpriteButton.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

using TradeList = DurivizAdminstrationTradeListScene;
using TradeDetail = DurivizAdminstrationTradeDetailScene;
// The loopback server's scripted reply is keyed by this request id, and the id of the request that
// arrives is compared with it, so both uses must share one constant.
const char* const kExchange = "K9uptv50";

// Ends each line with a newline, the last one included. An empty list gives an empty text.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// x, y, width, height, font size, control name.
const std::vector<std::string> kListLayout = {
    "10,240,620,720,0,tab_list_window", "20,250,150,50,0,tab_1",     "170,250,150,50,0,tab_2",
    "320,250,150,50,0,tab_3",           "470,250,150,50,0,tab_4",    "0,310,640,600,0,clip_area",
    "0,310,640,600,0,scroll_area",      "618,315,10,590,0,scroll_bar", "20,310,600,160,0,frame_window",
    "20,316,600,150,0,background",      "40,330,100,100,0,icon",     "160,330,300,30,24,text_title",
    "160,366,440,2,0,frame_division_line", "470,334,28,28,0,achieve_icon", "600,334,100,28,22,text_requeated",
    "160,372,300,30,18,text_explanation", "160,410,120,24,0,label_limit", "300,410,200,24,18,rest_time",
    "300,436,300,24,18,text_limit",     "40,436,60,20,0,numpos_cap", "140,436,40,20,18,text_numpos",
};
// Same columns as the list layout above. SetUp packs both texts into one archive, each under the
// layout name its scene class declares.
const std::vector<std::string> kDetailLayout = {
    "0,0,640,1136,0,base",           "40,260,560,640,0,dialog_base",     "60,270,520,40,26,title_area",
    "70,330,100,100,0,icon",         "190,330,380,36,24,text_title",     "190,380,80,24,0,numpos_cap",
    "560,380,40,24,20,text_numpos",  "70,440,500,2,0,frame_division_line", "70,450,500,30,18,text_explanation",
    "70,490,160,24,0,cnt_label",     "240,490,200,24,20,cnt_text",       "70,520,160,24,0,rate_label",
    "240,520,200,24,20,rate_text",   "240,550,200,24,18,rate_text_num",  "75,600,487,60,0,slider",
    "320,690,280,30,20,text_need_pt", "320,730,280,30,20,text_have_pt",  "44,780,280,84,0,cancel_button",
    "316,780,280,84,0,exc_button",
};
// SetUp registers these names and TearDown removes them by walking the same list, so a name added
// here is covered at both ends.
const std::vector<std::string> kFrames = {
    "tab_four1.png", "tab_four2.png", "tab_two_label_unit1.png", "tab_two_label_unit2.png",
    "tab_three_label_sphere1.png", "tab_three_label_sphere2.png", "tab_five_label_item1.png",
    "tab_five_label_item2.png", "tab_three_label_other1.png", "tab_three_label_other2.png", "achievement_p_thum.png",
    "c_label_orange24_exchange_time.png", "frame_grayout.png", "txt_possessionnumber_l.png",
    "c_label_orange24_exchange_number_time.png", "c_label_yellow22_necessary_pt.png",
    "c_label_orange22_possession_pt.png", "btn_middle1.png", "btn_middle2.png", "btn_middle_label_exchange.png",
    "btn_middle_label_return.png", "common_chara_frame_filter.png", Slider::BAR_FRAME, Slider::KNOB_FRAME,
    Slider::BAR_FILL_FRAME, Slider::MINUS_FRAME, Slider::PLUS_FRAME,
};

// Builds a good for the summoner SetUp makes current (character 1). The display order equals the
// id, so rows are expected in id order. A schedule of 0 means no schedule. The reward text starts
// with kind and item id: the default names item 500, the Potion SetUp stores. An empty switch text
// counts as already seen.
tExchangeShopItemMst good(int id, int category, int price, int counter, int schedule = 0,
                          const std::string& reward = "20:500:1", const std::string& seenSwitch = "") {
    tExchangeShopItemMst g;
    g.setShopItemID(id);
    g.setCharaID(1);
    g.setPriceType(TradeList::SHOP_TYPE);
    g.setExtraInt1(price);
    g.setName("Good " + std::to_string(id));
    g.setCategory(category);
    g.setDispOrder(id);
    g.setInfo(reward);
    g.setScheduleID(schedule);
    g.setCounterID(counter);
    g.setOpenSwitchText(seenSwitch);
    return g;
}

// A counter row (resetting when reset is set) and the player's record of it
// (none when traded is below 0).
void counter(int id, int limit, int traded, bool reset = false, int resetSeconds = 0) {
    auto* row = new CounterMst();
    row->setCounterID(id);
    row->setMaxCount(limit);
    // This value decides whether a sold-out good stays on the list: with 1 it is shown greyed,
    // with 0 it is left out.
    row->setCounterValue1(reset ? 1 : 0);
    CounterMstList::shared()->addObject(id, row);
    // Without a player record nothing counts as traded, so a limit of 5 still shows 5 left.
    if (traded < 0) return;
    auto* held = new UserCounterInfo();
    held->setCounterID(id);
    held->setCount(traded);
    // Seconds until the counter resets; 7200 comes out as "Rest 2h" in the row.
    held->setCounterValue2(resetSeconds);
    UserCounterInfoList::shared()->addObject(id, held);
}

// A schedule that ends in the seconds (closed when 0 or less).
void schedule(int id, int endSeconds) {
    auto* info = new ScheduleInfo();
    info->setId(id);
    // A start in the past means the schedule has begun, so the end alone decides whether it is
    // open. With 3600 it is open and with -10 it is closed.
    info->setStartSec(-100);
    info->setEndSec(endSeconds);
    ScheduleInfoList::shared()->addObject(id, info);
}

// Clears the list before adding, so a test can call this again after SetUp's 1000 points and hold
// exactly the new amount, not the sum of both.
void holdPoints(int points) {
    UserPointInfoList::shared()->removeAllObjects();
    auto* held = new UserPointInfo();
    held->setCommonType(UserPointInfoList::ACHIEVE_POINT);
    held->setValue(points);
    UserPointInfoList::shared()->addObject(held);
}

TEST(TradeRules, TheTimeTextTakesTheLargestWholeUnit) {
    // The cases sit on both sides of each unit's edge. 86400 seconds are 1 day while 86399 are 23
    // hours, since the remainder is cut off and not rounded. Below a minute the text is 0 minutes,
    // and from 0 down there is no count, just the no-limit key. 172800 * 3 is 518400 seconds, or 6
    // days.
    const struct {
        long long seconds;
        const char* count;
        const char* key;
    } cases[] = {
        {86400, "1", "DAY"},      {86399, "23", "HOUR"}, {3600, "1", "HOUR"}, {3599, "59", "MINUTES"},
        {120, "2", "MINUTES"},    {59, "0", "MINUTES"},  {1, "0", "MINUTES"}, {0, "", "DURIVIZ_ACHIEVEMENT_NO_TIME"},
        {-5, "", "DURIVIZ_ACHIEVEMENT_NO_TIME"}, {172800 * 3, "6", "DAY"},
    };
    for (const auto& c : cases) {
        const TradeList::TimeParts parts = TradeList::timeParts(c.seconds);
        EXPECT_EQ(parts.count, c.count) << c.seconds;
        // The key is a C string, so it is compared by content; EXPECT_EQ would compare the
        // pointers.
        EXPECT_STREQ(parts.unitKey, c.key) << c.seconds;
    }
}

TEST(TradeRules, TheSliderRunsToWhatStockAndBalanceAllow) {
    // The bound is the smaller of the stock left and the whole units the balance pays for. 59
    // points at 30 each pay for 1, and 1000 points pay for 33 but the stock stops at 5. A price of
    // 0 or less and a negative balance both give 0, so no case divides by zero.
    const struct {
        int rest;
        long long balance;
        int price, max;
    } cases[] = {
        {5, 2 * 30 - 1, 30, 1}, {5, 1000, 30, 5}, {0, 1000, 30, 0}, {5, 29, 30, 0},
        {5, 1000, 0, 0},        {5, 1000, -3, 0}, {5, -10, 30, 0},  {200, 100000, 1, 200},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TradeDetail::sliderMax(c.rest, c.balance, c.price), c.max) << c.rest << " " << c.balance << " " << c.price;
    // The digit count is that of the maximum written out: 99 needs 2 and 100 needs 3. A maximum of
    // 0 still gets one digit.
    const struct {
        int max, digits;
    } digits[] = {{0, 1}, {1, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {250, 3}, {1000, 4}};
    for (const auto& d : digits) EXPECT_EQ(TradeDetail::editDigits(d.max), d.digits) << d.max;
    // 999 is the last count written in full; from 1000 on the text stays at three digits with a
    // plus.
    EXPECT_EQ(TradeList::countText(999), "999");
    EXPECT_EQ(TradeList::countText(1000), "999+");
}

// Runs the list and the dialog as real scenes. The master and player lists are shared singletons,
// so SetUp fills what each test needs and TearDown empties it again. A test adds its counters,
// schedules and goods first and opens the list afterwards, because the rows are built from them
// while the list initializes.
class TradeTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        TV2_REQUIRE_GL();
        // The world has to be open before an archive can be packed into it, and the archive has to
        // be bound before a scene asks for its layout. The steps down to the bind keep that order.
        ASSERT_NO_FATAL_FAILURE(world.open());
        world.pack("tradelayouts.cpk", {{TradeList::LAYOUT, joinLines(kListLayout), "", ""},
                                        {TradeDetail::LAYOUT, joinLines(kDetailLayout), "", ""}});
        FileManager::shared()->bindGroupCpkAndWait("tradelayouts.cpk");
        image = tv2test::RenderTestFixture::solidTexture(40, 40, tv2test::colors::kWhite);
        ASSERT_TRUE(image);
        // The fixture holds the texture through a raw pointer, so it takes its own reference here
        // and gives it back in TearDown.
        image->retain();
        for (const std::string& name : kFrames)
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(image, Rect(0, 0, 40, 40)),
                                                            name);
        // Each entry is a key, a comma and the text. Spaces next to the words count, because the
        // scenes join the pieces: "Rest ", "2" and "h" become "Rest 2h", and "Left ", "3" and "
        // pcs" become "Left 3 pcs".
        TextManager::shared()->addLines(
            {"REST,Rest ", "DAY,d", "HOUR,h", "MINUTES,m", "DURIVIZ_ACHIEVEMENT_NO_TIME,No limit",
             "DURIVIZ_ACHIEVEMENT_REST,Left ", "DURIVIZ_ACHIEVEMENT_PIECES, pcs", "DURIVIZ_TRADE_NO_ITEM,Nothing",
             "DURIVIZ_TRADE_LIMIT_END,Closed", "DURIVIZ_ACHIEVEMENT_SHOP_CHECK,Trade for <param=pt>?",
             "DURIVIZ_ACHIEVEMENT_SHOP_SUCCESS,Traded", "DURIVIZ_TRADE_TITLE,Trade", "DURIVIZ_TRADE,Trade"});
        registerTownScenes();
        // Gives the list's back target a plain landing scene, so that leaving the list has
        // somewhere to go.
        SceneUtils::registerGameScene(TradeList::BACK_SCENE_ID, [](int) -> GameScene* { return new LandingScene(); });
        // Matches the character id good() sets. With another value here the goods of these tests
        // would belong to the other summoner and the list would be empty.
        UserState::shared()->setFunctionType(1);
        OpeUpdateSwitchInfo::shared()->clear();
        ConnectRequestList::shared()->removeAllObjects();
        // The schedules' seconds count from the moment they were received. Setting that to now
        // makes an end of 3600 lie one hour ahead.
        ScheduleInfoList::shared()->setReceivedAt(CommonUtils::getNowUnixTime());
        // The default reward 20:500:1 points at this record. The player holds none of it, so the
        // rows show a count of 0.
        auto* item = new ItemMst();
        item->setItemID(500);
        item->setName("Potion");
        ItemMstList::shared()->addObject(500, item);
        holdPoints(1000);
    }
    void TearDown() override {
        // A skipped test has left SetUp early, so there is nothing of this fixture to undo. The
        // base class is torn down in either case.
        if (!IsSkipped()) {
            // The list goes first, while the records its rows were built from are still stored.
            list.reset();
            ConnectRequestList::shared()->removeAllObjects();
            OpeUpdateSwitchInfo::shared()->clear();
            ExchangeShopItemMstList::shared()->removeAllObjects();
            CounterMstList::shared()->removeAllObjects();
            UserCounterInfoList::shared()->removeAllObjects();
            ScheduleInfoList::shared()->removeAllObjects();
            UserPointInfoList::shared()->removeAllObjects();
            ItemMstList::shared()->removeAllObjects();
            ElementItemMstList::shared()->removeAllObjects();
            ImportantItemMstList::shared()->removeAllObjects();
            // The frames go with their texture: a later suite's screens must
            // not find this suite's pictures under their names.
            for (const std::string& name : kFrames) SpriteFrameCache::getInstance()->removeSpriteFrameByName(name);
            // The image is null when SetUp stopped before making it, since TearDown also runs
            // after a failed assertion there.
            if (image) image->release();
            world.close();
        }
        SceneServerFixture::TearDown();
    }
    // Stores the good under the same shop type that good() writes into its price type.
    void add(const tExchangeShopItemMst& g) { ExchangeShopItemMstList::shared()->addObject(TradeList::SHOP_TYPE, g); }
    // Shows a new list scene and pumps frames until it is initialized. The fixture keeps the
    // reference and the caller gets a plain pointer. The check is an EXPECT because ASSERT macros
    // can't be used in a function that returns a value.
    TradeList* openList() {
        list = RefPtr<TradeList>(new TradeList());
        show(list.get());
        EXPECT_TRUE(pumpUntil([&] { return list->isInitialized(); }));
        return list.get();
    }
    // Null while any other kind of scene is running, so polling this also waits for the switch to
    // the dialog.
    TradeDetail* detail() const { return dynamic_cast<TradeDetail*>(director()->getRunningScene()); }
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(director()->getRunningScene()); }
    // Goes through the list's own openDetail, so openList must have run and the good's schedule
    // must still be open. If the dialog doesn't appear the wait fails the test and the result may
    // be null, which callers check before using it.
    TradeDetail* openDetail(const tExchangeShopItemMst& g) {
        list->openDetail(g);
        EXPECT_TRUE(pumpUntil([&] { return detail() && detail()->isInitialized(); }));
        return detail();
    }
    std::vector<int> listedIds() const {
        std::vector<int> ids;
        for (const TradeList::Row& row : list->getRows()) ids.push_back(row.good.getShopItemID());
        return ids;
    }
    // Keeps the list alive while the dialog, the question or a notice is the running scene. The
    // tests compare the running scene with this pointer to see that control has come back.
    RefPtr<TradeList> list;
    Texture2D* image = nullptr;
    critest::CriWorld world;
};

// One good per reason to be listed or left out, sharing four counters. Goods 1, 5, 6 and 7 use the
// same counter with stock, so just their schedules differ.
TEST_F(TradeTest, RowsByStockScheduleAndResettingCounter) {
    schedule(70, 3600);  // open
    schedule(71, -10);   // closed
    counter(1, 5, 2);                    // stock left
    counter(2, 5, 5, true, 7200);        // sold out, resets
    counter(3, 5, 5);                    // sold out, does not reset
    counter(4, 5, -1);                   // no record: all left
    add(good(1, 1, 10, 1));              // listed
    add(good(2, 1, 10, 2));              // sold out, resetting, no schedule: greyed
    add(good(3, 1, 10, 3));              // sold out, no reset: out
    add(good(4, 1, 10, 2, 70));          // sold out with a schedule: out
    add(good(5, 1, 10, 1, 70));          // known open schedule: listed
    add(good(6, 1, 10, 1, 71));          // closed schedule: out
    add(good(7, 1, 10, 1, 99));          // a schedule the list does not know: out
    add(good(8, 1, 10, 9));              // a counter without a row: out
    add(good(9, 1, 10, 4));              // no record: listed with its whole stock
    openList();
    // Since left-out goods leave no gap, rows 0 to 3 below are goods 1, 2, 5 and 9.
    EXPECT_EQ(listedIds(), (std::vector<int>{1, 2, 5, 9}));
    const auto& rows = list->getRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FALSE(rows[0].greyed);
    // A limit of 5 less 2 already traded.
    EXPECT_EQ(rows[0].restText, "Left 3 pcs");
    EXPECT_EQ(rows[0].timeText, "No limit");
    EXPECT_TRUE(rows[1].greyed);
    EXPECT_EQ(rows[1].timeText, "Rest 2h") << "a resetting counter's seconds to its reset";
    // 3600 is the lowest value that still reads as an hour; 3599 would read 59 minutes. The check
    // therefore holds only if time passed since the receipt is not taken off this text.
    EXPECT_EQ(rows[2].timeText, "Rest 1h") << "the schedule's end as received";
    EXPECT_NE(rows[2].timer, nullptr) << "a count-down for the schedule";
    EXPECT_EQ(rows[0].timer, nullptr);
    EXPECT_EQ(rows[3].restText, "Left 5 pcs");
    EXPECT_EQ(rows[0].countText, "0") << "the Potions held";
}

// An empty tab can have two causes, and both are tried: the sphere tab has a good that belongs to
// character 2, and the other tab has no good at all. The good in the first tab shows that the text
// is absent when there are rows.
TEST_F(TradeTest, ACategoryWithoutGoodsOfThisSummonerShowsOnlyTheNoItemText) {
    counter(1, 5, 0);
    tExchangeShopItemMst hers = good(1, 2, 10, 1);
    hers.setCharaID(2);
    add(hers);
    add(good(2, 1, 10, 1));
    openList();
    EXPECT_FALSE(list->isNoItemShown());
    list->createChangeList(TradeList::CATEGORY_SPHERE);
    EXPECT_TRUE(list->isNoItemShown()) << "the heroine's good is not the hero's";
    EXPECT_TRUE(list->getRows().empty());
    list->createChangeList(TradeList::CATEGORY_OTHER);
    EXPECT_TRUE(list->isNoItemShown());
}

// Of the three goods only the first has a switch that is still off. Its number alone goes into the
// report, and its row alone gets the new icon.
TEST_F(TradeTest, DrawingACategoryQueuesOneSeenReportAndTheNewIconsStay) {
    tv2test::defineSwitch(801, false);
    tv2test::defineSwitch(802, true);
    counter(1, 5, 0);
    add(good(1, 1, 10, 1, 0, "20:500:1", "801"));
    add(good(2, 1, 10, 1, 0, "20:500:1", "802"));
    add(good(3, 1, 10, 1, 0, "20:500:1", ""));
    openList();
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 1);
    EXPECT_EQ(OpeUpdateSwitchInfo::shared()->joined(), "801");
    ASSERT_EQ(list->getRows().size(), 3u);
    EXPECT_NE(list->getRows()[0].newIcon, nullptr);
    EXPECT_EQ(list->getRows()[1].newIcon, nullptr);
    EXPECT_EQ(list->getRows()[2].newIcon, nullptr) << "an empty switch text is seen";
    // Draws the same category a second time while the first report still waits in the queue. A
    // second entry would mean the reports pile up with each tab change.
    list->createChangeList(TradeList::CATEGORY_UNIT);
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 1) << "the queued report is replaced";
    EXPECT_NE(list->getRows()[0].newIcon, nullptr) << "the store is not changed here";
}

TEST_F(TradeTest, AClosedScheduleSaysSoAtTheTap) {
    schedule(72, 3600);
    counter(1, 5, 0);
    const tExchangeShopItemMst g = good(1, 1, 10, 1, 72);
    add(g);
    openList();
    ASSERT_EQ(list->getRows().size(), 1u);
    // The schedule is closed after the row was drawn. Closed any earlier, the good would have been
    // left out of the list and there would be no row to tap.
    ScheduleInfoList::shared()->getObject(72)->setEndSec(-1);
    list->openDetail(g);
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getMessage(), "Closed");
}

TEST_F(TradeTest, TheSliderBoundAndADisabledTradeWithoutStockOrPrice) {
    counter(1, 5, 0);
    counter(2, 5, 5, true);
    // 59 points, one short of two units at 30, so the balance and not the stock of 5 sets the
    // bound.
    holdPoints(2 * 30 - 1);
    const tExchangeShopItemMst tight = good(1, 1, 30, 1);
    // This good has no stock left but is still listed, because its counter resets. That is how a
    // dialog can open with a maximum of 0.
    const tExchangeShopItemMst soldOut = good(2, 1, 30, 2);
    const tExchangeShopItemMst free = good(3, 1, 0, 1);
    for (const auto& g : {tight, soldOut, free}) add(g);
    openList();
    TradeDetail* scene = openDetail(tight);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getMax(), 1);
    EXPECT_FLOAT_EQ(scene->getSlider()->getMaxValue(), 1);
    EXPECT_TRUE(scene->getSlider()->isEnabled());
    scene->touchBackPressed();
    // The next dialog is opened from the list, so the list has to be running again first.
    ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == list.get(); }));
    for (const auto& g : {soldOut, free}) {
        scene = openDetail(g);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getMax(), 0) << g.getShopItemID();
        EXPECT_FALSE(scene->getSlider()->isEnabled()) << g.getShopItemID();
        scene->createConfirmDialog();
        // A condition that stays false simply runs frames for 0.2 seconds. That gives a question
        // opened by mistake the time to appear before its absence is checked.
        pumpUntil([] { return false; }, 0.2);
        EXPECT_EQ(confirm(), nullptr) << g.getShopItemID();
        scene->touchBackPressed();
        ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == list.get(); }));
    }
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(TradeTest, TheEditBoxTakesAsManyDigitsAsTheMaximumHas) {
    // The stock of 500 is below the 100000 units the points could buy, so the maximum is 500 and
    // the edit box takes three digits.
    counter(1, 500, 0);
    holdPoints(100000);
    const tExchangeShopItemMst g = good(1, 1, 1, 1);
    add(g);
    openList();
    TradeDetail* scene = openDetail(g);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getMax(), 500);
    EXPECT_EQ(scene->getEditDigits(), 3);
    ASSERT_NE(scene->getSlider()->getEditBox(), nullptr);
    EXPECT_EQ(scene->getSlider()->getEditBox()->getMaxLength(), 3);
}

TEST_F(TradeTest, ATradeAsksThenSendsOneExchangeAndTheSuccessClosesBackToTheList) {
    // The reply has to be in place before the request goes out.
    server.reply(kExchange, emptyReplyFor(kExchange));
    // One of five is already traded. Four are left, and 1000 points at 30 would pay for 33, so the
    // maximum is 4.
    counter(1, 5, 1);
    const tExchangeShopItemMst g = good(1, 1, 30, 1);
    add(g);
    openList();
    TradeDetail* scene = openDetail(g);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getMax(), 4);
    // The list rests unseen under the dialog and its mask.
    GameLayer* rows = LayerManager::getInstance()->get(DurivizAdminstrationTradeListScene::LIST_LAYER);
    EXPECT_FALSE(rows->isVisible());
    scene->getSlider()->setNowValue(3);
    // Stands in for a frame's update, after which the price text follows the slider: 3 units at 30
    // make 90.
    scene->updateEvent();
    EXPECT_EQ(scene->getPriceText(), "90");
    scene->createConfirmDialog();
    ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }));
    EXPECT_FALSE(LayerManager::getInstance()->get(TradeDetail::TEXT_LAYER)->isVisible())
        << "the dialog rests unseen under its question";
    EXPECT_EQ(ParamList::shared()->getValue("pt"), "90");
    EXPECT_EQ(scene->getState(), TradeDetail::STATE_ASKED);
    confirm()->answerYes();
    ASSERT_TRUE(pumpUntil([&] { return server.receivedCount() == 1; }));
    const auto sent = server.received().back();
    EXPECT_EQ(sent.requestId, kExchange);
    auto target = sent.group("ecLN6Hd4");
    ASSERT_EQ(target.size(), 1u);
    EXPECT_EQ(target[0]["2Sx1IpVz"].to_str(), "1");
    // The amount sent is the slider's value, not the maximum of 4.
    EXPECT_EQ(target[0]["tRJ6uUD2"].to_str(), "3");
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getMessage(), "Traded");
    EXPECT_EQ(scene->getState(), TradeDetail::STATE_DONE);
    // Taken before the notice closes, so that a rebuild on the way back to the list can be told
    // from the earlier ones.
    const int builds = list->getListBuildCount();
    notice()->touchBackPressed();
    ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == list.get(); }));
    EXPECT_GT(list->getListBuildCount(), builds) << "the list shows what the reply left";
    EXPECT_TRUE(rows->isVisible()) << "the list shows again";
    EXPECT_EQ(server.receivedCount(), 1u);
}

TEST_F(TradeTest, ARefusedTradeIsNoSuccess) {
    // The refusal the fixture builds carries the text "Not now", which the notice is expected to
    // show.
    server.reply(kExchange, refusalFor(kExchange));
    counter(1, 5, 0);
    const tExchangeShopItemMst g = good(1, 1, 30, 1);
    add(g);
    openList();
    // Holds a reference because the state is read again at the end, when the dialog has already
    // given way to the list.
    RefPtr<TradeDetail> scene(openDetail(g));
    ASSERT_NE(scene, nullptr);
    scene->createConfirmDialog();
    ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }));
    confirm()->answerYes();
    ASSERT_TRUE(pumpUntil([&] { return server.receivedCount() == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getMessage(), "Not now");
    // The refusal puts the state back to idle, where an accepted trade would have reached done.
    EXPECT_EQ(scene->getState(), TradeDetail::STATE_IDLE);
    notice()->touchBackPressed();
    // Its closing goes back to the list, with no success on the way.
    bool success = false;
    // The condition also looks at the notice on each poll, so a success message that shows just
    // briefly before the list returns is still caught.
    ASSERT_TRUE(pumpUntil([&] {
        if (notice() && notice()->getMessage() == "Traded") success = true;
        return director()->getRunningScene() == list.get();
    }));
    // Keeps watching for 0.3 seconds after the list is back, in case a success notice comes late.
    pumpUntil([&] {
        if (notice() && notice()->getMessage() == "Traded") success = true;
        return false;
    }, 0.3);
    EXPECT_FALSE(success) << "no success notice follows the refusal";
    EXPECT_EQ(scene->getState(), TradeDetail::STATE_IDLE);
    EXPECT_EQ(server.receivedCount(), 1u);
}

TEST_F(TradeTest, NoLeavesTheQuestionWithoutSending) {
    counter(1, 5, 0);
    const tExchangeShopItemMst g = good(1, 1, 30, 1);
    add(g);
    openList();
    TradeDetail* scene = openDetail(g);
    ASSERT_NE(scene, nullptr);
    scene->createConfirmDialog();
    ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }));
    confirm()->answerNo();
    // Compares with the same pointer: the No uncovers the dialog that asked and doesn't make a new
    // one.
    ASSERT_TRUE(pumpUntil([&] { return detail() == scene; }));
    pumpUntil([] { return false; }, 0.2);
    // Answering No leaves the state at asked; it doesn't return to idle as it does after a
    // refusal.
    EXPECT_EQ(scene->getState(), TradeDetail::STATE_ASKED);
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(TradeTest, ALongPressOnAMaterialOrKeyItemOpensItsOwnRecord) {
    counter(1, 5, 0);
    auto* element = new ElementItemMst();
    element->setItemID(7);
    element->setName("Ore");
    ElementItemMstList::shared()->addObject(7, element);
    auto* important = new ImportantItemMst();
    important->setItemID(8);
    important->setName("Pass");
    ImportantItemMstList::shared()->addObject(8, important);
    auto* plain = new ItemMst();
    // Shares id 7 with the ore on purpose. The id alone can't tell the two records apart, so the
    // page has to be asked for with the reward's own kind, 22.
    plain->setItemID(7);
    plain->setName("Not the ore");
    ItemMstList::shared()->addObject(7, plain);
    const struct {
        const char* reward;
        int type;  // of the page asked for; 0 for none
        int id;
    } cases[] = {{"22:7:1", 22, 7}, {"23:8:1", 23, 8}, {"20:500:1", 20, 500}, {"11:3:1", 0, 0}, {"50:9:1", 0, 0}};
    int n = 0;
    for (const auto& c : cases) {
        // The dialog is built directly, without the list. Counting n up gives each good its own
        // id, and holding the scene keeps the request list read below valid.
        RefPtr<TradeDetail> scene(new TradeDetail(good(++n, 1, 10, 1, 0, c.reward)));
        show(scene.get());
        ASSERT_TRUE(pumpUntil([&] { return scene->isInitialized(); })) << c.reward;
        scene->longPressReward();
        const auto& asked = scene->getItemDetailRequests();
        if (c.type == 0) {
            EXPECT_TRUE(asked.empty()) << c.reward;
        } else {
            ASSERT_EQ(asked.size(), 1u) << c.reward;
            EXPECT_EQ(asked.back().layer, TradeDetail::TEXT_LAYER);
            EXPECT_EQ(asked.back().itemType, c.type) << c.reward;
            EXPECT_EQ(asked.back().itemId, c.id) << c.reward;
        }
        pumpUntil([] { return false; }, 0.1);
    }
}

}  // namespace
