// The box-full checks: nothing is full before the town opens, the over and
// plain comparisons, the first full box among the tested bits opening its
// dialog with the count, capacity, back scene and heroine flag.
#include <gtest/gtest.h>

#include <string>

#include "../scenekernel/KernelFixture.h"
#include "ArmsRecords.h"
#include "GameSwitches.h"
#include "base/Ref.h"
#include "master/SystemMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "scene/GameScene.h"
#include "scene/PossessionLimitOverScene.h"
#include "scene/PossessionLimitUtils.h"

using namespace engine;

namespace {

using Limits = PossessionLimitUtils;
using Dialog = PossessionLimitOverScene;

// Fills the shared user lists to chosen counts and checks what PossessionLimitUtils makes of them.
// isLimit compares one box with the capacity of the team's level; the two display checks go
// through the boxes named by their bits, push a PossessionLimitOverScene on the calling screen for
// a full one and return its type. The Screen class records that push, so a test can read the
// dialog's Param afterwards. With the town switch closed these checks find nothing full, so each
// test after the first calls openTown before it checks.
constexpr int kOwnSceneId = 4321;

// A screen that keeps what it is asked to push.
class Screen : public GameScene {
public:
    // The id differs from the back scenes the tests pass in, so a dialog that falls back on the
    // caller's own id can be told apart.
    Screen() { setMySceneID(kOwnSceneId); }
    void initialize() override {}
    void pushScene(GameScene* scene, bool fade) override {
        // Holding a reference keeps the dialog alive after the check returns, so its Param can
        // still be read.
        pushed = RefPtr<GameScene>(scene);
        pushes++;
        fadeAsked = fade;
    }
    // Gives null both when nothing was pushed and when the pushed scene is of another type, so
    // tests assert on it before they read the Param.
    Dialog* dialog() const { return dynamic_cast<Dialog*>(pushed.get()); }
    RefPtr<GameScene> pushed;
    int pushes = 0;
    // Starts as true, so finding it false proves that a push asked for no fade.
    bool fadeAsked = true;
};

// Starts each test in home type 1 with known capacities, small enough for a test to fill a box
// exactly.
class PossessionLimitUtilsTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        UserState::shared()->setHomeType(1);
        // Team level 1 holds 100 units, 5 item frames, 5 spheres and 3 arms.
        auto* row = new TeamLvMst();
        row->setLv(1);
        row->setUnitCnt(100);
        row->setItemFrame(5);
        row->setSphereCnt(5);
        row->setArmsCnt(3);
        // The key has to match the level given to UserTeamInfo on the next line, because that
        // level picks the row with the capacities.
        TeamLvMstList::shared()->addObject(1, row);
        UserTeamInfo::shared()->setLv(1);
        screen = RefPtr<Screen>(new Screen());
    }
    void TearDown() override {
        screen.reset();  // the screens go before the world they stand in
        kerneltest::KernelFixture::TearDown();
    }
    static void openTown() { tv2test::openSwitch("SWITCH_ID_OPEN_DURIVIZ", 40); }
    // The hero's units, the summoner counted as one of them.
    static void holdUnits(int count, int summonerId = 1) {
        // Starts at 1 because the summoner already takes one place: a count of 100 adds 99 units.
        for (int i = 1; i < count; ++i) {
            auto* u = new UserUnitInfo();
            u->setUserUnitID("u" + std::to_string(i));
            u->setUnitID(1000 + i);
            u->setSummonerID(summonerId);
            UserUnitInfoList::shared()->addObject(u);
        }
    }
    // One stack per frame.
    static void holdItems(int frames) {
        for (int i = 0; i < frames; ++i) {
            auto* held = new UserItemInfo();
            held->setItemKind(20);
            // Each stack gets its own item id, so the stacks stay separate and each takes a frame.
            held->setItemId(7000 + i);
            held->setSummonerId(1);
            held->setPossessionCnt(1);
            UserItemInfoList::shared()->addObject(held);
        }
    }
    static void holdArms(int count) {
        // All held arms share this one master row, 500, and differ only in their own ids.
        tv2test::addArmsRow({500, 1});
        for (int i = 0; i < count; ++i) tv2test::addUserArms("a" + std::to_string(i), 500, 1);
    }
    RefPtr<Screen> screen;
};

TEST_F(PossessionLimitUtilsTest, BeforeTheTownOpensNoBoxIsFullAndNoDialogOpens) {
    holdUnits(500);
    // Shows that the box really holds 500 against a capacity of 100, so the false answers below
    // come from the closed town and not from an empty box.
    ASSERT_EQ(Limits::getCount(Limits::UNIT), 500);
    for (bool over : {true, false}) {
        EXPECT_FALSE(Limits::isLimit(Limits::UNIT, over)) << over;
        EXPECT_EQ(Limits::checkLimitOverAndDisplayMessage(screen.get(), Limits::BIT_ALL, -1, over), 0) << over;
    }
    EXPECT_EQ(screen->pushes, 0);
}

TEST_F(PossessionLimitUtilsTest, AFullBoxIsOverOnlyPastItsCapacityAndFullFromItOn) {
    openTown();
    // At 99 neither form reports a full box, at 100 only the plain form does, and at 101 both do.
    // The rows for 100 tell a "more than" comparison from an "at least" one.
    const struct {
        int units;
        bool over, full;
    } cases[] = {{99, true, false}, {99, false, false}, {100, true, false},
                 {100, false, true}, {101, true, true},  {101, false, true}};
    for (const auto& c : cases) {
        // holdUnits adds to the list, so without clearing it the counts would pile up from row to
        // row and the unit ids would repeat.
        UserUnitInfoList::shared()->removeAllObjects();
        holdUnits(c.units);
        EXPECT_EQ(Limits::isLimit(Limits::UNIT, c.over), c.full) << c.units << " over " << c.over;
    }
    EXPECT_FALSE(Limits::isLimit(Limits::NONE, false)) << "no box is never full";
}

TEST_F(PossessionLimitUtilsTest, ThePlainFormOfAJustFullUnitBoxPushesTheUnitDialog) {
    openTown();
    holdUnits(100);
    // A box at exactly 100 of 100 passes the over form without a push, so the dialog read below
    // can only come from the plain form.
    EXPECT_EQ(Limits::checkLimitOverAndDisplayMessage(screen.get(), Limits::BIT_UNIT, 77), 0);
    EXPECT_EQ(screen->pushes, 0);
    EXPECT_EQ(Limits::checkLimitAndDisplayMessage(screen.get(), Limits::BIT_UNIT, 77), Limits::UNIT);
    ASSERT_NE(screen->dialog(), nullptr);
    EXPECT_FALSE(screen->fadeAsked);
    const Dialog::Param& p = screen->dialog()->getParam();
    EXPECT_EQ(p.kind, Dialog::UNIT);
    EXPECT_FALSE(p.heroine);
    EXPECT_EQ(p.backSceneId, 77);
    EXPECT_EQ(p.current, 100);
    EXPECT_EQ(p.maximum, 100);
}

TEST_F(PossessionLimitUtilsTest, TheFirstFullTestedBoxOpensTheOnlyDialog) {
    openTown();
    holdUnits(100);
    holdItems(5);
    holdArms(3);
    // In the first row units and items are both full and units win; in the second, items win over
    // arms. No spheres are held against a capacity of 5, so the last row finds nothing and its
    // kind of -1 is never compared.
    const struct {
        int bits, type, kind, current, maximum;
    } cases[] = {
        {Limits::BIT_UNIT | Limits::BIT_ITEM, Limits::UNIT, Dialog::UNIT, 100, 100},
        {Limits::BIT_ITEM | Limits::BIT_ARMS, Limits::ITEM, Dialog::ITEM, 5, 5},
        {Limits::BIT_ARMS, Limits::ARMS, Dialog::WEAPON, 3, 3},
        {Limits::BIT_SPHERE, Limits::NONE, -1, 0, 0},
    };
    for (const auto& c : cases) {
        // A new screen for each row keeps pushes at 0 or 1 for that row alone.
        RefPtr<Screen> s(new Screen());
        EXPECT_EQ(Limits::checkLimitAndDisplayMessage(s.get(), c.bits, 9), c.type) << c.bits;
        if (c.type == Limits::NONE) {
            EXPECT_EQ(s->pushes, 0) << c.bits;
            continue;
        }
        ASSERT_EQ(s->pushes, 1) << c.bits;
        ASSERT_NE(s->dialog(), nullptr) << c.bits;
        EXPECT_EQ(s->dialog()->getParam().kind, c.kind) << c.bits;
        EXPECT_EQ(s->dialog()->getParam().current, c.current) << c.bits;
        EXPECT_EQ(s->dialog()->getParam().maximum, c.maximum) << c.bits;
    }
}

TEST_F(PossessionLimitUtilsTest, ANegativeBackSceneHandsOverTheCallersOwnId) {
    openTown();
    // 101 units are past the capacity of 100, so the same box is full for both forms tested below.
    holdUnits(101);
    EXPECT_EQ(Limits::checkLimitOverAndDisplayMessage(screen.get(), Limits::BIT_UNIT), Limits::UNIT);
    ASSERT_NE(screen->dialog(), nullptr);
    EXPECT_EQ(screen->dialog()->getParam().backSceneId, kOwnSceneId);
    // A second screen is needed because the first still holds the dialog pushed by the over form,
    // which would hide a missing push.
    RefPtr<Screen> plain(new Screen());
    EXPECT_EQ(Limits::checkLimitAndDisplayMessage(plain.get(), Limits::BIT_UNIT), Limits::UNIT);
    ASSERT_NE(plain->dialog(), nullptr);
    EXPECT_EQ(plain->dialog()->getParam().backSceneId, kOwnSceneId);
}

TEST_F(PossessionLimitUtilsTest, InTheHeroineHomeTheDialogCountsHerBoxAndShowsHerTexts) {
    openTown();
    UserState::shared()->setHomeType(2);
    // Adds 99 units under summoner id 2, and the heroine herself makes 100. The home type set
    // above decides that her box is counted and not the hero's.
    holdUnits(100, 2);
    EXPECT_EQ(Limits::checkLimitAndDisplayMessage(screen.get(), Limits::BIT_ALL, 5), Limits::UNIT);
    ASSERT_NE(screen->dialog(), nullptr);
    const Dialog::Param& p = screen->dialog()->getParam();
    EXPECT_TRUE(p.heroine);
    EXPECT_EQ(p.current, 100);
    // The heroine flag puts HEROINE between the kind of box and the part asked for, so the title
    // and the message each need a text under that longer key.
    EXPECT_EQ(Dialog::textKey(p, "TITLE"), "POSSESSION_LIMIT_OVER_UNIT_HEROINE_TITLE");
    EXPECT_EQ(Dialog::textKey(p, "MESSAGE"), "POSSESSION_LIMIT_OVER_UNIT_HEROINE_MESSAGE");
}

}  // namespace
