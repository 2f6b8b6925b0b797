// The tests' shared world: one reset empties the stores, session state and
// registries of every directory, unloads the master tables a login loaded,
// and puts the layers away; joining the registry twice adds nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "HostStorageDir.h"
#include "app/GameResets.h"
#include "common/ParamList.h"
#include "common/ResetRegistry.h"
#include "common/Screen.h"
#include "fixtures/MstFixtureWriter.h"
#include "master/DataMstManager.h"
#include "master/DefineMst.h"
#include "master/MonsterMst.h"
#include "master/ResourceMst.h"
#include "master/SkillMst.h"
#include "master/SystemMst.h"
#include "master/UnitMst.h"
#include "master/MstConditions.h"
#include "master/MstFixedTexts.h"
#include "master/VersionInfo.h"
#include "mission/MissionResultBaseScene.h"
#include "platform/FileUtils.h"
#include "player/ScheduleInfo.h"
#include "player/UnitSortInfo.h"
#include "player/UserInfo.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "quest/QuestScenes.h"
#include "quest/ReinforcementListBaseScene.h"
#include "quest/ReinforcementSelectScene.h"
#include "quest/WorldSelectScene.h"
#include "rules/TutorialManager.h"
#include "scene/MiniGameBaseScene.h"
#include "scene/SpherePages.h"
#include "scene/UnitDetailSubPages.h"
#include "scene/UnitGetScreens.h"
#include "script/BaseEventScene.h"
#include "ui/ArmsSlotPanel.h"
#include "ui/GameSprite.h"
#include "scene/GameScene.h"
#include "scene/SceneUtils.h"
#include "ui/LayerManager.h"

namespace {

class GameWorldTest : public tv2test::GameTestFixture {};

// One store with a way to dirty it and a way to ask whether it is back at its starting value.
struct StoreCase {
    const char* what;
    std::function<void()> fill;
    std::function<bool()> isEmpty;
};

// All stores are filled before the single reset, so the test also shows that clearing one does not
// refill another.
TEST_F(GameWorldTest, OneResetEmptiesEveryKindOfStore) {
    // Empty means the store's own starting value, which is not zero throughout: the device aspect
    // type goes back to -1, the sort state to 0.
    const StoreCase cases[] = {
        {"a player store", [] { UserInfo::shared()->setUserID("u-7"); },
         [] { return UserInfo::shared()->getUserID().empty(); }},
        {"a player list",
         [] {
             auto* unit = new UserUnitInfo();
             unit->setUserUnitID("1");
             UserUnitInfoList::shared()->addObject(unit);
         },
         [] { return UserUnitInfoList::shared()->getCount() == 0; }},
        {"a value beside a list's records", [] { ScheduleInfoList::shared()->setReceivedAt(99); },
         [] { return ScheduleInfoList::shared()->getReceivedAt() == 0; }},
        {"the session state", [] { UserState::shared()->setDeviceAspectType(9); },
         [] { return UserState::shared()->getDeviceAspectType() == -1; }},
        {"a sort setting", [] { UnitSortInfo::shared()->setSortState(3); },
         [] { return UnitSortInfo::shared()->getSortState() == 0; }},
        {"a master list outside the registration table",
         [] {
             // A reset that cleared just the tables known to DataMstManager would leave this list
             // filled.
             auto* monster = new MonsterMst();
             monster->setMonsterID(5);
             MonsterMstList::shared()->addObject(5, monster);
         },
         [] { return MonsterMstList::shared()->getCount() == 0; }},
        {"the text parameters", [] { ParamList::shared()->setValue("world.key", "v"); },
         [] { return ParamList::shared()->getCount() == 0; }},
        {"the scene registry",
         [] { SceneUtils::registerGameScene(77, [](int) -> GameScene* { return new GameScene(); }); },
         [] { return SceneUtils::getRegisteredIds().empty(); }},
        {"the window size",
         [this] {
             // The view has to exist first. Called with 0 and 0, setWindowSize must still end up
             // with a size other than zero, or the filled check below would fail.
             useView(640, 1136);
             Screen::setWindowSize(0, 0);
         },
         [] { return Screen::WindowWidth() == 0 && Screen::WindowHeight() == 0; }},
        {"the layers", [] { tv2test::GameWorld::openLayers(); },
         [] { return LayerManager::getInstance()->getCount() == 0; }},
    };
    for (const StoreCase& c : cases) {
        c.fill();
        // Guards against an empty pass: a store that was never filled would look as if the reset
        // had cleared it.
        ASSERT_FALSE(c.isEmpty()) << c.what << " was not filled";
    }
    tv2test::GameWorld::reset();
    // Expectations do not stop the loop, so one run names all the stores that were left filled.
    for (const StoreCase& c : cases) EXPECT_TRUE(c.isEmpty()) << c.what;
}

// Each hook with a probe of its own installed, called once through the road
// the game calls it by; after the reset that road finds nothing installed.
struct HookCase {
    // The probe adds to the counter it is given, and call goes through the public function that
    // would use the hook. The count therefore proves that the hook was reached, not merely stored.
    const char* what;
    std::function<void(int* calls)> install;
    std::function<void()> call;
};

TEST_F(GameWorldTest, OneResetUninstallsEveryKindOfHookAndSceneMaker) {
    // Static, because the installed probes keep a pointer to it. A probe that outlived this test
    // would still point at a live counter.
    static int calls = 0;
    // The probes for scenes and panels count the call and return null, so no object is made that
    // would have to be released.
    const HookCase cases[] = {
        {"the tutorial's battle screen maker",
         [](int* n) { TutorialManager::setBattleScreenMaker([n](int, const std::string&) -> GameScene* { ++*n; return nullptr; }); },
         [] { TutorialManager::makeBattleScreen(1, "OPBTL1"); }},
        {"a first-time screen maker",
         [](int* n) {
             // Makers are set per kind of screen, so the call below has to ask for the same kind,
             // PartnerName, to reach this probe.
             TutorialManager::setFirstTimeScreenMaker(TutorialManager::FirstTimeScreen::PartnerName,
                                                      [n](int) -> GameScene* { ++*n; return nullptr; });
         },
         [] { TutorialManager::makeFirstTimeScreen(TutorialManager::FirstTimeScreen::PartnerName, 1000); }},
        {"the first unit's animation maker",
         [](int* n) { TutorialManager::setFirstUnitAnimeMaker([n](int, int) -> GameScene* { ++*n; return nullptr; }); },
         [] { TutorialManager::makeFirstUnitAnime(100, 1000); }},
        {"the home arrival hook", [](int* n) { TutorialManager::setHomeArrivalHook([n] { ++*n; }); },
         [] { TutorialManager::notifyHomeArrival(); }},
        {"the area event maker",
         [](int* n) { BaseEventScene::setAreaEventMaker([n](BaseEventScene::CParam&) -> GameScene* { ++*n; return nullptr; }); },
         [] {
             // The maker takes the block by reference and may change it, so a named object is
             // passed.
             BaseEventScene::CParam block;
             BaseEventScene::makeAreaEvent(block);
         }},
        {"a unit get screen maker",
         [](int* n) {
             UnitGetScreens::setMaker(UnitGetScreens::Kind::ResultArms, [n](int, int) -> GameScene* { ++*n; return nullptr; });
         },
         [] { UnitGetScreens::make(UnitGetScreens::Kind::ResultArms, 100, 0); }},
        {"a sub page maker",
         [](int* n) { UnitDetailSubPages::setXqbListMaker([n](int, int) -> GameScene* { ++*n; return nullptr; }); },
         [] { UnitDetailSubPages::makeXqbList(0, 100); }},
        {"the sphere detail maker",
         [](int* n) { SpherePages::setDetailMaker([n](UserSphereInfo*, int) -> GameScene* { ++*n; return nullptr; }); },
         [] { SpherePages::makeDetail(nullptr, 0); }},
        {"the arms slot panel maker",
         [](int* n) {
             ArmsSlotPanel::setMaker([n](int, float, float, int, UnitStatusInfo*, ArmsSkillMst*, WindowNodeHolder*) -> ArmsSlotPanel* {
                 ++*n;
                 return nullptr;
             });
         },
         [] { ArmsSlotPanel::make(0, 0, 0, 0, nullptr, nullptr, nullptr); }},
        {"the mini game maker", [](int* n) { MiniGameBaseScene::setMaker([n](int, int, MiniGameBaseScene::CResult*) { ++*n; return true; }); },
         [] { MiniGameBaseScene::createMiniGame(1, 0, nullptr); }},
        {"the master tables' fixed texts",
         [](int* n) { MstFixedTexts::setSource([n](const std::string&) { ++*n; return std::string("text"); }); },
         [] { MstFixedTexts::get("KEY"); }},
        {"the master tables' switch conditions",
         [](int* n) {
             // The call below goes through the first of the two conditions; the second is left
             // null.
             MstSwitchConditions::set([n](const std::string&) { ++*n; return true; }, nullptr);
         },
         [] { MstSwitchConditions::needHolds("1"); }},
    };
    for (const HookCase& c : cases) {
        // Set back for each case, so exactly one call is expected whatever the cases before it
        // did.
        calls = 0;
        c.install(&calls);
        c.call();
        ASSERT_EQ(calls, 1) << c.what << " was not installed";
    }
    tv2test::GameWorld::resetAll();
    for (const HookCase& c : cases) {
        calls = 0;
        // The call is made with nothing installed, so these functions must also cope with an
        // absent hook. A count above 0 means that the probe survived the reset.
        c.call();
        EXPECT_EQ(calls, 0) << c.what;
    }
}

TEST_F(GameWorldTest, TheQuestScenesRegistrationLeavesNothingBehindTheReset) {
    registerQuestScenes();
    // The maker has to deliver a scene here, otherwise the null after the reset would prove
    // nothing.
    ASSERT_NE(TutorialManager::makeBattleScreen(1, "OPBTL1"), nullptr);
    tv2test::GameWorld::resetAll();
    EXPECT_EQ(TutorialManager::makeBattleScreen(1, "OPBTL1"), nullptr);
    BaseEventScene::CParam block;
    EXPECT_EQ(BaseEventScene::makeAreaEvent(block), nullptr);
    EXPECT_TRUE(SceneUtils::getRegisteredIds().empty());
}

TEST_F(GameWorldTest, WhatScenesRememberBetweenVisitsIsForgotten) {
    ReinforcementSelectScene::setRememberedBackSceneID(1000);
    WorldSelectScene::setSelectedWorldAreaID(3);
    // The test keeps its own reference, so the sprite outlives the reset and its count can still
    // be read afterwards.
    const engine::RefPtr<GameSprite> mask(GameSprite::create());
    ASSERT_TRUE(mask);
    MissionResultBaseScene::setResultMask(mask.get());
    // Counted after the slot was set, so it includes the slot's reference as well as the test's.
    // If it is 2, for example, the reset has to bring it down to 1.
    const unsigned held = mask->getReferenceCount();
    tv2test::GameWorld::resetAll();
    // Forgetting means returning to a default, not to zero: the back scene becomes the mission
    // select scene and the world area becomes -1.
    EXPECT_EQ(ReinforcementSelectScene::getRememberedBackSceneID(), ReinforcementListBaseScene::MISSION_SELECT_SCENE_ID);
    EXPECT_EQ(WorldSelectScene::getSelectedWorldAreaID(), -1);
    EXPECT_EQ(MissionResultBaseScene::getResultMask(), nullptr);
    EXPECT_EQ(mask->getReferenceCount(), held - 1) << "the slot let its picture go";
}

TEST_F(GameWorldTest, JoiningTheRegistryAgainAddsNoName) {
    registerGameResets();
    // Taken after a first call, so the comparison holds whether or not the registry had been
    // joined before this test.
    const std::vector<std::string> once = ResetRegistry::names();
    registerGameResets();
    EXPECT_EQ(ResetRegistry::names(), once);
    // A set drops repeats, so equal sizes mean that no name occurs twice. Comparing the two lists
    // alone would miss a name that was already doubled in both.
    const std::set<std::string> distinct(once.begin(), once.end());
    EXPECT_EQ(distinct.size(), once.size());
    for (const char* name : {"master tables", "master registry", "UserInfo", "UserState", "layers", "files"})
        EXPECT_TRUE(ResetRegistry::contains(name)) << name;
}

TEST_F(GameWorldTest, LayersOpenOnTheSceneAndClose) {
    engine::Scene* scene = runScene();
    tv2test::GameWorld::openLayers(scene);
    ASSERT_EQ(LayerManager::getInstance()->getCount(), static_cast<size_t>(LayerManager::LAYER_COUNT));
    EXPECT_EQ(tv2test::GameWorld::layer(10)->getParent(), scene);
    // Valid indexes end one below LAYER_COUNT, so asking for the count itself must give null and
    // not run past the layers.
    EXPECT_EQ(tv2test::GameWorld::layer(LayerManager::LAYER_COUNT), nullptr);
    tv2test::GameWorld::closeLayers();
    EXPECT_EQ(LayerManager::getInstance()->getCount(), 0u);
}

// Opening layers comes in two forms. openLayers() places them but leaves the window size as it is,
// while openLayersOnView() also takes that size from the view.
TEST_F(GameWorldTest, OnTheViewTheWindowSizeIsTheViewsAsAtLaunch) {
    useView(720, 1136);
    tv2test::GameWorld::openLayers();
    EXPECT_FLOAT_EQ(Screen::WindowWidth(), 0) << "the window size is left alone";
    // The view is 720 wide and the canvas 640, so (720 - 640) / 2 leaves 40 on either side.
    // Opening again on the view must give the same 40 and not add a second offset.
    EXPECT_FLOAT_EQ(tv2test::GameWorld::layer(10)->getPosition().x, 40) << "the 640-wide canvas centred";
    tv2test::GameWorld::openLayersOnView();
    EXPECT_FLOAT_EQ(Screen::WindowWidth(), 720);
    EXPECT_FLOAT_EQ(Screen::WindowHeight(), 1136);
    EXPECT_FLOAT_EQ(tv2test::GameWorld::layer(10)->getPosition().x, 40);
}

// The full fixture set loaded as a login loads it, then one reset.
class GameWorldMasters : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        // A failed assertion inside a helper leaves only that helper, so the wrapper is needed to
        // stop the set-up here as well.
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2world"));
    }
    void TearDown() override {
        // The storage was opened last and is closed first, while the base fixture's world still
        // stands.
        _storage.close();
        tv2test::GameTestFixture::TearDown();
    }
    // Every fixture file in the writable directory, each table at its version.
    void installFullSet() {
        // Copies the fixture files to where the loader looks for them and sets the matching
        // versions. It sets versions just on entries already in VersionInfoList, so the tables
        // have to be registered before it runs.
        const std::string dir = mstfixture::fixtureDir("full");
        for (const std::string& path : mstfixture::listSources(dir)) {
            mstfixture::Source source;
            std::string error;
            ASSERT_TRUE(mstfixture::readSource(path, &source, &error)) << error;
            const std::string name = mstfixture::versionedName(source.fileId, source.version);
            // The name carries the version, so the read fails on the check below if the built file
            // for exactly this version is not there.
            const std::string bytes = engine::FileUtils::getInstance()->getStringFromFile(dir + "/" + name);
            ASSERT_FALSE(bytes.empty()) << name;
            // Path and name are joined without a separator, so the storage path has to end in one.
            ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(bytes, _storage.path() + name));
            for (int i = 0; i < VersionInfoList::shared()->getCount(); ++i) {
                VersionInfo* info = VersionInfoList::shared()->getObject(i);
                // Entries are matched by file id and not by table name. A file without an entry is
                // still copied, but no version is set for it.
                if (info->getFileName() == source.fileId) info->setVersion(source.version);
            }
        }
    }

private:
    tv2test::HostStorageDir _storage;
};

TEST_F(GameWorldMasters, TablesALoginLoadedAreUnloaded) {
    struct Table {
        const char* name;
        std::function<int()> count;
    };
    const Table tables[] = {
        {"F_DEFINE_MST", [] { return DefineMstList::shared()->getCount(); }},
        {"F_TEAM_LV_MST", [] { return TeamLvMstList::shared()->getCount(); }},
        {"F_UNIT_MST", [] { return UnitMstList::shared()->getCount(); }},
        {"F_SKILL_LEVEL_MST", [] { return SkillLevelMstList::shared()->getCount(); }},
        {"F_RESOURCE_MST", [] { return ResourceMstList::shared()->getCount(); }},
    };
    // The order matters: register the tables, then put the files and versions in place, then load.
    // Loading needs both the loaders and the versions that name the files.
    DataMstManager::shared()->entryMstDataLoader();
    ASSERT_NO_FATAL_FAILURE(installFullSet());
    ASSERT_TRUE(DataMstManager::shared()->loadMsts());
    for (const Table& t : tables) ASSERT_GT(t.count(), 0) << t.name << " did not load";
    // The resource list keeps its bind groups beside its records, so an empty record count would
    // not show that they were cleared too.
    ASSERT_GT(ResourceMstList::shared()->getBindGroupCount(), 0u);

    tv2test::GameWorld::reset();
    for (const Table& t : tables) EXPECT_EQ(t.count(), 0) << t.name;
    EXPECT_EQ(ResourceMstList::shared()->getBindGroupCount(), 0u);
    // The reset also drops the registration and the version entries, so a later load has to start
    // again from entryMstDataLoader().
    EXPECT_TRUE(DataMstManager::shared()->getRegisteredNames().empty());
    EXPECT_EQ(VersionInfoList::shared()->getCount(), 0);
}

}  // namespace
