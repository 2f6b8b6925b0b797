// The title menu's two banner-link lists: which banners they show and where,
// when the official list clips and scrolls, what a tap opens (the host Java
// side records app launches, the application the URLs), a moved touch is no
// tap, the back button returns to the menu; and the link list built from the
// banner table.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TitleScreensFixture.h"
#include "ImageFixtures.h"
#include "base/Settings.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "master/BannerMst.h"
#include "platform/Clock.h"
#include "platform/FileUtils.h"
#include "player/BannerLinkInfo.h"
#include "player/LocalSaveData.h"
#include "player/ScheduleInfo.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "scene/SceneUtils.h"
#include "startup/StartupScenes.h"
#include "startup/TitleBannerListScene.h"
#include "ui/GameSprite.h"
#include "ui/ScrollBar.h"

using namespace engine;

namespace {

// In seconds; the clock takes milliseconds, hence the factor of 1000 in SetUp.
constexpr long long kNow = 1700000000;
constexpr int kOpenSchedule = 7;
constexpr int kClosedSchedule = 8;
// SetUp adds no schedule with this id, so a banner carrying it refers to one that cannot be found.
constexpr int kUnknownSchedule = 9;

// Both lists' layouts: the pictures from (40, 200), a scroll area 600 high.
const char* const kLayout =
    "20,1000,100,60,0,back_btn\n"
    "40,200,560,120,0,base_frame\n"
    "600,200,20,600,0,scroll_bar\n"
    "40,200,560,600,0,scroll_area\n";
// Must stay equal to the scroll_area row of kLayout. It is in UI space, with y counted downwards
// from the top, so the area covers 200 to 800.
const Rect kScrollArea(40, 200, 560, 600);

// One banner row; every row targets all platforms and is always open unless told.
struct Row {
    // The tests fill rows by position, so the order of these members matters: moving one would
    // silently change the meaning of every {url, param, image, ...} below.
    std::string url;
    std::string param;
    std::string image = "banner.png";
    int scheduleID = 0;
    std::string targetOs = "0";
    int dispOrder = 0;
    int kind = 0;  // 0: every list
};

// Ids follow the table's length, so the first row becomes id 1 and "banner1", while the tests'
// banner(index) counts from 0. Rows are appended to the shared table and add to whatever it
// already holds.
void addRow(const Row& r) {
    auto* row = new BannerMst();
    row->setBannerID(BannerMstList::shared()->getCount() + 1);
    row->setBannerName("banner" + std::to_string(row->getBannerID()));
    row->setUrl(r.url);
    row->setParam(r.param);
    row->setBannerImg(r.image);
    row->setScheduleID(r.scheduleID);
    row->setTargetOs(r.targetOs);
    row->setDispOrder(r.dispOrder);
    row->setBannerValue1(r.kind);
    row->setEncodeType(1);
    row->setDispType(2);
    BannerMstList::shared()->addObject(row);
}

// Start and end are offsets in seconds from the time given to setReceivedAt, which SetUp sets to
// kNow. With -100 and 1000 the present lies inside; with -100 and -10 the schedule ended ten
// seconds ago.
void addSchedule(int id, int startSec, int endSec) {
    auto* info = new ScheduleInfo();
    info->setId(id);
    info->setStartSec(startSec);
    info->setEndSec(endSec);
    ScheduleInfoList::shared()->addObject(id, info);
}

// Each URL carries its row's number, so the URL that was opened tells which banner took the tap.
std::vector<Row> plainRows(int n) {
    std::vector<Row> rows;
    for (int i = 0; i < n; ++i) rows.push_back({"https://example.invalid/link" + std::to_string(i), ""});
    return rows;
}

// The title screens' world (archive, button frames, the menu 31 itself, an
// application recording opened URLs) plus the two lists' layouts, a banner
// picture in the writable directory and two schedules.
class TitleBannerListTest : public titletest::TitleScreensFixture {
protected:
    void SetUp() override {
        titletest::TitleScreensFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be checked here before anything uses the world it should have built.
        if (IsSkipped() || HasFatalFailure()) return;
        Clock::setFixedTime(kNow * 1000);
        // Both layouts must be packed and bound before a test opens a scene, which reads its
        // positions from them.
        world.pack("title_layout.cpk", {{TitleOfficialScene::LAYOUT_PATH, kLayout, "", ""},
                                        {TitleRecommendAppScenne::LAYOUT_PATH, kLayout, "", ""}});
        FileManager::shared()->bindCpkAndWait("title_layout.cpk");
        // The picture is 120 high, and the lists place the next one 8 further down, which gives
        // the step of 128 used in the expectations.
        ASSERT_TRUE(tv2test::writePNG(CommonUtils::getLocalPath("banner.png"), 500, 120, 3,
                                      tv2test::solidPixels(500, 120, {200, 40, 40})));
        // With this directory in place "pictures/../banner.png" leads to a real picture, so a
        // banner with that name is left out for its path and not for a missing file.
        ASSERT_TRUE(FileUtils::getInstance()->createDirectory(CommonUtils::getLocalPath("pictures")));
        ScheduleInfoList::shared()->setReceivedAt(kNow);
        addSchedule(kOpenSchedule, -100, 1000);
        addSchedule(kClosedSchedule, -100, -10);
    }
    void TearDown() override {
        // Lets go of the scene while the world it was built in still exists; the clock is released
        // after the fixture is done.
        list = nullptr;
        titletest::TitleScreensFixture::TearDown();
        Clock::resetForTests();
    }

    // Builds the scene of the id over the rows and runs it to its initialisation.
    void open(int id, const std::vector<Row>& rows) {
        // The rows go in before the scene is created, because its list is built from the table
        // while it initialises.
        for (const Row& r : rows) addRow(r);
        list = dynamic_cast<TitleBannerListScene*>(SceneUtils::getGameScene(id));
        ASSERT_TRUE(list);
        runScene(list.get());
        ASSERT_TRUE(stepUntil([&] { return list->isInitialized(); }, 10));
    }
    static GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }
    // The index is the place in the link list, not the place on screen: a banner that is left out
    // keeps its number and gives null here. With rows 1 to 8 hidden, the second picture shown is
    // banner(9).
    Node* banner(int index) const {
        return list->getObjectByTag(TitleBannerListScene::BANNER_LAYER, TitleBannerListScene::BANNER_TAG_BASE + index);
    }
    // The UI position of the banner's top-left corner.
    Vec2 uiTopLeft(Node* node) const {
        // Engine y grows upwards, so the top edge is getMaxY(); the conversion then turns it into
        // a UI y that grows downwards.
        const Rect box = node->getBoundingBox();
        return CommonUtils::convertUIPosition(node->getParent(), box.getMinX(), box.getMaxY());
    }
    // Window (engine) point at UI (x, y) of a layer's content, the layer's scroll included.
    static Vec2 onLayer(int id, float x, float y) {
        return layer(id)->convertToWorldSpace(CommonUtils::convertPosition(layer(id), x, y));
    }
    // The bounding box is in the parent's coordinates, so the parent does the conversion. That
    // also brings in the layer's scroll.
    static Vec2 centreOf(Node* node) {
        const Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
    }
    // A touch stores its point in UI form, which is converted from the engine point given here.
    // The reference from new is dropped once the RefPtr holds its own.
    RefPtr<Touch> touchAt(const Vec2& gl) {
        RefPtr<Touch> touch(new Touch());
        touch->release();
        touch->setTouchInfo(0, director()->convertToUI(gl), gl);
        return touch;
    }
    // Begins and ends the same touch with no move between. The scene is expected to accept the
    // beginning wherever it falls, even beside the banners.
    void tap(const Vec2& gl) {
        RefPtr<Touch> touch = touchAt(gl);
        EXPECT_TRUE(list->onTouchBegan(touch.get(), nullptr));
        list->onTouchEnded(touch.get(), nullptr);
    }
    std::string takeOpened() { return app.takeOpened(); }
    static device::HostJavaSide& host() { return tv2test::HostStorageDir::host(); }

    RefPtr<TitleBannerListScene> list;
};

// ---------------------------------------------------------------- the link list

TEST_F(TitleBannerListTest, TheLinkListTakesRowsForAllPlatformsOrThisOneInDisplayOrder) {
    addRow({"https://a.invalid/", "x,y", "a.png", kOpenSchedule, "0", 3});
    // This row and the " 2" one have display orders 1 and 0, so if either were taken it would come
    // first and upset the checks by position.
    addRow({"https://ios.invalid/", "", "i.png", 0, "1", 1});
    addRow({"https://b.invalid/", "", "b.png", 0, "2", 2});
    addRow({"https://c.invalid/", "", "c.png", 0, " 2", 0});  // no platform code
    addRow({"https://d.invalid/", "", "d.png", 0, "0", 2});    // equal order: table order
    // An entry left from an earlier build. The count of 3 shows that building replaces the list,
    // and the second pass of the loop shows the same for the first pass's own entries.
    auto* stale = new BannerLinkInfo();
    stale->setUrl("https://stale.invalid/");
    BannerLinkInfoList::shared()->addObject(stale);

    for (const char* kind : {"1", "2"}) {
        GameUtils::createBannerLinkInfoList(kind);
        BannerLinkInfoList* links = BannerLinkInfoList::shared();
        ASSERT_EQ(links->getCount(), 3) << "kind " << kind << ": rows of no kind are on every list";
        // Orders 2, 2 and 3 give b, d, a: b and d tie and keep their table order, and a comes last
        // although it was added first.
        EXPECT_EQ(links->getObject(0)->getUrl(), "https://b.invalid/");
        EXPECT_EQ(links->getObject(1)->getUrl(), "https://d.invalid/");
        const BannerLinkInfo* a = links->getObject(2);
        EXPECT_EQ(a->getUrl(), "https://a.invalid/");
        EXPECT_EQ(a->getBannerImg(), "a.png");
        // The name comes from the row's id in the table, so it stays "banner1" although the link
        // is third in the list.
        EXPECT_EQ(a->getBannerName(), "banner1");
        EXPECT_EQ(a->getParam(), "x,y");
        EXPECT_EQ(a->getParamList(), (std::vector<std::string>{"x", "y"}));
        EXPECT_EQ(a->getEncodeType(), "1");
        EXPECT_EQ(a->getDispType(), "2");
        EXPECT_EQ(a->getScheduleID(), kOpenSchedule);
    }
}

TEST_F(TitleBannerListTest, EachListTakesTheRowsOfItsKindAndTheRowsOfNone) {
    addRow({"https://official.invalid/", "", "o.png", 0, "0", 1, 1});
    addRow({"https://app.invalid/", "", "a.png", 0, "0", 2, 2});
    addRow({"https://both.invalid/", "", "b.png", 0, "0", 3, 0});
    addRow({"https://other.invalid/", "", "x.png", 0, "0", 4, 3});
    // An empty kind filters nothing. It is the one case that lists the row of kind 3, which
    // neither "1" nor "2" takes.
    const struct {
        const char* kind;
        std::vector<std::string> urls;
    } cases[] = {
        {"1", {"https://official.invalid/", "https://both.invalid/"}},
        {"2", {"https://app.invalid/", "https://both.invalid/"}},
        {"", {"https://official.invalid/", "https://app.invalid/", "https://both.invalid/", "https://other.invalid/"}},
    };
    for (const auto& c : cases) {
        GameUtils::createBannerLinkInfoList(c.kind);
        std::vector<std::string> urls;
        for (int i = 0; i < BannerLinkInfoList::shared()->getCount(); ++i)
            urls.push_back(BannerLinkInfoList::shared()->getObject(i)->getUrl());
        EXPECT_EQ(urls, c.urls) << "kind \"" << c.kind << "\"";
    }
}

// ---------------------------------------------------------------- layout

TEST_F(TitleBannerListTest, OnlyOpenLinkedBannersWithoutTieUpInviteOrSerialCodeAreShownInOrder) {
    // No row sets a display order, so the table order stands and each row's number is also its
    // banner index. Rows 1 to 8 each have one reason to be left out; 0 and 9 have none.
    open(TitleOfficialScene::SCENE_ID, {
                                           {"https://example.invalid/0", ""},
                                           {"https://example.invalid/1", "friend,invite"},
                                           {"https://example.invalid/2", "tieup"},
                                           {"https://example.invalid/3", "serial_code"},
                                           {"", ""},
                                           {"https://example.invalid/5", "", "banner.png", kClosedSchedule},
                                           {"https://example.invalid/6", "", "banner.png", kUnknownSchedule},
                                           // A name climbing with "..", even to a picture that exists.
                                           {"https://example.invalid/7", "", "pictures/../banner.png"},
                                           {"https://example.invalid/8", "", "missing.png"},
                                           {"https://example.invalid/9", "", "banner.png", kOpenSchedule},
                                       });
    EXPECT_EQ(list->getShownCount(), 2);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(banner(i), nullptr) << "banner " << i;
    ASSERT_TRUE(banner(0));
    ASSERT_TRUE(banner(9));
    EXPECT_EQ(uiTopLeft(banner(0)), Vec2(40, 200));
    // Left-out banners leave no gap: row 9 sits directly under row 0, at 200 + 128 = 328.
    EXPECT_EQ(uiTopLeft(banner(9)), Vec2(40, 328)) << "the second shown banner, 128 below the first";
    EXPECT_EQ(banner(0)->getLocalZOrder(), TitleBannerListScene::BANNER_Z);
    EXPECT_TRUE(list->getObjectByTag(TitleBannerListScene::BACK_LAYER, TitleBannerListScene::BACK_TAG));
}

struct ScrollCase {
    int sceneId;
    int banners;
    bool scrolls;
};

class TitleBannerListScrollTest : public TitleBannerListTest, public ::testing::WithParamInterface<ScrollCase> {};

// Four banners take 4 x 128 = 512 and fit into the 600 of the area; five take 640 and do not. The
// recommended list gets the same five and still neither clips nor scrolls.
TEST_P(TitleBannerListScrollTest, FiveShownBannersScrollOnTheOfficialListOnly) {
    const ScrollCase& c = GetParam();
    open(c.sceneId, plainRows(c.banners));
    EXPECT_EQ(list->getShownCount(), c.banners);
    GameLayer* banners = layer(TitleBannerListScene::BANNER_LAYER);
    const Rect window(Vec2(), director()->getWinSize());
    if (!c.scrolls) {
        // Without scrolling there must be no trace of it: no bar on either layer, and a clip that
        // is still the whole window.
        EXPECT_EQ(banners->getScrollBar(), nullptr);
        EXPECT_TRUE(layer(TitleBannerListScene::SCROLL_BAR_LAYER)->getChildren().empty());
        EXPECT_EQ(banners->getClipRect(), window);
        EXPECT_FALSE(banners->isVerticalScroll());
        return;
    }
    ScrollBar* bar = banners->getScrollBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getParent(), layer(TitleBannerListScene::SCROLL_BAR_LAYER));
    // The scroll range is the height of the content beyond the area plus 8: five banners give 640
    // - 600 + 8 = 48, six give 768 - 600 + 8 = 176. The bar and the layer must agree on it.
    EXPECT_EQ(bar->getMaxValue(), 128.0f * c.banners - 600 + 8);
    EXPECT_EQ(bar->getBaseHeight(), 600.0f);
    EXPECT_TRUE(banners->isVerticalScroll());
    EXPECT_EQ(banners->getMaxY(), 128.0f * c.banners - 600 + 8);
    // A window rectangle starts at its bottom edge: the area ends at UI y 800, which is 1136 - 800
    // = 336 from the bottom. The layer's scroll area, checked next, stays in UI space.
    EXPECT_EQ(banners->getClipRect(), Rect(40, 1136 - 800, 560, 600)) << "the scroll area, in window space";
    EXPECT_EQ(banners->getScrollArea(), kScrollArea);
}

INSTANTIATE_TEST_SUITE_P(Counts, TitleBannerListScrollTest,
                         ::testing::Values(ScrollCase{35, 4, false}, ScrollCase{35, 5, true},
                                           ScrollCase{35, 6, true}, ScrollCase{36, 5, false}),
                         [](const ::testing::TestParamInfo<ScrollCase>& info) {
                             return std::string(info.param.sceneId == 35 ? "Official" : "Recommend") +
                                    std::to_string(info.param.banners);
                         });

// ---------------------------------------------------------------- taps

struct TapCase {
    const char* name;
    int sceneId;
    Row row;
    std::set<std::string> installed;
    // Attempts count whether or not they succeed. With the app missing, both this and the browser
    // URL are filled: the launch is tried first and the link is the fallback.
    std::vector<std::string> launches;  // app launch attempts
    const char* browser;                // the URL opened, "" for none
};

class TitleBannerTapTest : public TitleBannerListTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TitleBannerTapTest, ATapOnABannerOpensItsLink) {
    const TapCase& c = GetParam();
    host().setInstalledApps(c.installed);
    // The row under test is the second banner, so a tap that reached the wrong one would open the
    // "first" link and fail the comparison.
    open(c.sceneId, {{"https://example.invalid/first", ""}, c.row});
    ASSERT_TRUE(banner(1));
    tap(centreOf(banner(1)));
    EXPECT_EQ(host().launchedApps(), c.launches);
    EXPECT_EQ(takeOpened(), c.browser);
    // The end of the touch uses up the tap, so a later end without a new beginning has nothing to
    // act on.
    EXPECT_FALSE(list->isTapCandidate());
}

INSTANTIATE_TEST_SUITE_P(
    Links, TitleBannerTapTest,
    ::testing::Values(
        TapCase{"OfficialPlain", 35, {"https://example.invalid/news", "jp.app"}, {}, {}, "https://example.invalid/news"},
        TapCase{"OfficialFacebookApp", 35, {"https://www.facebook.com/tv2", "com.facebook.katana"},
                {"com.facebook.katana"}, {"com.facebook.katana"}, ""},
        TapCase{"OfficialFacebookNoApp", 35, {"https://facebook.com/tv2", "com.facebook.katana"}, {},
                {"com.facebook.katana"}, "https://facebook.com/tv2"},
        // The word alone, in a query or another host's name, starts no app.
        TapCase{"OfficialFacebookWordInQuery", 35, {"https://evil.example/?facebook", "com.facebook.katana"},
                {"com.facebook.katana"}, {}, "https://evil.example/?facebook"},
        TapCase{"OfficialFacebookLookAlikeHost", 35, {"https://notfacebook.com/x", "com.evil.app"},
                {"com.evil.app"}, {}, "https://notfacebook.com/x"},
        TapCase{"OfficialSchemeRefused", 35, {"javascript:alert(1)", ""}, {}, {}, ""},
        TapCase{"RecommendPlain", 36, {"https://store.invalid/app", "jp.app"}, {}, {}, "https://store.invalid/app"},
        TapCase{"RecommendLobiApp", 36, {"https://lobi.net/g", "com.kayac.lobi"}, {"com.kayac.lobi"},
                {"com.kayac.lobi"}, ""},
        TapCase{"RecommendLobiNoApp", 36, {"https://lobi.net/g", "com.kayac.lobi"}, {}, {"com.kayac.lobi"},
                "https://lobi.net/g"},
        TapCase{"RecommendFacebookNoApp", 36, {"https://m.facebook.com/p", "com.facebook.katana"}, {},
                {"com.facebook.katana"}, "https://m.facebook.com/p"},
        TapCase{"RecommendLobiWordInQuery", 36, {"https://evil.example/?lobi", "com.evil.app"}, {"com.evil.app"}, {},
                "https://evil.example/?lobi"},
        TapCase{"RecommendFacebookWordInQuery", 36, {"https://evil.example/?facebook", "com.facebook.katana"},
                {"com.facebook.katana"}, {}, "https://evil.example/?facebook"}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

// The plain text of what was added to base, decoded with the link key.
std::string addedText(const std::string& url, const std::string& base) {
    // Failures come back as text in brackets that includes the whole URL, so the caller's
    // comparison prints what was opened instead of just reporting a mismatch.
    if (url.compare(0, base.size(), base) != 0) return "(not the link: " + url + ")";
    std::string plain;
    if (!CommonUtils::decodeCStringForBase64(url.substr(base.size()),
                                             Settings::shared().get("device.link_param_key"), plain)) {
        return "(does not decode: " + url + ")";
    }
    return plain;
}

TEST_F(TitleBannerListTest, WithASavedFriendIdALinkAskingForItGetsItEncoded) {
    // The friend id must be saved before the tap, when the link is completed.
    LocalSaveData::shared()->saveFriendID("F123");
    const std::string campaign = "https://example.invalid/campaign?friend_id=";
    open(TitleOfficialScene::SCENE_ID, {{campaign, ""}, {"https://example.invalid/plain", ""}});
    tap(centreOf(banner(0)));
    // The added text is the id, an @ and the time in seconds. The clock is fixed, so it is exactly
    // "F123@1700000000".
    EXPECT_EQ(addedText(takeOpened(), campaign), "F123@" + std::to_string(kNow));
    tap(centreOf(banner(1)));
    EXPECT_EQ(takeOpened(), "https://example.invalid/plain") << "a link that asks for no friend id opens as it is";

    // An invitation adds the device's unique id too (it is never listed, so
    // its link is checked directly).
    UserState::shared()->setPushDeviceToken("gcm_1");
    RefPtr<BannerLinkInfo> invite(new BannerLinkInfo());
    invite->release();
    invite->setUrl("https://example.invalid/invite?friend_id=");
    invite->setParam("invite");
    EXPECT_EQ(addedText(TitleOfficialScene::linkToOpen(*invite), invite->getUrl()),
              "F123@gcm_1@" + std::to_string(kNow));
    // UserState is shared, so the token is emptied again for the tests that follow.
    UserState::shared()->setPushDeviceToken("");
}

// The link asks for a friend id but none has been saved, so nothing at all is added, not even the
// time.
TEST_F(TitleBannerListTest, WithoutAFriendIdTheLinkOpensAsItIs) {
    open(TitleOfficialScene::SCENE_ID, {{"https://example.invalid/campaign?friend_id=", ""}});
    tap(centreOf(banner(0)));
    EXPECT_EQ(takeOpened(), "https://example.invalid/campaign?friend_id=");
}

TEST_F(TitleBannerListTest, AMovedTouchOrATouchBesideTheBannersOpensNothing) {
    open(TitleOfficialScene::SCENE_ID, plainRows(1));
    RefPtr<Touch> touch = touchAt(centreOf(banner(0)));
    EXPECT_TRUE(list->onTouchBegan(touch.get(), nullptr));
    EXPECT_TRUE(list->isTapCandidate());
    // The touch still has its old position, so it is the move event itself that ends the tap,
    // however short the distance.
    list->onTouchMoved(touch.get(), nullptr);
    EXPECT_FALSE(list->isTapCandidate());
    list->onTouchEnded(touch.get(), nullptr);
    // The scroll area ends at x = 40 + 560 = 600, so 620 lies to the right of the banners.
    tap(onLayer(TitleBannerListScene::BANNER_LAYER, 620, 500));
    EXPECT_EQ(takeOpened(), "");
    // A plain tap on the same banner still opens it, which shows that the silence before came from
    // the move and the miss.
    tap(centreOf(banner(0)));
    EXPECT_EQ(takeOpened(), "https://example.invalid/link0");
}

TEST_F(TitleBannerListTest, ABannerPartOutsideTheClipIsNotThereToTap) {
    open(TitleOfficialScene::SCENE_ID, plainRows(5));
    // The fifth picture spans 712 to 832; the clip ends at 800.
    tap(onLayer(TitleBannerListScene::BANNER_LAYER, 100, 820));
    EXPECT_EQ(takeOpened(), "");
    // The same picture at 780 is above the clip's end, so the hidden part alone is dead, not the
    // whole banner.
    tap(onLayer(TitleBannerListScene::BANNER_LAYER, 100, 780));
    EXPECT_EQ(takeOpened(), "https://example.invalid/link4");
    // Scrolled to the end, the same part of the picture lies inside the clip.
    layer(TitleBannerListScene::BANNER_LAYER)->setScrollPosition(Vec2(0, 48));
    // The scroll is 48, the full range for five banners, and onLayer() follows it: content y 820
    // now appears at 820 - 48 = 772, above the clip's end at 800.
    tap(onLayer(TitleBannerListScene::BANNER_LAYER, 100, 820));
    EXPECT_EQ(takeOpened(), "https://example.invalid/link4");
}

// ---------------------------------------------------------------- back

class TitleBannerBackTest : public TitleBannerListTest, public ::testing::WithParamInterface<int> {};

// Five banners are used so that the official list also has a scroll bar and a clip to clear away
// when the scene goes.
TEST_P(TitleBannerBackTest, TheBackButtonReturnsToTheMenuAndTheLayersAreCleared) {
    open(GetParam(), plainRows(5));
    EXPECT_EQ(list->getLayoutPath(),
              GetParam() == 35 ? TitleOfficialScene::LAYOUT_PATH : TitleRecommendAppScenne::LAYOUT_PATH);
    Node* back = list->getObjectByTag(TitleBannerListScene::BACK_LAYER, TitleBannerListScene::BACK_TAG);
    ASSERT_TRUE(back);
    RefPtr<Touch> onButton = touchAt(centreOf(back));
    EXPECT_TRUE(list->onTouchBegan(onButton.get(), nullptr));
    // Leaving starts with the beginning of the touch on the button. The end of that touch follows
    // while the scene is already leaving and must open no link.
    EXPECT_TRUE(list->isLeaving());
    list->onTouchEnded(onButton.get(), nullptr);
    EXPECT_EQ(takeOpened(), "");
    EXPECT_TRUE(stepUntil([&] { return runningId() == TitleBannerListScene::BACK_SCENE_ID; }, 120));
    // The test's own reference has to go first, or the old scene would stay alive; the two frames
    // then give the change of scene time to finish before the layers are looked at.
    list = nullptr;
    stepFrames(2);
    for (int id : {5, 6, 7}) EXPECT_TRUE(layer(id)->getChildren().empty()) << "layer " << id;
}

INSTANTIATE_TEST_SUITE_P(Lists, TitleBannerBackTest, ::testing::Values(35, 36),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 35 ? "Official" : "Recommend");
                         });

}  // namespace
