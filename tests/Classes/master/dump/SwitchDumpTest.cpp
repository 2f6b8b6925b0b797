#include "../MasterFixture.h"
#include "DumpLists.h"
#include "master/SwitchMst.h"

namespace {

class SwitchDump : public MasterFixture {};

// The switch table and the managed switch types of the full fixture set read
// as their kept dump; a fresh type line shows its defaults.
TEST_F(SwitchDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    std::string dump;
    dump += mstdump::table<SwitchMstList>(TV2_MST_DUMP_LINE(TV2_SWITCH_FIELDS));
    // The type list keeps type -> value pairs only, in type order.
    const SwitchTypeMstList* types = SwitchTypeMstList::shared();
    dump += "[" + types->getMstName() + "] " + std::to_string(types->count()) + "\n";
    for (const auto& pair : types->values())
        dump += std::to_string(pair.first) + "=" + std::to_string(pair.second) + "\n";
    // Each type line as the key table reads it, kept or not.
    mstfixture::Source source;
    std::string error;
    ASSERT_TRUE(mstfixture::readSource(mstfixture::fixtureDir("full") + "/switch_type_mst.src.jsonl", &source, &error))
        << error;
    dump += "[lines]\n";
    for (const std::string& text : source.lines) {
        picojson::value line;
        ASSERT_EQ(picojson::parse(line, text), "") << text;
        engine::RefPtr<SwitchTypeMst> record = engine::adoptRef(new SwitchTypeMst());
        for (const auto& member : line.get<picojson::object>())
            SwitchTypeMstList::keyTable().fields.apply(*record, member.first, member.second.get<std::string>());
        dump += TV2_MST_DUMP_LINE(TV2_SWITCH_TYPE_FIELDS)(*record) + "\n";
    }
    engine::RefPtr<SwitchTypeMst> fresh = engine::adoptRef(new SwitchTypeMst());
    dump += "[fresh]\n" + TV2_MST_DUMP_LINE(TV2_SWITCH_TYPE_FIELDS)(*fresh) + "\n";
    mstdump::expectKept("switch", dump);
}

}  // namespace
