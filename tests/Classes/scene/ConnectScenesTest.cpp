// The waiting scenes over a screen: the connect scene against the loopback
// game server (failures, retries, rejected replies, the animation wait, the
// saved layers), the animation wait scene and the download scene's layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../protocol/ProtocolFixture.h"
#include "GameWorld.h"
#include "core/Director.h"
#include "gameserver/GameServer.h"
#include "lib/cri/CriFileInstaller.h"
#include "lib/cri/CriLibraryContextManager.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/UserFontSetting.h"
#include "protocol/request/AccountRequests.h"
#include "common/CommonUtils.h"
#include "scene/ConnectScene.h"
#include "scene/DownloadScene.h"
#include "lib/cri/FileLoader.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "scene/NoticeScene.h"
#include "scene/SceneManager.h"
#include "scene/ConnectEffectManager.h"
#include "ui/GameSprite.h"
#include "ui/ProgressBar.h"
#include "ui/StringLabel.h"
#include "ui/TextManager.h"

namespace {

using gameserver::GameServer;
using gameserver::Reply;

// Rejects every reply, as the game parser does a reply it cannot read.
class RejectingParser : public ResponseParser {
public:
    // All three overloads refuse, so the request ends as rejected whichever way the connector
    // calls its parser.
    bool parse(const std::string&, const std::string&) override { return false; }
    bool parse(const std::string&, BaseRequest*) override { return false; }
    int addParseResponseAsync(const std::string&, BaseRequest*) override { return 0; }
};

// A screen that records its connect-error calls.
class Parent : public GameScene {
public:
    // A counter rather than a flag, so that a second report of the same failure would be noticed.
    int connectErrors = 0;
    void onConnectError() override { ++connectErrors; }
};

// Most tests take the same path: register a reply on the server, send() a request, settle() until
// the connector has an outcome, then call updateEvent() on the scene by hand and look at what it
// did: opened a notice, retried or asked to be popped. No scene manager drives the scene here, so
// each updateEvent() call counts as one frame.
class ConnectScenesTest : public ProtocolFixture {
protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        // Each line is a key, a comma and the text; the tests compare what is shown with these
        // texts, not with the keys.
        TextManager::shared()->addLines({"CONNECT_ERROR,Connection failed", "CONNECT_ERROR2,Still failing",
                                         "CONNECT,Connecting", "DOWNLOAD,Downloading",
                                         "DOWNLOAD_NOTICE,Please keep the app open"});
        ASSERT_TRUE(server.start());
        // Points the game at the loopback server until url is reset in TearDown().
        url = std::make_unique<engine::ScopedSetting>("game.server_url", server.baseUrl());
        parent = new Parent();
        scene = new ConnectScene();
        scene->setParentScene(parent.get(), true);
    }
    // The order follows who uses whom: the scenes go first, then the connector's request and
    // parser, then the HTTP client, and the server stops after its client is gone.
    void TearDown() override {
        scene.reset();
        parent.reset();
        HttpConnector::shared()->reset();  // drops its reference to the parser
        rejecting->release();
        engine::network::HttpClient::destroyInstance();
        server.stop();
        url.reset();
        tv2test::GameWorld::closeLayers();
        ProtocolFixture::TearDown();
    }

    static HttpConnector* connector() { return HttpConnector::shared(); }
    // The message state is cleared first because the scene reads it together with the outcome; a
    // command left from an earlier request would be taken for this one's.
    void send(ResponseParser* parser = GameResponseParser::shared()) {
        MessageState::shared()->clear();
        connector()->start(CommonUtils::getPhpUrl(), "/actionSymbol/1TU6SdK4.php", new GetUserInfoRequest(), parser);
    }
    // Until the connector has an outcome.
    bool settle() { return pumpUntil([] { return connector()->isFinished() || connector()->isError(); }); }
    // Gives null both when the scene has asked for no change and when it asked for some other
    // scene, so a non-null result means that a notice was opened.
    NoticeScene* notice() const { return dynamic_cast<NoticeScene*>(scene->getChangecSceneInstance()); }

    GameServer server;
    std::unique_ptr<engine::ScopedSetting> url;
    engine::RefPtr<Parent> parent;
    engine::RefPtr<ConnectScene> scene;
    // Starts with one reference that belongs to the fixture; the connector may hold another after
    // send(rejecting).
    RejectingParser* rejecting = new RejectingParser();
};

TEST_F(ConnectScenesTest, AFailedRequestShowsTheRetryNoticeAndAfterTwoRetriesTheSecondText) {
    // Registered once, this reply also answers the retries, so each round meets the same failure.
    server.reply("cTZ3W2JG", Reply::error(500));
    send();
    // The index equals the retries made so far. With 0, 1 or 2 behind it the notice shows the
    // first text, and with 3 it shows the second.
    const char* expected[] = {"Connection failed", "Connection failed", "Connection failed", "Still failing"};
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(settle());
        ASSERT_TRUE(connector()->isError());
        // An error without finished means that no usable reply came. A reply that came but was
        // refused by the parser sets both, and the scene treats the two cases differently.
        ASSERT_FALSE(connector()->isFinished());
        // The previous scene already holds its notice, so each round needs a new one for notice()
        // to show what this failure caused.
        scene = new ConnectScene();
        scene->setParentScene(parent.get(), true);
        scene->updateEvent();
        EXPECT_TRUE(CriLibraryContextManager::shared()->getConnectErrorFlg());
        ASSERT_NE(notice(), nullptr);
        EXPECT_EQ(notice()->getDialogID(), -10000);
        EXPECT_EQ(notice()->getMessage(), expected[round]);
        EXPECT_EQ(notice()->getTitle(), "");
        EXPECT_FALSE(notice()->getMaskFlg());
        EXPECT_FALSE(scene->isPopPending());
        // Confirming retries the same request.
        scene->noticeOK(-10000);
        EXPECT_EQ(connector()->getRetryCnt(), round + 1);
    }
    // The fourth confirmation started another request. Waiting for it makes the count exact, one
    // original and four retries, and leaves nothing running at teardown.
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.receivedCount(), 5u);
}

TEST_F(ConnectScenesTest, WithAutomaticRepetitionTheFirstThreeFailuresRetrySilently) {
    MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(true);
    server.reply("cTZ3W2JG", Reply::error(500));
    send();
    for (int failure = 1; failure <= 3; ++failure) {
        SCOPED_TRACE(failure);
        ASSERT_TRUE(settle());
        ASSERT_TRUE(connector()->isError());
        // With repetition on, updateEvent() starts the retry itself and nobody confirms anything,
        // so the same scene can serve all the rounds.
        scene->updateEvent();
        EXPECT_EQ(scene->getChangecSceneInstance(), nullptr) << "no notice";
        EXPECT_EQ(connector()->getRetryCnt(), failure);
    }
    ASSERT_TRUE(settle());
    scene->updateEvent();
    ASSERT_NE(notice(), nullptr) << "the fourth failure shows the notice";
    // The silent retries count as well: three are already behind it, so this first notice goes
    // straight to the second text. The server saw one original request and three retries.
    EXPECT_EQ(notice()->getMessage(), "Still failing");
    EXPECT_EQ(server.receivedCount(), 4u);
}

TEST_F(ConnectScenesTest, AParentWithItsOwnHandlingGetsTheFailureInsteadOfANotice) {
    parent->setConnectErrorHandling(true);
    server.reply("cTZ3W2JG", Reply::drop());
    send();
    ASSERT_TRUE(settle());
    scene->updateEvent();
    EXPECT_EQ(parent->connectErrors, 1);
    EXPECT_TRUE(scene->isPopPending());
    EXPECT_EQ(scene->getChangecSceneInstance(), nullptr);
    // The failure is still there on this second update, which is why the counter is checked again.
    scene->updateEvent();
    EXPECT_EQ(parent->connectErrors, 1) << "once";
}

TEST_F(ConnectScenesTest, AParentReplacedWhileItsRequestRunsLeavesTheFailureToTheRetryNotice) {
    parent->setConnectErrorHandling(true);
    server.reply("cTZ3W2JG", Reply::drop());
    send();
    ASSERT_TRUE(settle());
    // The scene does not keep its parent alive. Dropping the last reference makes getParentScene()
    // return null, and the handling flag set on that parent no longer counts.
    parent.reset();  // the screen that sent the request is gone
    EXPECT_EQ(scene->getParentScene(), nullptr);
    scene->updateEvent();
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->getDialogID(), ConnectScene::RETRY_NOTICE_ID);
}

TEST_F(ConnectScenesTest, ARejectedReplyWithoutMessagePopsAfterExactlySixtyFrames) {
    server.replyWithFixture("cTZ3W2JG", "protocol/empty_body.reply");
    send(rejecting);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(connector()->isFinished());
    ASSERT_TRUE(connector()->isError());
    // Set by hand beforehand, so that finding it false later proves the scene cleared it.
    CriLibraryContextManager::shared()->setConnectErrorFlg(true);
    // This loop makes 59 updates, none of which may pop the scene; the call after it is the
    // sixtieth.
    for (int frame = 1; frame < 60; ++frame) {
        scene->updateEvent();
        ASSERT_FALSE(scene->isPopPending()) << "frame " << frame;
    }
    EXPECT_FALSE(CriLibraryContextManager::shared()->getConnectErrorFlg()) << "cleared once a reply came";
    scene->updateEvent();
    EXPECT_TRUE(scene->isPopPending()) << "frame 60";
    connector()->reset();
}

// A server command paired with whether the scene should repeat the request or leave the message to
// its parent.
struct CommandCase {
    int cmd;
    bool retries;
};

class ServerMessageCommands : public ConnectScenesTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(ServerMessageCommands, RetryOnOneAndElevenElsePopForTheParent) {
    server.replyWithFixture("cTZ3W2JG", "protocol/empty_body.reply");
    send(rejecting);
    ASSERT_TRUE(settle());
    // Set after the reply has settled because send() clears the message state, and by hand because
    // the rejecting parser reads nothing from the body.
    MessageState::shared()->setCmd(GetParam().cmd);
    MessageState::shared()->setMessage("from the server");
    // A single update is enough: with a message present the scene acts at once and skips the
    // 60-frame wait of a rejected reply without one.
    scene->updateEvent();
    if (GetParam().retries) {
        EXPECT_FALSE(scene->isPopPending());
        EXPECT_FALSE(MessageState::shared()->exist()) << "cleared for the retry";
        EXPECT_EQ(connector()->getRetryCnt(), 1);
        // The retry has to arrive before the server's count is read, otherwise it could still be
        // 1.
        ASSERT_TRUE(settle());
        EXPECT_EQ(server.receivedCount(), 2u);
    } else {
        EXPECT_TRUE(scene->isPopPending());
        EXPECT_TRUE(MessageState::shared()->exist()) << "left for the parent";
        EXPECT_EQ(connector()->getRetryCnt(), 0);
    }
    connector()->reset();
}

INSTANTIATE_TEST_SUITE_P(Commands, ServerMessageCommands,
                         ::testing::Values(CommandCase{1, true}, CommandCase{11, true}, CommandCase{2, false},
                                           CommandCase{4, false}),
                         [](const ::testing::TestParamInfo<CommandCase>& info) {
                             // Gives names such as "cmd11"; test names built from parameters must
                             // be unique and may hold just letters, digits and underscores.
                             return "cmd" + std::to_string(info.param.cmd);
                         });

TEST_F(ConnectScenesTest, AGoodReplyPopsAtOnceWhenTheAnimationIsNotWaitedFor) {
    server.replyWithFixture("cTZ3W2JG", "protocol/empty_body.reply");
    send();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(connector()->isFinished());
    ASSERT_FALSE(connector()->isError());
    scene->updateEvent();
    EXPECT_TRUE(scene->isPopPending());
}

TEST_F(ConnectScenesTest, WithNothingHeldItPopsAtOnce) {
    // Nothing was sent, so no outcome can ever arrive; a scene that waited for one here would stay
    // up for good.
    scene->updateEvent();
    EXPECT_TRUE(scene->isPopPending());
}

TEST_F(ConnectScenesTest, ItsLayersGoOffWhileItShowsAndComeBackAsTheyWere) {
    LayerManager* layers = LayerManager::getInstance();
    auto active = [layers](int id) { return layers->get(id)->isActive(); };
    // Every layer starts on except 5 and 80, so the test can tell putting back the earlier state
    // from simply switching everything on.
    for (int id = 0; id < LayerManager::LAYER_COUNT; ++id) layers->get(id)->setActive(true);
    layers->get(5)->setActive(false);
    layers->get(80)->setActive(false);
    scene->setHeaderFooterLockFlg(false);
    scene->onSceneVisible();
    for (int id : {2, 5, 69, 70, 71, 73, 87, 96, 100, 94, 102}) EXPECT_FALSE(active(id)) << id;
    for (int id : {1, 72, 88, 89, 92, 95}) EXPECT_TRUE(active(id)) << id;
    // The sum is 88. It agrees with the ids sampled above if they stand for the runs 2 to 69 (68
    // layers) and 73 to 87 (15 layers) plus the five single layers 71, 94, 96, 100 and 102.
    EXPECT_EQ(scene->getSavedLayerStates().size(), 68u + 5u + 15u);

    scene->onSceneInvisible();
    EXPECT_FALSE(active(5));
    EXPECT_FALSE(active(80));
    EXPECT_FALSE(active(70)) << "switched off, not restored";
    for (int id : {2, 69, 71, 73, 87, 96, 100, 94, 102}) EXPECT_TRUE(active(id)) << id;

    // With the lock the header window and the footer stay off.
    engine::RefPtr<ConnectScene> locked(new ConnectScene());
    locked->setHeaderFooterLockFlg(true);
    locked->onSceneVisible();
    locked->onSceneInvisible();
    // Both were on before this scene showed, so the lock is what keeps them off; 71 has no such
    // lock and comes back.
    EXPECT_FALSE(active(94));
    EXPECT_FALSE(active(102));
    EXPECT_TRUE(active(71));
}

// ------------------------------------------------------------ download scene

class DownloadLayout : public ConnectScenesTest, public ::testing::WithParamInterface<int> {};

TEST_P(DownloadLayout, ABandWithItsCaptionAndForThirtyFilesTheBarNoticeAndPercentage) {
    const int files = GetParam();
    // Thirty files is the lowest count that gets the large layout, and the two parameters sit on
    // either side of it.
    const bool large = files >= 30;
    FileLoader* loader = FileLoader::shared();
    for (int i = 0; i < files; ++i) loader->addLoadFile("res/file" + std::to_string(i) + ".png", false);
    ASSERT_EQ(loader->count(), files);
    engine::RefPtr<DownloadScene> download(new DownloadScene());
    download->initialize();
    EXPECT_TRUE(loader->isRunning());
    EXPECT_EQ(download->isLargeDownload(), large);

    GameLayer* layer = LayerManager::getInstance()->get(LayerManager::LAYER_LOADING);
    std::vector<GameSprite*> fills;
    std::vector<std::string> texts;
    // The children are sorted by type but keep their order, and the checks on front() rely on it:
    // the band must be the first sprite and the caption the first label.
    for (engine::Node* child : layer->getChildren()) {
        if (auto* sprite = dynamic_cast<GameSprite*>(child)) fills.push_back(sprite);
        if (auto* label = dynamic_cast<StringLabel*>(child)) texts.push_back(label->getString());
    }
    ASSERT_FALSE(fills.empty());
    GameSprite* band = fills.front();
    EXPECT_FLOAT_EQ(band->getBoundingBox().size.height, large ? 96.0f : 64.0f);
    EXPECT_FLOAT_EQ(band->getBoundingBox().size.width, static_cast<float>(CommonUtils::getScreenWidth()));
    EXPECT_EQ(band->getOpacity(), 160);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), large ? "Downloading" : "Connecting");
    EXPECT_EQ(download->getProgressBar() != nullptr, large);
    EXPECT_EQ(download->getPercentLabel() != nullptr, large);
    const bool noticeShown =
        std::find(texts.begin(), texts.end(), std::string("Please keep the app open")) != texts.end();
    EXPECT_EQ(noticeShown, large);
    EXPECT_EQ(UserFontSetting::shared()->getFontName(), UserFontSetting::shared()->getDefaultFontName())
        << "the player's font comes back";
}

TEST_F(ConnectScenesTest, TheDownloadScenePopsTwentyFramesAfterLoaderAndInstallerBothFinished) {
    CriFileInstaller* installer = CriFileInstaller::shared();
    installer->resetForTests();
    // One queued file keeps the installer unfinished while the loader has nothing to do, so the
    // scene waits for the installer alone.
    installer->addLoadFile("res/a.cpk", "a.cpk", "", 10, 1);
    engine::RefPtr<DownloadScene> download(new DownloadScene());
    download->initialize();
    // The loader has nothing left, but the installer still runs.
    for (int frame = 0; frame < 30; ++frame) download->updateEvent();
    // Thirty frames are more than the twenty of the closing wait, so that wait cannot have begun
    // while the installer was still running.
    EXPECT_FALSE(download->isFinished());
    EXPECT_FALSE(download->isPopPending());

    installer->setFinishFlg(true);
    download->updateEvent();
    EXPECT_TRUE(download->isFinished());
    // The update that noticed the end does not count. The loop adds 19 more without a pop, and the
    // call after it is the twentieth.
    for (int frame = 1; frame < DownloadScene::FINISH_FRAMES; ++frame) {
        download->updateEvent();
        ASSERT_FALSE(download->isPopPending()) << frame;
    }
    download->updateEvent();
    EXPECT_TRUE(download->isPopPending());
    // The installer is shared, so its queued file and finish flag must not reach the next test.
    installer->resetForTests();
}

TEST_F(ConnectScenesTest, LeavingTheDownloadSceneClearsItsLayerAndEmptiesTheLoader) {
    FileLoader::shared()->addLoadFile("res/b.png", false);
    engine::RefPtr<DownloadScene> download(new DownloadScene());
    download->initialize();
    GameLayer* layer = LayerManager::getInstance()->get(LayerManager::LAYER_LOADING);
    EXPECT_GT(layer->getChildrenCount(), 0u);
    // Hidden first, so that the check after onSceneVisible() shows the scene's own doing and not
    // the layer's earlier state.
    layer->setVisible(false);
    download->onSceneVisible();
    EXPECT_TRUE(layer->isVisible());
    // Leaving empties the loader even though the test never waited for the queued file to finish.
    download->onSceneInvisible();
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(FileLoader::shared()->count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, DownloadLayout, ::testing::Values(29, 30),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "files";
                         });

}  // namespace
