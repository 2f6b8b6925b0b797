#include <algorithm>
#include <string>
#include <vector>

#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/SkillMst.h"

namespace {

class SkillDump : public MasterFixture {};

// The level table keeps its records in maps of its own, reached by position.
std::string levelTable() {
    const auto line = TV2_MST_DUMP_LINE(TV2_SKILL_LEVEL_FIELDS);
    std::vector<std::string> lines;
    for (int i = 0; const SkillLevelMst* r = SkillLevelMstList::shared()->getObject(i); ++i) lines.push_back(line(*r));
    std::sort(lines.begin(), lines.end());
    std::string out = "[" + SkillLevelMstList::shared()->getMstName() + "] " + std::to_string(lines.size()) + "\n";
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// Every skill table of the full fixture set reads as its kept dump.
TEST_F(SkillDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    std::string dump;
    dump += mstdump::table<SkillMstList>(TV2_MST_DUMP_LINE(TV2_SKILL_FIELDS));
    dump += levelTable();
    dump += mstdump::table<SkillExpMstList>(TV2_MST_DUMP_LINE(TV2_SKILL_EXP_FIELDS));
    dump += mstdump::table<SkillExplainMstList>(TV2_MST_DUMP_LINE(TV2_SKILL_EXPLAIN_FIELDS));
    mstdump::expectKept("skill", dump);
}

}  // namespace
