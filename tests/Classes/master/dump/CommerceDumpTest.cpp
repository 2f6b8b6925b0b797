/*
 * Compares the recipe, shop, gacha and summon page tables with a single kept dump named
 * "commerce". After the full set is loaded, each table is written out with its own field list and
 * appended to one string, so a difference in any of them fails the one comparison at the end.
 */
#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/GachaMst.h"
#include "master/RecipeMst.h"
#include "master/UnitShopMst.h"

namespace {

class CommerceDump : public MasterFixture {};

// The recipe, unit shop, gacha and summon page tables of the full fixture set
// read as their kept dump.
TEST_F(CommerceDump, TheFullSetReadsAsItsKeptDump) {
    // Stops the test if loading fails, so that half-loaded tables are not compared.
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    std::string dump;
    // Each list type must be paired with the field list of its own record type, and moving a line
    // changes the compared text. A new table therefore needs both its line here and an updated
    // kept dump.
    dump += mstdump::table<RecipeMstList>(TV2_MST_DUMP_LINE(TV2_RECIPE_FIELDS));
    dump += mstdump::table<UnitShopMstList>(TV2_MST_DUMP_LINE(TV2_UNIT_SHOP_FIELDS));
    dump += mstdump::table<UnitShopItemMstList>(TV2_MST_DUMP_LINE(TV2_UNIT_SHOP_ITEM_FIELDS));
    dump += mstdump::table<UnitShopUnitGroupMstList>(TV2_MST_DUMP_LINE(TV2_UNIT_SHOP_UNIT_GROUP_FIELDS));
    dump += mstdump::table<UnitShopUnitGroupDetailMstList>(TV2_MST_DUMP_LINE(TV2_UNIT_SHOP_UNIT_GROUP_DETAIL_FIELDS));
    dump += mstdump::table<UnitShopPriceGroupMstList>(TV2_MST_DUMP_LINE(TV2_UNIT_SHOP_PRICE_GROUP_FIELDS));
    dump += mstdump::table<UnitShopPriceGroupDetailMstList>(
        TV2_MST_DUMP_LINE(TV2_UNIT_SHOP_PRICE_GROUP_DETAIL_FIELDS));
    dump += mstdump::table<GachaMstList>(TV2_MST_DUMP_LINE(TV2_GACHA_FIELDS));
    dump += mstdump::table<GachaDetailMstList>(TV2_MST_DUMP_LINE(TV2_GACHA_DETAIL_FIELDS));
    dump += mstdump::table<GachaGroupMstList>(TV2_MST_DUMP_LINE(TV2_GACHA_GROUP_FIELDS));
    dump += mstdump::table<GachaGroupDetailMstList>(TV2_MST_DUMP_LINE(TV2_GACHA_GROUP_DETAIL_FIELDS));
    dump += mstdump::table<GachaEffectBlockMstList>(TV2_MST_DUMP_LINE(TV2_GACHA_EFFECT_BLOCK_FIELDS));
    dump += mstdump::table<GachaEffectMstList>(TV2_MST_DUMP_LINE(TV2_GACHA_EFFECT_FIELDS));
    dump += mstdump::table<SummonPageMstList>(TV2_MST_DUMP_LINE(TV2_SUMMON_PAGE_FIELDS));
    dump += mstdump::table<SummonPageDetailMstList>(TV2_MST_DUMP_LINE(TV2_SUMMON_PAGE_DETAIL_FIELDS));
    mstdump::expectKept("commerce", dump);
}

}  // namespace
