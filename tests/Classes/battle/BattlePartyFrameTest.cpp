// The party's frame walk: every unit in the party when the frame starts is
// stepped in that frame, and one that leaves the party during the walk
// lives until the walk is over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"

using namespace battleharness;

namespace {

std::vector<std::string> frameLog;

// A unit that writes its step and its end into the log, and at its step
// can take a unit out of its party.
class LoggingUnit : public FixtureUnit {
public:
    LoggingUnit(const std::string& name) : FixtureUnit(2, UnitSetup{}), _name(name) { setHp(50); }
    ~LoggingUnit() override { frameLog.push_back(_name + " gone"); }
    void updateChild() override {
        frameLog.push_back(_name + " step");
        if (_removes && _removes != this) {
            BattleUnit* leaving = _removes;
            _removes = nullptr;
            getParentParty()->removeBattleUnit(leaving);
        } else if (_removes == this) {
            _removes = nullptr;
            getParentParty()->removeBattleUnit(this);
            frameLog.push_back(_name + " left");
        } else if (_clears) {
            _clears = false;
            getParentParty()->removeAllBattleUnit();
        }
    }
    BattleUnit* _removes = nullptr;
    bool _clears = false;

private:
    std::string _name;
};

class BattlePartyFrame : public tv2test::GameTestFixture {};

TEST_F(BattlePartyFrame, UnitsLeavingDuringTheWalkAreSteppedAndFreedAfterIt) {
    struct Case {
        const char* what;
        int remover;  // index of the unit that acts at its step
        int removed;  // -1: it empties the party
        std::vector<std::string> log;
    } cases[] = {
        {"a later unit", 0, 2, {"a step", "b step", "c step", "c gone"}},
        {"an earlier unit", 2, 0, {"a step", "b step", "c step", "a gone"}},
        {"itself", 1, 1, {"a step", "b step", "b left", "c step", "b gone"}},
        {"everyone", 0, -1, {"a step", "b step", "c step", "a gone", "b gone", "c gone"}},
    };
    for (const Case& c : cases) {
        frameLog.clear();
        auto* party = new HarnessParty(2);
        std::vector<LoggingUnit*> units;
        for (const char* name : {"a", "b", "c"}) {
            auto* unit = new LoggingUnit(name);
            party->addBattleUnit(unit);
            unit->release();  // the party holds the only reference
            units.push_back(unit);
        }
        if (c.removed < 0) units[static_cast<size_t>(c.remover)]->_clears = true;
        else units[static_cast<size_t>(c.remover)]->_removes = units[static_cast<size_t>(c.removed)];
        party->update(false);
        EXPECT_EQ(frameLog, c.log) << c.what;
        EXPECT_EQ(party->getCount(), c.removed < 0 ? 0 : 2) << c.what;
        frameLog.clear();
        party->release();
    }
}

// The walk keeps its copy of the list between frames: each frame still
// steps the party as it stands when that frame starts.
TEST_F(BattlePartyFrame, EachFrameStepsThePartyAsItStandsThen) {
    frameLog.clear();
    auto* party = new HarnessParty(2);
    std::vector<LoggingUnit*> units;
    auto join = [&](const char* name) {
        auto* unit = new LoggingUnit(name);
        party->addBattleUnit(unit);
        unit->release();
        units.push_back(unit);
    };
    for (const char* name : {"a", "b", "c"}) join(name);
    party->update(false);
    party->update(false);
    EXPECT_EQ(frameLog, (std::vector<std::string>{"a step", "b step", "c step", "a step", "b step", "c step"}));
    frameLog.clear();
    join("d");
    party->update(false);
    EXPECT_EQ(frameLog, (std::vector<std::string>{"a step", "b step", "c step", "d step"}));
    frameLog.clear();
    party->removeBattleUnit(units[1]);
    party->update(false);
    EXPECT_EQ(frameLog, (std::vector<std::string>{"b gone", "a step", "c step", "d step"}));
    frameLog.clear();
    // Left during one frame: the next frame walks without it.
    units[0]->_removes = units[2];
    party->update(false);
    party->update(false);
    EXPECT_EQ(frameLog,
              (std::vector<std::string>{"a step", "c step", "d step", "c gone", "a step", "d step"}));
    frameLog.clear();
    party->release();
}

}  // namespace
