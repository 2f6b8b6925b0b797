// The title menu over its own layout: each mode shows its buttons; the
// information buttons open the news page, the contact form (with the listed
// parameters, in the device browser) and the official site; the restoration
// buttons push the two account forms, which come back here; the re-download
// waits an update with its message, resets the saved versions, deletes the
// downloaded data and opens notice 307, whose OK returns to the title; a
// refusal only removes the mask; the back key and the back button return to
// the title.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "TitleScreensFixture.h"
#include "account/DravoAccountTransferScenes.h"
#include "base/Log.h"
#include "master/DataMstManager.h"
#include "master/ResourceMst.h"
#include "master/ResourceVersionMstList.h"
#include "master/VersionInfo.h"
#include "player/LocalSaveData.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserInfo.h"
#include "scene/ConfirmScene.h"
#include "scene/NoticeScene.h"
#include "startup/TitleInfoScene.h"

using namespace engine;

namespace {

using Corner = std::pair<float, float>;

// The layout corners of the buttons.
const Corner kBack{20, 40}, kNotice{120, 300}, kContact{120, 420}, kBanner{120, 560};
// The restoration corners reuse two positions of the information buttons: kDravo equals kNotice
// and kInheriting equals kContact. A tap at (120, 300) therefore means a different button in each
// mode, so a test has to open the menu in the mode its corner belongs to.
const Corner kDravo{120, 300}, kInheriting{120, 420}, kDownloadAgain{120, 540};

// Gives a test a player who has already downloaded data and has account texts filled in. The menu
// itself is not created in SetUp: a test calls open() with its mode first, since tap() and
// askRedownload() work on the running scene.
class TitleInfoSceneTest : public titletest::TitleScreensFixture {
protected:
    void SetUp() override {
        titletest::TitleScreensFixture::SetUp();
        // A skip or fatal failure in the base SetUp ends that function alone, so it is checked
        // here before anything below relies on the engine being up.
        if (IsSkipped() || HasFatalFailure()) return;
        SceneUtils::registerGameScene(30, [](int) -> GameScene* { return new titletest::StandIn(); });
        DataMstManager::shared()->entryMstDataLoader();
        // A player who has downloaded: parent versions saved, a master file on disk.
        VersionInfoList::shared()->setParentMstVersion(12);
        // Differs from the 12 above, so that mixing up the two saved versions would show in the
        // refusal test, which expects 12 and 34 back.
        ResourceVersionMstList::shared()->setParentResourceVersion(34);
        LocalSaveData::shared()->saveParentMstVersion();
        LocalSaveData::shared()->saveParentResourceVersion();
        ASSERT_TRUE(CommonUtils::saveFile("Ver3_hdt2N6mr.dat", "x"));
        // The counterpart of the master file: it has to survive the re-download, which shows that
        // the deletion picks its files instead of emptying the folder.
        ASSERT_TRUE(CommonUtils::saveFile("notes.txt", "kept"));
        UserInfo::shared()->setUserID("U100");
        // The space matters: the contact address is expected to carry it as Kai%20Lind.
        UserInfo::shared()->setHandleName("Kai Lind");
        UserInfo::shared()->setContactID("C77");
        UserDravoAccountInfo::shared()->setMailAddress("kai@example.test");
        UserDravoAccountInfo::shared()->setPassword("secret");
        UserDravoAccountInfo::shared()->setAccountID("A1");
    }
    void TearDown() override {
        // Dropped before the base teardown so that the fixture no longer holds the scene while the
        // base cleans up.
        scene = nullptr;
        titletest::TitleScreensFixture::TearDown();
    }
    void open(bool restoration) {
        scene = dynamic_cast<TitleInfoScene*>(SceneUtils::getGameScene(TitleInfoScene::SCENE_ID));
        ASSERT_TRUE(scene);
        // The mode is set before the scene runs, because the buttons checked later depend on it.
        scene->setParam(restoration);
        runScene(scene.get());
        ASSERT_TRUE(stepUntil([&] { return scene->isInitialized(); }, 10));
    }
    void tap(const Corner& c) {
        tapButton(c.first, c.second);
        // One update lets the tap take effect, so callers can check its result, such as the opened
        // address or the mask, right after tap().
        stepFrames(1);
    }
    // Reads the version from the save, not from memory: -1 is put in memory first, so a leftover
    // 12 cannot pass for a loaded one. As a side effect the version in memory is overwritten.
    static int savedParentMstVersion() {
        VersionInfoList::shared()->setParentMstVersion(-1);
        LocalSaveData::shared()->loadParentMstVersion();
        return VersionInfoList::shared()->getParentMstVersion();
    }
    // Same method as savedParentMstVersion(): -1 overwrites the value in memory before the load,
    // and the tests expect 34 or 0.
    static int savedParentResourceVersion() {
        ResourceVersionMstList::shared()->setParentResourceVersion(-1);
        LocalSaveData::shared()->loadParentResourceVersion();
        return ResourceVersionMstList::shared()->getParentResourceVersion();
    }
    static bool masked() { return LayerManager::getInstance()->isExistMask(TitleInfoScene::REDOWNLOAD_MASK); }
    // Confirms the re-download from its button; the dialog is left running.
    ConfirmScene* askRedownload() {
        tap(kDownloadAgain);
        // The mask has to be up within the single update of tap(), before the dialog is waited
        // for.
        EXPECT_TRUE(masked());
        // EXPECT is used since a gtest ASSERT cannot stand in a function that returns a value. On
        // failure the method returns null, which the callers stop on with ASSERT_NE.
        EXPECT_TRUE(stepUntil([&] { return dynamic_cast<ConfirmScene*>(running()) != nullptr; }, 60));
        auto* confirm = dynamic_cast<ConfirmScene*>(running());
        if (confirm) EXPECT_EQ(confirm->getDialogID(), TitleInfoScene::CONFIRM_REDOWNLOAD);
        return confirm;
    }

    // Holds the menu under test. The account form test points it at the menu it comes back to.
    RefPtr<TitleInfoScene> scene;
};

// What one mode should show. The set holds the complete expectation for the button layer, because
// its size is compared with the number of buttons found; the banner is looked up by tag and kept
// apart.
struct ModeCase {
    bool restoration;
    std::set<Corner> buttons;
    bool banner;
};

class TitleInfoModeTest : public TitleInfoSceneTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(TitleInfoModeTest, ShowsItsButtonsAndTheBackButton) {
    const ModeCase& c = GetParam();
    open(c.restoration);
    for (const Corner& corner : c.buttons)
        EXPECT_NE(buttonAt(TitleInfoScene::BUTTON_LAYER, corner.first, corner.second), nullptr)
            << corner.first << "," << corner.second;
    // The loop proves that the listed buttons exist; the count proves there are no extra ones: 3
    // in information mode, 4 in restoration mode.
    EXPECT_EQ(buttonCount(TitleInfoScene::BUTTON_LAYER), static_cast<int>(c.buttons.size()));
    Node* banner = scene->getObjectByTag(TitleInfoScene::BUTTON_LAYER, TitleInfoScene::BANNER_TAG);
    EXPECT_EQ(banner != nullptr, c.banner);
}

INSTANTIATE_TEST_SUITE_P(TitleInfo, TitleInfoModeTest,
                         ::testing::Values(ModeCase{false, {kBack, kNotice, kContact}, true},
                                           ModeCase{true, {kBack, kDravo, kInheriting, kDownloadAgain}, false}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                             // Becomes the suffix of the test name, which gtest requires to be
                             // unique within the suite.
                             return std::string(info.param.restoration ? "Restoration" : "Information");
                         });

TEST_F(TitleInfoSceneTest, TheInformationPagesOpenInTheDeviceBrowserOnTheWebSite) {
    open(false);
    const std::string web = titletest::kWebUrl;
    // The banner case taps 40 right and 30 down from its corner, at (160, 590), so the touch lands
    // inside the picture and not on its edge.
    struct Case {
        const char* name;
        Corner corner;
        std::string url;
    } cases[] = {
        {"news", kNotice, web + "/tv2/news/news.php"},
        // The listed parameters, percent-encoded, after the address.
        {"contact", kContact, web + "/tv2/contact/form.html?&handle_name=Kai%20Lind&contact_id=C77&Platform=2"},
        {"official banner", {kBanner.first + 40, kBanner.second + 30}, web + "/tv2/"},
    };
    // The count of opened addresses runs on across the cases, so 1, 2 and 3 are expected in turn;
    // a tap that opened nothing or opened twice would break the sequence.
    int opened = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tap(c.corner);
        EXPECT_EQ(app.getOpenURLCount(), ++opened);
        EXPECT_EQ(app.getLastOpenedURL(), c.url);
        EXPECT_EQ(running(), scene.get()) << "open type 2: no web view";
    }
}

TEST_F(TitleInfoSceneTest, TheAccountFormsArePushedWithTheirTextsClearedAndComeBackToTheMenuInRestorationMode) {
    struct Case {
        const char* name;
        Corner corner;
        bool mailAndPasswordCleared;
    } cases[] = {{"maker account", kDravo, true}, {"transfer code", kInheriting, false}};
    open(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled in again for each case, since the previous form has emptied them. Without this
        // the transfer code case would find the mail address and password already empty, though it
        // expects them untouched.
        UserInfo::shared()->setUserID("U100");
        UserDravoAccountInfo::shared()->setMailAddress("kai@example.test");
        UserDravoAccountInfo::shared()->setPassword("secret");
        tap(c.corner);
        ASSERT_TRUE(stepUntil([&] { return dynamic_cast<TransferInputSceneBase*>(running()) != nullptr; }, 120));
        auto* form = dynamic_cast<TransferInputSceneBase*>(running());
        // Both forms share the base class waited for above, so this cast tells which of the two
        // was opened.
        EXPECT_EQ(dynamic_cast<DravoAccountTransferInputScene*>(form) != nullptr, c.mailAndPasswordCleared);
        EXPECT_EQ(form->getBackSceneID(), TitleInfoScene::SCENE_ID);
        EXPECT_EQ(UserInfo::shared()->getUserID(), "");
        EXPECT_EQ(UserDravoAccountInfo::shared()->getMailAddress().empty(), c.mailAndPasswordCleared);
        EXPECT_EQ(UserDravoAccountInfo::shared()->getPassword().empty(), c.mailAndPasswordCleared);
        EXPECT_EQ(UserDravoAccountInfo::shared()->getAccountID(), "A1") << "only the typed texts";
        ASSERT_TRUE(stepUntil([&] { return form->isInitialized(); }, 10));
        form->onTouchAndroidBackKey();
        // Started from the title (no player yet), the form's way back is this
        // menu again in its restoration mode.
        TitleInfoScene* menu = nullptr;
        // Waits for initialization as well as for the scene, because the next case taps this menu
        // at once.
        ASSERT_TRUE(stepUntil(
            [&] {
                menu = dynamic_cast<TitleInfoScene*>(running());
                return menu && menu->isInitialized();
            },
            120));
        EXPECT_TRUE(menu->isRestorationMode());
        // The next case compares and taps against the menu now running, so it replaces the one
        // held so far.
        scene = menu;
    }
}

TEST_F(TitleInfoSceneTest, WithoutTheAccountFormsRegisteredTheMenuStaysAndNamesTheMissingRegistration) {
    // A null creator takes the registration away, which leaves the menu with no form to push.
    SceneUtils::registerGameSceneClass("DravoAccountTransferInputScene", nullptr);
    SceneUtils::registerGameSceneClass("ModelChangeIDTransferInputScene", nullptr);
    open(true);
    for (const Corner& corner : {kDravo, kInheriting}) {
        // A new capture per button, so the message has to come from this tap and not from the
        // previous one.
        engine::LogCapture log;
        tap(corner);
        // A scene change that must not happen cannot be waited for, so 30 updates give a wrong one
        // time to show.
        stepFrames(30);
        EXPECT_EQ(running(), scene.get());
        EXPECT_TRUE(log.contains("registerAccountScenes()")) << log.joined();
    }
}

TEST_F(TitleInfoSceneTest, TheConfirmedRedownloadWaitsAnUpdateThenResetsDeletesAndNotice307ReturnsToTheTitle) {
    open(true);
    ConfirmScene* confirm = askRedownload();
    ASSERT_NE(confirm, nullptr);
    confirm->answerYes();
    // stepUntil() stops in the one update where the message is up and the work still lies ahead.
    // The checks that follow rely on that moment: file present, saved version still 12.
    ASSERT_TRUE(stepUntil([&] { return scene->isRedownloadPending(); }, 60)) << "the wait message's update";
    EXPECT_GT(LayerManager::getInstance()->get(TitleInfoScene::MASK_LAYER + 1)->getChildrenCount(), 0)
        << "the wait message is up";
    EXPECT_TRUE(CommonUtils::existsLocalFile("Ver3_hdt2N6mr.dat"));
    EXPECT_EQ(savedParentMstVersion(), 12);
    // This single update does the whole job: both saved versions go to 0, the master file is
    // deleted and the message is taken down.
    stepFrames(1);
    EXPECT_FALSE(scene->isRedownloadPending());
    EXPECT_EQ(savedParentMstVersion(), 0);
    EXPECT_EQ(savedParentResourceVersion(), 0);
    EXPECT_FALSE(CommonUtils::existsLocalFile("Ver3_hdt2N6mr.dat")) << "the downloaded master file is fetched again";
    EXPECT_TRUE(CommonUtils::existsLocalFile("notes.txt"));
    EXPECT_EQ(LayerManager::getInstance()->get(TitleInfoScene::MASK_LAYER + 1)->getChildrenCount(), 0);
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<NoticeScene*>(running()) != nullptr; }, 60));
    auto* notice = dynamic_cast<NoticeScene*>(running());
    EXPECT_EQ(notice->getDialogID(), TitleInfoScene::NOTICE_REDOWNLOADED);
    EXPECT_EQ(notice->getMessage(), "Everything will be downloaded again");
    EXPECT_EQ(notice->getParentScene(), scene.get());
    notice->answerOk();
    EXPECT_TRUE(stepUntil([&] { return runningId() == 30; }, 120));
}

TEST_F(TitleInfoSceneTest, ARefusedRedownloadOnlyRemovesTheMask) {
    open(true);
    ConfirmScene* confirm = askRedownload();
    ASSERT_NE(confirm, nullptr);
    confirm->answerNo();
    ASSERT_TRUE(stepUntil([&] { return running() == scene.get(); }, 60));
    // A few more updates, so that a late reset or deletion would be caught by the checks below.
    stepFrames(3);
    EXPECT_FALSE(masked());
    EXPECT_FALSE(scene->isRedownloadPending());
    EXPECT_EQ(savedParentMstVersion(), 12);
    EXPECT_EQ(savedParentResourceVersion(), 34);
    EXPECT_TRUE(CommonUtils::existsLocalFile("Ver3_hdt2N6mr.dat"));
    EXPECT_EQ(runningId(), TitleInfoScene::SCENE_ID);
}

// The parameter picks both the way back and the mode: false uses the back key in information mode,
// true the back button in restoration mode.
class TitleInfoBackTest : public TitleInfoSceneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TitleInfoBackTest, ReturnsToTheTitle) {
    const bool button = GetParam();
    open(button);
    if (button) {
        tap(kBack);
    } else {
        scene->onTouchAndroidBackKey();
    }
    EXPECT_TRUE(stepUntil([&] { return runningId() == 30; }, 120));
}

INSTANTIATE_TEST_SUITE_P(TitleInfo, TitleInfoBackTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "BackButton" : "BackKey");
                         });

}  // namespace
