// Which party combos a party can fire and which of its units join in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleNumbersUnit.h"
#include "GameWorld.h"
#include "master/XQBMst.h"

namespace {

// A party member: a player unit, the summoner or the partner pet, its unit
// id and master id set apart so a test sees which one a condition reads.
class ComboUnit : public NumbersUnit {
public:
    ComboUnit(int type, int unitID, int masterID) : NumbersUnit(type, 1, 1), _masterID(masterID) {
        setUnitID(unitID);
    }
    int getMstID() const override { return _masterID; }

private:
    int _masterID;
};

class XQBAvailability : public tv2test::GameTestFixture {
protected:
    // A unit of unit id id (its master id elsewhere).
    BattleUnit* unit(int id) { return keep(new ComboUnit(BattleUnit::TYPE_PLAYER, id, id + 500000)); }
    // The summoner whose master id is id (its unit id elsewhere).
    BattleUnit* summoner(int id) {
        auto* u = new ComboUnit(BattleUnit::TYPE_PLAYER, id + 700000, id);
        u->setSummonerFlg(true);
        return keep(u);
    }
    // The partner pet whose master id is id.
    BattleUnit* pet(int id) { return keep(new ComboUnit(BattleUnit::TYPE_PET, id + 800000, id)); }

    static XQBMst* combo(int id, const std::string& cond) {
        auto* c = new XQBMst();
        c->setXqbID(id);
        c->setActivateCond(cond);
        XQBMstList::shared()->addObject(c);  // takes over the reference
        return c;
    }
    static XQBMstList* combos() { return XQBMstList::shared(); }

private:
    BattleUnit* keep(ComboUnit* u) {
        _units.emplace_back(u);
        return u;
    }
    struct Release {
        void operator()(ComboUnit* u) const { u->release(); }
    };
    std::vector<std::unique_ptr<ComboUnit, Release>> _units;
};

struct AvailableCase {
    const char* cond;
    std::vector<int> party;  // codes: unit id, or -id for the summoner of master id id
    int petID;
    bool available;
};

TEST_F(XQBAvailability, AComboIsAvailableWhenEveryEntryOfItsConditionIsMet) {
    const AvailableCase cases[] = {
        {"10:10011,10:10030", {10011, 10030}, -1, true},
        {"10:10011,10:10030", {10030, 10011}, -1, true},
        {"10:10011,10:10030", {10011}, -1, false},
        {"10:10011,10:10030", {10030, 10040}, -1, false},
        {"12:5", {}, 5, true},
        {"12:5", {10011}, 4, false},
        {"12:5", {10011}, -1, false},
        {"11:1", {-1}, -1, true},
        {"11:1", {1}, -1, false},          // a unit of unit id 1 is not the summoner
        {"10:700001", {-1}, -1, true},     // the summoner is a unit too, by its unit id
        {"10:10011,11:1,12:5", {10011, -1}, 5, true},
        {"13:10011", {10011}, -1, false},  // an unknown kind is never met
        {"10", {10011, 0}, -1, false},     // not two values: never met, not "id 0"
        {"10:", {10011, 0}, -1, true},     // two values, the second reads 0
        {"10:10011:1", {10011}, -1, false},
        {"", {}, -1, true},
        {",,", {}, -1, true},
    };
    for (const AvailableCase& c : cases) {
        SCOPED_TRACE(std::string(c.cond) + " pet " + std::to_string(c.petID));
        std::vector<BattleUnit*> party;
        for (int code : c.party) party.push_back(code < 0 ? summoner(-code) : unit(code));
        XQBMst xqb;
        xqb.setActivateCond(c.cond);
        EXPECT_EQ(combos()->isAvailable(&xqb, party, c.petID), c.available);
    }
    EXPECT_FALSE(combos()->isAvailable(nullptr, {}, -1));
}

TEST_F(XQBAvailability, TheMembersTakingPartFollowTheConditionsOrder) {
    BattleUnit* lancer = unit(10011);
    BattleUnit* hero = summoner(1);
    BattleUnit* cat = pet(5);
    XQBMst* call = combo(2, "10:10011,11:1");
    EXPECT_EQ(combos()->getAvailableUnitList(call, {lancer, hero}), (std::vector<BattleUnit*>{lancer, hero}));
    EXPECT_EQ(combos()->getAvailableUnitList(call, {hero, lancer}), (std::vector<BattleUnit*>{lancer, hero}));
    // A pet by its master id; an entry nobody meets adds none; a unit that
    // meets two entries stands twice.
    XQBMst* all = combo(3, "12:5,10:10030,10:10011,10:10011");
    EXPECT_EQ(combos()->getAvailableUnitList(all, {lancer, cat}), (std::vector<BattleUnit*>{cat, lancer, lancer}));
    // Summoner and pet are found by master id, not by unit id.
    EXPECT_EQ(combos()->getAvailableUnitList(combo(4, "12:800005,11:700001"), {cat, hero}), std::vector<BattleUnit*>{});
    EXPECT_EQ(combos()->getAvailableUnitList(combo(5, "10,11:1:0"), {lancer, hero}), std::vector<BattleUnit*>{});
    EXPECT_EQ(combos()->getAvailableUnitList(nullptr, {lancer}), std::vector<BattleUnit*>{});
}

TEST_F(XQBAvailability, TheAvailableCombosComeInFileOrder) {
    combo(1, "10:10011,10:10030");
    combo(2, "10:10011,11:1");
    combo(3, "12:5");
    combo(4, "");
    const std::vector<BattleUnit*> party = {unit(10011), summoner(1)};
    auto ids = [&party](int petID) {
        std::vector<int> out;
        for (const XQBMst* c : combos()->getAvailabelMst(party, petID)) out.push_back(c->getXqbID());
        return out;
    };
    EXPECT_EQ(ids(-1), (std::vector<int>{2, 4}));
    EXPECT_EQ(ids(5), (std::vector<int>{2, 3, 4}));
}

}  // namespace
