/*
 * Takes the process from no view to a running first scene, then relays background and foreground
 * changes to that scene and the libraries. The launch works in stages that build on each other:
 * view and resolution, libraries and layers, registration of scenes and hooks, restored save data,
 * and last the first scene. Features meet through makers and sources installed here, which lets
 * one scene directory open another's screens without including it. Most state lives in singletons;
 * the class itself holds none.
 */
#include "app/AppDelegate.h"

#include <string>
#include <vector>

#include "app/DevtoolsEntries.h"
#include "base/Log.h"
#include "devtools/DevTalk.h"
#include "devtools/DevtoolsScenes.h"
#include "base/Settings.h"
#include "core/Director.h"
#include "lib/anime/AnimeSetup.h"
#include "lib/cri/CriFileInstaller.h"
#include "lib/cri/CriLibraryContextManager.h"
#include "master/DataMstManager.h"
#include "master/ResourceVersionMstList.h"
#include "master/VersionInfo.h"
#include "platform/FileUtils.h"
#include "player/LocalSaveData.h"
#include "player/PlayerStores.h"
#include "player/UserState.h"
#include "app/AdjustUtils.h"
#include "app/LaunchHooks.h"
#include "app/GameResets.h"
#include "scene/BaseScene.h"
#include "common/CommonUtils.h"
#include "scene/FrameworkScenes.h"
#include "script/ScriptScenes.h"
#include "ui/LayerManager.h"
#include "app/NativeCallbackHandler.h"
#include "scene/SceneManager.h"
#include "scene/SceneUtils.h"
#include "common/Screen.h"
#include "scene/StartupScene.h"
#include "ui/StatusBar.h"
#include "common/Talvessa2JNI.h"
#include "startup/StartupScenes.h"
#include "home/HomeScenes.h"
#include "arena/ArenaScenes.h"
#include "unit/UnitScenes.h"
#include "item/ItemScenes.h"
#include "town/TownScenes.h"
#include "account/AccountScenes.h"
#include "mission/MissionRepeatOptionScene.h"
#include "mission/MissionResultRepeatCheckScene.h"
#include "mission/MissionResultScenes.h"
#include "quest/MissionStartScene.h"
#include "quest/MissionUtils.h"
#include "quest/QuestScenes.h"
#include "quest/ArenaPartyEditScenes.h"
#include "tutorial/TutorialScenes.h"
#include "summon/SummonScenes.h"
#include "ui/TouchComponent.h"
#include "battle/minigame/DefenceGames.h"
#include "battle/minigame/XQBActionGames.h"
#include "battle/overlay/BattleOverlayScene.h"
#include "battle/view/BattleEffectList.h"

using namespace engine;

namespace {
const char* kTag = "AppDelegate";

// The screen's height-to-width ratio in hundredths, truncated.
int heightRatio(float width, float height) {
    // The negated tests also catch NaN, so a bad frame size gives 0 instead of a division by zero.
    if (!(width > 0) || !(height > 0)) return 0;
    // Truncation makes near ratios equal: 640x1136 gives 177.5 and 1080x1920 gives 177.7, and both
    // become 177.
    return static_cast<int>(height / width * 100.0f);
}
}  // namespace

const char* AppDelegate::resolutionPolicyName(ResolutionPolicy policy) {
    // Having no default label lets the compiler warn when a new policy is left out here. UNKNOWN,
    // or a value outside the enumeration, falls through to the text below.
    switch (policy) {
        case ResolutionPolicy::EXACT_FIT: return "exact fit";
        case ResolutionPolicy::NO_BORDER: return "no border";
        case ResolutionPolicy::SHOW_ALL: return "show all";
        case ResolutionPolicy::FIXED_HEIGHT: return "fixed height";
        case ResolutionPolicy::FIXED_WIDTH: return "fixed width";
        case ResolutionPolicy::UNKNOWN: break;
    }
    return "none (one unit per pixel)";
}

// The first matching rule wins, so the order is part of the result. On a platform other than the
// two Apple ones, 800x1280 has ratio 160 and gets type 9; 480x800 has ratio 166 but is under 1136
// high and gets 640x960 with type 4; 1080x1920 has ratio 177 and gets type 3.
AppDelegate::ResolutionChoice AppDelegate::chooseResolution(Platform platform, float frameWidth, float frameHeight) {
    const int r = heightRatio(frameWidth, frameHeight);
    const Size tall(640, 1136);
    // 852 by 1136 is exactly 3:4, so a frame of that shape is filled without distortion even under
    // the exact fit.
    if (platform == Platform::IPad) return {Size(852, 1136), ResolutionPolicy::EXACT_FIT, 17};
    // The only choice with aspect type 0.
    if (platform == Platform::IPhone) return {tall, ResolutionPolicy::SHOW_ALL, 0};
    // Has to come before the height test: a 640x1024 frame has ratio 160 and gets type 9 here, but
    // would get type 4 from the next line.
    if (r == 160) return {tall, ResolutionPolicy::SHOW_ALL, 9};
    if (frameHeight < 1136) return {Size(640, 960), ResolutionPolicy::SHOW_ALL, 4};
    if (r == 177) return {tall, ResolutionPolicy::SHOW_ALL, 3};
    // Ratios from 161 to 205 keep the whole design visible. Wider or taller shapes go by height
    // instead: 1536x2048 gives 133 and 1080x2400 gives 222.
    if (r < 161 || r > 205) return {tall, ResolutionPolicy::FIXED_HEIGHT, 3};
    return {tall, ResolutionPolicy::SHOW_ALL, 3};
}

// Needs the view to be set on the director; without one it logs an error and changes neither the
// resolution nor the stored aspect type.
void AppDelegate::initResolution() {
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) {
        ENGINE_LOGE(kTag, "initResolution: no view");
        return;
    }
    const Size frame = view->getFrameSize();
    const ResolutionChoice choice = chooseResolution(view->getPlatform(), frame.width, frame.height);
    view->setDesignResolutionSize(choice.design.width, choice.design.height, choice.policy);
    if (choice.aspectType != 0) UserState::shared()->setDeviceAspectType(choice.aspectType);
    // Read after the design resolution is set, so the log shows the size the director reports
    // under the new policy.
    const Size win = Director::getInstance()->getWinSize();
    const char* policy = resolutionPolicyName(choice.policy);
    if (choice.aspectType != 0) {
        ENGINE_LOGI(kTag, "design resolution %.0fx%.0f, %s (window %.0fx%.0f), aspect type %d", choice.design.width,
                    choice.design.height, policy, win.width, win.height, choice.aspectType);
    } else {
        ENGINE_LOGI(kTag, "design resolution %.0fx%.0f, %s (window %.0fx%.0f), aspect type not set",
                    choice.design.width, choice.design.height, policy, win.width, win.height);
    }
}

bool AppDelegate::applicationDidFinishLaunching() {
    // On a device the Java side reaches the native methods as soon as the
    // library is loaded, so they are in place before anything else runs.
    Talvessa2JNI::startUp();
#if TV2_DEV_CONSOLE
    std::string topics;
    // The separator goes before each topic but the first, so topics a and b give "a b".
    for (const std::string& topic : registerDevTalkTopics()) topics += (topics.empty() ? "" : " ") + topic;
    ENGINE_LOGI(kTag, "console topics: %s", topics.c_str());
#endif
    Director* director = Director::getInstance();
    // A view that is already set is kept, and one is created only when there is none. The steps
    // below, initResolution above all, rely on a view being present.
    if (!director->getOpenGLView()) {
        director->setOpenGLView(GLView::create(WINDOW_TITLE));
        const Size frame = director->getOpenGLView()->getFrameSize();
        ENGINE_LOGI(kTag, "view created: title \"%s\", frame %.0fx%.0f pixels", WINDOW_TITLE, frame.width,
                    frame.height);
    }
    // The interval is in seconds and comes to about 60 frames a second.
    director->setAnimationInterval(FRAME_INTERVAL);
    initResolution();
    director->setContentScaleFactor(1.0f);
    // The package's assets are the one place resource names resolve.
    FileUtils::getInstance()->setSearchPaths({Settings::shared().get("game.resource_dir")});
    CriLibraryContextManager::shared()->initLibraryContext();
    // Installed right after the context is set up. The lambda captures nothing and looks the
    // manager up when it runs, so it holds no pointer that could go stale.
    CommonUtils::setAppExitPreparation([] { CriLibraryContextManager::shared()->restContext(); });
    AdjustUtils::startAtLaunch();
    NativeCallbackHandler::sharedHandler()->initialize();
    Screen::setWindowSize(0, 0);
    LayerManager::getInstance()->init(LayerManager::LAYER_COUNT);
    if (CommonUtils::isDrawStatusBar()) StatusBar::shared()->init();

    // Constructed here but run only at the end, so its constructor cannot count on the
    // registrations or the restored save data below.
    auto* startup = new StartupScene();
    // Set twice in a row, as it always was; the readers only look at the value.
    setUserDefaultsReady(true);
    setUserDefaultsReady(true);
    registerPlayerStores();
    registerLaunchHooks();
    // Only records the reset functions; none of them runs during the launch.
    registerGameResets();
    registerAnimePlayers();
    // Every feature directory registers its scene creators before the first scene.
    registerFrameworkScenes();
    registerScriptScenes();
    registerStartupScenes();
    registerHomeScenes();
    registerDevtoolsScenes();
    registerAccountScenes();
    registerQuestScenes();
    registerArenaPartyEditScenes();
    registerTutorialScenes();
    registerSummonScenes();
    registerBattleEffects();
    registerUnitScenes();
    registerItemScenes();
    registerTownScenes();
    registerBattleOverlays();
    registerDefenceGames();
    registerXqbActionGames();
    registerMissionResultScenes();
    registerMissionBattleScenes();
    registerArenaScenes();
    // Does nothing in builds with NDEBUG defined, so the call needs no condition here.
    installDevtoolsEntries();
    // Lets the repeat check open a mission start without knowing that scene's class. Each call
    // makes a new scene and sets its parameters before handing it over, since the caller sees only
    // a GameScene.
    MissionResultRepeatCheckScene::setMissionStartMaker([](int deckKind, int functionType) -> GameScene* {
        auto* start = new MissionStartScene();
        start->setParam(deckKind, functionType, false);
        return start;
    });
    // The bounds are asked for on each call, so they follow the current MissionUtils values and
    // not those at launch. The four values fill Bounds by position: repeat count minimum and
    // maximum, then dia count minimum and maximum.
    MissionRepeatOptionScene::setRepeatBoundsSource([] {
        return MissionRepeatOption::Bounds{MissionUtils::getMissionRepeatMinRepeatCount(),
                                           MissionUtils::getMissionRepeatMaxRepeatCount(),
                                           MissionUtils::getMissionRepeatMinUseDiaCount(),
                                           MissionUtils::getMissionRepeatMaxUseDiaCount()};
    });
    // Collected after the registrations above, so the log shows the ids the launch leaves in
    // place; ids 3 and 12 would print as "3 12".
    std::string sceneIds;
    for (int id : SceneUtils::getRegisteredIds()) sceneIds += (sceneIds.empty() ? "" : " ") + std::to_string(id);
    ENGINE_LOGI(kTag, "scene ids registered: %s", sceneIds.c_str());
    DataMstManager::shared()->entryMstDataLoader();
    // The saved account and versions: keychain account, parent resource
    // version, parent master version, then each master file's version.
    LocalSaveData* save = LocalSaveData::shared();
    save->loadAccountFromKeyChain();
    save->loadParentResourceVersion();
    save->loadParentMstVersion();
    save->loadMstFileVersions();
    // The versions are read from the lists and not from the save object, so the line shows what
    // the game will work with.
    ENGINE_LOGI(kTag, "saved state restored: %s, parent resource version %d, parent master version %d",
                save->hasUserID() ? "account found" : "no account",
                ResourceVersionMstList::shared()->getParentResourceVersion(),
                VersionInfoList::shared()->getParentMstVersion());
    // Comes last, because the first scene may use any scene id, hook or saved value prepared
    // above.
    SceneManager::getInstance()->runWithScene(startup);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director* director = Director::getInstance();
    director->stopAnimation();
    // The cast gives null when no scene runs or the running one is not a BaseScene, and the call
    // is then skipped.
    if (auto* scene = dynamic_cast<BaseScene*>(director->getRunningScene())) scene->onPause();
    // Drops touches in progress, since a finger lifted while the game is away may never report its
    // release.
    TouchComponent::cancelAll();
    AdjustSdk::onPause();
    CriLibraryContextManager::onApplicationDidEnterBackgroundProc();
}

// Mirrors the background handler step for step, so a change to one usually needs its counterpart
// in the other.
void AppDelegate::applicationWillEnterForeground() {
    Director* director = Director::getInstance();
    director->startAnimation();
    if (auto* scene = dynamic_cast<BaseScene*>(director->getRunningScene())) scene->onResume();
    // Cancelled again on return, so no touch from before the pause carries over into the resumed
    // scene.
    TouchComponent::cancelAll();
    AdjustSdk::onResume();
    CriLibraryContextManager::onApplicationWillEnterForegroundProc();
}

// Has to run before the view is created, because the pixel format of a GL context cannot be
// changed once the context exists.
void AppDelegate::initGLContextAttrs() {
    GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    GLView::setGLContextAttrs(attrs);
}

// Returns a scene that has not been run; passing it to the scene manager is left to the caller.
StartupScene* AppDelegate::createDebugBootScene(const std::string&) { return new StartupScene(); }
