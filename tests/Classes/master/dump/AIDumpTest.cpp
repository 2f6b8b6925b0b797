#include <string>

#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/AIMst.h"

namespace mstdump {

// Each term as "target:target param:term:param".
inline std::string show(const engine::RefVector<AITerm>& terms) {
    std::string out = "[";
    for (const AITerm* t : terms) {
        out += (out.size() > 1 ? "," : "") + std::to_string(t->getTargetID()) + ":" + t->getTargetParam() + ":" +
               t->getTermID() + ":" + t->getParam();
    }
    return out + "]";
}

}  // namespace mstdump

namespace {

#define AI_DUMP(X) TV2_AI_FIELDS(X) X(KEEP, _, ActTermList, "")

class AIDump : public MasterFixture {};

// The AI table of the full fixture set, with the terms of each entry, reads
// as its kept dump.
TEST_F(AIDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    mstdump::expectKept("ai", mstdump::table<AIMstList>(TV2_MST_DUMP_LINE(AI_DUMP)));
}

}  // namespace
