// Name search over shop units and spheres: byte-exact, case-sensitive
// substrings of the master names, the list order kept, the empty text
// keeping every entry and an entry without a master row matching nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "master/ItemMst.h"
#include "master/UnitMst.h"
#include "player/ShopInfo.h"
#include "player/UserSphereInfo.h"
#include "rules/SearchUtils.h"

using namespace engine;

namespace {

// The searched entries hold only ids and the names stand in the master tables, so a test writes
// the rows first and then builds a list of ids to search.
class SearchUtilsTest : public tv2test::GameTestFixture {
protected:
    static void unit(int id, const char* name) {
        auto* row = new UnitMst();
        row->setUnitID(id);
        row->setUnitName(name);
        UnitMstList::shared()->addObject(row);
    }
    static void sphere(int id, const char* name) {
        auto* row = new SphereItemMst();
        row->setItemID(id);
        row->setName(name);
        SphereItemMstList::shared()->storeRecord(row);
    }
    // Keeps the order of the ids and accepts ids that have no master row, which the tests use for
    // the entry that cannot match.
    static RefVector<ShopUnitInfo> shopUnits(const std::vector<int>& ids) {
        RefVector<ShopUnitInfo> list;
        for (int id : ids) {
            // The RefPtr takes over the reference that comes with new and drops it at the end of
            // the pass, so the entry lives on through the list's own reference.
            RefPtr<ShopUnitInfo> entry = adoptRef(new ShopUnitInfo());
            entry->setUnitID(id);
            list.pushBack(entry.get());
        }
        return list;
    }
    static std::vector<int> idsOf(const RefVector<ShopUnitInfo>& list) {
        std::vector<int> ids;
        for (ShopUnitInfo* u : list) ids.push_back(u->getUnitID());
        return ids;
    }
};

TEST_F(SearchUtilsTest, ShopUnitsMatchBySubstringOfTheirNameInListOrder) {
    unit(1, "Fire Dragon");
    unit(2, "ice dragon");
    unit(3, "炎の竜");
    // The ids run downwards so that a result sorted by id would differ from one in list order; 99
    // has no master row.
    const RefVector<ShopUnitInfo> units = shopUnits({3, 2, 1, 99});
    struct Case {
        const char* text;
        std::vector<int> ids;
    };
    // The byte E7 alone is not a whole character in UTF-8, but it is the first byte of 竜 (E7 AB
    // 9C) and of 炎, so it finds unit 3 only if the search compares bytes. "Dragon" and "dragon"
    // each find one unit because case counts.
    for (const Case& c : {Case{"", {3, 2, 1, 99}}, Case{"Dragon", {1}}, Case{"dragon", {2}}, Case{"竜", {3}},
                          Case{"\xE7", {3}}, Case{"Wyrm", {}}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(idsOf(SearchUtils::searchSummonUnitList(units, c.text)), c.ids);
    }
}

TEST_F(SearchUtilsTest, SpheresMatchByTheSphereTableNameAndOneWithoutARowMatchesNothing) {
    sphere(300, "Ruby Orb");
    sphere(301, "Orb of Night");
    RefVector<UserSphereInfo> spheres;
    // 302 gets no row in the sphere table, so it may appear only in the result for the empty text.
    for (int id : {301, 302, 300}) {
        RefPtr<UserSphereInfo> s = adoptRef(new UserSphereInfo());
        s->setSphereId(id);
        spheres.pushBack(s.get());
    }
    auto ids = [](const RefVector<UserSphereInfo>& list) {
        std::vector<int> out;
        for (UserSphereInfo* s : list) out.push_back(s->getSphereId());
        return out;
    };
    // Both names contain "Orb", once at the end and once at the start, and 301 stays ahead of 300
    // as in the list.
    EXPECT_EQ(ids(SearchUtils::searchSphereList(spheres, "Orb")), (std::vector<int>{301, 300}));
    EXPECT_EQ(ids(SearchUtils::searchSphereList(spheres, "")), (std::vector<int>{301, 302, 300}));
    EXPECT_EQ(ids(SearchUtils::searchSphereList(spheres, "orb")), (std::vector<int>{}));
}

}  // namespace
