/*
 * Fills the shared master list with explanation rows for a scene and checks which one
 * FirstDescUtils picks. SetUp gives the player one held switch, one that is not held, and home
 * type 1; the tests then add rows that pass or fail particular checks. The answer comes back as a
 * row id through shown() or help(), so a mismatch names the row that slipped through. The lookups
 * read the shared lists and player records themselves, so rows and state must be in place before
 * the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "master/SwitchMst.h"
#include "master/SystemMst.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/ScheduleInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "rules/FirstDescUtils.h"

namespace {

constexpr int kScene = 30;
constexpr int kClosedSchedule = 999;  // not in the schedule list: never open

// Switch 40 is bit 0 of group 1 and is set; switch 41 is bit 1 and is not.
class FirstDescUtilsTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        for (int id : {40, 41}) {
            auto* sw = new SwitchMst();
            sw->setSwitchID(id);
            sw->setSwitchType(1);
            sw->setBitIndex(id - 40);
            SwitchMstList::shared()->addObject(id, sw);
        }
        auto* group = new UserSwitchInfo();
        group->setGroupID(1);
        group->setValue("8");  // bit 0 only
        UserSwitchInfoList::shared()->addObject(1, group);
        // Rows with an empty scene parameter match home type 1 alone, so this lets the plain rows
        // through.
        UserState::shared()->setHomeType(1);
    }

    // The defaults pass the checks, so a row spells out just what it is testing. Rows are filled
    // by position, so the order of the fields must not change.
    struct Row {
        const char* id;
        int priority;
        const char* sceneParam = "";
        const char* need = "";
        const char* hide = "";
        const char* open = "";
        int schedule = 0;
        bool help = false;
        int timing = 0;
    };
    static void add(const Row& row) {
        FirstDescMst* desc = FirstDescMst::create();
        desc->retain();  // the list takes over this reference
        desc->setFirstDescId(row.id);
        desc->setSceneId(kScene);
        desc->setPriority(row.priority);
        desc->setSceneParam(row.sceneParam);
        desc->setNeedSwitchInfo(row.need);
        desc->setHideSwitchInfo(row.hide);
        desc->setOpenSwitchInfo(row.open);
        desc->setScheduleId(row.schedule);
        desc->setEnableHelpButton(row.help ? 1 : 0);
        desc->setTiming(row.timing);
        FirstDescMstList::shared()->addObject(desc);
    }
    // Gives "none" when nothing qualifies, so no row may use that as its id.
    static std::string shown(FirstDescUtils::Timing timing = FirstDescUtils::Timing::ON_VISIBLE) {
        const FirstDescMst* d = FirstDescUtils::isDisplay(kScene, timing);
        return d ? d->getFirstDescId() : "none";
    }
    static std::string help() {
        const FirstDescMst* d = FirstDescUtils::isDisplayHelpButton(kScene);
        return d ? d->getFirstDescId() : "none";
    }
};

// The rows above "shown" in priority each fail a different check, so dropping one check would
// bring up that row's id instead. "low" is added first yet loses, which shows that priority
// decides and not the order of adding.
TEST_F(FirstDescUtilsTest, TheHighestPriorityExplanationThatPassesEveryCheck) {
    add({"low", 1});
    add({"hidden", 9, "", "", "40"});                 // hide switch set
    add({"needs", 8, "", "41"});                      // need switch not set
    add({"closed", 7, "", "", "", "", kClosedSchedule});
    add({"seen", 6, "", "", "", "40"});               // the player holds its open switch
    add({"later", 5, "", "", "", "", 0, false, 1});   // another timing
    add({"shown", 4, "", "", "", "41"});
    EXPECT_EQ(shown(), "shown");
    // Timing 1 answers to ON_INITIALIZE and the default 0 to ON_VISIBLE, so "later" is the one
    // candidate here.
    EXPECT_EQ(shown(FirstDescUtils::Timing::ON_INITIALIZE), "later");
    EXPECT_EQ(FirstDescUtils::isDisplay(kScene + 1, FirstDescUtils::Timing::ON_VISIBLE), nullptr);
}

TEST_F(FirstDescUtilsTest, AnExplanationWhoseSwitchWasJustOpenedHereIsNotShown) {
    add({"first", 5, "", "", "", "41"});
    add({"second", 2});
    EXPECT_EQ(shown(), "first");
    // The player's stored switch group is left unchanged, with 41 still unset. The entry in this
    // comma-separated list is enough to rule out "first".
    OpeUpdateSwitchInfo::shared()->addOpenSwitchInfo("12,41");
    EXPECT_EQ(shown(), "second");
}

TEST_F(FirstDescUtilsTest, TheSceneParameterNamesTheHomeTypes) {
    struct Case {
        const char* param;
        bool hero, heroine, meet;
    };
    // Home type 1 passes with each of these parameters; "2" and "3" add their own type to it, and
    // "7" adds none.
    const Case cases[] = {{"", true, false, false}, {"2", true, true, false}, {"3", true, false, true},
                          {"7", true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.param);
        FirstDescMst* desc = FirstDescMst::create();
        desc->setSceneParam(c.param);
        const bool expected[] = {c.hero, c.heroine, c.meet};
        for (int type = 1; type <= 3; ++type) {
            UserState::shared()->setHomeType(type);
            // Home types count from 1 and the array from 0.
            EXPECT_EQ(FirstDescUtils::isCompareHomeType(desc), expected[type - 1]) << type;
        }
    }
    EXPECT_FALSE(FirstDescUtils::isCompareHomeType(nullptr));
    UserState::shared()->setHomeType(2);
    // An empty parameter does not cover home type 2, so this row drops out despite its higher
    // priority.
    add({"hero_only", 5});
    add({"both", 1, "2"});
    EXPECT_EQ(shown(), "both");
}

// The hide switch, the schedule and the home type still count for the help button. Among the rows
// left, "flag" with priority 3 beats "flag_low" with 1.
TEST_F(FirstDescUtilsTest, TheHelpButtonIsTheFirstOfferedExplanationWithTheFlag) {
    add({"no_flag", 9});
    add({"flag_hidden", 8, "", "", "40", "", 0, true});
    add({"flag_closed", 7, "", "", "", "", kClosedSchedule, true});
    add({"flag", 3, "", "", "", "40", 0, true, 1});  // held open switch and timing do not matter here
    add({"flag_low", 1, "", "", "", "", 0, true});
    EXPECT_EQ(help(), "flag");
    UserState::shared()->setHomeType(3);  // hero meets heroine: none applies
    EXPECT_EQ(help(), "none");
}

}  // namespace
