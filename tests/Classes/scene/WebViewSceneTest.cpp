// The web view scene: the native view it makes inside its window, the app's
// link commands a page sends (played through the engine view's
// testNavigate; the host Java side records app launches, the application
// the addresses opened), which pages may send them, and the close.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../scenekernel/KernelFixture.h"
#include "GameWorld.h"
#include "HostStorageDir.h"
#include "OpenedUrls.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "master/SystemMst.h"
#include "platform/UserDefault.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserState.h"
#include "scene/SceneManager.h"
#include "scene/SceneUtils.h"
#include "scene/WebViewScene.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

// Its host equals that of the game.server_url setting in the fixture, so a command sent from this
// page is obeyed. Changing one without the other would turn the working command cases into ignored
// ones.
constexpr const char* kGamePage = "https://tv2-game.test/tv2/app/notice?id=3";
constexpr const char* kStoreSetting = "https://store.test/sibling";

// A bare scene that becomes initialized without any request: the result check is off and
// initialize does nothing. It serves both as the screen below the page and as the scene made for
// each id registered in SetUp.
class Opener : public GameScene {
public:
    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
};

class WebViewSceneTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        // The macro ends SetUp at once if the directory can't be opened, so nothing after it runs
        // on a missing store. TearDown undoes the steps in the opposite order, after letting go of
        // the opener.
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2webview"));
        UserDefault::resetForTests();
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        // These are the ids the tests look for as a next or back scene. 1000 is registered too, so
        // the HomeIsNoTarget case can't pass merely because no maker exists for it. The maker
        // ignores its argument.
        for (int id : {140, 4000, 7200, 9000, 1000})
            SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new Opener(); });
    }
    void TearDown() override {
        opener.reset();
        tv2test::GameWorld::closeLayers();
        UserDefault::resetForTests();
        _storage.close();
        kerneltest::KernelFixture::TearDown();
    }
    // An opener running with the page pushed over it and shown.
    WebViewScene* openPage(const std::string& url) {
        // The push waits until the opener is initialized, then settle lets the switch finish, and
        // the page gets up to 20 frames to initialize. The result is a plain pointer without a
        // reference of its own, and null when another scene is running, so callers assert on it
        // first.
        opener = new Opener();
        runScene(opener.get());
        EXPECT_TRUE(stepUntil([&] { return opener->isInitialized(); }, 20));
        opener->pushWebViewScene(url, "Notice");
        settle();
        auto* page = dynamic_cast<WebViewScene*>(running());
        // EXPECT is used because the ASSERT macros return without a value and can't stand in a
        // function that returns one.
        EXPECT_NE(page, nullptr);
        if (page) EXPECT_TRUE(stepUntil([&] { return page->isInitialized(); }, 20));
        return page;
    }
    void settle() {
        // Three frames in a row without a switch are needed, because one switch may be followed by
        // another: a count of 2 falls back to 0 when a new switch starts. The cap of 240 frames
        // ends the loop even if switching never stops, and reports nothing in that case.
        int idle = 0;
        for (int i = 0; i < 240 && idle < 3; ++i) {
            stepFrames(1);
            idle = SceneManager::getInstance()->isSwitching() ? 0 : idle + 1;
        }
    }
    std::string takeOpened() { return app.takeOpened(); }
    static device::HostJavaSide& host() { return tv2test::HostStorageDir::host(); }

    tv2test::UrlRecordingApp app;
    RefPtr<Opener> opener;
    // As members, the settings are in place before SetUp starts and last until after TearDown, so
    // they cover the whole test. The hosts of the first two are the ones whose pages may send
    // commands.
    ScopedSetting server{"game.server_url", "https://tv2-game.test/tv2/app/"};
    ScopedSetting resource{"game.resource_url", "https://tv2-res.test/tv2/resources/"};
    ScopedSetting store{"game.sibling_store_url", kStoreSetting};

private:
    tv2test::HostStorageDir _storage;
};

TEST_F(WebViewSceneTest, ThePageShowsInsideTheWindowWhileTheSceneLives) {
    EXPECT_FALSE(UserState::shared()->getIsShowingWebView());
    WebViewScene* page = openPage("https://tv2-game.test/help");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getMySceneID(), 45);
    EXPECT_TRUE(UserState::shared()->getIsShowingWebView());
    ui::WebView* view = page->getWebView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->getParent(), LayerManager::getInstance()->get(LayerManager::LAYER_WEB_VIEW));
    EXPECT_EQ(view->getURL(), "https://tv2-game.test/help");
    EXPECT_EQ(view->getJavascriptInterfaceScheme(), "tv2call");
    // No window picture here: the window keeps the size it was pushed with.
    EXPECT_EQ(view->getFrameInUI(), Rect(6, 147, 640 - 6, 1120 - 71 + 1));
    // The work layer is switched off while the page is shown and must be on again after the pop,
    // as the last line of the test checks.
    EXPECT_FALSE(LayerManager::getInstance()->get(LayerManager::LAYER_WORK_FIRST)->isActive());
    page->touchBackPressed();
    // The view goes as soon as back is pressed, before any frame is stepped. The scene itself
    // leaves later, which is why settle comes between this check and the next.
    EXPECT_EQ(page->getWebView(), nullptr);
    settle();
    EXPECT_EQ(running(), opener.get()) << "back scene id -1 pops";
    EXPECT_TRUE(LayerManager::getInstance()->get(LayerManager::LAYER_WORK_FIRST)->isActive());
}

TEST_F(WebViewSceneTest, ClosingWithABackSceneChangesToIt) {
    // The steps of openPage are written out here because the page has to be pushed with a back
    // scene, 9000, which openPage doesn't offer.
    opener = new Opener();
    runScene(opener.get());
    ASSERT_TRUE(stepUntil([&] { return opener->isInitialized(); }, 20));
    opener->pushWebViewSceneWithBackScene("https://tv2-game.test/help", "Help", 9000);
    settle();
    auto* page = dynamic_cast<WebViewScene*>(running());
    ASSERT_TRUE(page);
    ASSERT_TRUE(stepUntil([&] { return page->isInitialized(); }, 20));
    page->closeWebviewScene();
    // The next scene can be read right after the close, without stepping a frame, so the test sees
    // what was chosen and not the finished switch.
    ASSERT_TRUE(page->getChangecSceneInstance());
    EXPECT_EQ(page->getChangecSceneInstance()->getMySceneID(), 9000);
}

// ---------------------------------------------------------------- commands

struct CommandCase {
    // Also used as the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string page;    // the page the view shows when the link is followed
    std::string link;
    std::set<std::string> installed;
    bool storeInMaster;
    std::string opened;  // the address opened in the browser, "" for none
    std::vector<std::string> launches;
    int sceneId;         // the scene changed to, -1 for none
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class WebCommandTest : public WebViewSceneTest, public ::testing::WithParamInterface<CommandCase> {};

// The right to send a command is judged by the page the view shows, not by the link. A link to
// 4230 leads to scene 4000, with or without a param, while 9000 leads to 9000. The command part
// may run on, so startvq1now acts like startvq1.
TEST_P(WebCommandTest, ALinkCommandDoesWhatItNamesOnlyFromTheGamesPages) {
    const CommandCase& c = GetParam();
    host().setInstalledApps(c.installed);
    if (c.storeInMaster) {
        // With this row present its address is the one opened when the app is missing. Without it
        // the game.sibling_store_url setting is used, as SiblingStoreOfTheSetting expects. The row
        // has to be in the list before the link is followed.
        auto* record = new UrlMst();
        record->setUrlKey("BROWSER_APPLI_DL_URL_ANDROID");
        record->setUrl("https://store.test/from-master");
        UrlMstList::shared()->addObject(record);  // takes the reference
    }
    WebViewScene* page = openPage(c.page);
    ASSERT_TRUE(page && page->getWebView());
    // Drops whatever was recorded while the page was opening, so the check below sees the
    // command's own effect.
    takeOpened();
    EXPECT_FALSE(page->getWebView()->testNavigate(c.link)) << "a command is never loaded";
    // The shown address must stay the same, because the next command would be judged by it.
    EXPECT_EQ(page->getWebView()->getURL(), c.page);
    EXPECT_EQ(takeOpened(), c.opened);
    EXPECT_EQ(host().launchedApps(), c.launches);
    GameScene* next = page->getChangecSceneInstance();
    // A missing next scene is turned into -1, the table's value for no change.
    EXPECT_EQ(next ? next->getMySceneID() : -1, c.sceneId);
}

const std::string kForeign = "https://evil.test/page";

INSTANTIATE_TEST_SUITE_P(
    Commands, WebCommandTest,
    ::testing::Values(
        CommandCase{"BrowserWithoutColon", kGamePage, "tv2call://openbrowser=https//host/path", {}, false,
                    "https://host/path", {}, -1},
        CommandCase{"BrowserHttpWithColon", kGamePage, "tv2call://openbrowser=http://host/a", {}, false,
                    "http://host/a", {}, -1},
        CommandCase{"SummonWithParam", kGamePage, "tv2call://movescene=4230,param=7", {}, false, "", {}, 4000},
        CommandCase{"Summon", kGamePage, "tv2call://movescene=4230", {}, false, "", {}, 4000},
        CommandCase{"Mail", kGamePage, "tv2call://movescene=9000", {}, false, "", {}, 9000},
        CommandCase{"HomeIsNoTarget", kGamePage, "tv2call://movescene=1000", {}, false, "", {}, -1},
        CommandCase{"SiblingInstalled", kGamePage, "tv2call://startvq1", {"talvessa://"}, true, "",
                    {"talvessa://"}, -1},
        CommandCase{"SiblingLongerCommand", kGamePage, "tv2call://startvq1now", {"talvessa://"}, false, "",
                    {"talvessa://"}, -1},
        CommandCase{"SiblingStoreOfTheMaster", kGamePage, "tv2call://startvq1", {}, true,
                    "https://store.test/from-master", {"talvessa://"}, -1},
        CommandCase{"SiblingStoreOfTheSetting", kGamePage, "tv2call://startvq1", {}, false, kStoreSetting,
                    {"talvessa://"}, -1},
        CommandCase{"ResourceHostCounts", "https://TV2-RES.test:443/tv2/page", "tv2call://movescene=9000", {},
                    false, "", {}, 9000},
        CommandCase{"ForeignBrowser", kForeign, "tv2call://openbrowser=https//host/path", {}, false, "", {}, -1},
        CommandCase{"ForeignSummon", kForeign, "tv2call://movescene=4230,param=7", {}, false, "", {}, -1},
        CommandCase{"ForeignSibling", kForeign, "tv2call://startvq1", {"talvessa://"}, false, "", {}, -1},
        CommandCase{"ForeignBehindAUserPart", "https://tv2-game.test@evil.test/", "tv2call://movescene=9000", {},
                    false, "", {}, -1},
        CommandCase{"ForeignSubdomainLookalike", "https://tv2-game.test.evil.test/", "tv2call://movescene=9000",
                    {}, false, "", {}, -1},
        CommandCase{"PlainHttpOfTheGameHost", "http://tv2-game.test/x", "tv2call://movescene=9000", {}, false, "",
                    {}, 9000}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

TEST_F(WebViewSceneTest, AForeignPageReachedByALinkIsLoggedAndIgnored) {
    WebViewScene* page = openPage(kGamePage);
    ASSERT_TRUE(page && page->getWebView());
    ui::WebView* view = page->getWebView();
    // An ordinary link is loaded, so from here on the shown page is the foreign one, although the
    // scene was opened with the game's page.
    EXPECT_TRUE(view->testNavigate("https://evil.test/landing?user=secret"));
    // Capturing starts after the landing page was loaded, so the lines checked below stem from the
    // refused command. They must name the host but leave out the query.
    LogCapture log;
    view->testNavigate("tv2call://movescene=9000");
    EXPECT_EQ(page->getChangecSceneInstance(), nullptr);
    EXPECT_TRUE(log.contains("evil.test")) << log.joined();
    EXPECT_FALSE(log.contains("secret")) << "the page's query is not logged";
    view->goBack();
    view->testNavigate("tv2call://movescene=9000");
    ASSERT_TRUE(page->getChangecSceneInstance()) << "back on the game's page it counts again";
    EXPECT_EQ(page->getChangecSceneInstance()->getMySceneID(), 9000);
}

TEST_F(WebViewSceneTest, TheHostSettingReplacesTheServersHosts) {
    // The spaces and capitals are deliberate input: " News.Test , other.test" has to come out as
    // news.test and other.test. The exact comparison also shows that the server hosts are
    // replaced, not added to.
    ScopedSetting hosts("game.web_command_hosts", " News.Test , other.test");
    EXPECT_EQ(WebviewBaseScene::getCommandHosts(), (std::vector<std::string>{"news.test", "other.test"}));
    WebViewScene* page = openPage(kGamePage);
    ASSERT_TRUE(page && page->getWebView());
    page->getWebView()->testNavigate("tv2call://movescene=9000");
    EXPECT_EQ(page->getChangecSceneInstance(), nullptr) << "the game server is no longer listed";
    // The same command is refused on the game's page and obeyed once the view has moved to a
    // listed host, with no new scene in between.
    page->getWebView()->testNavigate("https://news.test/a");
    page->getWebView()->testNavigate("tv2call://movescene=9000");
    ASSERT_TRUE(page->getChangecSceneInstance());
    EXPECT_EQ(page->getChangecSceneInstance()->getMySceneID(), 9000);
}

TEST_F(WebViewSceneTest, TheAccountPageGetsItsReturnSceneAndEmptyTexts) {
    // Both texts are filled first, so finding them empty afterwards proves that the command
    // cleared them.
    UserDravoAccountInfo::shared()->setMailAddress("a@b.test");
    UserDravoAccountInfo::shared()->setPassword("pw");
    WebViewScene* page = openPage(kGamePage);
    ASSERT_TRUE(page && page->getWebView());
    page->getWebView()->testNavigate("tv2call://movescene=140");
    GameScene* next = page->getChangecSceneInstance();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->getMySceneID(), 140);
    EXPECT_EQ(next->getBackSceneID(), 7200);
    EXPECT_EQ(UserDravoAccountInfo::shared()->getMailAddress(), "");
    EXPECT_EQ(UserDravoAccountInfo::shared()->getPassword(), "");
}

TEST_F(WebViewSceneTest, CloseViewLeavesTheWindowAndTheScene) {
    WebViewScene* page = openPage(kGamePage);
    ASSERT_TRUE(page && page->getWebView());
    // Unlike the back button, this command removes just the view: no next scene is set and no pop
    // is pending. The three frames below give a late switch the chance to show itself.
    page->getWebView()->testNavigate("tv2call://webviewclose");
    EXPECT_EQ(page->getWebView(), nullptr);
    EXPECT_EQ(page->getChangecSceneInstance(), nullptr);
    EXPECT_FALSE(page->isPopPending());
    stepFrames(3);
    EXPECT_EQ(running(), page);
}

TEST_F(WebViewSceneTest, TheFriendIdGoesOnAnAddressThatAsksForIt) {
    // Scenes are handed to the deferred release when made.
    RefPtr<WebViewScene> scene(new WebViewScene());
    WebViewScene& page = *scene;
    // Only an address that ends in an open friend_id= gets something added in these two calls; the
    // first one comes back unchanged.
    page.setUrl("https://tv2-game.test/a", 1);
    EXPECT_EQ(page.getUrl(), "https://tv2-game.test/a");
    page.setUrl("https://tv2-game.test/a?friend_id=", 1);
    // The length is compared because the test sets no friend id of its own and so can't name the
    // full address.
    EXPECT_GT(page.getUrl().size(), std::string("https://tv2-game.test/a?friend_id=").size());
    auto* record = new UrlMst();
    record->setUrl("https://tv2-game.test/b");
    page.setUrl(record);
    EXPECT_EQ(page.getUrlType(), 1) << "an empty open type is an address";
    record->setOpenType("0");
    page.setUrl(record);
    EXPECT_EQ(page.getUrlType(), 0);
    // The page was given the record without handing over the creator's reference, so the test
    // releases it. In the command test above the list takes that reference instead.
    record->release();
}

TEST(WebCommandHost, TheHostOfAnAddress) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://Host.Test/a", "host.test"},         {"http://host.test:8080/", "host.test"},
        {"https://user:pw@host.test/", "host.test"},  {"https://a.test@b.test/", "b.test"},
        {"https://host.test?x=/y", "host.test"},      {"https://host.test\\@evil.test/", "host.test"},
        {"https://[::1]:80/", "[::1]"},               {"file:///etc/passwd", ""},
        {"mailto:someone@host.test", ""},             {"host.test/a", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CommonUtils::getUrlHost(c.first), c.second) << c.first;
}

}  // namespace
