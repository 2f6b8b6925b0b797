#include "../MasterFixture.h"
#include "DumpLists.h"
#include "master/AreaMst.h"

namespace {

class AreaDump : public MasterFixture {};

// Areas are filled by code (no loader yet): areas set through every setter
// read as the kept dump, each with its type test and root area.
TEST_F(AreaDump, AreasFilledByCodeReadAsTheirKeptDump) {
    const int rows[][3] = {{1, 5, 0}, {2, 3, 1}, {3, 1, 2}, {4, 1, 9}};  // id, type, parent
    for (const auto& row : rows) {
        auto* area = new AreaMst();
        area->setAreaID(row[0]);
        area->setAreaType(row[1]);
        area->setParentAreaID(row[2]);
        AreaMstList::shared()->addObject(area);
    }
    const auto line = [](const AreaMst& r) {
        const AreaMst* root = AreaMstList::shared()->getRootArea(r.getAreaID());
        return TV2_MST_DUMP_LINE(TV2_AREA_FIELDS)(r) + " type5=" + mstdump::show(r.IsInAreaType(5)) +
               " root=" + mstdump::show(root ? root->getAreaID() : -1);
    };
    engine::RefPtr<AreaMst> fresh = engine::adoptRef(new AreaMst());
    std::string dump = mstdump::records("areas", *AreaMstList::shared(), line);
    dump += "[fresh]\n" + TV2_MST_DUMP_LINE(TV2_AREA_FIELDS)(*fresh) + "\n";
    mstdump::expectKept("area", dump);
}

}  // namespace
