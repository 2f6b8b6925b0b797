// The download screen over a real install from the loopback resource server:
// retries a second of frame time apart, the notice at the fourth failure in
// a row with no frame blocking, the percentage and the pop 20 frames after
// the finish; and the slideshow of unit tips over a small archive of
// pictures (GL textures, so those cases need a GL context).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <random>
#include <string>
#include <vector>

#include "../scenekernel/KernelFixture.h"
#include "GameWorld.h"
#include "Cri/CpkArchive.h"
#include "Cri/CriFs.h"
#include "GLTestContext.h"
#include "HostStorageDir.h"
#include "ImageFixtures.h"
#include "LoopbackResourceServer.h"
#include "TempDir.h"
#include "lib/cri/CriFileInstaller.h"
#include "lib/cri/CriFileLoader.h"
#include "lib/cri/CriFileSystem.h"
#include "master/DownloadMstFile.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "platform/UserDefault.h"
#include "rules/GameUtils.h"
#include "lib/cri/FileManager.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "scene/NoticeScene.h"
#include "startup/InitialDownloadScene.h"
#include "texture/SpriteFrameCache.h"
#include "texture/SpriteFrame.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/ProgressBar.h"
#include "ui/StringLabelList.h"
#include "ui/TextManager.h"
#include "rules/UnitIllustView.h"

using namespace engine;
using tv2test::LoopbackResourceServer;

namespace {

// Notes each opening of the error notice and then lets the real one open, so a test can check both
// the moment and the scene that follows.
class RecordingDownloadScene : public InitialDownloadScene {
public:
    void openConnectErrorNotice() override {
        ++notices;
        // Read before the base method runs, so the value is the installer's count at the moment
        // the notice is asked for.
        retriesAtNotice = CriFileInstaller::shared()->getRetryCnt();
        InitialDownloadScene::openConnectErrorNotice();
    }
    int notices = 0;
    // Stays at -1 until a notice opens, which keeps "never opened" apart from "opened after no
    // retry".
    int retriesAtNotice = -1;
};

// The screen a download scene is pushed onto, and so the one its pop must lead back to.
class BaseScreen : public GameScene {
public:
    bool isCheckConnectResult() const override { return false; }
};

// Runs the real installer against a loopback server and a temporary storage folder. Tests offer
// files, start the installer and step the screen with frame() or framesUntil().
class InitialDownloadSceneTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2initdl"));
        UserDefault::resetForTests();
        setUserDefaultsReady(true);
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        CriFileSystem::shared()->setRetryMax(0);
        DownloadMstFileList::shared()->setDownloadSuccessFlg(true);
        ASSERT_TRUE(server.start());
    }
    // The order matters: transfers end before their server stops, and the storage folder closes
    // last, when nothing writes to it any more.
    void TearDown() override {
        installer()->resetForTests();  // no transfer left running against the server
        server.stop();
        tv2test::GameWorld::closeLayers();
        kerneltest::KernelFixture::TearDown();
        UserDefault::resetForTests();
        _storage.close();
    }
    static CriFileInstaller* installer() { return CriFileInstaller::shared(); }
    // Puts the file on the server and queues its download to the same name in the storage folder.
    // The tests call it before they start the installer.
    void offer(int id, const std::string& name, const std::string& content) {
        server.addFile("/mst/" + name, content);
        installer()->addLoadFile(_storage.path() + "/" + name, server.url("/mst/" + name), "", 0, id);
    }
    // One frame; the longest frame seen, in wall seconds.
    // The screen's stall and retry clocks run on the frame time, so a frame
    // takes its 1/60 s of the wall clock, as on a device: a loopback transfer
    // slowed by a loaded machine is then no stall.
    void frame() {
        const auto start = std::chrono::steady_clock::now();
        stepFrames(1);
        // Measured before the sleep below, so longestFrame holds the work of a frame and not its
        // waiting time. A retry that blocked would show up here.
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (took > longestFrame) longestFrame = took;
        // The end is reckoned from the start of the frame, so a frame that took 5 ms sleeps for
        // about 11.7 ms more, and one that overran does not sleep at all.
        std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    }
    // Frames until done, for at most the wall seconds.
    bool framesUntil(const std::function<bool()>& done, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the clock, so one that already holds costs no frame, and
        // one met just at the deadline still counts as success.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            frame();
        }
        return true;
    }

    tv2test::HostStorageDir _storage;
    LoopbackResourceServer server;
    double longestFrame = 0;
};

TEST_F(InitialDownloadSceneTest, TheFourthFailureInARowOpensTheNoticeAfterThreeTimedRetriesAndNoFrameBlocks) {
    offer(1, "Ver1_a.dat", "abc");
    // The file keeps answering with status 500, so the first attempt and the three retries after
    // it fail alike.
    server.setFault("/mst/Ver1_a.dat", LoopbackResourceServer::Fault::Status500, -1);
    installer()->start(6, 3);
    RefPtr<RecordingDownloadScene> scene(new RecordingDownloadScene());
    scene->setParam(2);
    runScene(scene.get());
    int frames = 0;
    int lastRetries = 0;
    int framesAtLastRetry = 0;
    // Starts above any gap that can occur, so the first real one replaces it.
    int shortestGap = 1 << 30;
    // A limit on the wall clock, so that a notice which never opens fails the test instead of
    // hanging it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (scene->notices == 0 && std::chrono::steady_clock::now() < end) {
        frame();
        ++frames;
        if (installer()->getRetryCnt() != lastRetries) {
            lastRetries = installer()->getRetryCnt();
            // The first retry has no earlier one to measure from and only sets the mark. Three
            // retries thus give two gaps, and the shorter one is kept.
            if (framesAtLastRetry > 0 && frames - framesAtLastRetry < shortestGap) shortestGap = frames - framesAtLastRetry;
            framesAtLastRetry = frames;
        }
    }
    ASSERT_EQ(scene->notices, 1) << "after " << frames << " frames, " << installer()->getRetryCnt() << " retries";
    EXPECT_EQ(scene->retriesAtNotice, 3) << "the fourth failure opens the notice instead of a fourth retry";
    EXPECT_EQ(scene->getRetryCount(), 0) << "the count starts again after the notice";
    // frame() runs at 60 a second, so sixty frames are the one second the screen must let pass.
    EXPECT_GE(shortestGap, 60) << "a second of frame time between retries";
    EXPECT_LT(longestFrame, 0.5) << "a retry wait must not block the frame";
    EXPECT_FALSE(scene->isClosing());
    // The real notice opens over the download screen.
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<NoticeScene*>(running()) != nullptr; }, 10));
    auto* notice = dynamic_cast<NoticeScene*>(running());
    EXPECT_EQ(notice->getDialogID(), InitialDownloadScene::NOTICE_CONNECT_ERROR);
    EXPECT_EQ(notice->getParentScene(), scene.get());
    EXPECT_EQ(notice->getMessage(), GameScene::getText("CONNECT_ERROR"));
}

TEST_F(InitialDownloadSceneTest, AFinishedInstallPopsTwentyFramesLaterWithOneHundredPercent) {
    offer(1, "Ver1_a.dat", "abc");
    offer(2, "Ver1_b.dat", "defg");
    // Held from the start: the install runs while the base scene comes up.
    server.hold();
    installer()->start(6, 3);
    // The download scene has to be pushed, not run, because its finish is a pop and needs a scene
    // below it.
    RefPtr<BaseScreen> base(new BaseScreen());
    runScene(base.get());
    ASSERT_TRUE(stepUntil([&] { return base->isInitialized(); }, 10));
    RefPtr<InitialDownloadScene> scene(InitialDownloadScene::create());
    scene->setParam(2);
    base->pushScene(scene.get(), false);
    ASSERT_TRUE(stepUntil([&] { return running() == scene.get(); }, 10));
    // Once the server holds a request, the transfer is known to be under way but unable to finish.
    // The twenty frames that follow therefore have to show 0%.
    ASSERT_TRUE(framesUntil([&] { return server.heldCount() > 0; }, 10));
    for (int i = 0; i < 20; ++i) frame();
    ASSERT_EQ(installer()->finishCount(), 0);
    ASSERT_NE(scene->getPercentLabel(), nullptr);
    EXPECT_EQ(scene->getPercentLabel()->getString(), "0%") << "nothing has finished yet";
    server.release();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!scene->isClosing() && std::chrono::steady_clock::now() < end) {
        frame();
        // The release and the end of the first file are some frames apart; until a file counts as
        // finished, the label may not move.
        if (installer()->finishCount() == 0) {
            EXPECT_EQ(scene->getPercentLabel()->getString(), "0%");
        }
    }
    ASSERT_TRUE(scene->isClosing());
    EXPECT_EQ(scene->getPercentText(), "100%");
    EXPECT_EQ(scene->getPercentLabel()->getString(), "100%") << "the label shows what the gauge shows";
    // Goes one frame short of the countdown, nineteen of its twenty, so a pop that came too early
    // would be seen by the next check.
    for (int i = 0; i < InitialDownloadScene::CLOSE_FRAMES - 1; ++i) frame();
    EXPECT_EQ(running(), scene.get()) << "still counting down";
    EXPECT_TRUE(stepUntil([&] { return running() == base.get(); }, 10)) << "popped back to the pushing scene";
}


// The percentage keeps its line under the gauge where the screen holds it,
// and stands whole above the bottom edge of a shorter screen.
class DownloadPercentLine : public InitialDownloadSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(DownloadPercentLine, StandsWholeBelowTheGauge) {
    const int height = GetParam();
    // Replaces the view height from SetUp. It has to come before the scene is created, so that the
    // layout is worked out for this height.
    useView(640, height);
    RefPtr<InitialDownloadScene> scene(InitialDownloadScene::create());
    scene->setParam(2);
    runScene(scene.get());
    ASSERT_TRUE(stepUntil([&] { return scene->getPercentLabel() != nullptr; }, 10));
    const float y = scene->getPercentLabel()->getBaseY();
    // Only the full height has room for the regular line; the shorter screen is held to the two
    // limits below.
    if (height == 1136) EXPECT_FLOAT_EQ(y, InitialDownloadScene::PERCENT_Y);
    // Allows 25 for the height of the line. On the 960 screen y may be 935 at most, while the
    // gauge check asks for at least 927, so the label has just 8 units of play.
    EXPECT_LE(y + 25, float(height)) << "the figure's line inside the screen";
    EXPECT_GE(y, 897 + 30) << "below the gauge";
}
INSTANTIATE_TEST_SUITE_P(Designs, DownloadPercentLine, ::testing::Values(1136, 960));

// ------------------------------------------------------------ the tips

constexpr int kNoTip = 0;
// A picture of one colour in the given size. The tests look at positions and opacity and not at
// what is drawn.
std::string png(int w, int h) { return tv2test::solidPNG(w, h, engine::Color4B(200, 120, 40, 255)); }

// Builds a small archive of unit pictures for the slideshow. Units are added first, then
// bindArchive writes and binds them, and start() runs the scene.
class DownloadTipsTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        if (!tv2test::GLTestContext::acquire())
            GTEST_SKIP() << "EGL/GLES unavailable: " << tv2test::GLTestContext::unavailableReason();
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2tips"));
        UserDefault::resetForTests();
        setUserDefaultsReady(true);
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        CriFileSystem::shared()->setRetryMax(0);
        // Makes the temporary folder the root, so that bindArchive can bind the archive by its
        // bare name.
        criFs_SetRootDirectory(_archives.path().c_str());
        TextManager::shared()->addLines({"MST_DOWNLOAD,Masters", "RESOURCE_DOWNLOAD,Resources"});
        // Set as the last step. After a skip or a failed step it is still false, and TearDown
        // leaves alone what was never opened.
        _opened = true;
    }
    void TearDown() override {
        if (_opened) {
            tv2test::GameWorld::reset();  // the loader goes before the root it read
            SpriteFrameCache::getInstance()->removeSpriteFrames();
            criFs_SetRootDirectory("");
        }
        kerneltest::KernelFixture::TearDown();
        if (_opened) {
            UserDefault::resetForTests();
            _storage.close();
        }
    }
    // A unit row and its explanation; picture: its full illustration goes
    // into the archive.
    void addUnit(int id, int dictionaryFlag, const std::string& comment, bool picture) {
        // The unit row and the explanation are separate records joined by the unit ID. The flag
        // sits on the one, the comment on the other, and the picture is a file, so each condition
        // for a tip can be broken on its own.
        auto* unit = new UnitMst();
        unit->setUnitID(id);
        unit->setUnitName("unit" + std::to_string(id));
        unit->setDictionaryFlag(dictionaryFlag);
        UnitMstList::shared()->addObject(unit);
        auto* explain = new UnitExplainMst();
        explain->setUnitID(id);
        explain->setDownloadComment(comment);
        UnitExplainMstList::shared()->addObject(id, explain);
        // The path comes from the game's own function, so the scene finds the picture where it
        // looks for it. It must be added before bindArchive writes the archive.
        if (picture) _writer.add(GameUtils::getUnitIllsImageFromResource(id, "full"), png(40, 60));
    }
    // The product logo, the pictures added and the tip frame as a sprite frame.
    void bindArchive() {
        // The logo goes in even when no unit has a picture, since the scene shows it with and
        // without a slideshow.
        _writer.add(InitialDownloadScene::LOGO_PATH, png(200, 80));
        ASSERT_TRUE(_writer.write(_archives.file("tips.cpk")));
        FileManager::shared()->bindCpkAndWait("tips.cpk");
        Texture2D* fill = GraphicUtils::getFillTexture();
        ASSERT_NE(fill, nullptr);
        // The dialog and gauge frames are looked up by name, and a piece of the fill texture, 8 by
        // 8, is enough for each.
        for (const char* name : {InitialDownloadScene::DIALOG_FRAME, InitialDownloadScene::GAUGE_FRAME,
                                 InitialDownloadScene::GAUGE_BAR}) {
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(fill, Rect(0, 0, 8, 8)),
                                                            name);
        }
    }
    RefPtr<InitialDownloadScene> start(int param) {
        RefPtr<InitialDownloadScene> scene(InitialDownloadScene::create());
        // The parameter is set before the scene runs because the title depends on it: 1 shows the
        // resources line and 2 the masters line.
        scene->setParam(param);
        runScene(scene.get());
        EXPECT_TRUE(stepUntil([&] { return scene->isInitialized(); }, 10));
        return scene;
    }
    static int state(const RefPtr<InitialDownloadScene>& scene) { return scene->getTipState(); }

    tv2test::HostStorageDir _storage;
    tv2test::ScopedTempDir _archives;
    // Collects the pictures until bindArchive writes them out together.
    cri::CpkWriter _writer;
    bool _opened = false;
};

TEST_F(DownloadTipsTest, WithoutAnyTipPictureThereIsNoSlideshowAndTheLogoStandsInTheMiddle) {
    // This unit has the flag and a comment, so the missing picture alone keeps it out of the
    // slideshow.
    addUnit(101, 1, "a comment without a picture", false);
    ASSERT_NO_FATAL_FAILURE(bindArchive());
    RefPtr<InitialDownloadScene> scene = start(2);
    EXPECT_FALSE(scene->isShowTips());
    EXPECT_TRUE(scene->getTips().empty());
    ASSERT_NE(scene->getLogo(), nullptr);
    // With a canvas 640 wide this is (320, 300), at full size. With a slideshow the logo moves to
    // a corner and shrinks to 0.4.
    EXPECT_EQ(scene->getLogo()->getPositionUI(), Vec2(CommonUtils::getGameCanvasWidth() / 2.0f, 300));
    EXPECT_FLOAT_EQ(scene->getLogo()->getScale(), 1.0f);
    ASSERT_NE(scene->getProgressBar(), nullptr);
    EXPECT_EQ(scene->getProgressBar()->getUIPosition(), Vec2(85, 897));
    EXPECT_FLOAT_EQ(scene->getProgressBar()->getBaseWidth(), 368);
    EXPECT_EQ(scene->getTitleLabel()->getString(), "Masters") << "param 2: the masters";
    stepFrames(30);
    EXPECT_EQ(state(scene), kNoTip);
    EXPECT_EQ(scene->getUnitView(), nullptr) << "no tip is ever made";
}

TEST_F(DownloadTipsTest, OneSingleTipFadesInShowsFadesOutAndIsMadeAgain) {
    addUnit(101, 1, "the only tip", true);
    // The three units from here on each miss one condition: 102 the dictionary flag, 103 the
    // comment and 104 the picture. Unit 101 is the only one left.
    addUnit(102, 0, "not in the dictionary", true);
    addUnit(103, 1, "", true);
    addUnit(104, 1, "no picture", false);
    ASSERT_NO_FATAL_FAILURE(bindArchive());
    RefPtr<InitialDownloadScene> scene = start(1);
    EXPECT_EQ(scene->getTitleLabel()->getString(), "Resources") << "param 1: the resources";
    ASSERT_TRUE(scene->isShowTips());
    ASSERT_EQ(scene->getTips().size(), 1u) << "only a dictionary unit with a comment and its picture";
    EXPECT_EQ(scene->getTips()[0]->getUnitID(), 101);
    ASSERT_NE(scene->getLogo(), nullptr);
    EXPECT_EQ(scene->getLogo()->getPositionUI(), Vec2(130, 40)) << "the corner beside the slideshow";
    EXPECT_FLOAT_EQ(scene->getLogo()->getScale(), 0.4f);

    ASSERT_TRUE(stepUntil([&] { return state(scene) == InitialDownloadScene::TIP_FADE_IN; }, 5));
    // Keeps the first view alive after the scene lets go of it, so that its parents can be checked
    // at the end.
    RefPtr<UnitIllustView> first(scene->getUnitView());
    ASSERT_TRUE(first);
    ASSERT_NE(first->getSprite(), nullptr);
    GameLayer* layer = LayerManager::getInstance()->get(InitialDownloadScene::LAYER);
    // The view belongs to the scene but its picture to the layer. Taking the view away does not by
    // itself remove the picture, so both are checked again after the change.
    EXPECT_EQ(first->getSprite()->getParent(), layer);
    EXPECT_EQ(first->getParent(), scene.get()) << "the view is added to the scene";
    EXPECT_EQ(scene->getUnitNameLabel()->getString(), "unit101");
    EXPECT_EQ(scene->getTipLabel()->getString(), "the only tip");
    ASSERT_NE(scene->getDialogSprite(), nullptr);
    EXPECT_EQ(scene->getTipOpacity(), 0);

    // Fade in: 5 a frame on all four.
    int frames = 0;
    while (state(scene) == InitialDownloadScene::TIP_FADE_IN && frames < 100) {
        const int before = scene->getTipOpacity();
        stepFrames(1);
        ++frames;
        // The opacity goes from 0 to 255 in steps of 5, which makes the 51 frames expected below.
        // The min keeps the value within range.
        EXPECT_EQ(scene->getTipOpacity(), std::min(before + 5, 255));
        EXPECT_EQ(first->getSprite()->getOpacity(), scene->getTipOpacity());
        EXPECT_EQ(scene->getDialogSprite()->getOpacity(), scene->getTipOpacity());
    }
    EXPECT_EQ(frames, 51);
    EXPECT_EQ(state(scene), InitialDownloadScene::TIP_SHOW);
    // Shown until the counter passes 180.
    frames = 0;
    while (state(scene) == InitialDownloadScene::TIP_SHOW && frames < 400) {
        stepFrames(1);
        ++frames;
    }
    // The exact number pins down both the comparison with 180 and the frame on which the counter
    // starts.
    EXPECT_EQ(frames, 182);
    EXPECT_EQ(state(scene), InitialDownloadScene::TIP_FADE_OUT);
    frames = 0;
    while (state(scene) == InitialDownloadScene::TIP_FADE_OUT && frames < 100) {
        stepFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 51);
    EXPECT_EQ(scene->getTipOpacity(), 0);
    EXPECT_EQ(first->getSprite()->getOpacity(), 0);
    EXPECT_EQ(state(scene), InitialDownloadScene::TIP_NEXT);

    // Next wraps to the same tip, which is made again.
    stepFrames(1);
    // Each state takes a frame of its own: this one only moves the index on, from 0 round to 0
    // with a single tip, and the next one builds the view.
    EXPECT_EQ(state(scene), InitialDownloadScene::TIP_CREATE);
    EXPECT_EQ(scene->getTipIndex(), 0);
    stepFrames(1);
    EXPECT_EQ(state(scene), InitialDownloadScene::TIP_FADE_IN);
    // Since the first view is still held, the new one cannot have been given its address, so
    // unequal pointers do mean a new object.
    ASSERT_NE(scene->getUnitView(), first.get()) << "a new view";
    EXPECT_EQ(first->getParent(), nullptr) << "the old view left the scene";
    EXPECT_EQ(first->getSprite()->getParent(), nullptr) << "its picture left the layer";
    ASSERT_NE(scene->getUnitView()->getSprite(), nullptr);
    EXPECT_EQ(scene->getUnitView()->getSprite()->getParent(), layer);
    EXPECT_EQ(scene->getTipOpacity(), 0);
}

TEST_F(DownloadTipsTest, TheTipsAreShuffledBySwappingEachPositionWithOneDrawnUpToIt) {
    for (int id = 201; id <= 208; ++id) addUnit(id, 1, "tip " + std::to_string(id), true);
    ASSERT_NO_FATAL_FAILURE(bindArchive());
    std::vector<int> expected;
    // Takes the starting order from the list itself, so the test does not depend on how the list
    // sorts its units.
    for (UnitExplainMst* tip : UnitExplainMstList::shared()->getDownloadCommnetList())
        expected.push_back(tip->getUnitID());
    ASSERT_EQ(expected.size(), 8u);
    const std::vector<int> unshuffled = expected;
    constexpr uint32_t kSeed = 20261228;
    // Repeats the scene's shuffle with a generator of its own. How a distribution turns its draws
    // into numbers is up to the standard library, so the generator, the distribution type and the
    // order of draws must match the scene's.
    std::mt19937 replay(kSeed);
    // Position 0 has nothing before it to swap with, so eight tips take seven picks. The range
    // includes i itself: at i = 1 a pick of 0 swaps the first two and a pick of 1 leaves them.
    for (size_t i = 1; i < expected.size(); ++i) {
        std::uniform_int_distribution<size_t> pick(0, i);
        std::swap(expected[i], expected[pick(replay)]);
    }
    ASSERT_NE(expected, unshuffled) << "a seed that moves something";

    // Must come before create(), because the tips are already shuffled when it returns; the scene
    // is never run here.
    InitialDownloadScene::seedTipShuffle(kSeed);
    RefPtr<InitialDownloadScene> scene(InitialDownloadScene::create());
    std::vector<int> shown;
    for (const auto& tip : scene->getTips()) shown.push_back(tip->getUnitID());
    EXPECT_EQ(shown, expected);

    // Seeded once: the next screen's shuffle goes on with the same
    // generator over the list in its own order.
    std::vector<int> second = unshuffled;
    // The replay generator is not seeded again and goes on where the first shuffle stopped. It
    // starts from the unshuffled order, because a screen's shuffle must not change the shared
    // list.
    for (size_t i = 1; i < second.size(); ++i) {
        std::uniform_int_distribution<size_t> pick(0, i);
        std::swap(second[i], second[pick(replay)]);
    }
    RefPtr<InitialDownloadScene> next(InitialDownloadScene::create());
    shown.clear();
    for (const auto& tip : next->getTips()) shown.push_back(tip->getUnitID());
    EXPECT_EQ(shown, second);
}

}  // namespace
