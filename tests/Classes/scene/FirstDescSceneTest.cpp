// First-visit explanations: which records an opener can show, the picture
// carousel (marks, arrows, the lone page lower, OK only after the pages
// faded in), the open switches reported on closing, the web form that
// closes once its page is gone, and the story form handed to the story scene.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "GLTestContext.h"
#include "RenderTestFixture.h"
#include "OpenedUrls.h"
#include "master/SystemMst.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "protocol/ConnectRequestList.h"
#include "scene/FirstDescScene.h"
#include "scene/WebViewScene.h"
#include "script/BaseEventScene.h"
#include "script/ScriptScenes.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/GameSprite.h"
#include "ui/ScrlObjectList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

// Puts a scenario into the shared list under its id. A story record names its scenario by that id
// in its file names, and the story scene is later expected to carry the other values unchanged.
void addScenario(int id, const std::string& script, int eventType, const std::string& eventKey, int timing) {
    auto* row = new ScenarioMst();
    row->setScenarioID(id);
    row->setScriptFileName(script);
    row->setEventType(eventType);
    row->setEventKey(eventKey);
    row->setTiming(timing);
    ScenarioMstList::shared()->addObject(id, row);
}

// The id the explanation keeps as its way back, and the one the story form has to land on.
constexpr int kOpenerId = 2000;

// What files means depends on fileType: for 1 a comma-separated list of pictures, one to a page,
// for 2 a scenario id, for 3 the key of a url record. openSwitches is a comma-separated list of
// numbers to report on closing.
FirstDescMst* addRecord(const std::string& id, int fileType, const std::string& files,
                        const std::string& openSwitches = "") {
    FirstDescMst* desc = FirstDescMst::create();
    desc->retain();  // the list takes over this reference
    desc->setFirstDescId(id);
    desc->setFileType(fileType);
    desc->setFileNames(files);
    desc->setOpenSwitchInfo(openSwitches);
    FirstDescMstList::shared()->addObject(desc);
    return desc;
}

// The openType decides the path in the web tests: "1" shows the page in the game's own view, "2"
// hands it to the browser.
void addUrl(const std::string& key, const std::string& url, const std::string& openType) {
    auto* record = new UrlMst();
    record->setUrlKey(key);
    record->setUrl(url);
    record->setOpenType(openType);
    UrlMstList::shared()->addObject(record);  // takes the reference
}

// Starts each test with an initialised opener already running, so a test only adds its records and
// pushes.
class FirstDescTest : public dialogtest::DialogFixture {
protected:
    // The opener's id has to be set before anything is pushed, because the explanation takes it as
    // its back scene.
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        opener = new dialogtest::StandIn();
        opener->setMySceneID(kOpenerId);
        runScene(opener.get());
        ASSERT_TRUE(stepUntil([&] { return opener->isInitialized(); }, 20));
    }
    // The explanation the opener pushed, shown and initialised; null when none.
    FirstDescScene* show(const std::string& id, bool updateSwitch = true) {
        // Null stands for three cases: the id is not listed, the opener refused the record, or
        // another scene than the explanation ended up running. Tests whose record leads on to a
        // web page or a story push directly instead.
        FirstDescMst* record = FirstDescMstList::shared()->getObjectByKey(id);
        if (!record || !opener->pushFirstDescScene(record, updateSwitch)) return nullptr;
        settle();
        auto* desc = dynamic_cast<FirstDescScene*>(running());
        if (desc) EXPECT_TRUE(stepUntil([&] { return desc->isInitialized(); }, 20));
        return desc;
    }
    // Null when the page does not exist or is not a picture page; the cast passes a null object
    // through.
    static GameSprite* picture(FirstDescScene* desc, int page) {
        auto* object = dynamic_cast<FirstDescScrlObject*>(desc->getScrollList()->getObject(page));
        return object ? object->getPicture() : nullptr;
    }
};

// ---------------------------------------------------------------- which records show

struct RecordCase {
    // One record and whether the opener should accept it. The name also becomes part of the test's
    // name, so it must be unique and made of letters and digits.
    const char* name;
    int fileType;
    std::string files;
    bool pushed;
};

// gtest finds this by its name and prints the case as its name, not as raw bytes.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class FirstDescRecordTest : public FirstDescTest, public ::testing::WithParamInterface<RecordCase> {};

// A refused record must leave no trace: the push returns false and the opener has no scene
// waiting. An accepted one is checked before it is shown, for its own id, its back scene and the
// update flag.
TEST_P(FirstDescRecordTest, OnlyAFormThatCanBeShownIsPushed) {
    const RecordCase& c = GetParam();
    // Scenario 77 and the key WEB_HELP exist in every run, so the cases naming 78 or WEB_NONE fail
    // for the missing entry and not because the lists are empty.
    addScenario(77, "story.txt", 1, "key", 2);
    addUrl("WEB_HELP", "https://tv2-web.test/help", "1");
    addRecord("D1", c.fileType, c.files);
    FirstDescMst* record = FirstDescMstList::shared()->getObjectByKey("D1");
    ASSERT_TRUE(record);
    EXPECT_EQ(opener->pushFirstDescScene(record, true), c.pushed);
    auto* desc = dynamic_cast<FirstDescScene*>(opener->getChangecSceneInstance());
    EXPECT_EQ(desc != nullptr, c.pushed);
    if (!desc) return;
    EXPECT_EQ(desc->getMySceneID(), 200);
    EXPECT_EQ(desc->getBackSceneID(), kOpenerId);
    EXPECT_TRUE(desc->getNeedUpdateSwitch());
}

// Covers types 1 and 3 accepted, 0 and 4 refused, and types 2 and 3 refused when the name is empty
// or leads to no entry.
INSTANTIATE_TEST_SUITE_P(
    Records, FirstDescRecordTest,
    ::testing::Values(RecordCase{"Pictures", 1, "desc/a.png,desc/b.png", true},
                      RecordCase{"FileTypeFour", 4, "desc/a.png", false},
                      RecordCase{"FileTypeZero", 0, "desc/a.png", false},
                      RecordCase{"StoryWithoutFileName", 2, "", false},
                      RecordCase{"StoryWithoutScenario", 2, "78", false},
                      RecordCase{"WebPage", 3, "WEB_HELP", true},
                      RecordCase{"WebWithoutUrlRecord", 3, "WEB_NONE", false},
                      RecordCase{"WebWithoutFileName", 3, "", false}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

TEST_F(FirstDescTest, AnUnknownIdPushesNothing) {
    // Has an id but was not added to the list. The push goes by the listed ids, so holding a
    // record object is not enough.
    FirstDescMst* stray = FirstDescMst::create();
    stray->setFirstDescId("NOT_LISTED");
    EXPECT_FALSE(opener->pushFirstDescScene(stray, true));
    EXPECT_EQ(opener->getChangecSceneInstance(), nullptr);
    RefPtr<FirstDescScene> desc(new FirstDescScene());
    EXPECT_FALSE(desc->setDescID("NOT_LISTED"));
}

// ---------------------------------------------------------------- pictures

TEST_F(FirstDescTest, OnePageShowsNoMarksNoArrowsAndSitsFiftyLower) {
    addRecord("ONE", 1, "desc/a.png");
    FirstDescScene* desc = show("ONE");
    ASSERT_TRUE(desc && desc->getScrollList());
    // Gives the scroll list two frames to place its pages before positions are read.
    stepFrames(2);
    ASSERT_TRUE(picture(desc, 0));
    EXPECT_EQ(picture(desc, 0)->getPositionUI().y, 150.0f);
    // With a single page the marks are not made at all, while the arrows exist and are only
    // hidden. Code that uses them has to allow for both.
    EXPECT_EQ(desc->getCacheSprite("party_info", "party_on"), nullptr);
    EXPECT_EQ(desc->getCacheSprite("party_info", "party_off0"), nullptr);
    ASSERT_TRUE(desc->getLeftArrow() && desc->getRightArrow());
    EXPECT_FALSE(desc->getLeftArrow()->isVisible());
    EXPECT_FALSE(desc->getRightArrow()->isVisible());
    EXPECT_NE(desc->getObjectByTag(FirstDescScene::DIM_LAYER, FirstDescScene::DIM_TAG), nullptr);
}

TEST_F(FirstDescTest, SeveralPagesShowTheirMarksAndTheArrowsOfTheWayOn) {
    addRecord("THREE", 1, "desc/a.png,desc/b.png,desc/c.png");
    FirstDescScene* desc = show("THREE");
    ASSERT_TRUE(desc && desc->getScrollList());
    stepFrames(2);
    // The usual height of a picture; a lone page sits at 150 instead.
    EXPECT_EQ(picture(desc, 0)->getPositionUI().y, 100.0f);
    EXPECT_EQ(desc->getActivePage(), 0);
    GameSprite* on = desc->getCacheSprite("party_info", "party_on");
    ASSERT_TRUE(on);
    // The strip of three 50-wide cells is centred: it starts at 320 - 75.
    EXPECT_EQ(on->getPositionUI(), Vec2(245 + 25, 950));
    for (int i = 0; i < 3; ++i) {
        GameSprite* off = desc->getCacheSprite("party_info", "party_off" + std::to_string(i));
        ASSERT_TRUE(off);
        // The grey mark of the shown page is hidden, so that only the lit one is seen in that
        // place.
        EXPECT_EQ(off->isVisible(), i != 0) << i;
        // The middles of the three cells are 270, 320 and 370.
        EXPECT_EQ(off->getPositionUI().x, 245 + 25 + 50.0f * i);
    }
    EXPECT_FALSE(desc->getLeftArrow()->isVisible());
    EXPECT_TRUE(desc->getRightArrow()->isVisible());
    // Jumps to the third page: one page is as wide as the 640 view, so two widths are scrolled
    // past.
    desc->getScrollList()->setScrl(640 * 2, 0);
    stepFrames(2);
    EXPECT_EQ(desc->getActivePage(), 2);
    EXPECT_TRUE(desc->getLeftArrow()->isVisible());
    EXPECT_FALSE(desc->getRightArrow()->isVisible());
    // The same lit mark has moved to 370, and the grey mark of the page that was left is back.
    EXPECT_EQ(on->getPositionUI().x, 245 + 25 + 100.0f);
    EXPECT_FALSE(desc->getCacheSprite("party_info", "party_off2")->isVisible());
    EXPECT_TRUE(desc->getCacheSprite("party_info", "party_off0")->isVisible());
}

TEST_F(FirstDescTest, TheBackButtonDoesNothing) {
    addRecord("ONE", 1, "desc/a.png");
    FirstDescScene* desc = show("ONE");
    ASSERT_TRUE(desc);
    // True says the press was dealt with, so nobody else acts on it; the explanation stays until
    // it is closed by its own OK.
    EXPECT_TRUE(desc->touchBackPressed());
    settle();
    EXPECT_EQ(running(), desc);
}

// The OK button is a real button with a 64 x 32 picture, touched at its centre.
class FirstDescOkTest : public FirstDescTest {
protected:
    void SetUp() override {
        FirstDescTest::SetUp();
        TV2_REQUIRE_GL();
        // One white picture serves for the button's plates and its label. The button takes its
        // size from it, which makes the touch point below known.
        image = tv2test::RenderTestFixture::solidTexture(64, 32, tv2test::colors::kWhite);
        ASSERT_TRUE(image);
        for (const char* name : {"btn_middle1.png", "btn_middle2.png", "btn_middle_label_ok.png"})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(image, Rect(0, 0, 64, 32)),
                                                            name);
    }
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        FirstDescTest::TearDown();
    }
    // The button's position is its top-left corner; half of 64 x 32 is added to reach the middle.
    // With the button at 288, 1020 the touch lands on 320, 1036.
    static void tapOk(FirstDescScene* desc) {
        SpriteButton* ok = desc->getOkButton();
        tap(Vec2(ok->getPositionX() + 32, ok->getPositionY() + 16));
    }
    Texture2D* image = nullptr;
};

// Taps twice at the same point, once during the fade and once after it. The first tap must neither
// close the scene nor report, the second must do both.
TEST_F(FirstDescOkTest, OkTakesNoTouchBeforeTheFadeEndsAndThenReportsAndCloses) {
    addRecord("TWO", 1, "desc/a.png,desc/b.png", "11,12");
    FirstDescScene* desc = show("TWO");
    ASSERT_TRUE(desc && desc->getOkButton());
    SpriteButton* ok = desc->getOkButton();
    EXPECT_EQ(ok->getPositionX(), (640 - 64) / 2.0f);
    EXPECT_EQ(ok->getPositionY(), 1020.0f);
    stepFrames(40);  // about 0.7 s
    EXPECT_FALSE(ok->getIsEnable());
    tapOk(desc);
    settle();
    EXPECT_EQ(running(), desc) << "OK cannot be pressed during the fade";
    EXPECT_TRUE(OpeUpdateSwitchInfo::shared()->getList().empty());
    // These and the frames spent in settle() carry the scene past the end of the fade.
    stepFrames(12);
    EXPECT_TRUE(ok->getIsEnable());
    tapOk(desc);
    settle();
    EXPECT_EQ(running(), opener.get());
    // The record's text "11,12" arrives as two numbers, and both go out in one request.
    EXPECT_EQ(OpeUpdateSwitchInfo::shared()->getList(), (std::vector<int>{11, 12}));
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 1);
}

// ---------------------------------------------------------------- the switches reported

struct ReportCase {
    // needUpdate is the flag given when the explanation is pushed; reported is the list expected
    // after it has closed.
    const char* name;
    bool needUpdate;
    std::string openSwitches;
    std::vector<int> reported;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class FirstDescReportTest : public FirstDescTest, public ::testing::WithParamInterface<ReportCase> {};

// Calls the closing step directly, without the OK button and its fade. The scene has to close in
// all three cases, whether or not there is something to report.
TEST_P(FirstDescReportTest, ClosingReportsTheOpenSwitchesWhenAsked) {
    const ReportCase& c = GetParam();
    addRecord("R", 1, "desc/a.png", c.openSwitches);
    FirstDescScene* desc = show("R", c.needUpdate);
    ASSERT_TRUE(desc);
    desc->sendOpenSwitchInfoRequest();
    settle();
    EXPECT_EQ(running(), opener.get());
    EXPECT_EQ(OpeUpdateSwitchInfo::shared()->getList(), c.reported);
    // Several switches share one request, and an empty list queues none.
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), c.reported.empty() ? 0 : 1);
}

// An empty report has two causes, and both are tried: nobody asked for it, or the record names no
// switches.
INSTANTIATE_TEST_SUITE_P(Reports, FirstDescReportTest,
                         ::testing::Values(ReportCase{"Asked", true, "5,7,9", {5, 7, 9}},
                                           ReportCase{"NotAsked", false, "5,7,9", {}},
                                           ReportCase{"NothingToReport", true, "", {}}),
                         [](const ::testing::TestParamInfo<ReportCase>& info) {
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------- the web form

TEST_F(FirstDescTest, AWebPageInTheViewReportsAndClosesOnceTheViewIsGone) {
    // Type "1" keeps the page inside the game, so the explanation has to wait under it until the
    // page is closed.
    addUrl("WEB_HELP", "https://tv2-web.test/help", "1");
    addRecord("W", 3, "WEB_HELP", "21");
    ASSERT_TRUE(opener->pushFirstDescScene(FirstDescMstList::shared()->getObjectByKey("W"), true));
    // Two switches follow each other: the explanation comes up and then pushes the page. One
    // settle() may end between them, hence the second.
    settle();
    settle();
    auto* page = dynamic_cast<WebViewScene*>(running());
    ASSERT_TRUE(page) << "the page is pushed over the explanation";
    ASSERT_TRUE(stepUntil([&] { return page->isInitialized(); }, 20));
    EXPECT_EQ(page->getUrl(), "https://tv2-web.test/help");
    EXPECT_TRUE(OpeUpdateSwitchInfo::shared()->getList().empty()) << "not while the page shows";
    // Closing the page brings the explanation back for a moment; it then reports and pops itself,
    // which again takes two switches.
    page->touchBackPressed();
    settle();
    settle();
    EXPECT_EQ(running(), opener.get());
    EXPECT_EQ(OpeUpdateSwitchInfo::shared()->getList(), (std::vector<int>{21}));
}

TEST_F(FirstDescTest, AWebPageInTheBrowserReportsAndClosesAtOnce) {
    // Catches the address the game asks to open, so no real browser starts. It has to exist before
    // the explanation is pushed.
    tv2test::UrlRecordingApp app;
    addUrl("WEB_OUT", "https://tv2-web.test/out", "2");
    addRecord("B", 3, "WEB_OUT", "22");
    ASSERT_TRUE(opener->pushFirstDescScene(FirstDescMstList::shared()->getObjectByKey("B"), true));
    settle();
    settle();
    EXPECT_EQ(app.getLastOpenedURL(), "https://tv2-web.test/out");
    // No page covers the explanation in this form, so it closes without waiting for the player.
    EXPECT_EQ(running(), opener.get());
    EXPECT_EQ(OpeUpdateSwitchInfo::shared()->getList(), (std::vector<int>{22}));
}

// ---------------------------------------------------------------- the story form

TEST_F(FirstDescTest, AStoryGoesToTheStorySceneThatReturnsToTheOpener) {
    // The story scene and the scene it returns to are built by id, so both have to be registered
    // before the push.
    registerScriptScenes();
    registerStandIns({kOpenerId});
    addScenario(77, "story.txt", 3, "key", 4);
    addRecord("S", 2, "77");
    FirstDescMst* record = FirstDescMstList::shared()->getObjectByKey("S");
    // The record is passed with no report wanted; this test follows only the path of the scenes.
    ASSERT_TRUE(opener->pushFirstDescScene(record, false));
    // The story plays its script (none in the archives here: it ends at
    // once) and goes on to the opener's id.
    engine::RefPtr<BaseEventScene> story;
    // The first story scene seen is remembered, and the wait ends once another scene runs and no
    // switch is going on. The reference is kept because its parameters are read after it has left
    // the screen.
    ASSERT_TRUE(stepUntil([&] {
        if (!story) story = dynamic_cast<BaseEventScene*>(running());
        return story && running() != story.get() && !SceneManager::getInstance()->isSwitching();
    }, 600));
    auto* landed = dynamic_cast<GameScene*>(running());
    ASSERT_TRUE(landed);
    // The id is compared and not the object, since the scene may be a new one built by the
    // factory.
    EXPECT_EQ(landed->getMySceneID(), kOpenerId);
    // Each value comes from the scenario row added above, apart from the last, which is the
    // opener's id.
    EXPECT_EQ(story->getParam().scenarioID, 77);
    EXPECT_EQ(story->getParam().scenarioType, 3);
    EXPECT_EQ(story->getParam().scenarioKey, "key");
    EXPECT_EQ(story->getParam().timing, 4);
    EXPECT_EQ(story->getParam().scriptFile, "story.txt");
    EXPECT_EQ(story->getParam().nextSceneID, kOpenerId);
    // The scenario list is shared, so the row is removed before other tests look up 77.
    ScenarioMstList::shared()->removeAllObjects();
}

}  // namespace
