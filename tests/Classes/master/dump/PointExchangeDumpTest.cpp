#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "ListDump.h"
#include "master/PointExchangeMst.h"

namespace {

class PointExchangeDump : public MasterFixture {};

// Rows the game fills by code, each field set apart, read as their kept dump.
TEST_F(PointExchangeDump, RowsSetFieldByFieldReadAsTheirKeptDump) {
    std::vector<PointExchangeMst*> rows;
    for (int seed : {0, 100, 200}) {
        auto* row = new PointExchangeMst();
        TV2_DUMP_FILL(TV2_POINT_EXCHANGE_FIELDS, *row, seed);
        PointExchangeMstList::shared()->addObject(row);  // takes over the reference
        rows.push_back(row);
    }
    mstdump::expectKept("point_exchange", listdump::records("F_POINT_EXCHANGE_MST", rows,
                                                            TV2_MST_DUMP_LINE(TV2_POINT_EXCHANGE_FIELDS)));
}

}  // namespace
