/*
 * Builds effect processes in code instead of loading the fixture set, finds them again by id in
 * the shared list, and compares the found records with a kept dump.
 */
#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "ListDump.h"
#include "master/EffectProcessMst.h"

namespace {

class EffectProcessDump : public MasterFixture {};

struct ProcessCase {
    int id;
    const char* process;
    const char* effectFrame;
};

// Processes added by hand read as their kept dump.
TEST_F(EffectProcessDump, ProcessesAddedByHandReadAsTheirKeptDump) {
    // The cases cover an empty process text, an empty frame text and values out of ascending
    // order.
    const ProcessCase cases[] = {{12, "10,20", "5"}, {30, "", "7,8"}, {41, "3,1,4", ""}};
    std::vector<const EffectProcessMst*> found;
    for (const ProcessCase& c : cases) {
        EffectProcessMstList::shared()->addObject(EffectProcessMst(c.id, c.process, c.effectFrame));
    }
    // A second loop, so that no pointer is taken before a later addObject changes the list.
    for (const ProcessCase& c : cases) {
        const EffectProcessMst* process = EffectProcessMstList::shared()->getObjectAtProcessID(c.id);
        ASSERT_NE(process, nullptr) << c.id;
        found.push_back(process);
    }
    mstdump::expectKept("effect_process", listdump::records("EffectProcessMstList", found,
                                                            TV2_MST_DUMP_LINE(TV2_EFFECT_PROCESS_FIELDS)));
}

}  // namespace
