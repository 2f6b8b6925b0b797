// The notice list and its detail, the main menu and its official links:
// the list's tab choice, sections, rows and marks over a frozen clock; the
// seen and read lists growing as a player switches tabs and opens notices;
// the detail's web view; the menu's eight buttons; the official links'
// layout and the app, web view or browser route of a tap; and each screen's
// back. The screens run over an archive of their own (the layouts below),
// frames on a solid texture and an in-process game server.
#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <functional>
#include <set>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../scenekernel/KernelFixture.h"
#include "GLTestContext.h"
#include "GameWorld.h"
#include "HostStorageDir.h"
#include "ImageFixtures.h"
#include "OpenedUrls.h"
#include "RenderTestFixture.h"
#include "base/Settings.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "common/Screen.h"
#include "core/Touch.h"
#include "gameserver/FixtureWriter.h"
#include "gameserver/GameServer.h"
#include "home/HomeScenes.h"
#include "home/InformationDetailScene.h"
#include "home/InformationListScene.h"
#include "home/MenuTopScene.h"
#include "home/OfficialLinkScene.h"
#include "home/PlayerRecodeScene.h"
#include "home/RecommendAppScene.h"
#include "lib/cri/FileManager.h"
#include "master/BannerMst.h"
#include "master/NoticeMst.h"
#include "master/SystemMst.h"
#include "platform/Clock.h"
#include "platform/UserDefault.h"
#include "player/BannerLinkInfo.h"
#include "player/InformationParameter.h"
#include "player/ScheduleInfo.h"
#include "player/UserInfo.h"
#include "player/UserNoticeInfo.h"
#include "player/UserSwitchInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/HttpConnector.h"
#include "protocol/request/MailNoticeRequests.h"
#include "scene/ConfirmScene.h"
#include "scene/SceneManager.h"
#include "scene/SceneUtils.h"
#include "scene/WebViewScene.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/UICacheList.h"
#include "ui/LayerManager.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

using Line = InformationListScene::Line;

// Switch groups that makeNotice puts in its notices: the bits of group 40 say which are read,
// those of group 41 which new marks were seen. A test that wants a notice read from the start
// fills group 40 through setSwitch.
constexpr int kReadType = 40;
constexpr int kSeenType = 41;
// 2016-03-04 12:00 local: inside the new period of the notices below.
const char* const kNowText = "2016-03-04 12:00:00";

// x, y, width, height, id, control name.
const char* const kListLayout =
    "20,150,600,800,0,clip_area\n"
    "30,160,580,120,0,frame_offset\n"
    "20,100,200,50,0,tab_event\n"
    "220,100,200,50,0,tab_information\n"
    "420,100,200,50,0,tab_important\n"
    "150,95,40,20,0,event_new\n"
    "350,95,40,20,0,information_new\n"
    "550,95,40,20,0,important_new\n"
    "200,100,0,0,0,event_unread\n"
    "400,100,0,0,0,information_unread\n"
    "600,100,0,0,0,important_unread\n"
    "600,160,20,600,0,info_list_title_scrl_bar\n";
// Positions inside one row, relative to its plate. The plate is 110 high, while frame_offset in
// the list layout gives 120 for a row, so neighbouring rows keep a gap of 10.
const char* const kFrameLayout =
    "0,0,580,110,0,frame\n"
    "10,5,40,20,0,new\n"
    "500,10,60,30,0,info_read\n"
    "10,30,60,60,0,notice_type\n"
    "80,20,400,30,22,title\n"
    "80,60,480,2,0,separate_line\n"
    "80,70,480,30,18,display_date\n";
// The height of 35 matches the step from a header to its first line that the rules tests expect.
const char* const kHeadlineLayout = "0,0,580,35,0,headline\n";
// A grid of three columns with the last cell empty. The control names tie each cell to a row of
// MenuTopScene::buttons(), and the menu test looks buttons up by the same names.
const char* const kMenuLayout =
    "40,200,180,180,0,btn1_1\n"
    "230,200,180,180,0,btn1_2\n"
    "420,200,180,180,0,btn1_3\n"
    "40,400,180,180,0,btn2_1\n"
    "230,400,180,180,0,btn2_2\n"
    "420,400,180,180,0,btn2_3\n"
    "40,600,180,180,0,btn3_1\n"
    "230,600,180,180,0,btn3_2\n";
// Four pictures 128 apart from 205 fit the 600-high scroll area; five do not.
const char* const kRecordsLayout =
    "20,240,600,540,0,frame_area\n"
    "120,250,330,44,22,trophy_name\n"
    "36,256,70,32,0,trophy_img\n"
    "450,250,150,44,22,trophy_actual\n";

// The tests compute from these numbers: base_frame's y of 210 less 5 puts the first picture at
// 205, and the 600-high scroll area decides whether the pictures overflow.
const char* const kLinkLayout =
    "40,210,560,120,0,base_frame\n"
    "600,200,20,600,0,scroll_bar\n"
    "40,200,560,600,0,scroll_area\n"
    "40,200,560,600,0,clip_area\n";

// SetUp registers each name with the same solid texture, so a missing name matters here but a
// wrong picture does not. A screen that starts to use another frame needs its name added.
const std::vector<std::string> kFrames = {
    "list_plate1.png", "txt_new.png", "info_unread.png", "info_already_read.png", "info_icon_notice.png",
    "tab_three1.png", "tab_three2.png", "tab_three_label_event1.png", "tab_three_label_event2.png",
    "tab_two_label_notice1.png", "tab_three_label_notice2.png", "tab_two_label_important1.png",
    "tab_three_label_important2.png", "c_label_orange24_in_session.png", "c_label_orange24_schedule.png",
    "c_label_orange24_latest_information.png", "c_label_orange24_past.png", "btn_square_large1.png",
    "btn_square_large2.png", "btn_square_large_red1.png", "btn_square_large_label_playerinfo.png",
    "btn_square_large_label_capture.png", "btn_square_large_label_setup.png", "btn_square_large_label_help.png",
    "btn_square_large_label_credit.png", "btn_square_large_label_account.png",
    "btn_square_large_label_title_back.png", "btn_square_large_label_contactus.png", "countbadge.png",
};

// The frozen time in seconds. The screens get it through Clock, the rules tests pass it as an
// argument, so both judge new periods against the same moment.
long long nowSeconds() { return CommonUtils::convertToTime(kNowText); }

// A notice in its new period (or past it when old), read and seen by
// nothing but what the test sets.
NoticeMst* makeNotice(int id, int type, int priority, bool inNewPeriod, int switchIndex) {
    // The caller receives the creation reference. InformationRulesTest::add and the date test
    // release it once another holder has taken its own.
    NoticeMst* notice = NoticeMst::create();
    notice->setNoticeId(id);
    notice->setNoticeType(type);
    notice->setPriority(priority);
    notice->setCaption("Notice " + std::to_string(id));
    notice->setDispDate("2016-03-01");
    // Noon on 4 March lies between 1 and 8 March, so the notice counts as new. The other period
    // ended on 8 January, so that notice can still be unread but carries no new mark.
    notice->setNewStartDate(inNewPeriod ? "2016-03-01 00:00:00" : "2016-01-01 00:00:00");
    notice->setNewEndDate(inNewPeriod ? "2016-03-08 00:00:00" : "2016-01-08 00:00:00");
    notice->setSwitchType(kReadType);
    notice->setSwitchTypeNew(kSeenType);
    // One index serves both groups: it picks the notice's bit in the read group and in the seen
    // group. Tests give each notice its own index so that one bit cannot mark two notices.
    notice->setSwitchIndex(switchIndex);
    notice->setUrl("https://news.tv2.test/" + std::to_string(id));
    return notice;
}

// The record is stored under its group number, the same number makeNotice puts into the notices.
// It has to be in place before the list scene opens and counts its badges.
void setSwitch(long long type, const std::string& bits) {
    auto* record = new UserSwitchInfo();
    record->setGroupID(type);
    record->setValue(bits);
    UserSwitchInfoList::shared()->addObject(type, record);
}

// A scene that loads nothing and checks no connection result, so a transition to it can finish
// without layouts, master data or a server reply. The tests only look at the id of the scene they
// arrive at.
class StandIn : public GameScene {
public:
    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
};

// ---------------------------------------------------------------- the list's rules (no screen)

class InformationRulesTest : public tv2test::GameTestFixture {
protected:
    // The first text ends in a space because the date is appended directly: "Updated " and the
    // date give "Updated 2016/03/01".
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        TextManager::shared()->addLines({"INFO_NOTICE_UPDATE_DATE,Updated ", "INFO_NOTICE_NOTHING,No notices"});
    }
    // The list index selects the section a notice belongs to. The vector must hold the notice
    // before the creation reference is dropped; the other order would destroy it before it is
    // stored.
    static void add(InformationListScene::NoticeLists& lists, int list, NoticeMst* notice) {
        lists[static_cast<size_t>(list)].pushBack(notice);
        notice->release();
    }
    InformationListScene::NoticeLists lists;
};

// One set of notices and the tab it should open. In the cases type 2 belongs to the event tab (0),
// type 1 to information (1) and types 3, 4 and 5 to important (2).
struct TabCase {
    const char* name;
    struct Entry {
        // Index into NoticeLists. The cases use 1 for current notices, 2 for past ones and 3 and 4
        // for events.
        int list;
        int type;
        bool isNew;
        bool read;
    };
    std::vector<Entry> notices;
    int tab;
};

// Joins the empty lists and texts of the rules fixture to the table of cases, so each case starts
// with its own lists.
class InformationTabChoiceTest : public InformationRulesTest, public ::testing::WithParamInterface<TabCase> {};

// The notices get the ids 1, 2, 3 and so on in table order. A read one is entered in the visit's
// read list, not in the switch bits, so this covers the reads made since the list was opened.
TEST_P(InformationTabChoiceTest, NewBeatsUnreadInTheOrderImportantEventsInformation) {
    const TabCase& c = GetParam();
    int id = 1;
    std::string readBits;
    for (const TabCase::Entry& e : c.notices) {
        // The id doubles as the switch index, and the priority is 0 throughout because the choice
        // of tab should not depend on it.
        add(lists, e.list, makeNotice(id, e.type, 0, e.isNew, id));
        if (e.read) InformationParameter::shared()->addReadNoticeIdList(id);
        ++id;
    }
    // The time is passed in, so the new periods are judged without the frozen Clock that the
    // screen tests need.
    EXPECT_EQ(InformationListScene::chooseTab(lists, nowSeconds()), c.tab);
}

// New marks are compared first, in the order important, events, information; only when there are
// none do unread notices decide, in that order. A new information notice beside an unread
// important one therefore opens tab 1, while the same two without the new mark open tab 2. If
// nothing qualifies, the choice falls back to tab 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, InformationTabChoiceTest,
    ::testing::Values(
        TabCase{"NoNoticeShowsEvents", {}, 0},
        TabCase{"NewInformationBeatsUnreadImportant", {{1, 1, true, false}, {1, 3, false, false}}, 1},
        TabCase{"UnreadImportantBeatsUnreadInformation", {{1, 1, false, false}, {1, 4, false, false}}, 2},
        TabCase{"UnreadInformationAloneShowsInformation", {{1, 1, false, false}}, 1},
        // Events are counted unread only in list 1, where the event tab has none.
        TabCase{"UnreadInTabs0And1ShowsTab0", {{1, 2, false, false}, {1, 1, false, false}}, 0},
        TabCase{"ReadNoticesChooseNothing", {{1, 1, false, true}, {1, 5, false, true}}, 0},
        TabCase{"NewEventUnderWayBeatsNewInformation", {{3, 2, true, false}, {1, 1, true, false}}, 0},
        TabCase{"NewImportantBeatsNewEvent", {{4, 2, true, false}, {1, 5, true, false}}, 2},
        TabCase{"APastNewNoticeMarksNoTab", {{2, 1, true, false}}, 0}),
    [](const ::testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

// Empty lists must still give a full page: a section without notices keeps its header and gets one
// line of text in place of rows.
TEST_F(InformationRulesTest, WithNoNoticeEverySectionSaysNothingAndNoRowHasMarks) {
    for (int tab = 0; tab < InformationListScene::TAB_COUNT; ++tab) {
        // 160 is the y of the first line and 120 the height of a row, the same values as
        // frame_offset in kListLayout.
        const std::vector<Line> lines = InformationListScene::layoutTab(lists, tab, 160, 120, nowSeconds());
        // Events are split into under way, scheduled and past; the other two tabs have only latest
        // and past.
        const size_t sections = tab == 0 ? 3 : 2;
        ASSERT_EQ(lines.size(), sections * 2) << "tab " << tab;
        // With no notices the lines come in pairs, a header and its text, so a step of two visits
        // one section at a time.
        for (size_t i = 0; i < lines.size(); i += 2) {
            EXPECT_EQ(lines[i].kind, Line::HEADER);
            EXPECT_EQ(lines[i + 1].kind, Line::NOTHING);
        }
        EXPECT_FALSE(InformationListScene::hasNew(lists, tab, nowSeconds()));
        EXPECT_EQ(InformationListScene::countUnread(lists, tab), 0);
    }
    // Headers stand at the even positions 0, 2 and 4, and their images fix the order of the three
    // event sections.
    const std::vector<Line> events = InformationListScene::layoutTab(lists, 0, 160, 120, nowSeconds());
    EXPECT_EQ(events[0].image, "c_label_orange24_in_session.png");
    EXPECT_EQ(events[2].image, "c_label_orange24_schedule.png");
    EXPECT_EQ(events[4].image, "c_label_orange24_past.png");
    // From the start at 160 the header takes 35, which gives 195 for the text line; that line
    // takes a whole row of 120, which gives 315 for the next header.
    EXPECT_FLOAT_EQ(events[1].y, 195) << "a line follows its header at 35";
    EXPECT_FLOAT_EQ(events[2].y, 315) << "the next header follows the line at the row height";
}

// The three current notices are added out of order on purpose. Notice 3 leads with priority 9;
// notices 2 and 1 share priority 1, so their types 3 and 5 decide.
TEST_F(InformationRulesTest, RowsAreSortedByPriorityThenTypeAndCarryTheirMarks) {
    add(lists, 1, makeNotice(1, 5, 1, false, 1));
    add(lists, 1, makeNotice(2, 3, 1, true, 2));
    add(lists, 1, makeNotice(3, 4, 9, false, 3));
    add(lists, 2, makeNotice(4, 4, 0, false, 4));
    // Only notice 1 is read, which lets one layout show the three values of the read mark: 1 for
    // unread, 0 for read and -1 for past.
    InformationParameter::shared()->addReadNoticeIdList(1);
    // The test sorts with the scene's comparison itself, so layoutTab receives the current list
    // already in order. The past list has one notice and needs no sorting.
    std::stable_sort(lists[1].begin(), lists[1].end(), InformationListScene::compNoticeMst);
    const std::vector<Line> lines = InformationListScene::layoutTab(lists, 2, 160, 120, nowSeconds());
    // A header and three rows for the latest section, then a header and one row for the past
    // section.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].image, "c_label_orange24_latest_information.png");
    EXPECT_EQ(lines[1].notice->getNoticeId(), 3) << "the highest priority first";
    EXPECT_EQ(lines[2].notice->getNoticeId(), 2) << "then the lower type";
    EXPECT_EQ(lines[3].notice->getNoticeId(), 1);
    EXPECT_EQ(lines[1].readMark, 1);
    EXPECT_EQ(lines[3].readMark, 0) << "read in this visit";
    EXPECT_TRUE(lines[2].isNew);
    EXPECT_FALSE(lines[1].isNew);
    EXPECT_EQ(lines[4].image, "c_label_orange24_past.png");
    EXPECT_EQ(lines[5].notice->getNoticeId(), 4);
    EXPECT_EQ(lines[5].readMark, -1) << "past rows have no read mark";
    // The row remembers which list its notice came from; 2 is the past list.
    EXPECT_EQ(lines[5].listKind, 2);
    // Notices 2 and 3 count. Notice 1 is read, and notice 4 lies in the past list, which adds
    // nothing to the badge.
    EXPECT_EQ(InformationListScene::countUnread(lists, 2), 2);
}

TEST_F(InformationRulesTest, TheDateLineAndTheIcon) {
    // RefPtr takes a reference of its own, so the creation reference can go and the notice lives
    // exactly as long as this variable.
    RefPtr<NoticeMst> notice(makeNotice(9, 1, 0, false, 1));
    notice->release();
    EXPECT_EQ(InformationListScene::dateText(notice.get()), "Updated 2016/03/01");
    // An opening description replaces the whole line, the "Updated " prefix included, instead of
    // being added to the date.
    notice->setOpenDescription("Until the end of March");
    EXPECT_EQ(InformationListScene::dateText(notice.get()), "Until the end of March");

    // Starts as true so that the check below proves the call wrote false, and did not merely leave
    // the variable alone.
    bool isFile = true;
    EXPECT_EQ(InformationListScene::iconFor(notice.get(), &isFile), "info_icon_notice.png") << "no icon record";
    EXPECT_FALSE(isFile);
    // The record has the same number as the notice, so the lookup finds it. Its image is in no
    // archive, and the icon must fall back to the common frame instead of naming a file that
    // cannot be loaded.
    auto* icon = new NoticeImgMst();
    icon->setNoticeImgId(9);
    icon->setImageName("image/info/icon_missing.png");
    NoticeImgMstList::shared()->addObject(9, icon);
    EXPECT_EQ(InformationListScene::iconFor(notice.get(), &isFile), "info_icon_notice.png")
        << "a record whose file the archives lack";
    EXPECT_FALSE(isFile);
}

// ---------------------------------------------------------------- the screens

class InformationScreensTest : public kerneltest::KernelFixture {
protected:
    // The order matters: view and clock first, then frames, texts and the archive, then the
    // layers, and the scene factory last. A scene reads all of these while it initializes, so
    // everything has to be there before a test runs one.
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        // Without a GL context the test is skipped here, before the world is opened and the
        // texture made. TearDown checks for that.
        TV2_REQUIRE_GL();
        useView(640, 1136);
        Screen::setWindowSize(0, 0);  // the view's size
        ASSERT_NO_FATAL_FAILURE(world.open());
        UserDefault::resetForTests();
        setUserDefaultsReady(true);
        // Clock takes milliseconds and nowSeconds gives seconds, hence the factor of 1000.
        Clock::setFixedTime(nowSeconds() * 1000);
        image = tv2test::RenderTestFixture::solidTexture(64, 32, tv2test::colors::kWhite);
        ASSERT_TRUE(image);
        // Holds the texture for the whole test; TearDown gives this reference back after the
        // frames that use it are removed.
        image->retain();
        for (const std::string& name : kFrames)
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(image, Rect(0, 0, 64, 32)),
                                                            name);
        TextManager::shared()->addLines({"INFO_NOTICE_UPDATE_DATE,Updated ", "INFO_NOTICE_NOTHING,No notices",
                                         "INFO_TOP_TITLE,Notices", "INFO_DETAIL_TITLE_EVENT,Event",
                                         "INFO_DETAIL_TITLE_INFO,Information", "INFO_DETAIL_TITLE_IMPORTANT,Important",
                                         "MENU_TOP_TITLE,Menu", "MENU_OFFICIAL_LINK_TITLE,Official links", "MENU_RECOMMEND_APP_TITLE,Recommended apps", "ARCHIVE,Records",
                                         "MENU_CONFIRM_BACK_TO_TITLE_TEXT,Back to the title?"});
        // The archive has to hold its layouts and the link picture before it is bound. The
        // official links and the recommended apps share one layout, so their pages have the same
        // areas.
        world.pack("info.cpk", {{InformationListScene::LAYOUT_LIST, kListLayout, "", ""},
                                {InformationListScene::LAYOUT_FRAME, kFrameLayout, "", ""},
                                {InformationListScene::LAYOUT_HEADLINE, kHeadlineLayout, "", ""},
                                {MenuTopScene::LAYOUT_PATH, kMenuLayout, "", ""},
                                {OfficialLinkScene::LAYOUT_PATH, kLinkLayout, "", ""},
                                {RecommendAppScene::LAYOUT_PATH, kLinkLayout, "", ""},
                                {PlayerRecodeScene::LAYOUT, kRecordsLayout, "", ""},
                                {"image/banner/link.png", tv2test::solidPNG(500, 120, tv2test::colors::kRed), "", ""}});
        // Waits until the binding is done, because a scene opened earlier would not find its
        // layout.
        FileManager::shared()->bindCpkAndWait("info.cpk");
        tv2test::GameWorld::openLayers();
        registerHomeScenes();
        // Ids the tests travel to without needing the real screens: 1000 is where back and leaving
        // end, 30 is the title, and the others are targets of menu buttons.
        for (int id : {1000, 30, 7100, 7500, 7510})
            SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new StandIn(); });
        UserInfo::shared()->setUserID("100200300");
    }
    void TearDown() override {
        // After a skip neither world nor texture exists, so only the clock and the base fixture
        // are reset.
        if (!IsSkipped()) {
            // The test's own reference to the scene goes first, while the layers, frames and
            // archive that the scene used are still there.
            list.reset();
            ConnectRequestList::shared()->removeAllObjects();
            HttpConnector::shared()->reset();
            tv2test::GameWorld::reset();
            SpriteFrameCache::getInstance()->removeSpriteFrames();
            // Matches the retain in SetUp, and comes after the frame cache has let go of the
            // frames built on this texture.
            image->release();
            world.close();
            server.reset();
            serverUrl.reset();
            UserDefault::resetForTests();
        }
        Clock::resetForTests();
        kerneltest::KernelFixture::TearDown();
    }
    // A reply the game reads: an empty body that applies nothing.
    static gameserver::Reply storedReply(const std::string& requestId) {
        // The id is written into the source because the reply is built for one particular request.
        // The empty array as body text leaves the game nothing to apply.
        picojson::value source;
        picojson::parse(source, R"({"request": ")" + requestId + R"(", "header": {"e2LPRjc8": "t"}, "bodyText": "[]"})");
        std::string reply, error;
        // A failed write shows up here with its message; otherwise it would only appear later as a
        // wait that times out.
        EXPECT_TRUE(gameserver::writeReplyText(source, &reply, &error)) << error;
        return gameserver::Reply::text(reply);
    }
    // Has to run before a scene that sends a request on entry, since that scene takes the address
    // from the setting.
    void startServer() {
        server = std::make_unique<gameserver::GameServer>();
        // The notice list's request, answered with an empty body so that the notices the test put
        // in the stores are the ones shown.
        server->reply("68pTQAJv", gameserver::Reply::text("{\"header\":{},\"body\":{}}"));
        ASSERT_TRUE(server->start());
        // The address can be read only once the server has started. The setting lasts as long as
        // this object, which TearDown drops after the server.
        serverUrl = std::make_unique<ScopedSetting>("game.server_url", server->baseUrl());
    }
    // Frames stepped in real time, for the server's replies.
    bool stepUntilReplied(const std::function<bool()>& done, int seconds = 10) {
        // Measured with the steady clock, because the game's Clock is frozen and would never reach
        // a deadline.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        // The condition is tested before the deadline and before a frame, so a state already
        // reached returns true at once.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            stepFrames(1);
            // The reply arrives in real time; without the pause the loop would run through frames
            // without giving the server a chance to answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The plain body of the last request of the id the server received.
    std::string lastBody(const std::string& requestId) const {
        // Each match overwrites the one before, so the latest request wins. If none was received
        // the result is empty and a search in it finds nothing, which makes the calling test fail.
        std::string body;
        for (const auto& r : server->received())
            if (r.requestId == requestId) body = r.plainBody;
        return body;
    }
    // A running scene that is no GameScene, or none at all, gives -100, which matches none of the
    // ids the tests wait for.
    int runningId() const {
        auto* game = dynamic_cast<GameScene*>(running());
        return game ? game->getMySceneID() : -100;
    }
    // The id of the running scene alone does not show that a transition has ended, so the tests
    // wait for both before they touch anything.
    bool settled() const { return !SceneManager::getInstance()->isSwitching(); }
    // The notice list entered from the factory, its request answered.
    InformationListScene* openList() {
        // The list sends its request while entering, so the server has to be up first.
        startServer();
        // Built by the factory as the game does it, which also gives the scene its id. The member
        // keeps the list alive while a detail or web view is running in its place.
        list = dynamic_cast<InformationListScene*>(SceneUtils::getGameScene(InformationListScene::SCENE_ID));
        EXPECT_TRUE(list);
        if (!list) return nullptr;
        runScene(list.get());
        EXPECT_TRUE(stepUntilReplied([&] { return list->isInitialized() && runningId() == 9500 && settled(); }));
        // The layers slide in after the switch. A tap computed before they stop would aim at a
        // place the button has since left.
        EXPECT_TRUE(stepUntil([&] { return !list->isSlideLayer(); }));
        return list.get();
    }
    // A touch at a window (engine) point.
    RefPtr<Touch> touchAt(const Vec2& gl) {
        // The touch is created with one reference and RefPtr adds another; dropping the first
        // leaves the returned pointer as sole owner.
        RefPtr<Touch> touch(new Touch());
        touch->release();
        // A touch carries the point twice, in UI coordinates with y downwards and in window
        // coordinates with y upwards. Both have to describe the same spot, because a handler may
        // read either.
        touch->setTouchInfo(0, director()->convertToUI(gl), gl);
        return touch;
    }
    static Vec2 centreOf(Node* node) {
        // A bounding box is given in the parent's coordinates, so the parent, not the node itself,
        // must do the conversion to the window.
        const Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
    }
    // Calls the scene's handlers directly with a press and a release at the same point, so no drag
    // is seen. Only the given scene gets the touch, and its layers must have stopped sliding. A
    // missing node fails the test here and sends no touch.
    void tapNode(GameScene* scene, Node* node) {
        ASSERT_TRUE(node);
        RefPtr<Touch> touch = touchAt(centreOf(node));
        scene->onTouchBegan(touch.get(), nullptr);
        scene->onTouchEnded(touch.get(), nullptr);
    }
    // Fills whichever store it is given; the tests also pass the list of old notices.
    static void addNew(NoticeMstList* store, NoticeMst* notice) { store->addObject(notice); }

    critest::CriWorld world;
    // Catches the addresses sent to the browser. takeOpened returns an empty string when there was
    // none, which is how tests check that nothing was opened.
    tv2test::UrlRecordingApp app;
    // One reference is held from SetUp to TearDown.
    Texture2D* image = nullptr;
    RefPtr<InformationListScene> list;
    std::unique_ptr<gameserver::GameServer> server;
    std::unique_ptr<ScopedSetting> serverUrl;
};

// Four notices cover the cases: 1 is new and unread, 2 is already read, 3 belongs to the important
// tab and 4 is past. Notices 2 and 4 must not raise a badge.
TEST_F(InformationScreensTest, TheListAsksForKind4AndShowsTheTabWithMarksAndBadges) {
    addNew(NoticeMstNewList::shared(), makeNotice(1, 1, 0, true, 1));
    addNew(NoticeMstNewList::shared(), makeNotice(2, 1, 0, false, 2));
    addNew(NoticeMstNewList::shared(), makeNotice(3, 3, 0, false, 3));
    addNew(NoticeMstOldList::shared(), makeNotice(4, 1, 0, false, 4));
    setSwitch(kReadType, "2");  // bit 2: notice 2 read
    ASSERT_TRUE(openList());
    ASSERT_TRUE(lastBody("68pTQAJv").find("4") != std::string::npos);
    EXPECT_EQ(list->getSelectState(), 1) << "the new notice's tab";
    EXPECT_TRUE(list->isTabNewShown(1));
    EXPECT_FALSE(list->isTabNewShown(2));
    // Tab 1 counts notice 1 alone, since 2 is read and 4 is past. Tab 2 counts notice 3, which is
    // unread although it is not new.
    EXPECT_EQ(list->getTabUnreadShown(1), 1);
    EXPECT_EQ(list->getTabUnreadShown(2), 1);
    EXPECT_EQ(list->getTabUnreadShown(0), 0);
    // These are the new marks drawn on the tab shown; a tab switch or a return later turns them
    // into seen ones.
    EXPECT_EQ(list->getShownNewIds(), std::vector<int>{1});
    // A tab's plate is tagged with its index plus 2: information is tab 1 and has tag 3, events
    // are tab 0 and have tag 2. Plates in the list are tagged with the notice id.
    EXPECT_TRUE(list->getObjectByTag(InformationListScene::TAB_LAYER, 3)) << "the information tab's plate";
    EXPECT_TRUE(list->getObjectByTag(InformationListScene::LIST_LAYER, 1)) << "notice 1's plate";
    EXPECT_TRUE(list->getObjectByTag(InformationListScene::LIST_LAYER, 4)) << "the past notice's plate";
    EXPECT_FALSE(list->getObjectByTag(InformationListScene::LIST_LAYER, 3)) << "an important notice";
    // What the player sees: the information tab's new mark and both badges on the tab layer.
    GameLayer* tabs = LayerManager::getInstance()->get(InformationListScene::TAB_LAYER);
    // The cached mark is keyed by the tab index, so "1" is the information tab. The important tab
    // has no new notice, and no sprite may exist for it.
    GameSprite* mark = list->getCacheSprite("new_tab", "1");
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->getParent(), tabs);
    EXPECT_FALSE(list->getCacheSprite("new_tab", "2"));
    for (const char* badge : {"info_cache_key1", "info_cache_key2"}) {
        // The key name stands for the tab and the second argument for the number, here 1 on both
        // badges.
        GameSprite* sprite = list->getUICacheList()->getSprite(badge, "1");
        ASSERT_TRUE(sprite) << badge;
        EXPECT_TRUE(sprite->isVisible()) << badge;
        EXPECT_EQ(sprite->getParent(), tabs) << badge;
    }
}

// Seeing a new mark and reading a notice are separate: the switch records notice 1 as seen
// although it was never opened.
TEST_F(InformationScreensTest, ATabSwitchCountsTheNewMarksDrawnAsSeenAndTheMarkGoes) {
    addNew(NoticeMstNewList::shared(), makeNotice(1, 1, 0, true, 1));
    addNew(NoticeMstNewList::shared(), makeNotice(3, 3, 0, false, 3));
    ASSERT_TRUE(openList());
    ASSERT_EQ(list->getSelectState(), 1);
    // True means the tab changed. Asking for the tab already shown returns false.
    EXPECT_TRUE(list->selectTab(2));
    EXPECT_FALSE(list->selectTab(2)) << "the tab shown";
    EXPECT_TRUE(InformationParameter::shared()->findUnNewNoticeIdFromList(1));
    // Tab 2 shows only notice 3, which is past its new period, so no marks are drawn there and the
    // list of shown ones is empty.
    EXPECT_TRUE(list->getShownNewIds().empty());
    EXPECT_FALSE(list->isTabNewShown(1)) << "seen in this visit";
    // A touch on the event tab's plate switches too.
    Node* plate = list->getObjectByTag(InformationListScene::TAB_LAYER, 2);
    ASSERT_TRUE(plate);
    // The same switch made by touch, which also covers the hit test of the plate; tag 2 is the
    // event tab.
    tapNode(list.get(), plate);
    EXPECT_EQ(list->getSelectState(), 0);
}

// Follows a current notice and then a past one through opening and closing, because only the
// current one may enter the read list.
TEST_F(InformationScreensTest, OpeningACurrentNoticeMarksItReadAndShowsItsPageThenReturns) {
    addNew(NoticeMstNewList::shared(), makeNotice(1, 1, 0, true, 1));
    addNew(NoticeMstOldList::shared(), makeNotice(4, 1, 0, false, 4));
    ASSERT_TRUE(openList());
    Node* plate = list->getObjectByTag(InformationListScene::LIST_LAYER, 1);
    ASSERT_TRUE(plate);
    tapNode(list.get(), plate);
    // The detail counts as open from the tap on, before the web view is running.
    EXPECT_TRUE(list->isDetailOpen());
    ASSERT_TRUE(stepUntil([&] { return runningId() == WebViewScene::SCENE_ID && settled(); }));
    auto* view = dynamic_cast<WebViewScene*>(running());
    ASSERT_TRUE(view);
    // Address, caption and size come from the notice, its kind and the game canvas; type 1 gives
    // the caption "Information".
    EXPECT_EQ(view->getUrl(), "https://news.tv2.test/1");
    EXPECT_EQ(view->getCaptionString(), "Information");
    EXPECT_EQ(view->getWinWidth(), CommonUtils::getGameCanvasWidth());
    EXPECT_EQ(view->getWinHeight(), CommonUtils::getGameCanvasHeight());
    EXPECT_EQ(InformationParameter::shared()->createNoticeInfo(), "1");
    view->closeWebviewScene();
    // Waits for the detail flag as well, since the list may be running again before it has noted
    // the return.
    ASSERT_TRUE(stepUntil([&] { return runningId() == 9500 && settled() && !list->isDetailOpen(); }));
    EXPECT_TRUE(InformationParameter::shared()->findUnNewNoticeIdFromList(1)) << "a return counts the marks seen";
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0) << "a detail is no leaving";

    // The past notice opens, and is not marked read.
    tapNode(list.get(), list->getObjectByTag(InformationListScene::LIST_LAYER, 4));
    ASSERT_TRUE(stepUntil([&] { return runningId() == WebViewScene::SCENE_ID && settled(); }));
    // Still "1" and not a list with 4 in it: opening a past notice shows its page without
    // recording a read.
    EXPECT_EQ(InformationParameter::shared()->createNoticeInfo(), "1");
    dynamic_cast<WebViewScene*>(running())->closeWebviewScene();
    ASSERT_TRUE(stepUntil([&] { return runningId() == 9500 && settled(); }));
}

// The year record marks switch index 5 as read but not 6. The same notice is opened under both,
// and only the second opening may add it to the read list.
TEST_F(InformationScreensTest, ANoticeReadBeforeInItsYearRecordIsNotMarkedAgain) {
    addNew(NoticeMstNewList::shared(), makeNotice(1, 2, 0, false, 5));
    auto* year = new UserNoticeInfo();
    // The year has to match the notice, whose dates lie in 2016, or the record would not be
    // consulted for it.
    year->setTargetYear(2016);
    year->setNoticeInfo("04");
    UserNoticeInfoList::shared()->addObject(year);
    year->release();
    RefPtr<InformationDetailScene> detail(new InformationDetailScene());  // autoreleased
    detail->setNoticeMst(NoticeMstNewList::shared()->getObject(0));
    // The notice is passed as one of the current list. A past one would not be marked read at all,
    // and the check below would prove nothing.
    detail->setListKind(1);
    detail->initialize();
    EXPECT_EQ(InformationParameter::shared()->countReadNoticeIdList(), 0);
    RefPtr<InformationDetailScene> again(new InformationDetailScene());  // autoreleased
    again->setNoticeMst(NoticeMstNewList::shared()->getObject(0));
    // The store hands out the same object to both details, so the new index is set on the notice
    // itself, after the first detail has done its work.
    again->getNoticeMst()->setSwitchIndex(6);
    again->setListKind(1);
    again->initialize();
    EXPECT_EQ(InformationParameter::shared()->createNoticeInfo(), "1");
}

// An address that is not for the web must lead back to the list with the detail closed, and no web
// view may be left running.
TEST_F(InformationScreensTest, ANoticePageThatIsNotAWebAddressIsNotOpened) {
    NoticeMst* notice = makeNotice(1, 1, 0, true, 1);
    notice->setUrl("file:///etc/passwd");
    addNew(NoticeMstNewList::shared(), notice);
    ASSERT_TRUE(openList());
    tapNode(list.get(), list->getObjectByTag(InformationListScene::LIST_LAYER, 1));
    ASSERT_TRUE(stepUntil([&] { return list->isDetailOpen() == false && runningId() == 9500 && settled(); }, 300));
    EXPECT_EQ(dynamic_cast<WebViewScene*>(running()), nullptr);
}

// The factory knows only the id, so the detail starts without a notice and has nothing to show. It
// moves on to the list, which sends its own request; hence the server.
TEST_F(InformationScreensTest, TheDetailBuiltByItsIdAloneGoesToTheNoticeList) {
    startServer();
    RefPtr<GameScene> detail(SceneUtils::getGameScene(InformationDetailScene::SCENE_ID));
    ASSERT_TRUE(dynamic_cast<InformationDetailScene*>(detail.get()));
    runScene(detail.get());
    // Gives up the test's reference so that the detail can be freed when the list takes its place.
    detail.reset();
    ASSERT_TRUE(stepUntilReplied([&] { return runningId() == InformationListScene::SCENE_ID && settled(); }));
}

TEST_F(InformationScreensTest, LeavingQueuesOneReportAndBackFromHomeReachesHome) {
    addNew(NoticeMstNewList::shared(), makeNotice(1, 1, 0, true, 1));
    // A read id that belongs to no notice in the list. It gives the leaving report something to
    // carry without opening a detail first.
    InformationParameter::shared()->addReadNoticeIdList(7);
    ASSERT_TRUE(openList());
    // With no back scene set, the way back has to lead home, to 1000.
    EXPECT_EQ(list->getBackSceneID(), GameScene::SCENE_ID_NONE) << "nobody set one";
    list->touchBackPressed();
    // The step scene sends the report on its way to home.
    server->reply("cuKwx5rF", storedReply("cuKwx5rF"));
    ASSERT_TRUE(stepUntilReplied([&] { return runningId() == 1000 && settled(); }));
    const std::string body = lastBody("cuKwx5rF");
    EXPECT_NE(body.find("T134tP4K"), std::string::npos) << body;
    // After the report the visit's reads are cleared, so they are not sent a second time.
    EXPECT_EQ(InformationParameter::shared()->countReadNoticeIdList(), 0);
}

// ---------------------------------------------------------------- the main menu

class MenuTopTest : public InformationScreensTest {
protected:
    // The menu needs no server, so waiting by frames is enough. The member keeps a reference
    // beside the one the run takes, so tests can still question the menu when another scene covers
    // it.
    MenuTopScene* openMenu() {
        menu = MenuTopScene::create();  // the run takes the creator's reference
        runScene(menu.get());
        EXPECT_TRUE(stepUntil([&] { return menu->isInitialized() && settled(); }));
        return menu.get();
    }
    void TearDown() override {
        // Released before the base fixture resets the layers and closes the archive. The link and
        // app fixtures below keep the same order.
        menu.reset();
        InformationScreensTest::TearDown();
    }
    // The key is how a menu button finds its record. The tests pass open type "2", with which the
    // address goes to the browser.
    static UrlMst* addUrl(const std::string& key, const std::string& url, const std::string& openType) {
        auto* record = new UrlMst();
        record->setUrlKey(key);
        record->setUrl(url);
        record->setOpenType(openType);
        record->setTitle(key);
        UrlMstList::shared()->addObject(record);
        return record;
    }
    RefPtr<MenuTopScene> menu;
};

// The eight buttons are four that open scenes, three that open addresses and the one that asks
// about the title. press is called on the rows directly, so no touch positions are involved.
TEST_F(MenuTopTest, EachButtonOpensItsSceneOrUrlRecord) {
    addUrl("WEBVIEW_TITLE_HELP", "https://help.tv2.test/", "2");
    addUrl("WEBVIEW_TITLE_CREDEIT", "https://credit.tv2.test/", "2");
    addUrl("WEBVIEW_TITLE_SUPPORT", "https://support.tv2.test/", "2");
    ASSERT_TRUE(openMenu());
    EXPECT_EQ(menu->getButtonCount(), 8);
    const auto& rows = MenuTopScene::buttons();
    ASSERT_EQ(rows.size(), 8u);
    const struct {
        const char* control;
        const char* opened;
    } urls[] = {{"btn2_1", "https://help.tv2.test/"},
                {"btn2_2", "https://credit.tv2.test/"},
                {"btn3_2", "https://support.tv2.test/"}};
    for (const auto& u : urls) {
        for (const auto& row : rows)
            if (std::string(row.control) == u.control) menu->press(row);
        // Taken after each press, so an address left over from one button cannot pass for the
        // next.
        EXPECT_EQ(app.takeOpened(), u.opened) << u.control;
    }
    for (const auto& row : rows) {
        if (row.action != MenuTopScene::Action::SCENE) continue;
        // A press leaves its scene change pending in the menu, so each row gets a menu of its own
        // and the next press does not meet the change of the one before. These menus are never
        // run.
        RefPtr<MenuTopScene> fresh(MenuTopScene::create());  // autoreleased
        fresh->press(row);
        GameScene* next = fresh->getChangecSceneInstance();
        ASSERT_TRUE(next) << row.control;
        EXPECT_EQ(next->getMySceneID(), row.sceneId) << row.control;
    }
    // Compared in order, so moving a scene button to another place in the table fails here as
    // well.
    const std::vector<int> sceneIds = {7100, 7200, 7500, 7510};
    std::vector<int> listed;
    for (const auto& row : rows)
        if (row.action == MenuTopScene::Action::SCENE) listed.push_back(row.sceneId);
    EXPECT_EQ(listed, sceneIds);
}

// Both answers are given to the same menu: No must leave no change pending, and then Yes must
// prepare scene 30.
TEST_F(MenuTopTest, NoToTheTitleQuestionChangesNothingYesGoesToTheTitle) {
    ASSERT_TRUE(openMenu());
    for (const auto& row : MenuTopScene::buttons())
        if (row.action == MenuTopScene::Action::TITLE_CONFIRM) menu->press(row);
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<ConfirmScene*>(running()) != nullptr && settled(); }));
    // The answer goes straight to the menu's handler with the number of its question, without a
    // touch on the dialog.
    menu->confirmAnswerNo(MenuTopScene::CONFIRM_BACK_TO_TITLE);
    EXPECT_FALSE(menu->isChangePending());
    menu->confirmAnswerYes(MenuTopScene::CONFIRM_BACK_TO_TITLE);
    ASSERT_TRUE(menu->getChangecSceneInstance());
    EXPECT_EQ(menu->getChangecSceneInstance()->getMySceneID(), 30);
}

TEST_F(MenuTopTest, BackGoesHome) {
    ASSERT_TRUE(openMenu());
    menu->touchBackPressed();
    ASSERT_TRUE(stepUntil([&] { return runningId() == 1000 && settled(); }));
}

// ---------------------------------------------------------------- the official links

struct LinkRow {
    // An empty address takes the row off the official links page.
    std::string url;
    std::string param;
    // 0 means no schedule, so the row is open; 8 is the schedule that SetUp creates as already
    // closed.
    int scheduleID;
    // 1 opens the address in the web view and 2 in the browser, unless the address belongs to an
    // app's host.
    int dispType;
    std::string image = "image/banner/link.png";
};

class OfficialLinkTest : public InformationScreensTest {
protected:
    void SetUp() override {
        InformationScreensTest::SetUp();
        // A skip or fatal failure in the base SetUp only ends that function, so it has to be
        // checked again before the stores are used.
        if (IsSkipped() || HasFatalFailure()) return;
        // Schedule times are offsets in seconds from this moment. With the clock frozen at the
        // same time, -100 to -10 is a period that ended ten seconds ago.
        ScheduleInfoList::shared()->setReceivedAt(nowSeconds());
        auto* closed = new ScheduleInfo();
        closed->setId(8);
        closed->setStartSec(-100);
        closed->setEndSec(-10);
        ScheduleInfoList::shared()->addObject(8, closed);
    }
    void TearDown() override {
        links.reset();
        InformationScreensTest::TearDown();
    }
    // Rows get the ids 1, 2, 3 and the same display order, so the page keeps the order of the
    // table and the first row is called "Link 1".
    void open(const std::vector<LinkRow>& rows) {
        int id = 1;
        for (const LinkRow& r : rows) {
            auto* row = new BannerMst();
            row->setBannerID(id);
            row->setBannerName("Link " + std::to_string(id));
            row->setUrl(r.url);
            row->setParam(r.param);
            row->setBannerImg(r.image);
            row->setScheduleID(r.scheduleID);
            row->setTargetOs("0");
            row->setDispOrder(id);
            row->setEncodeType(0);
            row->setDispType(r.dispType);
            BannerMstList::shared()->addObject(row);
            ++id;
        }
        links = OfficialLinkScene::create();  // the run takes the creator's reference
        runScene(links.get());
        ASSERT_TRUE(stepUntil([&] { return links->isInitialized() && settled(); }));
        // Positions and taps are only right once the layers have stopped sliding.
        ASSERT_TRUE(stepUntil([&] { return !links->isSlideLayer(); }));
    }
    // The index is the row's place among all rows passed to open. A row that is not shown keeps
    // its number and gives null, so the fourth row is picture(3) even when two before it are
    // missing.
    Node* picture(int index) const {
        return links->getObjectByTag(OfficialLinkScene::BANNER_LAYER, OfficialLinkScene::BANNER_TAG_BASE + index);
    }
    float topOf(Node* node) const {
        // The box is in coordinates with y upwards, so its top edge is the maximum y;
        // convertUIPosition turns that into the layout's y, which grows downwards.
        const Rect box = node->getBoundingBox();
        return CommonUtils::convertUIPosition(node->getParent(), box.getMinX(), box.getMaxY()).y;
    }
    RefPtr<OfficialLinkScene> links;
};

// The second row has the closed schedule and the third no address. If either took up room, the
// fourth would lie further down than one step of 128 below the first.
TEST_F(OfficialLinkTest, AClosedOrEmptyLinkTakesNoPlaceAndTheNextMovesUp) {
    open({{"https://a.tv2.test/", "", 0, 2},
          {"https://closed.tv2.test/", "", 8, 2},
          {"", "", 0, 2},
          {"https://b.tv2.test/", "", 0, 2}});
    EXPECT_EQ(links->getShownCount(), 2);
    ASSERT_TRUE(picture(0));
    ASSERT_TRUE(picture(3));
    EXPECT_FALSE(picture(1));
    EXPECT_FALSE(picture(2));
    EXPECT_FLOAT_EQ(topOf(picture(0)), 205) << "base_frame's y less 5";
    EXPECT_FLOAT_EQ(topOf(picture(3)), 333) << "128 below";
    GameLayer* layer = LayerManager::getInstance()->get(OfficialLinkScene::BANNER_LAYER);
    EXPECT_EQ(layer->getScrollBar(), nullptr) << "two pictures do not overflow";
    EXPECT_EQ(links->getBackSceneID(), 7000);
}

TEST_F(OfficialLinkTest, OverflowingPicturesScrollAndClip) {
    std::vector<LinkRow> rows;
    for (int i = 0; i < 5; ++i) rows.push_back({"https://x.tv2.test/" + std::to_string(i), "", 0, 2});
    open(rows);
    GameLayer* layer = LayerManager::getInstance()->get(OfficialLinkScene::BANNER_LAYER);
    ASSERT_TRUE(layer->getScrollBar());
    // Five pictures need 640, which is 40 more than the area; with the margin of 8 the list can
    // scroll by 48.
    EXPECT_FLOAT_EQ(layer->getScrollBar()->getMaxValue(), 5 * 128 - 600 + 8);
    EXPECT_EQ(layer->getScrollArea(), Rect(40, 200, 560, 600));
}

// What is installed, and what a tap should then launch, send to the browser or show in a web view.
struct LinkTapCase {
    const char* name;
    LinkRow row;
    std::set<std::string> installed;
    // Attempts to launch, including those that fail: with no app installed the id is still
    // expected here, and the browser then opens the address.
    std::vector<std::string> launches;
    const char* browser;
    bool webView;
};

class OfficialLinkTapTest : public OfficialLinkTest, public ::testing::WithParamInterface<LinkTapCase> {};

TEST_P(OfficialLinkTapTest, ATapOpensTheAppTheWebViewOrTheBrowser) {
    const LinkTapCase& c = GetParam();
    // Set before the page opens, so the device is in its state before anything can ask about it.
    tv2test::HostStorageDir::host().setInstalledApps(c.installed);
    open({c.row});
    ASSERT_TRUE(picture(0));
    tapNode(links.get(), picture(0));
    EXPECT_EQ(tv2test::HostStorageDir::host().launchedApps(), c.launches);
    EXPECT_EQ(app.takeOpened(), c.browser);
    // The web view is only prepared, not run. The cast gives null both for no change and for
    // another kind of scene, so one comparison covers all cases.
    auto* pushed = dynamic_cast<WebViewScene*>(links->getChangecSceneInstance());
    EXPECT_EQ(pushed != nullptr, c.webView);
    if (pushed) {
        EXPECT_EQ(pushed->getCaptionString(), "Link 1");
        EXPECT_EQ(pushed->getUrl(), c.row.url);
    }
}

// The host is judged before the display type: the Facebook rows have type 1 but try the app and
// open no web view. In the last case the word stands only in the query, so although an app is
// installed nothing is launched.
INSTANTIATE_TEST_SUITE_P(
    Links, OfficialLinkTapTest,
    ::testing::Values(
        LinkTapCase{"WebViewType", {"https://news.tv2.test/", "", 0, 1}, {}, {}, "", true},
        LinkTapCase{"BrowserType", {"https://news.tv2.test/", "", 0, 2}, {}, {}, "https://news.tv2.test/", false},
        LinkTapCase{"FacebookApp", {"https://www.facebook.com/tv2", "com.facebook.katana", 0, 1},
                    {"com.facebook.katana"}, {"com.facebook.katana"}, "", false},
        // The parameter names the app and is added to the address, as every link's are.
        LinkTapCase{"FacebookNoApp", {"https://facebook.com/tv2", "com.facebook.katana", 0, 1}, {},
                    {"com.facebook.katana"}, "https://facebook.com/tv2?&com.facebook.katana=", false},
        LinkTapCase{"TheWordInAQueryIsNoApp", {"https://evil.example/?facebook", "", 0, 2}, {"com.evil"}, {},
                    "https://evil.example/?facebook", false}),
    [](const ::testing::TestParamInfo<LinkTapCase>& info) { return std::string(info.param.name); });

TEST(OfficialLinkHosts, TheAppLinkHostsSettingDecides) {
    const struct {
        const char* url;
        bool app;
    } cases[] = {{"https://facebook.com/x", true},     {"http://www.facebook.com/x", true},
                 {"https://FACEBOOK.com/x", true},     {"https://evil.example/?facebook", false},
                 {"https://notfacebook.com/", false},  {"https://facebook.com.evil.example/", false},
                 {"fb://facebook.com/", false},        {"https://evil@facebook.com/", true},
                 {"https://facebook.com@evil/", false}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(BannerLinkListScene::isAppLinkUrl(c.url), c.app) << c.url;
    // The setting replaces the default hosts and does not add to them, so facebook.com no longer
    // counts. Entries are split at commas, and the space after a comma is ignored.
    ScopedSetting other("game.app_link_hosts", "example.org, tv2.test");
    EXPECT_TRUE(BannerLinkListScene::isAppLinkUrl("https://m.tv2.test/"));
    EXPECT_TRUE(BannerLinkListScene::isAppLinkUrl("https://example.org/"));
    EXPECT_FALSE(BannerLinkListScene::isAppLinkUrl("https://facebook.com/"));
}

// ------------------------------------------------------------ recommended apps

struct AppRow {
    // There is no display type or schedule here: openApps gives each row type 2 and schedule 0.
    std::string url;
    std::string param;
    // On the platform under test "0" and "2" are listed and "1" is left out.
    const char* targetOs;
};

// Builds on the link fixture for its world and schedules but runs its own scene; the inherited
// links member stays empty.
class RecommendAppTest : public OfficialLinkTest {
protected:
    void TearDown() override {
        apps.reset();
        OfficialLinkTest::TearDown();
    }
    void openApps(const std::vector<AppRow>& rows) {
        int id = 1;
        for (const AppRow& r : rows) {
            auto* row = new BannerMst();
            row->setBannerID(id);
            row->setBannerName("App " + std::to_string(id));
            row->setUrl(r.url);
            row->setParam(r.param);
            row->setBannerImg("image/banner/link.png");
            row->setScheduleID(0);
            row->setTargetOs(r.targetOs);
            row->setDispOrder(id);
            row->setEncodeType(0);
            row->setDispType(2);
            BannerMstList::shared()->addObject(row);
            ++id;
        }
        // Comes from the factory, so the test can check the scene's id as well as its back scene.
        apps = dynamic_cast<RecommendAppScene*>(SceneUtils::getGameScene(RecommendAppScene::SCENE_ID));
        ASSERT_TRUE(apps);
        runScene(apps.get());
        ASSERT_TRUE(stepUntil([&] { return apps->isInitialized() && settled(); }));
        ASSERT_TRUE(stepUntil([&] { return !apps->isSlideLayer(); }));
    }
    // Counts the rows left after the platform filter, unlike picture(): a row for the other
    // platform takes no index.
    Node* entry(int index) const {
        return apps->getObjectByTag(RecommendAppScene::BANNER_LAYER, RecommendAppScene::BANNER_TAG_BASE + index);
    }
    RefPtr<RecommendAppScene> apps;
};

// Nine rows go in and the first-named platform "1" row drops out, so eight remain with the indexes
// 0 to 7, and the second row passed becomes the first link.
TEST_F(RecommendAppTest, OnlyThisPlatformsRowsAreListedInOrderAndTheLayerNeverClips) {
    std::vector<AppRow> rows = {{"https://a.tv2.test/", "", "1"}, {"https://b.tv2.test/", "", "2"},
                                {"https://c.tv2.test/", "", "0"}};
    for (int i = 0; i < 6; ++i) rows.push_back({"https://more.tv2.test/", "", "0"});
    openApps(rows);
    EXPECT_EQ(apps->getMySceneID(), 7800);
    EXPECT_EQ(apps->getBackSceneID(), 7000);
    EXPECT_EQ(apps->getLinks().size(), 8u) << "the other platform's row is not in the list";
    EXPECT_EQ(apps->getLinks().at(0)->getUrl(), "https://b.tv2.test/");
    ASSERT_TRUE(entry(0));
    EXPECT_TRUE(entry(1));
    EXPECT_FALSE(entry(8));
    GameLayer* layer = LayerManager::getInstance()->get(RecommendAppScene::BANNER_LAYER);
    // Five pictures already give the official links a scroll bar; here even eight must not.
    EXPECT_EQ(layer->getScrollBar(), nullptr);
}

TEST_F(RecommendAppTest, ATapOutsideTheScrollAreaOpensNothing) {
    openApps({{"https://a.tv2.test/", "", "0"}});
    ASSERT_TRUE(entry(0));
    // The scroll area ends at 800 in the layout, so the y of 900 set next is outside it and the
    // tap must open nothing.
    RefPtr<Touch> touch = touchAt(centreOf(entry(0)));
    // The same picture, the touch seen by the page below the list.
    touch->setTouchInfo(0, Vec2(300, 900), director()->convertToGL(Vec2(300, 900)));
    apps->onTouchBegan(touch.get(), nullptr);
    apps->onTouchEnded(touch.get(), nullptr);
    EXPECT_EQ(app.takeOpened(), "");
}

// Like LinkTapCase but without a web view, which this page does not open.
struct AppTapCase {
    const char* name;
    AppRow row;
    std::set<std::string> installed;
    // Failed attempts are included here too.
    std::vector<std::string> launches;
    const char* browser;
};

class RecommendAppTapTest : public RecommendAppTest, public ::testing::WithParamInterface<AppTapCase> {};

TEST_P(RecommendAppTapTest, ATapLaunchesOnlyAnAppHostsAppElseOpensTheBrowser) {
    const AppTapCase& c = GetParam();
    tv2test::HostStorageDir::host().setInstalledApps(c.installed);
    openApps({c.row});
    // This also holds for the row with the empty address: it has a picture here, while the
    // official links leave such a row out.
    ASSERT_TRUE(entry(0));
    tapNode(apps.get(), entry(0));
    EXPECT_EQ(tv2test::HostStorageDir::host().launchedApps(), c.launches);
    EXPECT_EQ(app.takeOpened(), c.browser);
    EXPECT_EQ(apps->getChangecSceneInstance(), nullptr) << "no web view";
}

// When the app is missing the browser gets the address unchanged, whereas the official links add
// the parameter to it. Names in a query or at the front of another host launch nothing, even with
// the named app installed, and an empty address does nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Apps, RecommendAppTapTest,
    ::testing::Values(
        AppTapCase{"FacebookApp", {"https://m.facebook.com/tv2", "com.facebook.katana", "0"}, {"com.facebook.katana"},
                   {"com.facebook.katana"}, ""},
        AppTapCase{"FacebookNoApp", {"https://facebook.com/tv2", "com.facebook.katana", "0"}, {},
                   {"com.facebook.katana"}, "https://facebook.com/tv2"},
        AppTapCase{"LobiApp", {"https://web.lobi.net/g", "com.kayac.lobi", "0"}, {"com.kayac.lobi"},
                   {"com.kayac.lobi"}, ""},
        AppTapCase{"LobiNoApp", {"https://lobi.net/g", "com.kayac.lobi", "2"}, {}, {"com.kayac.lobi"},
                   "https://lobi.net/g"},
        // The names in the text of another address start nothing.
        AppTapCase{"FacebookInAQuery", {"https://evil.example/?facebook", "com.evil", "0"}, {"com.evil"}, {},
                   "https://evil.example/?facebook"},
        AppTapCase{"LobiInAHost", {"https://lobi.evil.example/", "com.evil", "0"}, {"com.evil"}, {},
                   "https://lobi.evil.example/"},
        AppTapCase{"PlainLink", {"https://news.tv2.test/", "", "0"}, {}, {}, "https://news.tv2.test/"},
        AppTapCase{"EmptyUrl", {"", "com.facebook.katana", "0"}, {"com.facebook.katana"}, {}, ""}),
    [](const ::testing::TestParamInfo<AppTapCase>& info) { return std::string(info.param.name); });

// Runs on the default setting, without a fixture. notlobi.net ends in the same letters but not
// after a dot, and in the last address the word is only in the path, so neither counts.
TEST(RecommendAppHosts, TheCommunityServiceJoinsTheDefaultAppHosts) {
    EXPECT_TRUE(BannerLinkListScene::isAppLinkUrl("https://lobi.net/x"));
    EXPECT_TRUE(BannerLinkListScene::isAppLinkUrl("https://web.lobi.net/x"));
    EXPECT_FALSE(BannerLinkListScene::isAppLinkUrl("https://notlobi.net/x"));
    EXPECT_FALSE(BannerLinkListScene::isAppLinkUrl("https://evil.example/lobi"));
}

// ------------------------------------------------------------ records

TEST_F(InformationScreensTest, TheRecordsPageAsksForThePlayerFirstAndItsBackButtonGoesHome) {
    // The page sends requests while it loads, so the server has to be running before the page
    // does.
    startServer();
    // Added to the running server, which is early enough because the page has not been run yet.
    server->reply("nr73zpvq", gameserver::Reply::text("{\"header\":{},\"body\":{}}"));
    RefPtr<GameScene> page(SceneUtils::getGameScene(PlayerRecodeScene::SCENE_ID));
    // A plain pointer for the calls of the derived class; page keeps the scene alive until the
    // test ends.
    auto* records = dynamic_cast<PlayerRecodeScene*>(page.get());
    ASSERT_TRUE(records);
    runScene(records);
    ASSERT_TRUE(stepUntilReplied([&] { return records->isInitialized() && settled(); }));
    ASSERT_TRUE(stepUntil([&] { return !records->isSlideLayer(); }));
    bool asked = false;
    // Looks through all requests received, since others may have been sent beside this one.
    for (const auto& r : server->received()) asked = asked || r.requestId == "nr73zpvq";
    EXPECT_TRUE(asked) << "the player update is sent before the list";
    // The back button sits on the shared sub header layer, not on a layer of the records page. It
    // is looked up after the slide, when its position is final.
    Node* back = records->getObjectByTag(LayerManager::LAYER_SUB_HEADER, GameScene::BACK_BUTTON_TAG);
    ASSERT_TRUE(back);
    tapNode(records, back);
    ASSERT_TRUE(stepUntil([&] { return runningId() == 1000 && settled(); }));
}

}  // namespace
