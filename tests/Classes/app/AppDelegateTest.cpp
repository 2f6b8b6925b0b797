#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "HostStorageDir.h"
#include "../scenekernel/KernelFixture.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "core/GLView.h"
#include "Cri/CriAtom.h"
#include "Cri/CriFs.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "lib/cri/CriFileLoader.h"
#include "lib/cri/CriLibraryContextManager.h"
#include "lib/cri/FileManager.h"
#include "Android/host/HostJavaSide.h"
#include "master/DataMstManager.h"
#include "master/MstFixedTexts.h"
#include "master/PassiveSkillMst.h"
#include "master/ResourceVersionMstList.h"
#include "master/VersionInfo.h"
#include "player/LocalSaveData.h"
#include "protocol/BaseRequest.h"
#include "player/UserState.h"
#include "Android/BridgeNames.h"
#include "Android/jni/JniSupport.h"
#include "platform/UserDefault.h"
#include "platform/FileUtils.h"
#include "app/AdjustUtils.h"
#include "app/AppDelegate.h"
#include "common/CommonUtils.h"
#include "ui/LayerManager.h"
#include "common/SaveUtils.h"
#include "common/Screen.h"
#include "scene/StartupScene.h"
#include "ui/StatusBar.h"
#include "common/Talvessa2JNI.h"
#include "ui/TextManager.h"
#include "ui/TouchComponent.h"

namespace {

using engine::Platform;
using engine::ResolutionPolicy;

struct ResolutionCase {
    Platform platform;
    float width, height;
    float designWidth, designHeight;
    ResolutionPolicy policy;
    int aspectType;  // 0: not set
};
void PrintTo(const ResolutionCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class ResolutionTable : public kerneltest::KernelFixture, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(ResolutionTable, PicksDesignSizePolicyAndAspectType) {
    const ResolutionCase& c = GetParam();
    const auto choice = AppDelegate::chooseResolution(c.platform, c.width, c.height);
    EXPECT_FLOAT_EQ(choice.design.width, c.designWidth);
    EXPECT_FLOAT_EQ(choice.design.height, c.designHeight);
    EXPECT_EQ(choice.policy, c.policy);
    EXPECT_EQ(choice.aspectType, c.aspectType);

    // And initResolution applies it to the view and stores the type in the
    // session state; the iPhone row leaves the stored type as it was.
    UserState::shared()->setDeviceAspectType(99);
    engine::GLView* view = useView(c.width, c.height);
    view->setPlatform(c.platform);
    AppDelegate().initResolution();
    EXPECT_EQ(view->getResolutionPolicy(), c.policy);
    EXPECT_FLOAT_EQ(view->getDesignResolutionSize().height, c.designHeight);
    const int stored = c.aspectType != 0 ? c.aspectType : 99;
    EXPECT_EQ(UserState::shared()->getDeviceAspectType(), stored);
    // Odd types draw our own status bar.
    EXPECT_EQ(CommonUtils::isDrawStatusBar(), stored % 2 != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ResolutionTable,
    ::testing::Values(
        // r = 177
        ResolutionCase{Platform::Android, 1080, 1920, 640, 1136, ResolutionPolicy::SHOW_ALL, 3},
        // r = 133, tall enough
        ResolutionCase{Platform::Android, 1536, 2048, 640, 1136, ResolutionPolicy::FIXED_HEIGHT, 3},
        // r = 150, lower than 1136
        ResolutionCase{Platform::Android, 640, 960, 640, 960, ResolutionPolicy::SHOW_ALL, 4},
        // r = 160 wins over the height test
        ResolutionCase{Platform::Android, 720, 1152, 640, 1136, ResolutionPolicy::SHOW_ALL, 9},
        ResolutionCase{Platform::Android, 600, 960, 640, 1136, ResolutionPolicy::SHOW_ALL, 9},
        // r = 205 is the last show-all ratio, 207 is past it
        ResolutionCase{Platform::Android, 1440, 2960, 640, 1136, ResolutionPolicy::SHOW_ALL, 3},
        ResolutionCase{Platform::Android, 1080, 2240, 640, 1136, ResolutionPolicy::FIXED_HEIGHT, 3},
        // r = 166 between the bounds
        ResolutionCase{Platform::Android, 1200, 2000, 640, 1136, ResolutionPolicy::SHOW_ALL, 3},
        // the two platform rows come first
        ResolutionCase{Platform::IPad, 1536, 2048, 852, 1136, ResolutionPolicy::EXACT_FIT, 17},
        ResolutionCase{Platform::IPhone, 640, 960, 640, 1136, ResolutionPolicy::SHOW_ALL, 0}));

// The launch reads the key-value store: a fresh store over a temporary
// directory, with the host Java side behind it.
class AppDelegateTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        KernelFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(storage.open("tv2kernel"));
        engine::UserDefault::resetForTests();
    }
    void TearDown() override {
        CommonUtils::setAppExitPreparation(nullptr);
        MstFixedTexts::setSource(nullptr);
        BaseRequest::setTutorialEndCheck(nullptr);
        TextManager::shared()->clear();
        CriLibraryContextManager::shared()->restContext();
        engine::FileUtils::getInstance()->setSearchPaths(std::vector<std::string>());
        Talvessa2JNI::unregisterNatives();
        engine::UserDefault::resetForTests();
        storage.close();
        KernelFixture::TearDown();
    }
    // The first master table the build registers, or "".
    static std::string firstRegisteredMaster() {
        for (const auto& entry : DataMstManager::registrationTable()) {
            if (entry.loader) return entry.loader()->getMstName();
        }
        return "";
    }
    tv2test::HostStorageDir storage;
};

TEST_F(AppDelegateTest, LaunchCreatesTheViewAndRunsTheFirstSceneThroughTheSceneManager) {
    engine::ScopedSetting w("engine.frame_width", "1080");
    engine::ScopedSetting h("engine.frame_height", "2240");
    engine::FileUtils::getInstance()->addSearchPath("stale/dir");
    const std::string master = firstRegisteredMaster();
    SaveUtils::saveUserDefaults("parent_mst_version", "41");
    SaveUtils::saveUserDefaults("parent_resource_version", "12");
    if (!master.empty()) SaveUtils::saveUserDefaults(master, "7");
    SaveUtils::saveKeyChain(LocalSaveData::kKeyChainService, "u-1001",
                            "keychain_data_handle_name:Mira,keychain_data_contact_id:C-77,"
                            "keychain_data_model_change_cnt:2,");

    engine::LogCapture log;
    AppDelegate app;
    ASSERT_TRUE(app.launch());

    engine::GLView* view = director()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "Talvessa2");
    EXPECT_EQ(view->getFrameSize(), engine::Size(1080, 2240));
    EXPECT_EQ(view->getResolutionPolicy(), ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(UserState::shared()->getDeviceAspectType(), 3);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 0.016666668);
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 1.0f);
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(),
              std::vector<std::string>{engine::Settings::shared().get("game.resource_dir") + "/"});
    EXPECT_TRUE(CriLibraryContextManager::shared()->hasContext());
    EXPECT_TRUE(AdjustSdk::isProductionStart());
    EXPECT_EQ(AdjustSdk::getLogLevel(), 6);
    EXPECT_TRUE(NativeCallbackHandler::sharedHandler()->isInitialized());
    EXPECT_FLOAT_EQ(Screen::WindowHeight(), 1136);
    EXPECT_FLOAT_EQ(Screen::WindowWidth(), director()->getWinSize().width);
    EXPECT_EQ(LayerManager::getInstance()->getCount(), 107u);
    // Aspect type 3 is odd: the status bar is ours to draw.
    EXPECT_TRUE(StatusBar::shared()->isInitialized());
    EXPECT_TRUE(isUserDefaultsReady());
    // The saved account and versions came back through the local save.
    LocalSaveData* save = LocalSaveData::shared();
    EXPECT_EQ(save->getUserID(), "u-1001");
    EXPECT_EQ(save->getHandleName(), "Mira");
    EXPECT_EQ(save->getContactID(), "C-77");
    EXPECT_EQ(save->getModelChangeCnt(), 2);
    EXPECT_EQ(ResourceVersionMstList::shared()->getParentResourceVersion(), 12);
    EXPECT_EQ(VersionInfoList::shared()->getParentMstVersion(), 41);
    if (!master.empty()) {
        ASSERT_NE(VersionInfoList::shared()->getObject(master), nullptr);
        EXPECT_EQ(VersionInfoList::shared()->getObject(master)->getVersion(), 7);
    }

    EXPECT_EQ(running(), nullptr);  // handed over, shown from the next frame
    stepFrames(1);
    auto* startup = dynamic_cast<StartupScene*>(running());
    ASSERT_NE(startup, nullptr);
    EXPECT_TRUE(startup->isInitialized());
    EXPECT_TRUE(log.contains("view created: title \"Talvessa2\", frame 1080x2240 pixels"));
    EXPECT_TRUE(log.contains("aspect type 3"));
    EXPECT_TRUE(log.contains("run first scene: StartupScene"));
    // The natives are exported and the Java side's bridge is there.
    EXPECT_TRUE(jni::JavaSide::shared().hasNative(device::kBridgeClass, "backButtonCallback", "()V"));
    EXPECT_TRUE(log.contains("Java side ready"));
    EXPECT_FALSE(log.contains("take their defaults"));
    // The account id is the player's: the launch does not print it.
    EXPECT_EQ(log.joined().find("u-1001"), std::string::npos);
    // The app token is a secret: the launch never prints it.
    EXPECT_EQ(log.joined().find(engine::Settings::shared().get("device.attribution_app_token")), std::string::npos);
}

// The launch connects the exit preparation: an app exit resets the sound
// player, the archive loader and the library context before the Java side ends the app.
TEST_F(AppDelegateTest, AnAppExitAfterTheLaunchResetsTheLibraryContext) {
    AppDelegate app;
    ASSERT_TRUE(app.launch());
    ASSERT_TRUE(CriLibraryContextManager::shared()->hasContext());
    EXPECT_TRUE(criFs_IsInitialized());
    EXPECT_TRUE(AdxSoundPlayer::shared()->isInitialized());
    EXPECT_TRUE(FileManager::shared()->hasLoader());
    EXPECT_EQ(FileManager::loader()->getLastingBinds().size(), 4u);

    CommonUtils::appExit();
    EXPECT_FALSE(CriLibraryContextManager::shared()->hasContext());
    EXPECT_FALSE(criFs_IsInitialized());
    EXPECT_FALSE(criAtomEx_IsInitialized());
    EXPECT_EQ(AdxSoundPlayer::shared()->getInitState(), 0);
    EXPECT_FALSE(FileManager::shared()->hasLoader());
    EXPECT_TRUE(device::HostJavaSide::shared().exitRequested());
}

TEST_F(AppDelegateTest, LaunchKeepsAViewTheEngineAlreadyHas) {
    engine::GLView* own = useView(640, 960);
    AppDelegate app;
    ASSERT_TRUE(app.launch());
    EXPECT_EQ(director()->getOpenGLView(), own);
    EXPECT_EQ(own->getDesignResolutionSize(), engine::Size(640, 960));
    EXPECT_EQ(UserState::shared()->getDeviceAspectType(), 4);
    // Aspect type 4 is even: no status bar of our own.
    EXPECT_FALSE(CommonUtils::isDrawStatusBar());
    EXPECT_FALSE(StatusBar::shared()->isInitialized());
}

TEST_F(AppDelegateTest, LaunchWithoutTheJavaSideSaysDeviceCallsTakeTheirDefaults) {
    storage.host().uninstall();
    engine::LogCapture log;
    AppDelegate app;
    ASSERT_TRUE(app.launch());
    EXPECT_TRUE(log.contains("take their defaults"));
    // The launch still ends with the first scene; nothing was restored.
    EXPECT_FALSE(LocalSaveData::shared()->hasUserID());
    stepFrames(1);
    EXPECT_NE(dynamic_cast<StartupScene*>(running()), nullptr);
}

TEST_F(AppDelegateTest, AsksForFullColourDepthAndStencil) {
    AppDelegate app;
    app.initGLContextAttrs();
    const engine::GLContextAttrs attrs = engine::GLView::getGLContextAttrs();
    EXPECT_EQ(attrs.redBits, 8);
    EXPECT_EQ(attrs.greenBits, 8);
    EXPECT_EQ(attrs.blueBits, 8);
    EXPECT_EQ(attrs.alphaBits, 8);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
}

// A screen that counts the life-cycle calls of the app.
class PausingScene : public kerneltest::RecordingScene<GameScene> {
public:
    int pauses = 0, resumes = 0;
    void onPause() override { ++pauses; }
    void onResume() override { ++resumes; }
};

class BackgroundTest : public AppDelegateTest {
protected:
    void SetUp() override {
        AppDelegateTest::SetUp();
        useView(640, 1136);
        cancelListener = director()->getEventDispatcher()->addCustomEventListener(
            TouchComponent::CANCEL_EVENT, [this](engine::EventCustom*) { ++cancels; });
        CriLibraryContextManager::shared()->initLibraryContext();
        AdjustUtils::startAtLaunch();
    }
    // What every move to the background or foreground does, whatever the
    // running scene: animation, touch cancels, attribution SDK, CRI context.
    void expectInBackground(bool background, int cancelCount) {
        EXPECT_EQ(director()->isAnimating(), !background);
        EXPECT_EQ(cancels, cancelCount);
        EXPECT_EQ(AdjustSdk::isPaused(), background);
        EXPECT_EQ(CriLibraryContextManager::shared()->isSuspended(), background);
    }
    engine::EventListenerCustom* cancelListener = nullptr;
    int cancels = 0;
    AppDelegate app;
};

TEST_F(BackgroundTest, BackgroundAndForegroundReachTheRunningScreen) {
    engine::RefPtr<PausingScene> scene(new PausingScene());
    runScene(scene.get());

    app.enterBackground();
    EXPECT_EQ(scene->pauses, 1);
    expectInBackground(true, 1);

    app.enterForeground();
    EXPECT_EQ(scene->resumes, 1);
    expectInBackground(false, 2);
}

TEST_F(BackgroundTest, AnEngineSceneOnlySkipsTheSceneCall) {
    runScene();
    app.enterBackground();
    expectInBackground(true, 1);
    app.enterForeground();
    expectInBackground(false, 2);
}

// The master tables get their fixed texts from the text table only
// through what the launch installs.
TEST_F(AppDelegateTest, TheLaunchHandsTheTextTableToTheMasterTables) {
    MstFixedTexts::setSource(nullptr);
    TextManager::shared()->addLines({"NO_LEADER_SKILL,No leader skill"});
    EXPECT_EQ(LeaderSkillMst::GetSkillName(nullptr), "");
    AppDelegate app;
    ASSERT_TRUE(app.launch());
    TextManager::shared()->addLines({"NO_LEADER_SKILL,No leader skill"});
    EXPECT_EQ(LeaderSkillMst::GetSkillName(nullptr), "No leader skill");
    EXPECT_EQ(MstFixedTexts::get("NO_SUCH_TEXT_KEY"), "");
}

TEST_F(AppDelegateTest, TheDebugBootSceneIsAFreshStartupScene) {
    StartupScene* a = AppDelegate::createDebugBootScene("whatever");
    StartupScene* b = AppDelegate::createDebugBootScene("");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getMySceneID(), 1);
}

}  // namespace
