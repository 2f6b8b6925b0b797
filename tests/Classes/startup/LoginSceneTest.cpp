// The login over the demo data: the requests to the in-process game server,
// the loading animations, the master load, the resource check and the route
// out (stand-ins registered for 21, 51 and 1000 here).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <picojson.h>
#include <ostream>
#include <string>
#include <vector>

#include "../scenekernel/KernelFixture.h"
#include "GameWorld.h"
#include "Android/host/GameCenterJNI.h"
#include "Cri/CpkArchive.h"
#include "HostStorageDir.h"
#include "LoopbackResourceServer.h"
#include "SsbpWriter.h"
#include "TempDir.h"
#include "base/AutoreleasePool.h"
#include "base/Settings.h"
#include "constants/SaveKeys.h"
#include "gameserver/GameServer.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/CriFileInstaller.h"
#include "lib/cri/CriFileSystem.h"
#include "master/DataMstManager.h"
#include "master/DefineMst.h"
#include "master/ResourceMst.h"
#include "master/ResourceVersionMstList.h"
#include "master/VersionInfo.h"
#include "platform/UserDefault.h"
#include "player/FriendInfo.h"
#include "player/LocalSaveData.h"
#include "player/MessageState.h"
#include "player/SuspendManager.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserInfo.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/HttpConnector.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "common/GCHandler.h"
#include "ui/LayerManager.h"
#include "scene/ConfirmScene.h"
#include "scene/NoticeScene.h"
#include "master/AreaMst.h"
#include "master/MissionMst.h"
#include "player/DimentionInfo.h"
#include "player/UserState.h"
#include "ui/TextManager.h"
#include "common/SaveUtils.h"
#include "scene/ScreenFader.h"
#include "scene/SceneUtils.h"
#include "core/TouchInput.h"
#include "script/BaseEventScene.h"
#include "script/Script.h"
#include "script/ScriptDlg.h"
#include "script/PlayScenarioInfo.h"
#include "startup/AgreementScene.h"
#include "startup/LoginScene.h"
#include "startup/UserCreateScene.h"
#include "scene/StepScene.h"
#include "gameserver/FixtureWriter.h"
#include "ui/CEditBox.h"
#include "startup/StartupScenes.h"
#include "rules/TutorialManager.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The fallback is relative to the working directory: "replies" becomes tests/../demo/replies.
// Callers that need a full path, such as the story archive's test, make it absolute themselves.
std::string demoDir(const std::string& sub) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    return std::string(root ? root : "tests") + "/../demo/" + sub;
}

class StandIn : public GameScene {
public:
    bool isCheckConnectResult() const override { return false; }
};

// The login with the saved login-error count seen right after initialize.
class CountingLogin : public LoginScene {
public:
    void initialize() override {
        // The base goes first because it counts the new attempt. The number has to be caught here,
        // since a login that gets through sets it back to 0 and nothing of it is left to see
        // afterwards.
        LoginScene::initialize();
        if (getState() != 1) errorsAtInitialize = LocalSaveData::shared()->getLoginError();
    }
    // Stays -1 if no reading was taken, which no real count can be mistaken for.
    int errorsAtInitialize = -1;
};

// Per frame: the login's state, whether its loading animations play, and
// whether the masters are in memory.
struct Frame {
    // The state as it stands after the frame's step, so a state that is entered and left within
    // one step appears in the scene's history but not here.
    int state;
    bool animePlaying;
    // Judged by the resource table having rows, so a test that fills that table itself would make
    // this true from the first frame.
    bool mastersLoaded;
};

using States = std::vector<int>;

// SetUp leaves the device as a finished initialisation would, so a test adds just what sets its
// player apart. login() then drives the scene frame by frame and fills frames and fadedToBlack,
// while the two servers keep what was requested of them. Tests read these records after the run,
// together with the state history of the returned scene.
class LoginSceneTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2login"));
        UserDefault::resetForTests();
        setUserDefaultsReady(true);
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        CriFileSystem::shared()->setRetryMax(0);
        DataMstManager::shared()->entryMstDataLoader();
        registerStartupScenes();
        for (int id : {21, 51, 1000}) SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new StandIn(); });

        std::string why;
        // Compares the replies loaded with the source files present; a fixture that cannot be read
        // then stops the test here and prints its reason.
        ASSERT_EQ(game.replyFromDirectory(demoDir("replies"), &why),
              static_cast<int>(gameserver::listFixtureSources(demoDir("replies")).size()))
        << why;
        ASSERT_TRUE(game.start());
        ASSERT_GT(resources.addDirectory(demoDir("resource")), 100);
        ASSERT_TRUE(resources.start());
        serverUrl = std::make_unique<ScopedSetting>("game.server_url", game.baseUrl());
        resourceUrl = std::make_unique<ScopedSetting>("game.resource_url", resources.baseUrl());

        // What a finished initialisation leaves: every master file on the
        // device at its version, the resource files of the demo, the
        // installer finished.
        std::map<std::string, int> versions;
        for (const auto& entry : fs::directory_iterator(demoDir("resource/mst"))) {
            const std::string name = entry.path().filename().string();
            // Other files must be skipped before the name is taken apart: std::stoi throws when no
            // digits follow the first three characters.
            if (name.rfind("Ver", 0) != 0 || entry.path().extension() != ".dat") continue;
            const size_t cut = name.find('_');
            // For Ver12_item.dat the underscore is at 5 and the length is 14: the name is the 14 -
            // 5 - 5 = 4 characters from 6, item, and the version the 2 characters from 3, 12. The
            // 5 taken off is the underscore and the four characters of .dat.
            versions[name.substr(cut + 1, name.size() - cut - 5)] = std::stoi(name.substr(3, cut - 3));
            fs::copy_file(entry.path(), CommonUtils::getLocalPath(name));
        }
        for (const std::string& name : DataMstManager::shared()->getRegisteredNames()) {
            const std::string id = DataMstManager::shared()->findMstDataLoader(name)->getMstFileName();
            // A table is listed under its own name but its version is looked up by file name, as
            // the two may differ. For a table without a file the map's operator[] gives version 0,
            // which the queue of master files does not fetch.
            VersionInfoList::shared()->addObject(name, id, versions[id]);
        }
        // Every file the resource table lists, each served under its directory.
        for (const auto& dir : fs::directory_iterator(demoDir("resource"))) {
            // The master files were copied above under their versioned names; copying them a
            // second time would throw, because copy_file refuses a target that exists.
            if (!dir.is_directory() || dir.path().filename() == "mst") continue;
            // The directories are flattened: a file is stored under its bare name. Two demo files
            // of the same name in different directories would therefore make copy_file throw and
            // end the test in SetUp.
            for (const auto& entry : fs::directory_iterator(dir.path()))
                fs::copy_file(entry.path(), CommonUtils::getLocalPath(entry.path().filename().string()));
        }
        CriFileInstaller::shared()->setFinishFlg(true);
    }
    // The order matters. The settings go while the servers still run, the world goes before the
    // archive directory it read from, and the servers stop last, after the scenes that could still
    // be talking to them are gone.
    void TearDown() override {
        serverUrl.reset();
        resourceUrl.reset();
        tv2test::GameWorld::reset();  // the loader goes before the root it read
        // Set only when bindLoadingPackage() ran. The library is pointed away from the temporary
        // directory and the setting is dropped before the directory itself is deleted.
        if (_archives) {
            criFs_SetRootDirectory("");
            _archiveSetting.reset();
            _archives.reset();
        }
        kerneltest::KernelFixture::TearDown();
        UserDefault::resetForTests();
        _storage.close();
        game.stop();
        resources.stop();
    }
    // Gives -100 when nothing runs or the scene is no GameScene, a value that matches no route and
    // is passed over by the id > 0 test in login().
    int runningId() const {
        auto* g = dynamic_cast<GameScene*>(running());
        return g ? g->getMySceneID() : -100;
    }
    using FrameHook = std::function<void(LoginScene*)>;
    // Runs the login until it has left; its states and the screens entered.
    RefPtr<LoginScene> login(std::vector<int>* entered, LoginScene* made = nullptr, const FrameHook& onFrame = {}) {
        // A test may hand in a scene of its own, such as CountingLogin; otherwise the registry
        // builds the scene for 20. The reference held here keeps it alive after the director has
        // moved on, so its history can be read at the end.
        RefPtr<LoginScene> scene(made ? made : dynamic_cast<LoginScene*>(SceneUtils::getGameScene(20)));
        runScene(scene.get());
        // Limited by wall-clock time because replies travel over loopback connections. A login
        // that hangs ends after 30 seconds without a failure here, and the caller's checks on the
        // route report it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            stepFrames(1);
            // The hook runs after the step and before the frame is recorded, so what it changes is
            // seen by the login in the next step and already shows in this frame's record.
            if (onFrame) onFrame(scene.get());
            frames.push_back({scene->getState(), scene->isLoadingAnimePlaying(),
                              ResourceMstList::shared()->getCount() > 0});
            // A fade counts once the next scene has been chosen; one at the login's own entrance,
            // while the id is still 0, is left out.
            if (scene->getNextSceneId() != 0 && ScreenFader::getInstance()->isFading()) fadedToBlack = true;
            const int id = runningId();
            // Notes an id when it differs from the last one noted, so a dialog between two
            // stretches of the login shows as 20, the dialog's id if positive, and 20 again.
            if (id > 0 && (entered->empty() || entered->back() != id)) entered->push_back(id);
            if (id == 21 || id == 51 || id == 1000 || id == LoginScene::RESTART_SCENE_ID) break;
            if (id == LoginScene::ARENA_RETIRE_SCENE_ID || id == LoginScene::ARENA_RESUME_SCENE_ID ||
                id == LoginScene::ARENA_ROUND_SCENE_ID)
                break;
            // A story has no positive scene id to compare with, so it is recognised by its type.
            if (dynamic_cast<BaseEventScene*>(running())) break;
        }
        return scene;
    }
    // "common.cpk" in a resource directory of its own holding the loading
    // animations' package, bound: the emblem runs 10 frames at 30 fps, the
    // loading sign 20.
    void bindLoadingPackage() {
        // Starts from a ready-made package of two animations and renames them to the names the
        // login asks for, which saves describing an animation here.
        ssbptest::Project project = ssbptest::twoAnimationEmblem();
        project.animations.at(0).name = LoginScene::EMBLEM_ANIME;
        project.animations.at(1).name = LoginScene::LOADING_ANIME;
        _archives = std::make_unique<tv2test::ScopedTempDir>();
        _archiveSetting = std::make_unique<ScopedSetting>("game.resource_dir", _archives->path());
        // The bind below names the archive without a directory, so the root has to be set before
        // it.
        criFs_SetRootDirectory(_archives->path().c_str());
        cri::CpkWriter writer;
        // The entry must carry the name the login looks up; under another name the package would
        // not be found and the login would go on as if there were no animations.
        writer.add(LoginScene::LOADING_FILE, ssbptest::write(project), "", "");
        ASSERT_TRUE(writer.write(_archives->file("common.cpk")));
        FileManager::shared()->bindCpkAndWait("common.cpk");
    }
    // A define naming the opening's end switch: switch 4 of the demo
    // tables (group 1, bit 1).
    static void nameTheEndSwitch() {
        // The name is both the record's own field and the key of the list, so the two must be kept
        // the same. Tests call this before the login, so that the define is there when the route
        // is chosen.
        auto* d = new DefineMst();
        d->setName("SWITCH_ID_TUTORIAL_OP2_END");
        d->setValue("4");
        DefineMstList::shared()->addObject("SWITCH_ID_TUTORIAL_OP2_END", d);
    }
    // After the user-info reply has set the switches: every switch of group 1 off.
    static FrameHook openingUnfinished() {
        // The flag is captured by value in a mutable lambda, so each hook made has its own and
        // acts once per login.
        return [done = false](LoginScene* scene) mutable {
            // Before state 4 the reply is not in yet, and the switches it brings would overwrite
            // the ones set here.
            if (done || scene->getState() < 4) return;
            done = true;
            auto* group = new UserSwitchInfo();
            group->setGroupID(1);
            // With the whole value zero, bit 1 is off as well, and that is the bit behind switch
            // 4, the end of the opening.
            group->setValue("00000000");
            UserSwitchInfoList::shared()->addObject(1, group);
        };
    }

    // A fade ran between the login's choice of the next screen and its arrival.
    bool fadedToBlack = false;
    // One entry per stepped frame of login(), in order. Calls add to it, so a test that ran two
    // logins would find both here.
    std::vector<Frame> frames;
    // Declared ahead of its setting, and the servers ahead of theirs. Members are destroyed in
    // reverse order, so a setting goes before what it points to even when TearDown did not get
    // that far.
    std::unique_ptr<tv2test::ScopedTempDir> _archives;
    std::unique_ptr<ScopedSetting> _archiveSetting;
    tv2test::HostStorageDir _storage;
    gameserver::GameServer game;
    tv2test::LoopbackResourceServer resources;
    std::unique_ptr<ScopedSetting> serverUrl;
    std::unique_ptr<ScopedSetting> resourceUrl;
};

TEST_F(LoginSceneTest, AnExistingPlayerWithNothingToDownloadGoesHome) {
    UserInfo::shared()->setUserID("100200300");
    std::vector<int> entered;
    RefPtr<LoginScene> scene = login(&entered);
    // States 14 and 15, which a login with files to fetch passes through, are missing here because
    // every resource file is on the device and no new version is listed.
    EXPECT_EQ(scene->getStateHistory(), (States{0, 1, 2, 4, 5, 6, 7, 8, 12, 16, 17, 19}));
    EXPECT_EQ(scene->getNextSceneId(), 1000);
    EXPECT_EQ(entered.back(), 1000);
    EXPECT_TRUE(fadedToBlack) << "home is entered through a fade to black";
    ASSERT_EQ(game.receivedCount(), 2u) << "user info, then the notice refresh";
    EXPECT_EQ(game.received()[0].requestId, "cTZ3W2JG");
    EXPECT_EQ(game.received()[1].requestId, "68pTQAJv");
    EXPECT_EQ(LocalSaveData::shared()->getLoginState(), 6);
    EXPECT_GT(ResourceMstList::shared()->getCount(), 0) << "the masters were loaded";
    EXPECT_EQ(device::HostGameCenter::shared().signInRequests(), 1) << "signed out with no failures: signs in";
    for (int id : entered) EXPECT_NE(id, 17) << "no download screen";
}

TEST_F(LoginSceneTest, ANewPlayerSendsNoRequestAndGoesToTheTerms) {
    std::vector<int> entered;
    RefPtr<LoginScene> scene = login(&entered);
    // Compared with the existing player, states 1, 4 and 5 are missing: without a user id there is
    // no user info to ask for.
    EXPECT_EQ(scene->getStateHistory(), (States{0, 2, 6, 7, 8, 12, 16, 17, 19}));
    EXPECT_EQ(scene->getNextSceneId(), 21);
    EXPECT_EQ(game.receivedCount(), 0u);
    EXPECT_FALSE(scene->isProcessingScene());
    EXPECT_EQ(device::HostGameCenter::shared().signInRequests(), 0) << "no sign-in on the way to the terms";
}

TEST_F(LoginSceneTest, AResourceWithANewVersionIsFetchedAgainThoughPresent) {
    UserInfo::shared()->setUserID("100200300");
    // Row 901 of the demo's resource table is demo_welcome.txt, which SetUp has put on the device.
    // The entry here is therefore the one reason to fetch it, while demo_notes.txt, deleted below,
    // is fetched for being absent.
    ResourceVersionMstList::shared()->addObject(new ResourceVersionMst(901, 2, "", 0));
    fs::remove(CommonUtils::getLocalPath("demo_notes.txt"));
    std::vector<int> entered;
    RefPtr<LoginScene> scene = login(&entered);
    EXPECT_EQ(scene->getStateHistory(), (States{0, 1, 2, 4, 5, 6, 7, 8, 12, 14, 15, 16, 17, 19}));
    EXPECT_EQ(resources.requestCount("/resource/demo_welcome.txt"), 1) << "new version, file present";
    EXPECT_EQ(resources.requestCount("/resource/demo_notes.txt"), 1) << "file missing";
    EXPECT_TRUE(CommonUtils::existsLocalFile("demo_notes.txt"));
    EXPECT_EQ(ResourceVersionMstList::shared()->getCount(), 0) << "emptied once installed";
    EXPECT_EQ(scene->getNextSceneId(), 1000);
}

TEST_F(LoginSceneTest, AResourceNameThatClimbsOutIsNeverQueued) {
    ResourceMstList* table = ResourceMstList::shared();
    // The rows below replace whatever the shared table holds, so the number queued depends on them
    // alone.
    table->clear();
    struct Row {
        int id;
        const char* name;
    };
    // Row 3 begins inside a directory but goes up twice after one step down, so it ends outside as
    // row 2 does. A check of the first characters alone would let it through.
    for (const Row& row : {Row{1, "demo_welcome.txt"}, Row{2, "../outside.txt"}, Row{3, "a/../../b.png"},
                           Row{4, "fresh.png"}}) {
        auto* record = new ResourceMst();
        record->setResourceId(row.id);
        record->setResourceType(1);
        record->setFileName(row.name);
        record->setPath("resource");
        table->addObject(record);
    }
    // SetUp marked the installer as finished; the reset gives an empty list, so the counts below
    // are those of this call.
    CriFileInstaller::shared()->resetForTests();
    // 1 is present with no new version; 2 and 3 climb out; 4 is missing.
    EXPECT_EQ(LoginScene::queueResourceFiles(), 1);
    ASSERT_EQ(CriFileInstaller::shared()->getCount(), 1);
    EXPECT_EQ(CriFileInstaller::shared()->getList()[0].localPath, CommonUtils::getLocalPath("fresh.png"));
    table->clear();
}

TEST_F(LoginSceneTest, AnUnfinishedOpeningRoutesToTheTutorialBeforeAllElseAndKeepsTheSuspendedBattle) {
    UserInfo::shared()->setUserID("100200300");
    nameTheEndSwitch();
    // From here to the arena entry, every other reason to leave for somewhere else is set up at
    // once: a suspended mission, a waiting scenario and an unsettled arena battle. The tutorial
    // has to win against all three.
    SaveUtils::saveUserDefaults(SuspendManager::kMissionReady, "ready");
    UserMissionInfo::shared()->setMissionResultKind(1);  // the mission still runs
    PlayScenarioInfo::shared()->setScenarioID(3001);
    UserArenaBattleInfoList::shared()->pushback({});
    std::vector<int> entered;
    RefPtr<LoginScene> scene = login(&entered, nullptr, openingUnfinished());
    EXPECT_EQ(scene->getNextSceneId(), 51);
    EXPECT_EQ(entered.back(), 51);
    EXPECT_FALSE(TutorialManager::shared()->isEndOpening());
    // The way home deletes leftover records, but this route must not: the battle is to be found
    // again after the tutorial.
    EXPECT_TRUE(SuspendManager::shared()->isRestartMission()) << "the suspended battle stays stored";
    EXPECT_EQ(device::HostGameCenter::shared().signInRequests(), 0) << "no sign-in on the tutorial's way";
}

// The reply of a fixture source given as JSON text.
gameserver::Reply replyOfSource(const std::string& sourceJson) {
    // picojson reports a parse error as text, so an empty string means success. The checks are
    // EXPECT because ASSERT returns without a value and cannot stand in a function that returns
    // one.
    picojson::value source;
    EXPECT_EQ(picojson::parse(source, sourceJson), "");
    std::string reply, error;
    EXPECT_TRUE(gameserver::writeReplyText(source, &reply, &error)) << error;
    return gameserver::Reply::text(reply);
}

TEST_F(LoginSceneTest, ANewPlayerGoesThroughTheTermsAndTheNameToTheTutorial) {
    SceneUtils::registerGameScene(AgreementScene::SCENE_ID, [](int) -> GameScene* { return AgreementScene::create(); });
    nameTheEndSwitch();
    // The user made, then the new player's data: the opening not begun.
    const std::string user = R"("IKqx1Cn9": [{"h7eY3sAK": "500600700", "90LWtVUN": "NEW-1", "nrg19RGe": 0}])";
    // Both replies carry the same user rows, so the account made by the first is the one the
    // second describes. The second adds switch group 1 with its bits off, which sends the second
    // login to 51.
    game.reply("uV6yH5MX", replyOfSource(R"({"request": "uV6yH5MX", "header": {"e2LPRjc8": "t"}, "body": {)" + user + "}}"));
    game.reply("cTZ3W2JG", replyOfSource(R"({"request": "cTZ3W2JG", "header": {"e2LPRjc8": "t"}, "body": {)" + user +
                                         R"(, "BGd1mj2h": [{"1Fx6ugCn": 1, "03LxzfkX": "00000000"}]}})"));
    RefPtr<GameScene> first(SceneUtils::getGameScene(20));
    runScene(first.get());
    // The road is followed here and not by login(), because login() stops at 21 and this road
    // passes the login twice.
    std::vector<int> road;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end && runningId() != 51) {
        stepFrames(1);
        Scene* now = running();
        // The step scene is written -2.
        const int id = dynamic_cast<StepScene*>(now) ? -2 : runningId();
        const bool entered = road.empty() || road.back() != id;
        // Other screens, such as the connect scene, are left out. As the comparison is with the
        // last id noted, 20, connect, 20 is written as a single 20, while 20 after the step scene
        // is a new entry.
        if (id == 20 || id == 21 || id == 10 || id == 11 || id == -2 || id == 51) {
            if (entered) road.push_back(id);
        }
        // Waits until the screen is built, and acts while the terms are not agreed to. Without the
        // second condition the next frame would toggle the agreement off again.
        if (auto* terms = dynamic_cast<AgreementScene*>(now); terms && terms->isInitialized() && !terms->isAgreed()) {
            terms->toggleAgreed();
            terms->start();
        }
        // Confirms the name while the screen is in its entry state, so it is not sent again in the
        // frames during which the request is running.
        if (auto* name = dynamic_cast<UserCreateScene*>(now); name && name->getState() == UserCreateScene::ENTRY) {
            name->getNameBox()->setText("a b");
            name->decide();
        }
    }
    EXPECT_EQ(road, (std::vector<int>{20, 21, 10, 11, -2, 20, 51}));
    EXPECT_EQ(UserInfo::shared()->getUserID(), "500600700");
    EXPECT_EQ(UserInfo::shared()->getHandleName(), "a b");
    std::vector<std::string> ids;
    for (const auto& r : game.received()) ids.push_back(r.requestId);
    // Must stop the test when there are fewer than three, since the range below reads up to
    // begin() + 3.
    ASSERT_GE(ids.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 3),
              (std::vector<std::string>{"uV6yH5MX", "cTZ3W2JG", "68pTQAJv"}))
        << "the step scene fetches the user info, then the notices";
    auto kind = game.received()[2].group("1eun7Ly7");
    ASSERT_FALSE(kind.empty());
    EXPECT_EQ(kind[0]["wDgU3rAh"].to_str(), "4");
    EXPECT_FALSE(TutorialManager::shared()->isEndOpening());
}

TEST_F(LoginSceneTest, TheEndSwitchOnEndsTheOpeningAndTheWayGoesHome) {
    UserInfo::shared()->setUserID("100200300");
    // With the define in place the opening's end depends on the player's switches, so this is the
    // counterpart of the unfinished opening: the same define, but bit 1 on.
    nameTheEndSwitch();  // the demo player has every switch of group 1 on
    std::vector<int> entered;
    RefPtr<LoginScene> scene = login(&entered);
    EXPECT_TRUE(TutorialManager::shared()->isEndOpening());
    EXPECT_EQ(scene->getNextSceneId(), 1000);
}

TEST_F(LoginSceneTest, APendingScenarioPlaysItsStoryWithTheRecordsValues) {
    UserInfo::shared()->setUserID("100200300");
    PlayScenarioInfo::shared()->setScenarioID(3001);  // a row of the demo scenario table the login loads
    std::vector<int> entered;
    RefPtr<LoginScene> scene = login(&entered);
    auto* story = dynamic_cast<BaseEventScene*>(running());
    ASSERT_NE(story, nullptr) << "last login state " << scene->getState();
    // The story is handed over as a scene and not by number, hence -1. The number for later
    // travels in its parameters, where nextSceneID 1000 leads home after the story.
    EXPECT_EQ(scene->getNextSceneId(), -1);
    const BaseEventScene::CParam& block = story->getParam();
    EXPECT_EQ(block.scenarioID, 3001);
    EXPECT_EQ(block.scenarioType, 2);
    EXPECT_EQ(block.scenarioKey, "1201");
    EXPECT_EQ(block.timing, 3);
    EXPECT_EQ(block.scriptFile, "script_story.csv");
    EXPECT_EQ(block.nextSceneID, 1000);
}

// Without a GL context the answer frames have no size to tap: the host's run
// of the same road (HostRun.roadstory) takes the answer and goes home.
TEST_F(LoginSceneTest, APendingScenarioPlaysTheDemoStoryLineByLineUpToItsChoice) {
    // The demo's story archive holds the record's script; lasting, as the
    // event archives stay bound when the login releases its own.
    FileManager::shared()->bindGroupCpkAndWait(fs::absolute(demoDir("base/story.cpk")).lexically_normal().string());
    ASSERT_TRUE(FileManager::shared()->existsInCpk("script_story.csv"));
    UserInfo::shared()->setUserID("100200300");
    PlayScenarioInfo::shared()->setScenarioID(3001);
    std::vector<int> entered;
    RefPtr<LoginScene> scene = login(&entered);
    // Held for the whole test, because script and what is read from it belong to the story.
    RefPtr<BaseEventScene> story(dynamic_cast<BaseEventScene*>(running()));
    ASSERT_NE(story.get(), nullptr);
    CScript& script = story->getCScript();
    EXPECT_FALSE(script.getCmdList().empty());
    // A wait is read once its text is all shown.
    const auto waits = [&] {
        // Either of the two tap bits will do: one is a plain wait for a tap, the other the wait at
        // the end of a message. An open choice counts as a stop of its own, whatever the bits are.
        const bool tap = (script.getWaitBits() & (CScript::kWaitTap | CScript::kWaitMessageTap)) != 0;
        return script.isChoiceOpen() || (tap && script.allMessagesComplete());
    };
    int taps = 0;
    // Ten is a ceiling, well above the three taps expected; it keeps a script that does not reach
    // its choice from looping on.
    for (; taps < 10; ++taps) {
        ASSERT_TRUE(stepUntil(waits, 900)) << "after " << taps << " taps";
        EXPECT_EQ(runningId(), GameScene::SCENE_ID_NONE) << "the story holds on its wait";
        if (script.isChoiceOpen()) break;
        // The position is taken before the tap, so that a change of it proves the tap was heard.
        // Without this check a lost tap would be counted as a line read.
        const int at = script.getProgramCounter();
        TouchInput::getInstance()->tap(Vec2(320, 568));
        ASSERT_TRUE(stepUntil([&] { return script.getProgramCounter() != at; }, 900))
            << "the tap at command " << at << " went unheard";
    }
    // The fourth pass finds the choice open and leaves the loop before the counter rises, so the
    // count holds the taps that moved the script.
    EXPECT_EQ(taps, 3) << "the first wait and a line of each character";
    const auto& said = script.getResMng().getLogMsg().getEntries();
    // Two entries for three taps, because the first wait has no line of its own. It stops the test
    // on a mismatch, since both entries are read next.
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0]->name, "Rina");
    EXPECT_EQ(said[1]->name, "Mira");
    COpeNodeIf* entry = script.getResMng().getCOpeNodeIf("dlg");
    auto* dialog = entry ? dynamic_cast<CScriptDlg*>(entry->getNode()) : nullptr;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getItemCount(), 2u);
    // A tap while the choice is open is the dialog's, not the script's.
    const int at = script.getProgramCounter();
    TouchInput::getInstance()->tap(Vec2(320, 568));
    // Thirty frames give a tap that did reach the script time to move it, so the unchanged
    // position means something.
    stepFrames(30);
    EXPECT_EQ(script.getProgramCounter(), at);
    EXPECT_TRUE(script.isChoiceOpen());
    // Lets the story go; script, said and dialog refer to its contents and must not be used after
    // this.
    story = nullptr;
}

// A suspended run of the demo's mission 9001 as the user-info reply leaves it.
void suspendDemoMission() {
    // The contents do not matter to these tests, which ask whether a record exists, so single
    // letters are enough.
    SaveUtils::saveUserDefaults(SuspendManager::kMission, "a");
    SaveUtils::saveUserDefaults(SuspendManager::kMissionReady, "b");
    SaveUtils::saveUserDefaults(SuspendManager::kMissionMonster, "c");
    UserMissionInfo::shared()->setMissionResultKind(1);
    // The id leads the resume to the mission's place on the map, and it is the id the server is
    // told when the player gives up.
    UserMissionInfo::shared()->setMissionID(9001);
}

// Answers the resume dialog once it is up; the dialog's id and texts.
struct ResumeAnswer {
    // The answer given to each dialog that comes up, not just to the first.
    bool yes;
    int dialogs = 0;
    int id = 0;
    std::string title;
    // A dialog stays up a few frames after its answer; held, so that the next
    // dialog cannot take its address and go unanswered.
    engine::RefPtr<ConfirmScene> last;
    // The lambda keeps a pointer to this object, so the object has to outlive the login it is
    // passed to and must not be moved meanwhile.
    std::function<void(LoginScene*)> hook() {
        return [this](LoginScene*) {
            auto* confirm = dynamic_cast<ConfirmScene*>(Director::getInstance()->getRunningScene());
            // Runs on each frame, most of which show no dialog. The comparison with the last one
            // answered keeps a dialog that is still closing from being answered and counted twice.
            if (!confirm || last == confirm) return;
            last = confirm;
            ++dialogs;
            id = confirm->getDialogID();
            title = confirm->getTitle();
            if (yes) confirm->answerYes();
            else confirm->answerNo();
        };
    }
};

TEST_F(LoginSceneTest, YesOnTheResumeDialogGoesToTheRestartWithTheMissionsWay) {
    SceneUtils::registerGameScene(LoginScene::RESTART_SCENE_ID, [](int) -> GameScene* { return new StandIn(); });
    // A line is the key, a comma and the text. The title check below then proves that the dialog
    // takes its title from this key.
    TextManager::shared()->addLines({"BATTLE_CONFIRM_SUSPEND_TITLE,Resume?"});
    UserInfo::shared()->setUserID("100200300");
    suspendDemoMission();
    ResumeAnswer answer{true};
    std::vector<int> entered;
    RefPtr<LoginScene> scene = login(&entered, nullptr, answer.hook());
    EXPECT_EQ(answer.dialogs, 1);
    EXPECT_EQ(answer.id, LoginScene::CONFIRM_RESUME_MISSION);
    EXPECT_EQ(answer.title, "Resume?");
    EXPECT_EQ(scene->getNextSceneId(), LoginScene::RESTART_SCENE_ID);
    ASSERT_FALSE(entered.empty());
    EXPECT_EQ(entered.back(), LoginScene::RESTART_SCENE_ID);
    EXPECT_EQ(UserState::shared()->getLastMissionID(), 9001);
    // The expected dungeon is read from the demo's mission table, which the login has loaded by
    // now, so the test holds if the demo moves the mission elsewhere.
    EXPECT_EQ(UserState::shared()->getLastDungeonID(), MissionMstList::shared()->getObjectWithMissionID(9001)->getAreaID());
    EXPECT_TRUE(SuspendManager::shared()->isRestartMission()) << "the battle is resumed from the records";
    // This is the request that ends a mission, as the test of the other answer shows; resuming
    // must not send it.
    for (const auto& sent : game.received()) EXPECT_NE(sent.requestId, "9TvyNR5H");
}

TEST_F(LoginSceneTest, NoOnTheResumeDialogEndsTheMissionDeletesItsRecordsAndGoesHome) {
    UserInfo::shared()->setUserID("100200300");
    suspendDemoMission();
    ResumeAnswer answer{false};
    std::vector<int> entered;
    RefPtr<LoginScene> scene = login(&entered, nullptr, answer.hook());
    EXPECT_EQ(answer.dialogs, 1) << "the dialog does not open again once the records are gone";
    EXPECT_EQ(scene->getNextSceneId(), GameScene::HOME_SCENE_ID);
    // All three are checked because they are stored separately, and one left behind could bring
    // the dialog up at the next start.
    for (const char* record : {SuspendManager::kMission, SuspendManager::kMissionReady, SuspendManager::kMissionMonster})
        EXPECT_FALSE(SuspendManager::shared()->existSpd(record)) << record;
    int ends = 0;
    for (const auto& sent : game.received()) {
        // The login sends its usual requests as well, so those are passed over and the matching
        // ones counted; the count below shows that the end is reported once, not once per record.
        if (sent.requestId != "9TvyNR5H") continue;
        ++ends;
        const auto rows = sent.group("Lon89cRw");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].at("A68VK7Ft").to_str(), "3");
        EXPECT_EQ(rows[0].at("j28VNcUW").to_str(), "9001");
    }
    EXPECT_EQ(ends, 1);
}

// Answers whatever dialog the arena's resume puts up once it is up.
struct ArenaAnswer {
    // Matters for a question with two answers; a notice has a single button and is confirmed
    // either way.
    bool yes;
    std::vector<int> dialogs;  // the ids answered, in order
    engine::RefPtr<GameScene> last;
    std::function<void(LoginScene*)> hook() {
        // Holds a pointer to this object, which therefore has to live until the login has
        // returned.
        return [this](LoginScene* login) {
            // The unsettled battle as the user-info reply would leave it, once it is in.
            if (login->getState() >= 4 && UserArenaBattleInfoList::shared()->getList().empty())
                UserArenaBattleInfoList::shared()->pushback(UserArenaBattleInfo());
            GameScene* running = dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene());
            // Compares with the last dialog answered, and the reference held in last keeps its
            // address from being reused by the next one.
            if (!running || last == running) return;
            if (auto* confirm = dynamic_cast<ConfirmScene*>(running)) {
                // Set in the dialog branches alone, so the login or a connect scene passing by
                // does not take the place of the dialog remembered.
                last = running;
                dialogs.push_back(confirm->getDialogID());
                if (yes) confirm->answerYes();
                else confirm->answerNo();
            } else if (auto* notice = dynamic_cast<NoticeScene*>(running)) {
                last = running;
                dialogs.push_back(notice->getDialogID());
                notice->answerOk();
            }
        };
    }
};

struct ArenaResumeCase {
    // The first is the saved mark that the player left the battle, set before the login; the
    // second is the answer to give.
    bool retired, yes;
    // Expected results: the id of the one dialog shown and the scene the login ends in.
    int dialog, scene;
};

// GoogleTest finds this by its name and uses it to print the parameter; without it a failing case
// would be shown as raw bytes.
void PrintTo(const ArenaResumeCase& c, std::ostream* os) {
    *os << (c.retired ? "left" : "unsettled") << ", " << (c.yes ? "yes" : "no");
}

class LoginArenaResumeTest : public LoginSceneTest, public ::testing::WithParamInterface<ArenaResumeCase> {};

TEST_P(LoginArenaResumeTest, AnUnsettledArenaBattleAsksAndStepsToTheArenaWithItsInformationAsked) {
    const ArenaResumeCase& c = GetParam();
    for (int id : {LoginScene::ARENA_RETIRE_SCENE_ID, LoginScene::ARENA_RESUME_SCENE_ID, LoginScene::ARENA_ROUND_SCENE_ID})
        SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new StandIn(); });
    UserInfo::shared()->setUserID("100200300");
    LocalSaveData::shared()->setArenaRetire(c.retired);
    ArenaAnswer answer{c.yes};
    std::vector<int> entered;
    RefPtr<LoginScene> scene = login(&entered, nullptr, answer.hook());
    // Compares the whole list, so a second dialog fails the test as well as a wrong one.
    EXPECT_EQ(answer.dialogs, std::vector<int>{c.dialog});
    ASSERT_FALSE(entered.empty());
    EXPECT_EQ(entered.back(), c.scene);
    EXPECT_EQ(scene->getNextSceneId(), c.scene);
    int asked = 0;
    for (const auto& sent : game.received()) asked += sent.requestId == "oim9TU1D" ? 1 : 0;
    EXPECT_EQ(asked, 1) << "the arena's information, through the step scene";
    // Puts the mark back, as it lives in shared save data and would change the route of a later
    // login.
    LocalSaveData::shared()->setArenaRetire(false);
}

// For an unsettled battle the answer decides between resuming and the round screen. For a battle
// that was left there is just a notice, so the answer has no effect and one case covers it.
INSTANTIATE_TEST_SUITE_P(
    Answers, LoginArenaResumeTest,
    ::testing::Values(
        ArenaResumeCase{false, true, LoginScene::CONFIRM_RESUME_ARENA, LoginScene::ARENA_RESUME_SCENE_ID},
        ArenaResumeCase{false, false, LoginScene::CONFIRM_RESUME_ARENA, LoginScene::ARENA_ROUND_SCENE_ID},
        ArenaResumeCase{true, true, LoginScene::NOTICE_ARENA_RETIRE, LoginScene::ARENA_RETIRE_SCENE_ID}));

TEST_F(LoginSceneTest, TheWayHomeDeletesALeftoverSuspendedBattle) {
    UserInfo::shared()->setUserID("100200300");
    // Records without a running mission: suspendDemoMission() also sets the result kind and
    // mission id, which are left out here. No dialog is answered in this test, so a login that
    // asked would not reach home.
    SaveUtils::saveUserDefaults(SuspendManager::kMission, "a");
    SaveUtils::saveUserDefaults(SuspendManager::kMissionMonster, "c");
    std::vector<int> entered;
    RefPtr<LoginScene> scene = login(&entered);
    EXPECT_EQ(scene->getNextSceneId(), 1000);
    EXPECT_FALSE(SuspendManager::shared()->existSpd(SuspendManager::kMission));
    EXPECT_FALSE(SuspendManager::shared()->existSpd(SuspendManager::kMissionMonster));
}

TEST_F(LoginSceneTest, TheLoadingAnimationsPlayThroughBeforeTheMastersLoadAndAreThenRemoved) {
    ASSERT_NO_FATAL_FAILURE(bindLoadingPackage());
    UserInfo::shared()->setUserID("100200300");
    std::vector<int> entered;
    int frameShown = 0;
    RefPtr<LoginScene> scene = login(&entered, nullptr, [&](LoginScene* login) {
        // Looks once, in the first frame recorded in state 8. The mark is set before the checks
        // because a failed ASSERT leaves just the lambda, and the same failure would otherwise be
        // repeated on each frame.
        if (login->getState() != 8 || frameShown) return;
        frameShown = 1;
        SSAnime* emblem = login->getEmblemAnime();
        SSAnime* sign = login->getLoadingAnime();
        ASSERT_NE(emblem, nullptr);
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(emblem->getAnimeName(), LoginScene::EMBLEM_ANIME);
        EXPECT_EQ(sign->getAnimeName(), LoginScene::LOADING_ANIME);
        EXPECT_EQ(emblem->getParent(), LayerManager::getInstance()->get(LayerManager::LAYER_LOADING));
        EXPECT_EQ(sign->getParent(), LayerManager::getInstance()->get(LayerManager::LAYER_LOADING));
        // The emblem lies below the loading sign; both share one layer, so their order there
        // depends on these values.
        EXPECT_EQ(emblem->getLocalZOrder(), 0);
        EXPECT_EQ(sign->getLocalZOrder(), 1);
    });
    EXPECT_EQ(frameShown, 1) << "the login waited in state 8";
    // Counts the frames spent waiting. The sign needs 20 / 30 s, about 40 updates at 60 per
    // second, and the emblem 10 / 30 s, about 20. A count near 40 shows that both run at the same
    // time and the longer one decides; one after the other would take about 60.
    int waiting = 0;
    for (const Frame& f : frames) {
        if (f.state != 8) continue;
        ++waiting;
        EXPECT_FALSE(f.mastersLoaded) << "no master loads while the animations play";
    }
    // The loading sign runs 20 frames at 30 fps: about 40 updates at 60.
    EXPECT_GE(waiting, 35);
    EXPECT_LE(waiting, 45);
    EXPECT_EQ(scene->getStateHistory(), (States{0, 1, 2, 4, 5, 6, 7, 8, 12, 16, 17, 19}));
    EXPECT_EQ(scene->getEmblemAnime(), nullptr);
    EXPECT_EQ(scene->getLoadingAnime(), nullptr);
    SSAnimeList* list = SSAnimeList::shared();
    // A slot of the list may hold a player that is no longer valid, so validity is asked first and
    // an old name in such a slot does not count.
    for (size_t i = 0; i < list->getSize(); ++i) {
        const SSAnime* player = list->getPlayer(i);
        EXPECT_FALSE(player->isValid() && (player->getAnimeName() == LoginScene::LOADING_ANIME))
            << "the loading sign is gone";
    }
    EXPECT_EQ(entered.back(), 1000);
}

TEST_F(LoginSceneTest, WithoutTheAnimationPackageTheMastersLoadInTheSameFrame) {
    UserInfo::shared()->setUserID("100200300");
    std::vector<int> entered;
    RefPtr<LoginScene> scene = login(&entered);
    // The history still contains 8, but frames are recorded after a step, so the state is not seen
    // when it is entered and left within one.
    for (const Frame& f : frames) EXPECT_NE(f.state, 8) << "state 8 never outlasts its frame";
    EXPECT_EQ(scene->getEmblemAnime(), nullptr);
    EXPECT_EQ(scene->getNextSceneId(), 1000);
}

TEST_F(LoginSceneTest, TheExitSavesItsKeysAndTheLoginErrorCountGoesBackToZero) {
    UserInfo::shared()->setUserID("100200300");
    // Two earlier attempts are on record; this one makes it 3 during initialize, and leaving
    // brings it to 0. The other values are set to the opposite of what the exit should save.
    LocalSaveData::shared()->setLoginError(2);
    LocalSaveData::shared()->setDeviceTransfer(1);
    LocalSaveData::shared()->setMoviePlay(false);
    LocalSaveData::shared()->setPause(true);
    // The demo's user info brings the friend list: four friends, two followed players.
    auto* counting = new CountingLogin();
    std::vector<int> entered;
    // The scene returned is the same object as counting and holds a reference to it, so the plain
    // pointer stays good for the checks below.
    RefPtr<LoginScene> scene = login(&entered, counting);
    EXPECT_EQ(counting->errorsAtInitialize, 3) << "one more attempt counted";
    EXPECT_EQ(entered.back(), 1000);
    LocalSaveData* save = LocalSaveData::shared();
    EXPECT_EQ(save->getLoginError(), 0) << "back to 0 once the login has left";
    EXPECT_EQ(save->getLoginState(), 6);
    EXPECT_EQ(save->getDeviceTransfer(), 0);
    EXPECT_TRUE(save->isMoviePlay());
    // Read from the store itself, because the getter above could answer from memory even if
    // nothing had been saved.
    EXPECT_EQ(SaveUtils::loadUserDefaults(SAVE_KEY_MOVIE_PLAY), "valid");
    EXPECT_FALSE(save->isPause());
    EXPECT_EQ(save->loadFriendID(), UserInfo::shared()->getFriendID());
    EXPECT_EQ(UserTeamInfo::shared()->getFriendNum(), 4);
    EXPECT_EQ(UserTeamInfo::shared()->getFollowNum(), 2);
}

TEST_F(LoginSceneTest, WithoutAKnownBackupTheAccountIsBackedUp) {
    UserInfo::shared()->setUserID("100200300");
    // The premise of the test: with no id saved locally, the login has no sign of an earlier
    // backup and has to write one.
    ASSERT_TRUE(LocalSaveData::shared()->getUserID().empty());
    std::vector<int> entered;
    RefPtr<LoginScene> scene = login(&entered);
    ASSERT_EQ(entered.back(), 1000);
    EXPECT_EQ(SaveUtils::getAccontNameFromKeyChain(LocalSaveData::kKeyChainService), "100200300");
}

TEST_F(LoginSceneTest, AKnownBackupIsNotWrittenAgain) {
    UserInfo::shared()->setUserID("100200300");
    LocalSaveData::shared()->setUserID("100200300");
    // As the demo reply has them, so its reader writes no backup either.
    LocalSaveData::shared()->setHandleName("Demo");
    // Id, name and this count must all agree with the reply. If one differed, the reader of the
    // reply would write a backup and the check below could not tell whose it was.
    LocalSaveData::shared()->setModelChangeCnt(2);
    std::vector<int> entered;
    RefPtr<LoginScene> scene = login(&entered);
    ASSERT_EQ(entered.back(), 1000);
    EXPECT_EQ(SaveUtils::getAccontNameFromKeyChain(LocalSaveData::kKeyChainService), "");
}

TEST_F(LoginSceneTest, TheLoginKeepsTheDeviceAwakeWhileItLivesAndUsesTheConnectingOverlay) {
    device::HostJavaSide& host = device::HostJavaSide::shared();
    {
        // The scene is created but not run, so what follows is the state right after construction:
        // state 0 and no animations.
        RefPtr<LoginScene> scene(LoginScene::create());
        EXPECT_FALSE(host.isDimEnabled());
        EXPECT_EQ(scene->getMySceneID(), LoginScene::SCENE_ID);
        EXPECT_TRUE(scene->isProcessingScene());
        EXPECT_TRUE(scene->isConnectEffectUse());
        EXPECT_FALSE(scene->isConnectScene());
        EXPECT_EQ(scene->getState(), 0);
        EXPECT_EQ(scene->getEmblemAnime(), nullptr);
        EXPECT_EQ(scene->getLoadingAnime(), nullptr);
    }
    // The end of the block drops this test's reference, but create() leaves one with the pool.
    // Until the pool is cleared the scene lives on and the device stays awake.
    AutoreleasePool::getInstance()->clear();
    EXPECT_TRUE(host.isDimEnabled()) << "sleep is allowed again once the login is gone";
}

TEST_F(LoginSceneTest, AServerMessagesBackNoticeReturnsToTheTitleAndOthersStay) {
    struct Case {
        int id;
        bool toTitle;
    };
    for (const Case& c : {Case{MessageState::NOTICE_BACK, true}, Case{MessageState::NOTICE_CLOSE_ONLY, false},
                          Case{MessageState::NOTICE_NOTHING, false}}) {
        // A new login per case, so a change of scene asked for by one notice cannot be mistaken
        // for the next one's.
        RefPtr<LoginScene> scene(LoginScene::create());
        scene->noticeOK(c.id);
        // Null means that the notice asked for no change, so the comparison below covers both the
        // notices that leave and those that stay.
        GameScene* next = scene->getChangecSceneInstance();
        EXPECT_EQ(next != nullptr, c.toTitle) << c.id;
        if (next) EXPECT_EQ(next->getMySceneID(), 30) << c.id;
    }
}

// The game-services sign-in on the way home: only signed out and after at
// most two failed sign-ins in a row.
struct SignInCase {
    bool signedIn;
    // The number of failed sign-ins in a row stored on the device before the login starts.
    int failures;
    // Sign-in requests expected by the time the login is over, 0 or 1.
    int requests;
};

void PrintTo(const SignInCase& c, std::ostream* out) {
    *out << (c.signedIn ? "signed in" : "signed out") << ", " << c.failures << " failures";
}

// Takes the whole login fixture and adds the parameter, so each case runs against freshly started
// servers and storage.
class LoginSignInTest : public LoginSceneTest, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(LoginSignInTest, SignsInOnlyWhileSignedOutWithAtMostTwoFailures) {
    const SignInCase& c = GetParam();
    device::HostGameCenter::shared().setSignedIn(c.signedIn);
    UserDefault::getInstance()->setIntegerForKey(GCHandler::kLoginCountKey, c.failures);
    UserInfo::shared()->setUserID("100200300");
    std::vector<int> entered;
    RefPtr<LoginScene> scene = login(&entered);
    // The sign-in belongs to the way home, so a login that went elsewhere would give 0 requests
    // for the wrong reason; this rules it out first.
    ASSERT_EQ(scene->getNextSceneId(), 1000);
    EXPECT_EQ(device::HostGameCenter::shared().signInRequests(), c.requests);
}

// Two failures still sign in and three do not, which pins the limit from both sides. The signed-in
// case has no failures, so that being signed in is the one reason for its 0.
INSTANTIATE_TEST_SUITE_P(Cases, LoginSignInTest,
                         ::testing::Values(SignInCase{false, 0, 1}, SignInCase{false, 2, 1}, SignInCase{false, 3, 0},
                                           SignInCase{true, 0, 0}),
                         [](const ::testing::TestParamInfo<SignInCase>& info) {
                             // Gives names such as SignedOutAfter2Failures. They must differ from
                             // case to case and consist of letters and digits, which is why the
                             // text of PrintTo, with its comma and spaces, is not used.
                             return std::string(info.param.signedIn ? "SignedIn" : "SignedOut") + "After" +
                                    std::to_string(info.param.failures) + "Failures";
                         });

}  // namespace

namespace {

// Adds one row to the shared area table. A parent of 0 marks the top of a chain; the level of an
// area is told by its type, not by its depth.
void area(int id, int type, int parent, int dispType = 0) {
    auto* a = new AreaMst();
    a->setAreaID(id);
    a->setAreaType(type);
    a->setParentAreaID(parent);
    a->setDispType(dispType);
    AreaMstList::shared()->addObject(a);
}

// Ties a mission to its dungeon, which is the place where the climb through the parents starts.
void missionIn(int id, int dungeon) {
    auto* m = new MissionMst();
    m->setMissionID(id);
    m->setAreaID(dungeon);
    m->setMissionType(1);
    MissionMstList::shared()->addObject(m);
}

// The way back onto the map a resumed mission leaves, for a story mission,
// a dimension mission (under area 2), a dungeon that is itself an area
// level, and a parent chain that loops without reaching a world.
struct RouteCase {
    const char* name;
    int mission;
    // Dungeon, area and world are found by climbing from the mission's dungeon, so they are given
    // in the order in which the climb meets them.
    int dungeon, area, world;  // the last ids expected; 0 stays unset
    // Empty for a mission outside the dimensions.
    std::vector<int> stack;     // the dimension stack, bottom first
    int dimensionType;
};

void PrintTo(const RouteCase& c, std::ostream* out) { *out << c.name; }

class LoginResumeRouteTest : public LoginSceneTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(LoginResumeRouteTest, TheResumeSetsTheLastPlacesAndTheDimensionStack) {
    // All four chains are built for every case, so the route has to pick its own among rows that
    // belong to others.
    const RouteCase& c = GetParam();
    area(1, 2, 0);                 // a story world
    area(11, 3, 1);                // its area
    area(901, 100, 11);            // a dungeon
    missionIn(9001, 901);
    area(2, 1, 0);                 // the dimension root
    area(201, 2, 2, 3);            // the event dimension's world
    area(2011, 4, 201);
    area(20111, 100, 2011);
    missionIn(20101, 20111);
    area(2021, 3, 201);            // a dungeon that is an area level itself
    missionIn(20201, 2021);
    area(31, 100, 32);             // a loop: 31 → 32 → 31
    area(32, 100, 31);
    missionIn(9031, 31);
    UserState* state = UserState::shared();
    // Cleared so that the loop case can tell a place left unset, 0, from one remembered from
    // earlier.
    state->setLastAreaID(0);
    state->setLastWorldID(0);
    // Empties the dimension stack, so what is compared below was put there by the one call under
    // test.
    DimentionInfo::shared()->Init();
    // Called directly on the class: no login runs and no reply or master load adds to the rows
    // above.
    LoginScene::setResumeRoute(c.mission);
    EXPECT_EQ(state->getLastMissionID(), c.mission);
    EXPECT_EQ(state->getLastDungeonID(), c.dungeon);
    EXPECT_EQ(state->getLastAreaID(), c.area);
    EXPECT_EQ(state->getLastWorldID(), c.world);
    EXPECT_EQ(DimentionInfo::shared()->getSelectAreaIDs(), c.stack);
    EXPECT_EQ(DimentionInfo::shared()->GetLastSelectDimentionType(), c.dimensionType);
}

// The story climbs 901, 11, 1 and leaves the stack empty. The dimension climbs 20111, 2011, 201
// and stacks them from the world down, without root 2. In the third case 2021 is dungeon and area
// at once and is stacked a single time. The loop goes from 31 to 32 and back, so the climb has to
// end by itself, with area and world still 0.
INSTANTIATE_TEST_SUITE_P(
    Missions, LoginResumeRouteTest,
    ::testing::Values(RouteCase{"story", 9001, 901, 11, 1, {}, 0},
                      RouteCase{"dimension", 20101, 20111, 2011, 201, {201, 2011, 20111}, 1},
                      RouteCase{"dungeon is an area level", 20201, 2021, 2021, 201, {201, 2021}, 1},
                      RouteCase{"looping parents", 9031, 31, 0, 0, {}, 0}));

}  // namespace
