// The achievement book screens against the loopback game server: their
// layouts in an archive of the test's own (readable below), their frames on
// a solid texture. The kinds' top with badges, the book list's slots and
// marks, the challenge list's seen switch, rows, completion animation once
// per device and receive-all, the detail's progress, refusal and receipt.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../protocol/SceneServerFixture.h"
#include "../ui/BitmapFontFixture.h"
#include "GLTestContext.h"
#include "GameSwitches.h"
#include "RenderTestFixture.h"
#include "common/Coord.h"
#include "common/SaveUtils.h"
#include "core/Touch.h"
#include "home/BookAchievementDetailScene.h"
#include "home/BookAchievementListScene.h"
#include "home/BookTopScene.h"
#include "home/HomeScenes.h"
#include "lib/cri/FileManager.h"
#include "master/BookMst.h"
#include "master/DefineMst.h"
#include "master/RewardMst.h"
#include "platform/Clock.h"
#include "player/LocalSaveData.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/ScheduleInfo.h"
#include "player/UserBookInfo.h"
#include "player/UserInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/PlayerRequests.h"
#include "rules/MailUtil.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// The id of the receipt request: replies are installed under it and sentReceipts filters by it.
constexpr const char* kReceiptId = "qG40K83L";
constexpr int kRecord = 10000000;
constexpr int kEvents = 30000000;

// x, y, width, height, font size, control name.
const std::vector<std::string> kTopLayout = {
    "20,260,140,180,10,book_icon_1",     "170,260,140,180,10,book_icon_2",   "320,260,140,180,10,book_icon_3",
    "470,260,140,180,10,book_icon_4",    "30,400,120,30,10,book_name_back_1", "180,400,120,30,10,book_name_back_2",
    "330,400,120,30,10,book_name_back_3", "480,400,120,30,10,book_name_back_4",
};
// Builds the controls of four book slots side by side. Slot i starts at 10 + 155 * i, so the slots
// stand at 10, 165, 320 and 475, each 150 wide with a gap of 5. The clip is 500 high, which the
// scrolling test relies on.
std::vector<std::string> selectLayout() {
    std::vector<std::string> lines = {"0,250,640,500,10,scroll_area", "620,250,10,500,10,scroll_bar",
                                      "0,250,640,500,10,clip_area"};
    for (int i = 0; i < 4; ++i) {
        const std::string x = std::to_string(10 + 155 * i);
        const std::string n = std::to_string(i);
        for (const std::string& line :
             {x + ",260,150,220,10,book_" + n, x + ",270,150,30,18,book_rest_time_" + n,
              x + ",430,150,30,20,book_name_" + n, x + ",455,150,20,10,book_archive_cnt_" + n,
              x + ",262,40,20,10,new_icon_" + n, x + ",300,100,100,10,complete_icon_" + n})
            lines.push_back(line);
    }
    return lines;
}
// Describes a single row, 120 high, with the scroll and clip areas 700 high around the rows.
const std::vector<std::string> kListLayout = {
    "20,260,600,120,10,base_frame",   "30,270,60,30,10,no",          "100,270,300,30,22,title",
    "100,305,300,40,20,description",  "420,270,80,80,10,reward_thum", "100,350,300,24,18,reward_info",
    "20,378,600,2,10,separate_bar",   "520,300,80,80,10,clear_icon", "0,250,640,700,10,scroll_area",
    "620,250,10,700,10,scroll_bar",   "0,250,640,700,10,clip_area",
};
const std::vector<std::string> kDetailLayout = {
    "40,200,560,700,10,window_area",       "60,220,520,40,24,achieve_name",    "60,265,520,2,10,separate_bar_1",
    "60,520,520,2,10,separate_bar_2",      "60,280,200,30,10,description_title", "60,320,520,100,20,description_text",
    "500,430,80,80,10,clear_icon",         "60,480,520,30,10,description_cnt",  "60,540,200,30,10,reward_title",
    "60,580,80,80,10,reward_icon",         "160,580,400,80,20,reward_text",     "330,800,250,80,10,get_btn",
    "60,800,250,80,10,back_btn",
};
// The screens look these frames up by name. The tests do not compare pictures, so one solid
// texture stands behind them all.
const std::vector<std::string> kFrames = {
    "book_flame.png", "book_txt_base_s.png", "frame_grayout.png", "txt_new.png", "quest_complete.png",
    "scrollarea_shadow_top.png", "btn_square_sub1.png", "btn_square_sub2.png", "txt_mail_acceptance.png",
    "book_list_plate.png", "book_list_plate_complete.png", "txt_no.png", "icon_achieved_notachieved.png",
    "icon_receivable.png", "icon_completion.png", "c_label_orange24_achievement.png",
    "c_label_orange24_remuneration.png", "btn_middle_label_receive.png", "btn_middle_label_return.png",
};

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Fills in both coordinate forms of the point, the UI one as given and the converted one, as a
// real touch would carry them.
RefPtr<Touch> touchAt(const Vec2& p) {
    RefPtr<Touch> touch(new Touch());
    // Drops the reference that came with new, which leaves the returned RefPtr as the owner.
    touch->release();
    touch->setTouchInfo(0, p, Coord::UItoCCS(p));
    return touch;
}

void define(const std::string& name, const std::string& value) {
    auto* d = new DefineMst();
    d->setName(name);
    d->setValue(value);
    DefineMstList::shared()->addObject(name, d);
}

// Holds a small world shared by the tests: book 1 of the record kind with three challenges, and
// book 2 of the events kind with none. Challenge 11 is not achieved, while 12 and 13 are achieved
// and wait for their reward. SetUp writes the archive and the master and player data; a test
// changes what it needs and then opens a screen, because the screens read this data as they are
// entered.
class BookScreensTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        // Skips the test when there is no GL context. The base is already up by then, so TearDown
        // still takes the base down but leaves out the rest.
        TV2_REQUIRE_GL();
        // A fatal failure inside open would just return from open; the wrapper makes it end SetUp
        // too.
        ASSERT_NO_FATAL_FAILURE(world.open());
        world.pack("booklayouts.cpk", {{BookTopScene::LAYOUT, joinLines(kTopLayout), "", ""},
                                       {BookSelectScene::LAYOUT, joinLines(selectLayout()), "", ""},
                                       {BookAchievementListScene::LAYOUT, joinLines(kListLayout), "", ""},
                                       {BookAchievementDetailScene::LAYOUT, joinLines(kDetailLayout), "", ""},
                                       {"font/common_num20_font.fnt", uitest::digitsFnt(), "", ""},
                                       {"font/common_num20_font.png", uitest::digitsPagePNG(), "", ""}});
        // Lasting: every scene change lets the group binds go.
        FileManager::shared()->bindGroupCpkAndWait("booklayouts.cpk");
        image = tv2test::RenderTestFixture::solidTexture(40, 40, tv2test::colors::kWhite);
        ASSERT_TRUE(image);
        // Keeps the texture until TearDown, where the matching release follows the removal of the
        // frames made from it.
        image->retain();
        std::vector<std::string> frames = kFrames;
        // The large button's two frames are taken from the class constants, so they follow a
        // change of name there.
        frames.push_back(SpriteButton::LARGE_NORMAL_FRAME);
        frames.push_back(SpriteButton::LARGE_PRESSED_FRAME);
        for (const std::string& name : frames)
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(image, Rect(0, 0, 40, 40)),
                                                            name);
        // Keys and texts the screens look up. The tests compare against these words, so changing
        // one here changes what is expected below.
        TextManager::shared()->addLines(
            {"BOOK,Books", "REST,Rest ", "DAY,d", "HOUR,h", "MINUTES,m", "THREE_DOT,...", "COMMON_TYPE_ZOD,Zod",
             "MULTIPLY,x", "BOOK_NO_REWARD,Nothing waits", "BOOK_REWARD_RECEIVED,Received",
             "BOOK_REWARD_RECEIVED_NOT_ALL,Some stayed", "BOOK_NO_ACHIEVEMENT,Not yet", "BOOK_REWARD_ALREADY,Taken",
             "DURIVIZ_TRADE_LIMIT_END,Closed", "MAIL_RECV_ERROR_OVER_LIMIT,Over"});
        registerHomeScenes();
        // Going to the home scene id builds a LandingScene here.
        SceneUtils::registerGameScene(GameScene::HOME_SCENE_ID, [](int) -> GameScene* { return new LandingScene(); });
        UserState::shared()->setHomeType(3);
        UserState::shared()->setFunctionType(1);
        OpeUpdateSwitchInfo::shared()->clear();
        // The record of animations already shown is reset in memory and then saved, because it
        // lasts on the device. Otherwise an earlier test would keep the animation from playing.
        BookConfigInfo::shared()->setBookCompleteEffectList("");
        LocalSaveData::shared()->saveBookConfig();
        // The limit for the over-limit test. The player starts at 0, so the whole 1000 is free.
        define("MAX_ZOD_CNT", "1000");
        auto* zod = new UserPointInfo();
        zod->setCommonType(UserPointInfoList::ZOD);
        zod->setValue(0);
        UserPointInfoList::shared()->addObject(zod);
        UserInfo::shared()->setUserID("U-BOOK");
        UserInfo::shared()->setHandleName("Reader");
        // Requests queued by an earlier test would spoil the count in the seen switch test.
        ConnectRequestList::shared()->removeAllObjects();
        // Off means book 1 has not been seen yet, so entering it queues an update.
        tv2test::defineSwitch(902, false);  // book 1's seen switch
        tv2test::defineSwitch(903, true);   // book 2's
        addType(kRecord, "Record");
        addType(kEvents, "Events");
        // Two items in one reward, so a row has to show the first and hint at the rest while the
        // detail lists both.
        addReward(1, "30:0:100,30:0:5");
        // Either amount fits under the limit of 1000, but together they make 1200, so a check of
        // one item at a time would let the reward through.
        addReward(2, "30:0:600,30:0:600");
        BookMst* first = addBook(1, kRecord, "First book");
        first->setOpenSwitchInfo("902");
        // Two conditions with the targets 30 and 5000000000. The second does not fit in 32 bits,
        // so it catches a target cut short on its way to the screen. The description has three
        // parts, of which a row shows the first.
        addChallenge(11, 1, 0, 1, 1, "Win ten battles<br>in the desert<br>at night")->setAchieveCond("7:30,8:5000000000");
        addChallenge(12, 1, 1, 1, 1, "Win once");
        // The completion challenge of the book; with its bit achieved the list plays the
        // completion animation.
        addChallenge(13, 1, 2, BookScreenUtilsCompletion, 1, "Everything");
        addBook(2, kEvents, "Second book")->setOpenSwitchInfo("903");
        // Group 41 holds what is achieved and group 42 what is received, both indexed by the
        // challenge's clear switch index. Bits 1 and 2 are set in the first and missing in the
        // second, so challenges 12 and 13 wait. No challenge here uses bit 5.
        setBits(41, {1, 2, 5});
        setBits(42, {});
    }
    void TearDown() override {
        // After a skip neither the texture nor the archive world exists, so releasing them would
        // fail.
        if (!IsSkipped()) {
            ConnectRequestList::shared()->removeAllObjects();
            OpeUpdateSwitchInfo::shared()->clear();
            // The frames go before the texture they were made from is released.
            SpriteFrameCache::getInstance()->removeSpriteFrames();
            image->release();
            world.close();
        }
        SceneServerFixture::TearDown();
    }
    static constexpr int BookScreenUtilsCompletion = 2;

    // Writes a switch group as eight hex digits, with bit 0 as the highest bit of the first digit.
    // Bits 1, 2 and 5 give "64000000": 4 and 2 make the first digit 6, and bit 5 is the 4 of the
    // second. Bits must lie in 0 to 31, because the string has no digit for a higher one.
    static void setBits(long long group, std::initializer_list<int> bits) {
        std::string text(8, '0');
        for (int bit : bits) {
            const size_t nibble = static_cast<size_t>(bit / 4);
            // Reads the digit back and adds to it, so bits that share a digit do not overwrite
            // each other.
            const int value = std::stoi(std::string(1, text[nibble]), nullptr, 16) | (8 >> (bit % 4));
            text[nibble] = "0123456789abcdef"[value];
        }
        // Takes the group of SetUp away first, so a test that calls this again replaces the value.
        UserSwitchInfoList::shared()->removeObject(group);
        auto* g = new UserSwitchInfo();
        g->setGroupID(group);
        g->setValue(text);
        UserSwitchInfoList::shared()->addObject(group, g);
    }
    static void addType(int id, const std::string& name) {
        auto* t = new BookTypeMst();
        t->setBookTypeID(id);
        t->setName(name);
        BookTypeMstList::shared()->addObject(id, t);
    }
    // Returns the book so that the caller can add a switch. The id doubles as display order, which
    // makes the books appear by id.
    static BookMst* addBook(int id, int type, const std::string& name) {
        auto* b = new BookMst();
        b->setBookID(id);
        b->setBookTypeID(type);
        b->setName(name);
        b->setDispOrder(id);
        BookMstList::shared()->addObject(id, b);
        return b;
    }
    // The bit is the index into groups 41 and 42. Display order follows the id, so rows 0, 1 and 2
    // are challenges 11, 12 and 13.
    static BookChallengeMst* addChallenge(int id, int book, int bit, int type, int reward, const std::string& text) {
        auto* c = new BookChallengeMst();
        c->setChallengeID(id);
        c->setBookID(book);
        c->setClearSwitchIndex(bit);
        c->setChallengeType(type);
        c->setRewardID(reward);
        c->setDispOrder(id);
        c->setName("Challenge " + std::to_string(id));
        c->setDescription(text);
        BookChallengeMstList::shared()->addObject(id, c);
        return c;
    }
    static void addReward(int id, const std::string& items) {
        auto* r = new RewardMst();
        r->setRewardID(id);
        r->setRewardInfo(items);
        RewardMstList::shared()->addObject(id, r);
    }

    // Null when the running scene is of another type, so it serves both as a test inside a wait
    // and as a cast after it.
    template <class S>
    S* running() const {
        return dynamic_cast<S*>(director()->getRunningScene());
    }
    // Enters the challenge list of a book and waits for it.
    BookAchievementListScene* openList(int bookId) {
        auto* list = new BookAchievementListScene();
        list->setParam(BookMstList::shared()->getObject(bookId));
        show(list);
        // Waits for both conditions, since the scene change takes frames and initialization may
        // end later. A timeout is reported but does not stop the test.
        EXPECT_TRUE(pumpUntil([&] { return running<BookAchievementListScene>() == list && list->isInitialized(); }, 10));
        return list;
    }
    BookAchievementDetailScene* openDetail(BookAchievementListScene* list, int row) {
        // Rows count from 0 in display order. The result is null if another scene is running at
        // the end, so callers check it.
        list->openDetail(row);
        EXPECT_TRUE(pumpUntil([&] { return running<BookAchievementDetailScene>() &&
                                           running<BookAchievementDetailScene>()->isInitialized(); }, 10));
        return running<BookAchievementDetailScene>();
    }
    // Picks the receipts out of everything the server got and returns three values for each. A
    // receive-all for book 1 gives {"2", "2", "1"} and a single receipt for challenge 12 gives
    // {"1", "1", "12"}, so the last value is the book or the challenge.
    std::vector<std::vector<std::string>> sentReceipts() const {
        std::vector<std::vector<std::string>> sent;
        for (const auto& r : server.received()) {
            if (r.requestId != kReceiptId) continue;
            const auto group = r.group("HF0vCwV1");
            if (group.empty()) continue;
            sent.push_back({group[0].at("mnZ5K4Ii").to_str(), group[0].at("1drK6wUW").to_str(),
                            group[0].at("TdDHf59J").to_str()});
        }
        return sent;
    }
    // Delivers only the end of a touch straight to the running scene, with no event object.
    void tapAt(const Vec2& at) {
        RefPtr<Touch> t = touchAt(at);
        auto* scene = dynamic_cast<GameScene*>(director()->getRunningScene());
        ASSERT_NE(scene, nullptr);
        scene->onTouchEnded(t.get(), nullptr);
    }

    critest::CriWorld world;
    Texture2D* image = nullptr;
};

TEST_F(BookScreensTest, TheTopListsKindsWithAVisibleBookAndTheirBadgesAndOpensTheirList) {
    // A kind without a book must be left out of the top, so the ids below hold two kinds and not
    // three.
    addType(20000000, "Summoner");  // no book
    show(new BookTopScene());
    ASSERT_TRUE(pumpUntil([&] { return running<BookTopScene>() && running<BookTopScene>()->isInitialized(); }, 10));
    BookTopScene* top = running<BookTopScene>();
    std::vector<int> ids;
    for (const auto& k : top->getKinds()) ids.push_back(k->getBookTypeID());
    EXPECT_EQ(ids, (std::vector<int>{kRecord, kEvents}));
    // Challenges 12 and 13 are achieved but not received. The top counts them by kind, and the
    // book view below shows the same 2.
    EXPECT_EQ(top->getBadge(0), 2) << "challenges 12 and 13 wait";
    EXPECT_EQ(top->getBadge(1), 0);
    EXPECT_NE(top->getCacheSprite("book_badge_0", "2"), nullptr) << "the badge of kind 0 is drawn";
    top->openKind(0);
    ASSERT_TRUE(pumpUntil([&] { return running<BookSelectScene>() && running<BookSelectScene>()->isInitialized(); }, 10));
    EXPECT_EQ(running<BookSelectScene>()->getBookTypeId(), kRecord);
    EXPECT_NE(running<BookSelectScene>()->getCacheLayout("book_0"), nullptr);
    ASSERT_EQ(running<BookSelectScene>()->getViews().size(), 1u);
    // Achieved out of total: 12 and 13 are achieved, 11 is not.
    EXPECT_EQ(running<BookSelectScene>()->getViews()[0].progress, "2/3");
    EXPECT_EQ(running<BookSelectScene>()->getViews()[0].badge, 2);
}

TEST_F(BookScreensTest, TenBooksFillThreeRowsAndScroll) {
    // Switch 903 is on, so these books count as seen. With book 2 the events kind now has 11
    // books.
    for (int id = 100; id < 110; ++id) addBook(id, kEvents, "Book " + std::to_string(id))->setOpenSwitchInfo("903");
    auto* select = new BookSelectScene();
    select->setParam(kEvents);
    show(select);
    ASSERT_TRUE(pumpUntil([&] { return select->isInitialized(); }, 10));
    ASSERT_EQ(select->getViews().size(), 11u);
    // Eleven books at four to a row need 3 rows of 240, which makes 720.
    EXPECT_EQ(select->getContentHeight(), 720);
    EXPECT_TRUE(select->isScrolling()) << "720 in 500";
    // Index 10 is slot 10 % 4 = 2 in row 10 / 4 = 2, so its offset is 2 * 240 = 480. Index 4 opens
    // the second row at 240.
    EXPECT_EQ(select->getViews()[10].slot, 2);
    EXPECT_EQ(select->getViews()[10].offset, 480);
    EXPECT_EQ(select->getViews()[4].offset, 240);
}

// The texts of the string labels on a layer.
std::vector<std::string> layerTexts(int layerId) {
    // Reads the labels really on the layer, so a test can tell drawn text from text merely kept in
    // a view. Hidden labels are left out, and a missing layer gives an empty list.
    std::vector<std::string> texts;
    if (GameLayer* l = LayerManager::getInstance()->get(layerId))
        for (Node* child : l->getChildren())
            if (auto* label = dynamic_cast<StringLabel*>(child); label && label->isVisible())
                texts.push_back(label->getString());
    return texts;
}

bool hasText(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(BookScreensTest, TheRemainingTimeCountsDownWhileTheListIsOpen) {
    // Gives the real clock back when the test is left, also when an assertion ends it early.
    struct FrozenClock {
        FrozenClock() { Clock::setFixedTime(1456833600000LL); }
        ~FrozenClock() { Clock::resetForTests(); }
    } frozen;
    // The window's seconds count from this moment, so it has to be set from the frozen clock
    // before the screen reads the schedule.
    ScheduleInfoList::shared()->setReceivedAt(Clock::nowSeconds());
    auto* window = new ScheduleInfo();
    window->setId(77);
    window->setStartSec(-10);
    // 10830 seconds remain at the start. The text names just the largest unit, so the odd 30
    // seconds do not show: "3h". After 5400 more, 5430 remain and give "1h".
    window->setEndSec(3 * 3600 + 30);
    ScheduleInfoList::shared()->addObject(77, window);
    BookMstList::shared()->getObject(2)->setScheduleID(77);
    auto* select = new BookSelectScene();
    select->setParam(kEvents);
    show(select);
    ASSERT_TRUE(pumpUntil([&] { return select->isInitialized(); }, 10));
    ASSERT_EQ(select->getViews().size(), 1u);
    EXPECT_EQ(select->getViews()[0].restTime, "Rest 3h");
    EXPECT_TRUE(hasText(layerTexts(BookSelectScene::BOOK_LAYER), "Rest 3h"));
    // An hour and a half on, the open list says so without a new entry.
    Clock::advanceFixedTime(5400LL * 1000);
    // The view is polled because the open list updates itself while frames run; setParam is not
    // called again.
    ASSERT_TRUE(pumpUntil([&] { return select->getViews()[0].restTime == "Rest 1h"; }, 5));
    EXPECT_TRUE(hasText(layerTexts(BookSelectScene::BOOK_LAYER), "Rest 1h"));
    // The old label has to be gone too, or both times would be drawn over each other.
    EXPECT_FALSE(hasText(layerTexts(BookSelectScene::BOOK_LAYER), "Rest 3h"));
    // 5430 - 4830 leaves 600 seconds, which is under an hour and so reads "10m".
    Clock::advanceFixedTime(4830LL * 1000);
    ASSERT_TRUE(pumpUntil([&] { return select->getViews()[0].restTime == "Rest 10m"; }, 5));
    EXPECT_TRUE(hasText(layerTexts(BookSelectScene::BOOK_LAYER), "Rest 10m"));
    // At the end of the window the time goes rather than stand still.
    Clock::advanceFixedTime(3600LL * 1000);
    // 3600 more passes the end by 3000 seconds, and the text is taken away.
    ASSERT_TRUE(pumpUntil([&] { return select->getViews()[0].restTime.empty(); }, 5));
    for (const std::string& text : layerTexts(BookSelectScene::BOOK_LAYER))
        EXPECT_EQ(text.find("Rest"), std::string::npos) << text;
}

TEST_F(BookScreensTest, EnteringAnUnseenBookQueuesOneSwitchUpdateAndTheListShowsItSeen) {
    openList(1);
    // Book 1's switch 902 is off, so entering the book queues one update that names it.
    ASSERT_EQ(ConnectRequestList::shared()->getCount(), 1);
    EXPECT_NE(ConnectRequestList::shared()->getObjectRequestID(UpdateSwitchInfoRequest().getRequestID()), nullptr);
    EXPECT_EQ(OpeUpdateSwitchInfo::shared()->joined(), "902");
    openList(1);
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 1) << "the new request replaces the queued one";
    EXPECT_EQ(OpeUpdateSwitchInfo::shared()->joined(), "902") << "a second entry lists the id once";
    // Switch 903 is already on, so book 2 adds no id to the pending list.
    openList(2);
    EXPECT_EQ(OpeUpdateSwitchInfo::shared()->joined(), "902") << "book 2 is seen";

    auto* select = new BookSelectScene();
    select->setParam(kRecord);
    show(select);
    ASSERT_TRUE(pumpUntil([&] { return select->isInitialized(); }, 10));
    ASSERT_EQ(select->getViews().size(), 1u);
    // Switch 902 itself is still off here, as no reply has come. The icon goes because the pending
    // update counts as seen.
    EXPECT_FALSE(select->getViews()[0].newIcon) << "seen before the server confirms";
    EXPECT_FALSE(select->getViews()[0].completeIcon);
}

TEST_F(BookScreensTest, ABookWithEveryChallengeReceivedShowsTheCompleteIcon) {
    // Bits 0 to 2 cover the three challenges. With both groups set nothing waits, so the badge is
    // 0, and the icon appears because each one is received and not just achieved.
    setBits(41, {0, 1, 2});
    setBits(42, {0, 1, 2});
    auto* select = new BookSelectScene();
    select->setParam(kRecord);
    show(select);
    ASSERT_TRUE(pumpUntil([&] { return select->isInitialized(); }, 10));
    ASSERT_EQ(select->getViews().size(), 1u);
    EXPECT_TRUE(select->getViews()[0].completeIcon);
    EXPECT_EQ(select->getViews()[0].badge, 0);
    EXPECT_EQ(select->getViews()[0].progress, "3/3");
    EXPECT_TRUE(select->getViews()[0].restTime.empty()) << "no schedule";
}

TEST_F(BookScreensTest, RowsShowTheFirstLineTheFirstRewardAndTheState) {
    BookAchievementListScene* list = openList(1);
    ASSERT_EQ(list->getRows().size(), 3u);
    // Cut at the first line break, with the THREE_DOT text marking that more follows. Challenge 12
    // has a single line and gets no dots.
    EXPECT_EQ(list->getRows()[0].description, "Win ten battles...");
    EXPECT_EQ(list->getRows()[1].description, "Win once");
    // Reward 1 has two items, so the first one's name is followed by " etc".
    EXPECT_EQ(list->getRows()[0].rewardName, MailUtil::createMailName(30, 0, 100) + " etc");
    EXPECT_EQ(list->getRows()[0].stateFrame, "icon_achieved_notachieved.png");
    EXPECT_EQ(list->getRows()[1].stateFrame, "icon_receivable.png");
    EXPECT_FALSE(list->isLongSubHeader());
    // The limit on both sides: 35 letters and the four bytes of the break tag stay short, one
    // letter more makes the sub header long.
    const struct {
        size_t bytes;
        bool isLong;
    } names[] = {{35, false}, {36, true}};
    for (const auto& n : names) {
        BookMstList::shared()->getObject(2)->setName(std::string(n.bytes, 'n') + "<br>");
        EXPECT_EQ(openList(2)->isLongSubHeader(), n.isLong) << n.bytes;
    }
}

TEST_F(BookScreensTest, TheCompletionAnimationPlaysOncePerDeviceAndATouchRemovesIt) {
    BookAchievementListScene* list = openList(1);
    EXPECT_TRUE(list->isEffectShowing());
    EXPECT_EQ(list->getEffectAnimation(), "book_complete_record/anime");
    EXPECT_EQ(list->getLastSe(), BookAchievementListScene::COMPLETE_SE);
    // Showing the animation also saves the configuration, and this save leaves the user id in the
    // key chain.
    EXPECT_EQ(SaveUtils::getAccontNameFromKeyChain(LocalSaveData::kKeyChainService), "U-BOOK") << "the backup";
    // Recorded in the store: a fresh process reads it back.
    BookConfigInfo::shared()->setBookCompleteEffectList("");
    // The list in memory was just cleared, so the mark for book 1 can only come from the store.
    LocalSaveData::shared()->loadBookConfig();
    EXPECT_TRUE(BookConfigInfo::shared()->getBookCompleteEffect(1));
    // A touch takes the animation away and opens nothing.
    tapAt(Vec2(548 + 20, 170 + 20));
    EXPECT_FALSE(list->isEffectShowing());
    // Two frames give a screen or notice opened by the touch the time to appear before its absence
    // is checked.
    stepFrames(2);
    EXPECT_EQ(running<BookAchievementListScene>(), list);
    EXPECT_EQ(notice(), nullptr);

    EXPECT_FALSE(openList(1)->isEffectShowing()) << "the next visit";
    // Clearing the memory again imitates a new run. The mark is still in the store, so the
    // animation must stay away.
    BookConfigInfo::shared()->setBookCompleteEffectList("");
    EXPECT_FALSE(openList(1)->isEffectShowing()) << "a later run of the same device";
}

TEST_F(BookScreensTest, ReceiveAllWithoutAWaitingRewardSendsNothing) {
    // Takes the achieved bits away, so no challenge has a reward waiting.
    setBits(41, {});
    BookAchievementListScene* list = openList(1);
    list->touchReceiveAll();
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 5));
    EXPECT_EQ(notice()->getDialogID(), BookAchievementListScene::NOTICE_ID);
    EXPECT_EQ(notice()->getMessage(), "Nothing waits");
    // A request sent late would reach the server in these frames, so the empty list below means
    // more than "not yet".
    stepFrames(3);
    EXPECT_TRUE(sentReceipts().empty());
    EXPECT_FALSE(list->isReceiptPending());
}

TEST_F(BookScreensTest, ReceiveAllSendsTheBookAndSaysWhenSomeRewardStayed) {
    // Marks the animation as played and saves it, since an animation on top of the list would get
    // in the way of the receipt.
    BookConfigInfo::shared()->setBookCompleteEffect(1);
    LocalSaveData::shared()->saveBookConfig();
    // A reply without data succeeds but changes no switch, which is what leaves the rewards
    // waiting.
    server.reply(kReceiptId, emptyReplyFor(kReceiptId));
    BookAchievementListScene* list = openList(1);
    ASSERT_FALSE(list->isEffectShowing());
    list->touchReceiveAll();
    EXPECT_TRUE(list->isReceiptPending());
    // The back key reports itself handled while the receipt is pending, yet the notice still
    // arrives below, so the key does not break off the receipt.
    EXPECT_TRUE(list->touchBackPressed());
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 10));
    EXPECT_EQ(sentReceipts(), (std::vector<std::vector<std::string>>{{"2", "2", "1"}}));
    // Whether something stayed is judged from the switches after the reply: group 42 is unchanged,
    // so 12 and 13 still wait.
    EXPECT_EQ(notice()->getMessage(), "Some stayed") << "the reply changed no switch";
    // Marks the list to be built again, because a receipt can change the state of its rows.
    EXPECT_TRUE(list->isRedraw());
    EXPECT_FALSE(list->isReceiptPending());
}

TEST_F(BookScreensTest, TheDetailShowsEachConditionsProgressRightToLeftInFull) {
    BookConfigInfo::shared()->setBookCompleteEffect(1);
    BookAchievementDetailScene* detail = openDetail(openList(1), 0);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getLayerBase(), BookAchievementListScene::DETAIL_LAYER);
    const auto& progress = detail->getProgress();
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(progress[0].text, "0/30");
    EXPECT_EQ(progress[1].text, "0/5000000000");
    // 580 is the right edge of the count line, 60 + 520. The first condition stands against it.
    EXPECT_EQ(progress[0].right, 580);
    EXPECT_GT(progress[0].width, 24) << "four glyphs of the digits font";
    // The next condition ends 20 to the left of where the first begins, so its place depends on
    // the measured width of the first text.
    EXPECT_FLOAT_EQ(progress[1].right, 580 - progress[0].width - 20);
    EXPECT_EQ(detail->getRewardNames(),
              (std::vector<std::string>{MailUtil::createMailName(30, 0, 100), MailUtil::createMailName(30, 0, 5)}));
    ASSERT_NE(detail->getReceiveButton(), nullptr);
    // The button is disabled because challenge 11 is not achieved. The method is then called
    // directly to show that it refuses by itself with a notice.
    EXPECT_FALSE(detail->getReceiveButton()->getIsEnable());
    detail->touchReceive();
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 5));
    EXPECT_EQ(notice()->getMessage(), "Not yet");
    EXPECT_FALSE(detail->isReceiptPending());
}

TEST_F(BookScreensTest, AReceiptGoesThroughTheConnectScreenAndTheNoticeClosesTheDetail) {
    BookConfigInfo::shared()->setBookCompleteEffect(1);
    server.reply(kReceiptId, emptyReplyFor(kReceiptId));
    BookAchievementListScene* list = openList(1);
    // Row 1 is challenge 12, which is achieved and waiting, so its button is enabled.
    BookAchievementDetailScene* detail = openDetail(list, 1);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->getReceiveButton()->getIsEnable());
    detail->touchReceive();
    EXPECT_EQ(detail->getLastSe(), BookAchievementDetailScene::RECEIVE_SE);
    // Set as soon as the button is touched, before the reply has come.
    EXPECT_TRUE(detail->isReceiptPending());
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 10));
    EXPECT_EQ(sentReceipts(), (std::vector<std::vector<std::string>>{{"1", "1", "12"}}));
    EXPECT_EQ(notice()->getDialogID(), BookAchievementDetailScene::RESULT_NOTICE);
    EXPECT_EQ(notice()->getMessage(), "Some stayed");
    // The receipt was started in the detail, but the list below is the one told to redraw.
    EXPECT_TRUE(list->isRedraw());
    notice()->answerOk();
    // Answering the notice closes the detail as well and leads back to the same list object, which
    // then no longer counts a sub screen as open.
    ASSERT_TRUE(pumpUntil([&] { return running<BookAchievementListScene>() == list; }, 10));
    EXPECT_FALSE(list->isSubScreenOpen());
}

TEST_F(BookScreensTest, AnOverLimitRewardIsRefusedAndNothingIsSent) {
    BookConfigInfo::shared()->setBookCompleteEffect(1);
    // Changed before the list is opened, so the row and its detail are built with the reward of
    // 600 and 600.
    BookChallengeMstList::shared()->getObject(12)->setRewardID(2);
    BookAchievementDetailScene* detail = openDetail(openList(1), 1);
    ASSERT_NE(detail, nullptr);
    detail->touchReceive();
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 5));
    EXPECT_EQ(notice()->getMessage(), "Over");
    // The refusal keeps the key of the text, and the notice shows the text itself, "Over".
    EXPECT_EQ(detail->getLastRefusal(), "MAIL_RECV_ERROR_OVER_LIMIT");
    stepFrames(3);
    // The limit is checked before sending, so the server sees no receipt at all.
    EXPECT_TRUE(sentReceipts().empty());
}

}  // namespace
