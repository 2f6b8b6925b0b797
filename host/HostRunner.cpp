#include "HostRunner.h"

#include <cxxabi.h>

#include <cerrno>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>

#include "AppChoice.h"
#include "DemoServers.h"
#include "GameRoad.h"
#include "HostSceneApplication.h"
#include "RepeatableRun.h"
#include "UnitCommentDemo.h"
#include "UnitDetailDemo.h"
#include "Android/host/HostJavaSide.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "core/Scene.h"
#include "gl/GLContext.h"
#include "platform/Random.h"
#include "render/FrameCapture.h"
#include "app/AppDelegate.h"
#include "battle/minigame/BattledefActionCardScene.h"
#include "platform/Clock.h"
#include "player/UserState.h"

using namespace engine;

namespace host {

namespace {

const char* kTag = "host";
// The view's context once the run is over (see the end of runHost).
GLContext* g_keptContext = nullptr;

std::string sceneLabel(Scene* scene) {
    if (!scene) return "(none)";
    if (!scene->getName().empty()) return scene->getName();
    int status = 0;
    const char* mangled = typeid(*scene).name();
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

}  // namespace

int runHost(const HostOptions& options) {
    Settings& settings = Settings::shared();
    if (!options.settingsFile.empty()) {
        std::string error;
        if (!settings.loadFile(options.settingsFile, &error)) {
            ENGINE_LOGE(kTag, "settings: %s", error.empty() ? options.settingsFile.c_str() : error.c_str());
            return 2;
        }
        ENGINE_LOGI(kTag, "settings file applied: %s", options.settingsFile.c_str());
    }
    settings.loadEnvironment();
    if (options.width > 0) settings.set("engine.frame_width", std::to_string(options.width));
    if (options.height > 0) settings.set("engine.frame_height", std::to_string(options.height));

    const long long width = settings.getInt("engine.frame_width");
    const long long height = settings.getInt("engine.frame_height");
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        ENGINE_LOGE(kTag, "frame size %lldx%lld from the settings is not usable (1..16384 pixels each)", width,
                    height);
        return 2;
    }

    // The application creates the view itself (from the frame settings
    // above), as it would on a device whose engine has none yet.
    Director* director = Director::getInstance();
    // Views made from here on draw into their own off-screen EGL context.
    GLView::setHeadlessRendering(!options.noRender, options.glesVersion);
    for (const std::string& dir : {options.shotEvery > 0 ? options.shotDir : "", options.sceneShotDir}) {
        if (dir.empty()) continue;
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) {
            ENGINE_LOGE(kTag, "cannot create the screenshot directory %s: %s", dir.c_str(), ec.message().c_str());
            return 2;
        }
    }
    // The game's default run talks to its peers in this process.
    const bool game = runsGameRoad(options);
    DemoServers servers;
    // Game scenes, the road's and the built-in ones, draw from the demo's data.
    if (!options.demo) DemoServers::useDemoData(settings.get("host.demo_dir"));
    DemoServers::preferReplies(roadSceneReplies(options.roadScene));
    // A demo mission with replies of its own (replies/mission-ID) answers its start and end from there.
    if (options.missionId != 0 && roadSceneReplies(options.roadScene).empty()) {
        const std::string own = "replies/mission-" + std::to_string(options.missionId);
        std::error_code ec;
        if (std::filesystem::is_directory(settings.get("host.demo_dir") + "/" + own, ec)) DemoServers::preferReplies(own);
    }
    // The whole road's mission start and end are its own.
    if (options.wholeRoad) DemoServers::preferReplies("replies/road");
    if (game && !options.noServers && !servers.start(settings.get("host.demo_dir"))) {
        ENGINE_LOGW(kTag, "running without the demo servers");
    }
    // The host plays the app's Java side: its stand-in is in place before the
    // application starts, as the platform's would be.
    device::HostJavaSide::shared().install();
    ENGINE_LOGI(kTag, "Java side: host stand-in installed, stores in %s",
                device::HostJavaSide::shared().storageDirectory().c_str());
    if (game && !options.noServers) DemoServers::installDemoAccount(settings.get("host.demo_dir"));
    // Repeatable runs: a clock fixed at the start instant, moved a frame's time each frame.
    const RepeatableRun repeatable = readRepeatableRun(settings.get("host.frame_clock"), settings.get("host.battle_seed"));
    const bool fixedClock = repeatable.fixedClock;
    if (repeatable.clockRefused) ENGINE_LOGW(kTag, "host.frame_clock is not a whole number: the system clock runs");
    if (repeatable.seedRefused) ENGINE_LOGW(kTag, "host.battle_seed is not a whole number: no fixed seed");
    if (fixedClock) {
        engine::Clock::setFixedTime(repeatable.clockStart);
        ENGINE_LOGI(kTag, "the clock is fixed at %lld ms and moves 1000/60 ms a frame",
                    static_cast<long long>(repeatable.clockStart));
        // The card game's shuffle reads the calendar second; the frames the
        // road home takes vary from run to run, so it reads the start's.
        const long long seconds = static_cast<long long>(repeatable.clockStart) / 1000;
        BattledefActionCardScene::setCalendarClock([seconds] { return seconds; });
        ENGINE_LOGI(kTag, "the card game's calendar second is fixed at %lld", seconds);
    }
    std::string description;
    std::unique_ptr<Application> app = makeApplication(options, &description);
    // A built-in screen that plays by itself (the story) takes part in the run.
    auto* screen = dynamic_cast<HostSceneApplication*>(app.get());
    if (screen) screen->setShotDir(options.sceneShotDir);
    if (screen && !hostScenePlaysItsOwnTaps(options.scene)) screen->setTaps(options.taps);
    ENGINE_LOGI(kTag, "%s, headless frame %lldx%lld pixels, platform Android", description.c_str(), width, height);
    if (!app->launch()) {
        ENGINE_LOGE(kTag, "the application did not finish launching");
        director->shutdown();
        return 1;
    }

    if (game) DemoServers::bindStoryArchive();
    const long battleSeed = repeatable.battleSeed;
    if (battleSeed != 0) {
        UserState::shared()->setFixRandomSeed(battleSeed);
        ENGINE_LOGI(kTag, "the battle random's fixed seed is %ld", battleSeed);
    }
    // The engine's own random source, apart from the battle's.
    const std::string randomSeed = settings.get("host.random_seed");
    if (!randomSeed.empty() && randomSeed != "0") {
        char* end = nullptr;
        errno = 0;
        const unsigned long long value = std::strtoull(randomSeed.c_str(), &end, 10);
        if (errno != 0 || !end || *end != '\0' || randomSeed[0] == '-' || value == 0 || value > 0xFFFFFFFFull) {
            ENGINE_LOGW(kTag, "host.random_seed is not a whole number from 1 to 4294967295: no fixed seed");
        } else {
            engine::Random::seed(static_cast<uint32_t>(value));
            ENGINE_LOGI(kTag, "the engine random's fixed seed is %llu", value);
        }
    }

    GLView* view = director->getOpenGLView();
    if (!view) {
        ENGINE_LOGE(kTag, "the application launched without a view");
        director->shutdown();
        return 1;
    }
    ENGINE_LOGI(kTag, "view \"%s\": frame %.0fx%.0f pixels", view->getViewName().c_str(), view->getFrameSize().width,
                view->getFrameSize().height);
    const Size design = director->getWinSize();
    const Size visible = director->getVisibleSize();
    ENGINE_LOGI(kTag, "design resolution %.0fx%.0f (%s), visible %.0fx%.0f at (%.1f, %.1f), scale %.4f x %.4f",
                design.width, design.height, AppDelegate::resolutionPolicyName(view->getResolutionPolicy()),
                visible.width, visible.height, director->getVisibleOrigin().x, director->getVisibleOrigin().y,
                view->getScaleX(), view->getScaleY());
    GLContext* context = view->getGLContext();
    if (context) {
        ENGINE_LOGI(kTag, "drawing off screen: %s, %dx%d", context->getVersionString().c_str(), context->getWidth(),
                    context->getHeight());
    } else if (!options.noRender) {
        ENGINE_LOGW(kTag, "the view has no GL context: frames are not drawn");
    } else {
        ENGINE_LOGI(kTag, "drawing is off (--no-render)");
    }
    if (!context && (!options.screenshotFile.empty() || options.shotEvery > 0 || !options.sceneShotDir.empty())) {
        ENGINE_LOGE(kTag, "screenshots need a GL context");
        director->shutdown();
        return 1;
    }

    int shotsFailed = 0;
    Scene* lastScene = nullptr;
    int scenesEntered = 0;
    GameRoad road(options.sceneShotDir);
    // With a scene id the frame count is that screen's; the road to it has its own cap.
    constexpr int kRoadCap = 30000;
    if (options.sceneId != 0) road.setTarget(options.sceneId, options.frames, options.taps, options.missionId, options.dungeonId);
    road.setTargetValues(options.sceneValues);
    road.setAutoplay(options.autoplay);
    if (options.wholeRoad) {
        // --taps names another road (a party that loses) in place of the demo's.
        const std::string file =
            options.tapsFile.empty() ? settings.get("host.demo_dir") + "/taps/road.txt" : options.tapsFile;
        std::vector<HostTap> taps = options.taps;
        std::string why;
        if (options.tapsFile.empty() && !readHostTapsFile(file, &taps, &why)) {
            ENGINE_LOGE(kTag, "the whole road's touches: %s", why.c_str());
            director->shutdown();
            return 2;
        }
        ENGINE_LOGI(kTag, "the whole road: %zu touch(es) from %s", taps.size(), file.c_str());
        road.setWholeRoad(std::move(taps));
    }
    // A scene over home ends when it is over; the road to it has the same cap.
    std::unique_ptr<UnitDetailDemo> overHome;
    if (options.scene == UNIT_DETAIL_SCENE) {
        overHome = std::make_unique<UnitDetailDemo>(options.sceneShotDir);
        road.stayHome();
    }
    std::unique_ptr<UnitCommentDemo> commentOverHome;
    if (options.scene == UNIT_COMMENT_SCENE) {
        commentOverHome = std::make_unique<UnitCommentDemo>();
        road.stayHome();
    }
    const int frameCap =
        options.sceneId != 0 || overHome || commentOverHome ? kRoadCap + options.frames : options.frames;
    int roadShotsFailed = 0;
    int ran = 0;
    auto afterFrame = [&](int frame) {
        if (fixedClock) engine::Clock::advanceFixedTime(frameClockStep(frame));
        Scene* running = director->getRunningScene();
        if (running != lastScene) {
            lastScene = running;
            if (running) {
                ++scenesEntered;
                ENGINE_LOGI(kTag, "frame %d: scene entered: %s", frame, sceneLabel(running).c_str());
            } else {
                ENGINE_LOGI(kTag, "frame %d: no scene is running", frame);
            }
        }
        if (options.shotEvery > 0 && frame % options.shotEvery == 0) {
            char name[32];
            std::snprintf(name, sizeof name, "frame_%06d.png", frame);
            const std::string path = (std::filesystem::path(options.shotDir) / name).string();
            if (!saveFrameToPNG(path, context)) ++shotsFailed;
        }
        if (game && !road.afterFrame(frame, running, view, context)) ++roadShotsFailed;
        if (screen) screen->playTaps(frame, view);
        if (screen && !screen->afterFrame(frame, view, context)) ++roadShotsFailed;
        if (overHome && !overHome->afterFrame(frame, running, view, context)) ++roadShotsFailed;
        if (commentOverHome) commentOverHome->afterFrame(frame, running);
    };
    // Frame by frame, so the game's run can end once the road is walked
    // (and a screen's once it is over).
    while (ran < frameCap && !(game && road.isDone()) && !(screen && screen->isDone()) &&
           !(overHome && overHome->isDone()) && !(commentOverHome && commentOverHome->isDone())) {
        const int base = ran;
        ran += app->runFrames(1, [&](int) { afterFrame(base + 1); });
    }
    bool roadStopped = false;
    if (game && road.isDone() && road.hasTarget()) {
        ENGINE_LOGI(kTag, "scene id %d ran %d frames: the road is done after %d frames", options.sceneId,
                    road.targetFrames(), ran);
    } else if (overHome && overHome->isDone() && !overHome->failed()) {
        ENGINE_LOGI(kTag, "the unit detail over home is done after %d frames", ran);
    } else if (commentOverHome && commentOverHome->isDone() && !commentOverHome->failed()) {
        ENGINE_LOGI(kTag, "the unit comment scene over home is done after %d frames", ran);
    } else if (commentOverHome && road.reachedHome()) {
        roadStopped = true;
        ENGINE_LOGE(kTag, "the unit comment scene over home did not finish: %s after %d frames",
                    commentOverHome->failed() ? "it failed" : "the frame cap ended the run", ran);
    } else if (overHome && road.reachedHome()) {
        roadStopped = true;
        ENGINE_LOGE(kTag, "the unit detail over home did not finish: %s after %d frames, on %s",
                    overHome->failed() ? "it could not be opened" : "the frame cap ended the run", ran,
                    sceneLabel(director->getRunningScene()).c_str());
    } else if (game && road.isDone()) {
        ENGINE_LOGI(kTag, "the home scene runs: the road is done after %d frames", ran);
    } else if (game && road.hasTarget() && road.reachedHome()) {
        roadStopped = true;
        ENGINE_LOGE(kTag, "scene id %d did not run its %d frames: %d after %d frames, on %s", options.sceneId,
                    options.frames, road.targetFrames(), ran, sceneLabel(director->getRunningScene()).c_str());
    } else if (game) {
        // A run of the game that never got home is a failure, whatever ended it.
        roadStopped = true;
        ENGINE_LOGE(kTag, "the road stopped before the home screen: %s after %d frames, on %s (screen %d, scene id %d)",
                    ran >= frameCap ? "the frame cap ended the run" : "the application stopped", ran,
                    sceneLabel(director->getRunningScene()).c_str(), road.screens(), road.sceneId());
    }
    if (game && !road.finish()) ++roadShotsFailed;
    if (screen && !screen->finish()) ++roadShotsFailed;
    if (overHome && !overHome->finish()) ++roadShotsFailed;
    shotsFailed += roadShotsFailed;
    if (game && !options.sceneShotDir.empty()) {
        ENGINE_LOGI(kTag, "screen shots: %d frames read, %d files written (each screen's last frame)",
                    road.shotsTaken(), road.shotsWritten());
    }

    bool screenshotFailed = false;
    if (!options.screenshotFile.empty()) {
        if (ran == 0) {
            ENGINE_LOGE(kTag, "no frame ran, so there is nothing to write to %s", options.screenshotFile.c_str());
            screenshotFailed = true;
        } else if (saveFrameToPNG(options.screenshotFile, context)) {
            ENGINE_LOGI(kTag, "screenshot of frame %d written to %s", ran, options.screenshotFile.c_str());
        } else {
            screenshotFailed = true;
        }
    }
    if (shotsFailed > 0) ENGINE_LOGE(kTag, "%d frame shot(s) could not be written", shotsFailed);

    ENGINE_LOGI(kTag, "ran %d frames (%.3f s at %.4f s a frame), %d scene(s) entered, running scene: %s", ran,
                ran * director->getAnimationInterval(), director->getAnimationInterval(), scenesEntered,
                sceneLabel(director->getRunningScene()).c_str());
    // The context stays until the process ends, as on a device: tearing EGL
    // down here would unload Mesa's driver, and its start-up allocations
    // would then show as leaks with no module to attribute them to.
    if (context) {
        g_keptContext = context;
        view->setGLContext(context, false);
    }
    director->shutdown();
    return screenshotFailed || shotsFailed > 0 || roadStopped ? 1 : 0;
}

}  // namespace host
