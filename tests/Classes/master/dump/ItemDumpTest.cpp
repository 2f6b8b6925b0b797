#include <string>

#include "../MasterFixture.h"
#include "ListShows.h"
#include "master/ItemMst.h"

namespace {

// The shared fields with each record's own, and what hand code reads from
// the rows a field visit passes over.
#define ITEM_BASE_DUMP(X) TV2_ITEM_RECORD_FIELDS(X) X(KEEP, _, FrameImage, "")
#define ITEM_DUMP(X) ITEM_BASE_DUMP(X) TV2_ITEM_FIELDS(X) X(KEEP, _, CarryFrameLimitMap, "")
#define IMPORTANT_ITEM_DUMP(X) ITEM_BASE_DUMP(X) TV2_IMPORTANT_ITEM_FIELDS(X)
#define ELEMENT_ITEM_DUMP(X) ITEM_BASE_DUMP(X) TV2_ELEMENT_ITEM_FIELDS(X) X(KEEP, _, UseCaseFlags, "")
#define SPHERE_ITEM_DUMP(X) ITEM_BASE_DUMP(X) TV2_SPHERE_ITEM_FIELDS(X) X(KEEP, _, PassiveSkillIDList, "")

class ItemDump : public MasterFixture {};

// Every item table of the full fixture set reads as its kept dump.
TEST_F(ItemDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    std::string dump;
    dump += mstdump::table<ItemMstList>(TV2_MST_DUMP_LINE(ITEM_DUMP));
    dump += mstdump::table<ImportantItemMstList>(TV2_MST_DUMP_LINE(IMPORTANT_ITEM_DUMP));
    dump += mstdump::table<ElementItemMstList>(TV2_MST_DUMP_LINE(ELEMENT_ITEM_DUMP));
    dump += mstdump::table<SphereItemMstList>(TV2_MST_DUMP_LINE(SPHERE_ITEM_DUMP));
    dump += mstdump::table<ItemExplainMstList>(TV2_MST_DUMP_LINE(TV2_ITEM_EXPLAIN_FIELDS));
    dump += mstdump::table<ImportantItemExplainMstList>(TV2_MST_DUMP_LINE(TV2_IMPORTANT_ITEM_EXPLAIN_FIELDS));
    dump += mstdump::table<ElementItemExplainMstList>(TV2_MST_DUMP_LINE(TV2_ELEMENT_ITEM_EXPLAIN_FIELDS));
    dump += mstdump::table<SphereItemExplainMstList>(TV2_MST_DUMP_LINE(TV2_SPHERE_ITEM_EXPLAIN_FIELDS));
    mstdump::expectKept("item", dump);
}

}  // namespace
