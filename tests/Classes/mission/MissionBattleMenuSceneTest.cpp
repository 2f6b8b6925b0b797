// The in-battle menu without a battle under it: the formation and skill-log
// entries by the opener's lock, the arena and the mission's terms; the auto
// panel's shadows and the settings stored at once; the tags that push the
// sub-screens and the give-up that waits a frame.
#include <gtest/gtest.h>

#include <vector>

#include "GameWorld.h"
#include "HostStorageDir.h"
#include "master/MissionMst.h"
#include "mission/MissionBattleMenuScene.h"
#include "platform/UserDefault.h"
#include "player/LocalSaveData.h"
#include "player/UserConfigInfo.h"
#include "player/UserState.h"
#include "scene/SceneUtils.h"
#include "ui/TextManager.h"

namespace {

// One id serves as the terms row's key, the row's own mission id and the player's last mission, so
// all three point at the same mission.
constexpr int kMission = 6201;

// The menus here are built directly, without a manager, an opener or a running screen, and their
// methods are called by hand, so each rule is checked apart from drawing and frame timing. What a
// menu decides comes from setParam, the mission terms and the shared config. Since the config
// tests save and load for real, every test gets its own storage folder and freshly reset user
// defaults.
class MissionBattleMenuTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        // A failed open ends SetUp here, before the user defaults are reset and marked ready.
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2battlemenu"));
        engine::UserDefault::resetForTests();
        setUserDefaultsReady(true);
    }
    void TearDown() override {
        // The user defaults are reset while the storage folder is still open, and the folder is
        // closed after that.
        engine::UserDefault::resetForTests();
        _storage.close();
        UserConfigInfo* config = UserConfigInfo::shared();
        config->setAutoQB(1);
        config->setAutoSQB(1);
        config->setAutoOpenTreasure(1);
        TextManager::shared()->clear();
        MissionTermsMstList::shared()->removeAllObjects();
        tv2test::GameTestFixture::TearDown();
    }
    tv2test::HostStorageDir _storage;
    // Gives the last played mission a terms row whose battle type is the first number of a
    // comma-separated text, so 4 becomes "4,0". Both the row and the last mission id are needed
    // for the menu to find the type.
    static void addTerms(int battleType) {
        auto* terms = new MissionTermsMst();
        terms->setMissionID(kMission);
        terms->setMissionBattleType(std::to_string(battleType) + ",0");
        MissionTermsMstList::shared()->addObject(kMission, terms);
        UserState::shared()->setLastMissionID(kMission);
    }
};

TEST_F(MissionBattleMenuTest, TheFormationOpensOnlyBetweenTurnsAndNotUnderBattleTypeFour) {
    struct Case {
        bool locked;
        int battleType;  // 0: no terms
        bool enabled;
    };
    // Formation needs an unlocked opener and a battle type other than 4: type 2 passes when
    // unlocked and fails when locked. With 0 no row is added, and the lock alone decides.
    const Case cases[] = {{true, 0, false}, {false, 0, true}, {false, 4, false}, {false, 2, true}, {true, 2, false}};
    for (const Case& c : cases) {
        // Clearing the terms for each case keeps a row from the case before, such as type 4, from
        // deciding this one.
        MissionTermsMstList::shared()->removeAllObjects();
        if (c.battleType) addTerms(c.battleType);
        engine::RefPtr<MissionBattleMenuScene> menu(new MissionBattleMenuScene());
        menu->setParam(c.locked, false);
        EXPECT_EQ(menu->isFormationEnabled(), c.enabled) << c.locked << " " << c.battleType;
        // Neither the lock nor the battle type closes the skill log; only the arena does.
        EXPECT_TRUE(menu->isSkillLogEnabled());
    }
}

TEST_F(MissionBattleMenuTest, TheArenaMenuHasItsTitleAndNoSkillLog) {
    TextManager::shared()->addLines({"ARENA_BATTLE_TITLE,Arena battle"});
    engine::RefPtr<MissionBattleMenuScene> menu(new MissionBattleMenuScene());
    menu->setParam(false, true);
    // The title is read after initialize, with the text line and the arena parameter already in
    // place.
    menu->initialize();
    EXPECT_EQ(menu->getTitle(), "Arena battle");
    EXPECT_FALSE(menu->isSkillLogEnabled());
    menu->touchTag(MissionBattleMenuScene::TAG_SKILL_LOG);
    // 0 is the value of a menu that has pushed nothing.
    EXPECT_EQ(menu->getLastPushedId(), 0) << "a disabled entry pushes nothing";
}

TEST_F(MissionBattleMenuTest, AShadowTapSwitchesItsOptionOnAndStoresTheSettingsAtOnce) {
    struct Case {
        int plainTag, shadowTag;
        int (UserConfigInfo::*get)() const;
        void (UserConfigInfo::*set)(int);
    };
    // Each option has a plain button with an odd tag that switches it off and a shadow with the
    // next even tag that switches it on. The member pointers let one loop check all three against
    // their own setting.
    const Case cases[] = {
        {1, 2, &UserConfigInfo::getAutoQB, &UserConfigInfo::setAutoQB},
        {3, 4, &UserConfigInfo::getAutoSQB, &UserConfigInfo::setAutoSQB},
        {5, 6, &UserConfigInfo::getAutoOpenTreasure, &UserConfigInfo::setAutoOpenTreasure},
    };
    UserConfigInfo* config = UserConfigInfo::shared();
    engine::RefPtr<MissionBattleMenuScene> menu(new MissionBattleMenuScene());
    for (const Case& c : cases) {
        (config->*c.set)(0);
        // A 0 is stored before the taps, so a 1 loaded later proves that the shadow's tap wrote
        // it.
        LocalSaveData::shared()->saveGameConfig();
        // The shadow's state is a static question answered from the shared config, so it changes
        // with the setting without the menu being drawn again.
        EXPECT_TRUE(MissionBattleMenuScene::isShadowShown(c.shadowTag)) << c.shadowTag;
        menu->touchTag(c.plainTag);
        EXPECT_EQ((config->*c.get)(), 0) << "the plain button of an option that is off does nothing";
        menu->touchTag(c.shadowTag);
        EXPECT_EQ((config->*c.get)(), 1) << c.shadowTag;
        EXPECT_FALSE(MissionBattleMenuScene::isShadowShown(c.shadowTag)) << c.shadowTag;
        (config->*c.set)(0);
        // Memory holds 0 at this point; loading brings back the 1 from the tap and also sets up
        // the last step, where the plain button has something to switch off.
        LocalSaveData::shared()->loadGameConfig();
        EXPECT_EQ((config->*c.get)(), 1) << "stored at the tap: " << c.shadowTag;
        menu->touchTag(c.plainTag);
        EXPECT_EQ((config->*c.get)(), 0) << c.plainTag;
    }
}

TEST_F(MissionBattleMenuTest, EachEntryTagPushesItsScreenAndTheGiveUpWaitsAFrame) {
    struct Case {
        int tag;
        int sceneId;
    };
    const Case cases[] = {{MissionBattleMenuScene::TAG_HELP, 14001},
                          {MissionBattleMenuScene::TAG_FORMATION, 10050},
                          {MissionBattleMenuScene::TAG_SETTINGS, 10100},
                          {MissionBattleMenuScene::TAG_SKILL_LOG, 14005}};
    for (const Case& c : cases) {
        // A fresh menu for each tag starts with no pushed id. Without setParam it counts as
        // unlocked and outside the arena, which is why the formation and skill log entries push
        // here.
        engine::RefPtr<MissionBattleMenuScene> menu(new MissionBattleMenuScene());
        menu->touchTag(c.tag);
        EXPECT_EQ(menu->getLastPushedId(), c.sceneId) << c.tag;
    }
    engine::RefPtr<MissionBattleMenuScene> menu(new MissionBattleMenuScene());
    // The tap only marks the give-up and pushes nothing; the next updateEvent clears the mark and
    // pushes scene 14002.
    menu->touchTag(MissionBattleMenuScene::TAG_GIVE_UP);
    EXPECT_TRUE(menu->isGiveUpTapped());
    EXPECT_EQ(menu->getLastPushedId(), 0);
    menu->updateEvent();
    EXPECT_FALSE(menu->isGiveUpTapped());
    EXPECT_EQ(menu->getLastPushedId(), 14002);
}

}  // namespace
