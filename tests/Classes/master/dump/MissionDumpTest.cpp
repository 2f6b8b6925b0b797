#include "../MasterFixture.h"
#include "DumpLists.h"
#include "master/MissionMst.h"

namespace {

class MissionDump : public MasterFixture {};

// Missions are filled by code (no loader yet): missions set through every
// setter read as the kept dump.
TEST_F(MissionDump, MissionsFilledByCodeReadAsTheirKeptDump) {
    for (int n = 1; n <= 3; ++n) {
        auto* mission = new MissionMst();
        mission->setMissionID(1000 + n);
        mission->setAreaID(10 * n);
        mission->setMissionKind(n);
        mission->setMissionType(n % 2);
        mission->setNormalBgmID(200 + n);
        mission->setBossBgmID(300 + n);
        MissionMstList::shared()->addObject(mission);
    }
    engine::RefPtr<MissionMst> fresh = engine::adoptRef(new MissionMst());
    std::string dump = mstdump::records("missions", *MissionMstList::shared(), TV2_MST_DUMP_LINE(TV2_MISSION_FIELDS));
    dump += "[fresh]\n" + TV2_MST_DUMP_LINE(TV2_MISSION_FIELDS)(*fresh) + "\n";
    mstdump::expectKept("mission", dump);
}

}  // namespace
