#include "HostRunner.h"

#include <cxxabi.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>

#include "AppChoice.h"
#include "DemoServers.h"
#include "GameRoad.h"
#include "GameRoadParts.h"
#include "HostSceneApplication.h"
#include "RepeatableRun.h"
#include "UnitCommentDemo.h"
#include "Android/host/HostJavaSide.h"
#include "base/Log.h"
#include "base/SeenRef.h"
#include "base/Settings.h"
#include "core/Application.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "core/Scene.h"
#include "gl/GLContext.h"
#include "platform/Random.h"
#include "render/FrameCapture.h"
#include "Engine/MIRNEngine.h"
#include "app/AppDelegate.h"
#include "battle/minigame/BattledefActionCardScene.h"
#include "lib/cri/CriFileInstaller.h"
#include "platform/Clock.h"
#include "player/UserItemInfo.h"
#include "player/UserMailInfo.h"
#include "player/UserPetInfoList.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "scene/GameScene.h"
#include "scene/SceneUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/HomeHeader.h"
#if TV2_DEV_CONSOLE
#include "core/Console.h"
#include "devtools/CustomConsoleCommands.h"
#include "devtools/DevTalk.h"
#endif

using namespace engine;

namespace host {

namespace {

const char* kTag = "host";
// The view's context once the run is over (see the end of runHost).
GLContext* g_keptContext = nullptr;

// What the player's stores hold as the run ends, so a check can assert what
// a request's reply left in them (the presents received, the partner fed,
// the look kept), not only that it was sent.
void logStores() {
    int unreceived = 0;
    UserMailInfoList* mails = UserMailInfoList::shared();
    for (int i = 0; i < mails->getCount(); ++i)
        if (mails->getObject(i) && mails->getObject(i)->getReceiveType() == 0) ++unreceived;
    const UserPetInfo* pet = UserPetInfoList::shared()->getObjectWithSummonerID(1);
    ENGINE_LOGI(kTag,
                "the player's stores: %d unit(s), %d of %d mail(s) unreceived, %d Zod, look sex %d hairstyle %d, "
                "partner pet %d at level %d with %d affinity, %d of food 1001",
                UserUnitInfoList::shared()->getCount(), unreceived, mails->getCount(),
                UserPointInfoList::shared()->getZod(), UserTeamInfo::shared()->getSummonerSex(),
                UserTeamInfo::shared()->getSummonerHair(), pet ? pet->getPetID() : 0, pet ? pet->getPetLv() : 0,
                pet ? pet->getAffinity() : 0, UserItemInfoList::shared()->getElementItemPossessionCnt(1001, 1));
}

std::string sceneLabel(Scene* scene) {
    if (!scene) return "(none)";
    if (!scene->getName().empty()) return scene->getName();
    int status = 0;
    const char* mangled = typeid(*scene).name();
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

// One run of the host, its steps in the order runHost takes them: the
// settings, the screenshot directories, the demo servers, the repeatable
// clock, the effects seed, the application's launch, the seeds, the view,
// the road, the frames, and what they came to.
class HostRun {
public:
    explicit HostRun(const HostOptions& options)
        : _options(options), _settings(Settings::shared()), _road(options.sceneShotDir) {}

    // The settings file, the environment and the frame size; false (exit 2) when unusable.
    bool applySettings();
    // The directories the shots go into; false (exit 2) when one cannot be made.
    bool makeShotDirectories() const;
    // The demo data and servers the game talks to, and the host's Java side.
    void startServers();
    // The whole road's clock and seeds, then the fixed clock if one is set.
    void fixClock();
    // Creates and launches the application; false (exit 1) when it did not finish.
    bool launch();
    // The battle's and the engine's random seeds, once the application is up.
    void fixSeeds() const;
    // The effects engine's seed, before the application starts the engine.
    void fixEffectsSeed() const;
    // Logs the view and its drawing; false (exit 1) when the run cannot go on.
    bool checkView();
    // The road's target, its whole road and the scenes over home; false (exit 2) on a bad touch file
    // or a scene id the factory builds no screen for.
    bool setUpRoad();
    // Frame by frame until the cap, or until the road or the screen is done.
    void runFrames();
    void startDevConsole();
    // Logs how the run ended and writes the shots still held.
    void reportEnd();
    // The --screenshot of the last frame, the summary line and the shutdown; the exit status.
    int finish();
    // Ends a run stopped before its frames, keeping the context as finish does.
    void shutdown() {
        keepContext();
        _director->shutdown();
    }

private:
    // The context stays until the process ends, as on a device: tearing EGL
    // down here would unload Mesa's driver, and its start-up allocations
    // would then show as leaks with no module to attribute them to.
    void keepContext() {
        GLView* view = _director->getOpenGLView();
        GLContext* context = view ? view->getGLContext() : nullptr;
        if (!context) return;
        g_keptContext = context;
        view->setGLContext(context, false);
    }
    void afterFrame(int frame);
    // While files are being fetched, frames keep to the wall clock.
    void paceDownload();
    void startEngineConsole(Scene* running);
    bool _engineConsoleStarted = false;
    bool done() const {
        return (_game && (_road.isDone() || _road.targetRefused())) || (_screen && _screen->isDone()) ||
               (_commentOverHome && _commentOverHome->isDone());
    }

    const HostOptions& _options;
    Settings& _settings;
    Director* _director = Director::getInstance();
    bool _game = false;
    DemoServers _servers;
    RepeatableRun _repeatable;
    std::unique_ptr<Application> _app;
    HostSceneApplication* _screen = nullptr;  // a built-in screen that plays by itself
    GLView* _view = nullptr;
    GLContext* _context = nullptr;
    GameRoad _road;
    std::unique_ptr<UnitCommentDemo> _commentOverHome;
    int _frameCap = 0;
    int _ran = 0;
    int _shotsFailed = 0;
    int _roadShotsFailed = 0;
    engine::SeenRef _lastScene;
    int _scenesEntered = 0;
    bool _roadStopped = false;
    std::chrono::steady_clock::time_point _paceStart;
    int _pacedFrames = -1;  // -1: no download is being paced
};

bool HostRun::applySettings() {
    if (!_options.settingsFile.empty()) {
        std::string error;
        if (!_settings.loadFile(_options.settingsFile, &error)) {
            ENGINE_LOGE(kTag, "settings: %s", error.empty() ? _options.settingsFile.c_str() : error.c_str());
            return false;
        }
        ENGINE_LOGI(kTag, "settings file applied: %s", _options.settingsFile.c_str());
    }
    _settings.loadEnvironment();
    if (_options.width > 0) _settings.set("engine.frame_width", std::to_string(_options.width));
    if (_options.height > 0) _settings.set("engine.frame_height", std::to_string(_options.height));
    // The demo's names and stories are English: its screens' fixed texts are
    // too, unless the run names the device's language itself.
    if (!_settings.isOverridden("engine.device_language"))
        _settings.set("engine.device_language", _settings.get("host.device_language"));
    ENGINE_LOGI(kTag, "the screens' texts: %s (device language %s)",
                engine::Application::getCurrentLanguage() == engine::LanguageType::JAPANESE ? "Japanese" : "English",
                _settings.get("engine.device_language").c_str());

    const long long width = _settings.getInt("engine.frame_width");
    const long long height = _settings.getInt("engine.frame_height");
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        ENGINE_LOGE(kTag, "frame size %lldx%lld from the settings is not usable (1..16384 pixels each)", width,
                    height);
        return false;
    }
    // The application creates the view itself (from the frame settings
    // above), as it would on a device whose engine has none yet.
    // Views made from here on draw into their own off-screen EGL context.
    GLView::setHeadlessRendering(!_options.noRender, _options.glesVersion);
    return true;
}

bool HostRun::makeShotDirectories() const {
    for (const std::string& dir : {_options.shotEvery > 0 ? _options.shotDir : "", _options.sceneShotDir}) {
        if (dir.empty()) continue;
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) {
            ENGINE_LOGE(kTag, "cannot create the screenshot directory %s: %s", dir.c_str(), ec.message().c_str());
            return false;
        }
    }
    return true;
}

void HostRun::startServers() {
    // The game's default run talks to its peers in this process.
    _game = runsGameRoad(_options);
    const std::string demoDir = _settings.get("host.demo_dir");
    // Game scenes, the road's and the built-in ones, draw from the demo's data.
    if (!_options.demo) DemoServers::useDemoData(demoDir);
    DemoServers::preferReplies(roadSceneReplies(_options.roadScene));
    // A demo mission with replies of its own (replies/mission-ID) answers its start and end from there.
    if (_options.missionId != 0 && roadSceneReplies(_options.roadScene).empty()) {
        const std::string own = "replies/mission-" + std::to_string(_options.missionId);
        std::error_code ec;
        if (std::filesystem::is_directory(demoDir + "/" + own, ec)) DemoServers::preferReplies(own);
    }
    // The whole road's mission start and end are its own.
    if (_options.wholeRoad) DemoServers::preferReplies("replies/road");
    if (_game && !_options.noServers && !_servers.start(demoDir)) {
        ENGINE_LOGW(kTag, "running without the demo servers");
    }
    // The host plays the app's Java side: its stand-in is in place before the
    // application starts, as the platform's would be.
    device::HostJavaSide::shared().install();
    ENGINE_LOGI(kTag, "Java side: host stand-in installed, stores in %s",
                device::HostJavaSide::shared().storageDirectory().c_str());
    if (_game && !_options.noServers) DemoServers::installDemoAccount(demoDir);
}

void HostRun::fixClock() {
    // A run that ends when what it shows is over (a README row) fights the
    // same battle every time, as the whole road does: its end must not hang
    // on the battle's luck.
    if (_options.wholeRoad || _options.untilDone) {
        for (const RoadSetting& row : wholeRoadSettings()) {
            if (!settingUnset(_settings.get(row.name))) continue;
            _settings.set(row.name, row.value);
            ENGINE_LOGI(kTag, "the %s is repeatable: %s = %s", _options.wholeRoad ? "whole road" : "run", row.name,
                        row.value);
        }
    }
    // Repeatable runs: a clock fixed at the start instant, moved a frame's time each frame.
    _repeatable = readRepeatableRun(_settings.get("host.frame_clock"), _settings.get("host.battle_seed"));
    if (_repeatable.clockRefused) ENGINE_LOGW(kTag, "host.frame_clock is not a whole number: the system clock runs");
    if (_repeatable.seedRefused) ENGINE_LOGW(kTag, "host.battle_seed is not a whole number: no fixed seed");
    if (!_repeatable.fixedClock) return;
    engine::Clock::setFixedTime(_repeatable.clockStart);
    ENGINE_LOGI(kTag, "the clock is fixed at %lld ms and moves 1000/60 ms a frame",
                static_cast<long long>(_repeatable.clockStart));
    // The card game's shuffle reads the calendar second; the frames the
    // road home takes vary from run to run, so it reads the start's.
    const long long seconds = static_cast<long long>(_repeatable.clockStart) / 1000;
    BattledefActionCardScene::setCalendarClock([seconds] { return seconds; });
    ENGINE_LOGI(kTag, "the card game's calendar second is fixed at %lld", seconds);
}

bool HostRun::launch() {
    std::string description;
    _app = makeApplication(_options, &description);
    // A built-in screen that plays by itself (the story) takes part in the run.
    _screen = dynamic_cast<HostSceneApplication*>(_app.get());
    if (_screen) _screen->setShotDir(_options.sceneShotDir);
    if (_screen) _screen->setTaps(_options.taps);
    ENGINE_LOGI(kTag, "%s, headless frame %lldx%lld pixels, platform Android", description.c_str(),
                _settings.getInt("engine.frame_width"), _settings.getInt("engine.frame_height"));
    if (!_app->launch()) {
        ENGINE_LOGE(kTag, "the application did not finish launching");
        return false;
    }
    if (_game) DemoServers::bindStoryArchive();
    return true;
}

void HostRun::fixSeeds() const {
    const long battleSeed = _repeatable.battleSeed;
    if (battleSeed != 0) {
        UserState::shared()->setFixRandomSeed(battleSeed);
        ENGINE_LOGI(kTag, "the battle random's fixed seed is %ld", battleSeed);
    }
    // The engine's own random source, apart from the battle's.
    const std::string randomSeed = _settings.get("host.random_seed");
    if (randomSeed.empty() || randomSeed == "0") return;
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

void HostRun::fixEffectsSeed() const {
    const std::string text = _settings.get("host.effects_seed");
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (text.empty() || !(text[0] >= '0' && text[0] <= '9') || errno != 0 || !end || *end != '\0' ||
        value > 0xFFFFFFFFull) {
        MIRNEngine::SetFixedRandomSeed(false, 0);
        ENGINE_LOGI(kTag, "host.effects_seed is %s: the effects engine seeds from the clock", text.c_str());
        return;
    }
    MIRNEngine::SetFixedRandomSeed(true, static_cast<uint32_t>(value));
    ENGINE_LOGI(kTag, "the effects engine's fixed seed is %llu", value);
}

bool HostRun::checkView() {
    _view = _director->getOpenGLView();
    if (!_view) {
        ENGINE_LOGE(kTag, "the application launched without a view");
        return false;
    }
    ENGINE_LOGI(kTag, "view \"%s\": frame %.0fx%.0f pixels", _view->getViewName().c_str(),
                _view->getFrameSize().width, _view->getFrameSize().height);
    const Size design = _director->getWinSize();
    const Size visible = _director->getVisibleSize();
    ENGINE_LOGI(kTag, "design resolution %.0fx%.0f (%s), visible %.0fx%.0f at (%.1f, %.1f), scale %.4f x %.4f",
                design.width, design.height, AppDelegate::resolutionPolicyName(_view->getResolutionPolicy()),
                visible.width, visible.height, _director->getVisibleOrigin().x, _director->getVisibleOrigin().y,
                _view->getScaleX(), _view->getScaleY());
    _context = _view->getGLContext();
    if (_context) {
        ENGINE_LOGI(kTag, "drawing off screen: %s, %dx%d", _context->getVersionString().c_str(),
                    _context->getWidth(), _context->getHeight());
    } else if (!_options.noRender) {
        ENGINE_LOGW(kTag, "the view has no GL context: frames are not drawn");
    } else {
        ENGINE_LOGI(kTag, "drawing is off (--no-render)");
    }
    if (!_context &&
        (!_options.screenshotFile.empty() || _options.shotEvery > 0 || !_options.sceneShotDir.empty())) {
        ENGINE_LOGE(kTag, "screenshots need a GL context");
        return false;
    }
    return true;
}

bool HostRun::setUpRoad() {
    // With a scene id the frame count is that screen's; the road to it has its own cap.
    constexpr int kRoadCap = HostOptions::ROAD_FRAMES;
    // A mistyped id would walk the whole road home and then wait for a
    // screen that never comes: refused before the first frame.
    if (_options.sceneId != 0 && !SceneUtils::isRegistered(_options.sceneId)) {
        ENGINE_LOGE(kTag, "scene id %d: the scene factory builds no screen for it", _options.sceneId);
        return false;
    }
    if (_options.sceneId != 0)
        _road.setTarget(_options.sceneId, _options.frames, _options.taps, _options.missionId, _options.dungeonId);
    _road.setUntilDone(_options.untilDone && _options.sceneId != 0);
    _road.setAllShots(_options.allShots);
    _road.setTargetValues(_options.sceneValues);
    _road.setAutoplay(_options.autoplay);
    if (_options.wholeRoad) {
        // --taps names another road (a party that loses) in place of the demo's.
        const std::string file =
            _options.tapsFile.empty() ? _settings.get("host.demo_dir") + "/taps/road.txt" : _options.tapsFile;
        std::vector<HostTap> taps = _options.taps;
        std::string why;
        if (_options.tapsFile.empty() && !readHostTapsFile(file, &taps, &why)) {
            ENGINE_LOGE(kTag, "the whole road's touches: %s", why.c_str());
            return false;
        }
        ENGINE_LOGI(kTag, "the whole road: %zu touch(es) from %s", taps.size(), file.c_str());
        _road.setWholeRoad(std::move(taps));
    }
    // A scene over home ends when it is over; the road to it has the same cap.
    if (_options.scene == UNIT_COMMENT_SCENE) {
        _commentOverHome = std::make_unique<UnitCommentDemo>();
        _road.stayHome();
    }
    _frameCap = _options.sceneId != 0 || _commentOverHome ? kRoadCap + _options.frames : _options.frames;
    // The game's own road, typed alone, walks home whatever its count.
    if (_game && _options.sceneId == 0 && !_commentOverHome && !_options.framesNamed) _frameCap = kRoadCap;
    // Run until done, --frames caps every frame of the run, the road home included.
    if (_options.untilDone && _options.sceneId != 0) _frameCap = _options.framesNamed ? _options.frames : kRoadCap;
    // A built-in screen run until it is done: its own end within the cap;
    // one that only draws has no end, so it runs the default count.
    if (_options.untilDone && _options.sceneId == 0 && !hostSceneEndsByItself(_options.scene))
        _frameCap = std::min(_frameCap, HostOptions().frames);
    return true;
}

// The download screens judge a stalled transfer and wait before a retry on
// the frame time. Headless, frames run far faster than the wall clock, so a
// transfer slowed by a loaded machine would pass for a stalled one: while
// the installer runs, each frame takes at least its 1/60 s.
void HostRun::paceDownload() {
    if (!CriFileInstaller::shared()->isRunning()) {
        _pacedFrames = -1;
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (_pacedFrames < 0) {
        _paceStart = now;
        _pacedFrames = 0;
    }
    ++_pacedFrames;
    const auto due = _paceStart + std::chrono::microseconds(16667LL * _pacedFrames);
    if (due > now) std::this_thread::sleep_until(due);
}

void HostRun::afterFrame(int frame) {
    paceDownload();
    if (_repeatable.fixedClock) engine::Clock::advanceFixedTime(frameClockStep(frame));
    Scene* running = _director->getRunningScene();
    if (!_lastScene.is(running)) {
        _lastScene.mark(running);
        if (running) {
            ++_scenesEntered;
            ENGINE_LOGI(kTag, "frame %d: scene entered: %s", frame, sceneLabel(running).c_str());
        } else {
            ENGINE_LOGI(kTag, "frame %d: no scene is running", frame);
        }
    }
    startEngineConsole(running);
    if (_options.shotEvery > 0 && frame % _options.shotEvery == 0) {
        char name[32];
        std::snprintf(name, sizeof name, "frame_%06d.png", frame);
        const std::string path = (std::filesystem::path(_options.shotDir) / name).string();
        if (!saveFrameToPNG(path, _context)) ++_shotsFailed;
    }
    if (_game && !_road.afterFrame(frame, running, _view, _context)) ++_roadShotsFailed;
    if (_screen) _screen->playTaps(frame, _view);
    if (_screen && !_screen->afterFrame(frame, _view, _context)) ++_roadShotsFailed;
    if (_commentOverHome) _commentOverHome->afterFrame(frame, running);
}

void HostRun::startDevConsole() {
#if TV2_DEV_CONSOLE
    if (!_options.devConsole) return;
    InitializeDevTalk();
    const unsigned short port = DevTalk::getInstance()->port();
    if (port == 0) {
        ENGINE_LOGE(kTag, "the developer console could not listen on %s:%lld",
                    _settings.get("devtools.console_address").c_str(), _settings.getInt("devtools.console_port"));
        return;
    }
    ENGINE_LOGI(kTag, "developer console listening on %s:%u", _settings.get("devtools.console_address").c_str(),
                static_cast<unsigned>(port));
#endif
}

void HostRun::startEngineConsole(Scene* running) {
#if TV2_DEV_CONSOLE
    // Typed touches land on the screen asked for, not on the road to it.
    if (!_options.engineConsole || _engineConsoleStarted || !running) return;
    auto* game = dynamic_cast<GameScene*>(running);
    if (_options.sceneId != 0 && (!game || game->getMySceneID() != _options.sceneId)) return;
    _engineConsoleStarted = true;
    CustomConsoleCommands::addCustomCommands();
    _director->getConsole()->listenOnFileDescriptor(0, 1);
    ENGINE_LOGI(kTag, "engine console reading standard input on %s", sceneLabel(running).c_str());
    const std::string address = _settings.get("devtools.console_address");
    const long long port = _settings.getInt("devtools.engine_console_port");
    if (port >= 0 && port <= 65535 && _director->getConsole()->listenOnTCP(static_cast<unsigned short>(port), address)) {
        ENGINE_LOGI(kTag, "engine console listening on %s:%u", address.c_str(),
                    static_cast<unsigned>(_director->getConsole()->getListenPort()));
    } else {
        ENGINE_LOGE(kTag, "the engine console could not listen on %s:%lld", address.c_str(), port);
    }
#else
    static_cast<void>(running);
#endif
}

void HostRun::runFrames() {
    // Frame by frame, so the game's run can end once the road is walked
    // (and a screen's once it is over).
    while (_ran < _frameCap && !done()) {
        const int base = _ran;
        _ran += _app->runFrames(1, [&](int) { afterFrame(base + 1); });
    }
}

void HostRun::reportEnd() {
    const std::string onScene = sceneLabel(_director->getRunningScene());
    if (_game && _road.isDone() && _road.hasTarget() && _road.untilDone()) {
        ENGINE_LOGI(kTag, "scene id %d: every touch has played and scene id %d stands: the road is done after %d frames",
                    _options.sceneId, _road.sceneId(), _ran);
    } else if (_game && _road.isDone() && _road.hasTarget()) {
        ENGINE_LOGI(kTag, "scene id %d ran %d frames: the road is done after %d frames", _options.sceneId,
                    _road.targetFrames(), _ran);
    } else if (_commentOverHome && _commentOverHome->isDone() && !_commentOverHome->failed()) {
        ENGINE_LOGI(kTag, "the unit comment scene over home is done after %d frames", _ran);
    } else if (_commentOverHome && _road.reachedHome()) {
        _roadStopped = true;
        ENGINE_LOGE(kTag, "the unit comment scene over home did not finish: %s after %d frames",
                    _commentOverHome->failed() ? "it failed" : "the frame cap ended the run", _ran);
    } else if (_game && _road.isDone()) {
        ENGINE_LOGI(kTag, "the home scene runs: the road is done after %d frames", _ran);
    } else if (_game && _road.targetRefused()) {
        _roadStopped = true;
        ENGINE_LOGE(kTag, "scene id %d did not run: the factory built no scene for it after %d frames, on %s "
                          "(screen %d, scene id %d)", _options.sceneId, _ran, onScene.c_str(), _road.screens(),
                    _road.sceneId());
    } else if (_game && _road.hasTarget() && _road.untilDone() && _road.reachedHome()) {
        _roadStopped = true;
        ENGINE_LOGE(kTag, "scene id %d did not get done: %s after %d frames, on %s (screen %d, scene id %d)",
                    _options.sceneId, _ran >= _frameCap ? "the frame cap ended the run" : "the application stopped",
                    _ran, onScene.c_str(), _road.screens(), _road.sceneId());
    } else if (_game && _road.hasTarget() && _road.reachedHome()) {
        _roadStopped = true;
        ENGINE_LOGE(kTag, "scene id %d ran %d of its %d frames: %s after %d frames, on %s (screen %d, scene id %d)",
                    _options.sceneId, _road.targetFrames(), _options.frames,
                    _ran >= _frameCap ? "the frame cap ended the run" : "the application stopped", _ran,
                    onScene.c_str(), _road.screens(), _road.sceneId());
    } else if (_game) {
        // A run of the game that never got home is a failure, whatever ended it.
        _roadStopped = true;
        ENGINE_LOGE(kTag, "the road stopped before the home screen: %s after %d frames, on %s (screen %d, scene id %d)",
                    _ran >= _frameCap ? "the frame cap ended the run" : "the application stopped", _ran,
                    onScene.c_str(), _road.screens(), _road.sceneId());
    }
    if (_game) ENGINE_LOGI(kTag, "the run ends on scene id %d", _road.sceneId());
    if (_game) {
        // The balance the player reads last, when the screen has a header.
        auto* last = dynamic_cast<GameScene*>(_director->getRunningScene());
        BitmapLabelEx* zod = last && last->getHeader() ? last->getHeader()->getZodLabel() : nullptr;
        if (zod) ENGINE_LOGI(kTag, "the run ends with the header showing %s Zod", zod->getString().c_str());
        logStores();
    }
    if (_game && !_road.finish()) ++_roadShotsFailed;
    if (_screen && !_screen->finish()) ++_roadShotsFailed;
    _shotsFailed += _roadShotsFailed;
    if (_game && !_options.sceneShotDir.empty()) {
        ENGINE_LOGI(kTag,
                    "screen shots: %d frames read, %d files written (each screen as it stands, or its last refresh)",
                    _road.shotsTaken(), _road.shotsWritten());
    }
}

int HostRun::finish() {
    bool screenshotFailed = false;
    if (!_options.screenshotFile.empty()) {
        if (_ran == 0) {
            ENGINE_LOGE(kTag, "no frame ran, so there is nothing to write to %s", _options.screenshotFile.c_str());
            screenshotFailed = true;
        } else if (saveFrameToPNG(_options.screenshotFile, _context)) {
            ENGINE_LOGI(kTag, "screenshot of frame %d written to %s", _ran, _options.screenshotFile.c_str());
            if (_game) logLayout("screenshot " + std::filesystem::path(_options.screenshotFile).filename().string());
        } else {
            screenshotFailed = true;
        }
    }
    if (_shotsFailed > 0) ENGINE_LOGE(kTag, "%d frame shot(s) could not be written", _shotsFailed);

    ENGINE_LOGI(kTag, "ran %d frames (%.3f s at %.4f s a frame), %d scene(s) entered, running scene: %s", _ran,
                _ran * _director->getAnimationInterval(), _director->getAnimationInterval(), _scenesEntered,
                sceneLabel(_director->getRunningScene()).c_str());
    keepContext();
    _director->shutdown();
    // The screen asked for cannot be had: the command was wrong, not the run.
    if (_game && _road.targetRefused()) return 2;
    return screenshotFailed || _shotsFailed > 0 || _roadStopped ? 1 : 0;
}

}  // namespace

int runHost(const HostOptions& options) {
    HostRun run(options);
    if (!run.applySettings() || !run.makeShotDirectories()) return 2;
    run.startServers();
    run.fixClock();
    run.fixEffectsSeed();
    if (!run.launch()) {
        run.shutdown();
        return 1;
    }
    run.fixSeeds();
    run.startDevConsole();
    if (!run.checkView()) {
        run.shutdown();
        return 1;
    }
    if (!run.setUpRoad()) {
        run.shutdown();
        return 2;
    }
    run.runFrames();
    run.reportEnd();
    return run.finish();
}

}  // namespace host
