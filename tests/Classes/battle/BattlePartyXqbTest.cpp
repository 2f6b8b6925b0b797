// The party combo gauge: the full sound, the correction by what was spent,
// the tutorial and waiting engine that hold it, the crystal and turn gains,
// the combo states through the engines, the cost of a combo and the
// suspend text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "battle/BattleState.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "lib/cri/SoundRequestList.h"
#include "master/DefineMst.h"
#include "master/XQBMst.h"

using namespace battleharness;

namespace {

// Drives a party's combo gauge and combo states with limits and rates that the fixture writes into
// the shared define table. The fixture supplies a party of one living unit with combos enabled;
// gains and spending are then applied and the gauge value is read back. For a combo, the record
// must be on the shared engine list before the party readies it, because readying takes the cost
// and the scripts from there. The state then runs from 2 (ready) through 3 (running) to 1 (idle)
// as updateXQB advances the engine. The suspend text carries limit, value and amount used from one
// party to another.
constexpr int kFullSound = 115;

// A name may be defined again in the middle of a test; the later value is then the one that
// counts, as the crystal share shows when it goes from 10 to 12.
void define(const std::string& name, const std::string& value) {
    auto* d = new DefineMst();
    d->setName(name);
    d->setValue(value);
    DefineMstList::shared()->addObject(name, d);
}

// Counts what is in the queue now, so a test that wants the sounds of one call alone has to empty
// the queue first.
int sounds(int id) {
    int n = 0;
    for (const auto& r : SoundRequestList::shared()->getNowQueue())
        if (r->getSoundID() == id) ++n;
    return n;
}

class BattlePartyXqb : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        define("XQB_MAX_GAUGE", "100");
        // The two rates set the correction: each point spent takes 1 percent off a corrected gain,
        // and the second rate stops that at 50 percent.
        define("XQB_GAUGE_DOWN_RATE", "0.01");
        define("XQB_GAUGE_DOWN_MAX_RATE", "0.5");
        _party = engine::adoptRef(new HarnessParty(1));
        auto* unit = new FixtureUnit(1, UnitSetup{});
        unit->setHp(100);
        // The living unit matters beyond the gauge: a party with nobody standing is game over and
        // refuses changes of combo state.
        _party->addBattleUnit(unit);
        unit->release();
        _party->xqbEnable = 1;
    }
    void TearDown() override {
        // The party goes before the base fixture is torn down, the reverse of the order in SetUp.
        _party = nullptr;
        tv2test::GameTestFixture::TearDown();
    }
    HarnessParty* party() const { return _party.get(); }
    // A combo record readied on the engine with the cost text and the units.
    void comboOnEngine(int index, const std::string& cost, const std::vector<BattleUnit*>& units = {}) {
        // The fixture keeps the record in a member, so it outlives this helper while the engine
        // works with it. A second call replaces it.
        _xqb = engine::adoptRef(new XQBMst());
        _xqb->setXqbID(77);
        _xqb->setCostInfo(cost);
        BattleXqbScriptEngineList::shared()->setReadyParam(index, 0, _xqb.get(), units, false);
    }
    // Combo 77's one row: an effect script waiting two frames.
    static void waitTwoFramesRow() {
        auto* row = new XQBProcessMst();
        // The same id as comboOnEngine gives its record, which ties this row to the readied combo.
        row->setXqbID(77);
        row->setTargetType(5);
        row->setTargetID("fx");
        row->setCmdID(3);
        row->setProcessParam("2");
        XQBProcessMstList::shared()->addObject(row);
    }

    // Tests put a new party here when they need an unspent gauge or a party without units.
    engine::RefPtr<HarnessParty> _party;
    engine::RefPtr<XQBMst> _xqb;
};

}  // namespace

TEST_F(BattlePartyXqb, TheLimitComesFromTheDefineTableAndAFullGaugeSoundsOnce) {
    EXPECT_EQ(party()->getXqbGaugeLimit(), 100);
    // 99 + 5 would be 104, so this gain both reaches the limit and is cut at it. The sound belongs
    // to the step from not full to full, which is why the second gain is silent.
    party()->setXqbGaugeNow(99);
    party()->incXqbGauge(5, false);
    EXPECT_FLOAT_EQ(party()->getXqbGaugeValue(), 100) << "held at the limit";
    EXPECT_EQ(sounds(kFullSound), 1);
    SoundRequestList::shared()->removeAllObjects();
    party()->incXqbGauge(5, false);
    EXPECT_FLOAT_EQ(party()->getXqbGaugeValue(), 100);
    EXPECT_EQ(sounds(kFullSound), 0) << "it was full already";
    EXPECT_TRUE(party()->isFullXqbGauge());
}

// With 30 spent the correction is 30 percent, and a gain of 10 becomes 7. With 80 spent it would
// be 80 percent, but the maximum holds it at 50, so 5 is added.
TEST_F(BattlePartyXqb, ACorrectedGainShrinksWithTheGaugeSpentUpToTheMaximum) {
    struct Case {
        int used;
        float correction;
        float added;
    } cases[] = {{0, 0, 10}, {30, 30, 7}, {50, 50, 5}, {80, 50, 5}};
    for (const Case& c : cases) {
        _party = engine::adoptRef(new HarnessParty(1));
        party()->xqbEnable = 1;
        // Starting at 90 leaves room for a full gain of 10, so the limit of 100 never cuts a
        // result.
        party()->setXqbGaugeNow(90);
        party()->useXqbGauge(c.used);
        EXPECT_FLOAT_EQ(party()->getXqbGaugeCorrection(), c.correction) << c.used;
        const float before = party()->getXqbGaugeValue();
        party()->incXqbGauge(10, true);
        EXPECT_FLOAT_EQ(party()->getXqbGaugeValue() - before, c.added) << c.used;
        // Puts the value back so that the uncorrected gain is measured from the same start.
        party()->setXqbGaugeNow(before);
        party()->incXqbGauge(10, false);
        EXPECT_FLOAT_EQ(party()->getXqbGaugeValue() - before, 10) << "uncorrected, used " << c.used;
    }
}

TEST_F(BattlePartyXqb, NothingReachesTheGaugeWithoutCombosInTutorialOneOrWhileEngineZeroWaits) {
    struct Case {
        const char* what;
        int xqbEnable;
        int tutorial;
        bool engineZeroWaits;
        float after;
    } cases[] = {
        {"a party with combos", 1, 0, false, 30},
        {"no combo for the party", 0, 0, false, 20},
        {"tutorial mode 1", 1, 1, false, 20},
        {"another tutorial mode", 1, 2, false, 30},
        {"engine 0 prepared", 1, 0, true, 20},
    };
    for (const Case& c : cases) {
        // One party serves all the rows, so its combo states are cleared before each; a prepared
        // engine 0 would otherwise block the rows after it.
        party()->xqbStateNone();
        party()->xqbEnable = c.xqbEnable;
        BattleState::shared()->setTutorialMode(c.tutorial);
        if (c.engineZeroWaits) party()->changeXQBState(0, 2);
        party()->setXqbGaugeNow(20);
        party()->incXqbGauge(10, false);
        // Even in the open rows this adds nothing here: the expected 30 is the start of 20 plus
        // the 10 from incXqbGauge.
        party()->onDeadIncXqbGauge();
        EXPECT_FLOAT_EQ(party()->getXqbGaugeValue(), c.after) << c.what;
    }
}

// A crystal gain counts in full or not at all. Two crystals give 8; a third would make 12, over
// the share of 10, and is refused rather than trimmed to 2. Ending the turn adds 3, giving 11, and
// clears the share but not the gauge.
TEST_F(BattlePartyXqb, CrystalsFeedTheGaugeUntilTheTurnsCrystalShareIsReached) {
    define("XQB_GAUGE_UP_GET_BC_RATE", "4");
    define("XQB_GAUGE_UP_GET_BC_MAX_RATE", "10");
    define("XQB_GAUGE_UP_TURN_RATE", "3");
    std::vector<float> values;
    for (int i = 0; i < 4; ++i) {
        party()->incXqbGaugeGetBcValue();
        values.push_back(party()->getXqbGaugeValue());
    }
    EXPECT_EQ(values, (std::vector<float>{4, 8, 8, 8})) << "a third crystal would pass the share of 10";
    EXPECT_EQ(party()->getXqbGaugeGetBcValue(), 8);
    party()->exitTurn();
    EXPECT_FLOAT_EQ(party()->getXqbGaugeValue(), 11) << "the turn's gain";
    EXPECT_EQ(party()->getXqbGaugeGetBcValue(), 0) << "the share starts again";
    // The same party follows the new maximum, so the rate is looked up at the gain and not kept
    // from an earlier one. Three crystals now make exactly 12, and 11 + 12 = 23.
    define("XQB_GAUGE_UP_GET_BC_MAX_RATE", "12");
    for (int i = 0; i < 3; ++i) party()->incXqbGaugeGetBcValue();
    EXPECT_FLOAT_EQ(party()->getXqbGaugeValue(), 23) << "reaching the share exactly is allowed";
}

// The cost text is a kind and an amount: "3,40" takes 40 from 100 and leaves 60, and a third piece
// is ignored. Whatever the cost text, the combo still reaches state 2.
TEST_F(BattlePartyXqb, AComboCostOfKindThreeDrawsOnTheGaugeAndOtherCostsDoNot) {
    struct Case {
        std::string cost;
        float value;
        int used;
    } cases[] = {
        {"3,40", 60, 40},
        {"2,40", 100, 0},
        {"3", 100, 0},  // no amount: a master fault, the gauge is left alone
        {"", 100, 0},
        {"3,40,9", 60, 40},
    };
    for (const Case& c : cases) {
        // The amount used is kept by the party, so each row needs a new one to start from 0.
        _party = engine::adoptRef(new HarnessParty(1));
        auto* unit = new FixtureUnit(1, UnitSetup{});
        unit->setHp(100);
        party()->addBattleUnit(unit);
        unit->release();
        party()->xqbEnable = 1;
        party()->setXqbGaugeNow(100);
        comboOnEngine(0, c.cost);
        party()->readyXQB(0);
        EXPECT_FLOAT_EQ(party()->getXqbGaugeValue(), c.value) << c.cost;
        EXPECT_EQ(party()->getXqbGaugeUsed(), c.used) << c.cost;
        EXPECT_EQ(party()->getXQBState(0), 2) << c.cost;
    }
}

TEST_F(BattlePartyXqb, AComboGoesFromWaitingToRunningToIdleAsItsEngineFinishes) {
    BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
    waitTwoFramesRow();
    // Cost kind 1 leaves the gauge alone, so only the states and the engine are in play.
    comboOnEngine(3, "1,0", party()->getBattleUnitList());
    party()->readyXQB(3);
    EXPECT_TRUE(party()->isXQBAndUniqeMode());
    EXPECT_EQ(engines->getEngine(3)->getScripts().size(), 1u) << "readying builds the scripts";
    EXPECT_FALSE(engines->getStartFlg(3));
    // The first argument is the engine's index and the second the new state; entering state 3 is
    // what sets the engine's start flag.
    party()->changeXQBState(3, 3);
    EXPECT_TRUE(engines->getStartFlg(3));
    party()->updateXQB();
    EXPECT_EQ(party()->getXQBState(3), 3) << "one frame of two waited";
    // The second update uses up the wait, and in the same call the party passes through state 4
    // into 1, so a caller never sees 4 between updates.
    party()->updateXQB();
    EXPECT_EQ(party()->getXQBState(3), 1) << "state 4 is left at once";
    EXPECT_FALSE(party()->isXQBAndUniqeMode());
    EXPECT_EQ(engines->getProcXqbMst(3), nullptr) << "the engine exited";
    EXPECT_EQ(party()->getBattleUnit(0)->getUnitState(), BattleUnit::STATE_END_WAIT);
}

TEST_F(BattlePartyXqb, AGameOverPartyChangesNoComboState) {
    waitTwoFramesRow();
    comboOnEngine(1, "1,0", party()->getBattleUnitList());
    // The swap comes after the record is on the engine, so the empty scripts below are due to the
    // refused change and not to a lacking combo.
    _party = engine::adoptRef(new HarnessParty(1));  // nobody left standing
    ASSERT_TRUE(party()->isPartyGameOver());
    party()->changeXQBState(1, 2);
    EXPECT_EQ(party()->getXQBState(1), 1);
    EXPECT_TRUE(BattleXqbScriptEngineList::shared()->getEngine(1)->getScripts().empty()) << "not initialised";
}

// 77.5 less 40 leaves 37.5, written as limit, value and used, each closed by a colon, with a comma
// after the group.
TEST_F(BattlePartyXqb, TheSuspendTextKeepsLimitValueAndUseExactly) {
    party()->setXqbGaugeLimit(100);
    party()->setXqbGaugeNow(77.5f);
    party()->useXqbGauge(40);
    EXPECT_EQ(party()->getSuspendXQBParam(), "100:37.5:40:,");
    auto restored = engine::adoptRef(new HarnessParty(1));
    // A limit other than 100, so that the 100 below can only come from the text.
    restored->setXqbGaugeLimit(80);
    restored->parseSuspendXQBParam(party()->getSuspendXQBParam());
    EXPECT_EQ(restored->getXqbGaugeLimit(), 100);
    EXPECT_FLOAT_EQ(restored->getXqbGaugeValue(), 37.5f);
    EXPECT_EQ(restored->getXqbGaugeUsed(), 40);
    // The rows run in order on one party, and a piece that is absent keeps its earlier value:
    // "120" changes the limit only, and 37.5 and 40 stay. In "120::12.25" the empty piece does not
    // count, so 12.25 is the second piece, the value. Only the group before the first comma is
    // read in the last row.
    struct Case {
        const char* text;
        int limit;
        float value;
        int used;
    } cases[] = {
        {"", 100, 37.5f, 40},
        {",", 100, 37.5f, 40},
        {"120", 120, 37.5f, 40},
        {"120::12.25", 120, 12.25f, 40},  // empty pieces are skipped
        {"90:5:6:,1:2:3:", 90, 5, 6},
    };
    for (const Case& c : cases) {
        restored->parseSuspendXQBParam(c.text);
        EXPECT_EQ(restored->getXqbGaugeLimit(), c.limit) << c.text;
        EXPECT_FLOAT_EQ(restored->getXqbGaugeValue(), c.value) << c.text;
        EXPECT_EQ(restored->getXqbGaugeUsed(), c.used) << c.text;
    }
}
