/*
 * Turns five effect tables of the full fixture set into one text, in a fixed order, and compares
 * it with the dump kept under "effect".
 */
#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/EffectMst.h"

namespace {

class EffectDump : public MasterFixture {};

// Every effect table of the full fixture set reads as its kept dump.
TEST_F(EffectDump, TheFullSetReadsAsItsKeptDump) {
    // Without this wrapper a fatal failure inside the loader would not end the test.
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    std::string dump;
    dump += mstdump::table<EffectMstList>(TV2_MST_DUMP_LINE(TV2_EFFECT_FIELDS));
    dump += mstdump::table<EffectGroupMstList>(TV2_MST_DUMP_LINE(TV2_EFFECT_GROUP_FIELDS));
    dump += mstdump::table<EffectProcessMstList>(TV2_MST_DUMP_LINE(TV2_EFFECT_PROCESS_FIELDS));
    dump += mstdump::table<SoundEffectMstList>(TV2_MST_DUMP_LINE(TV2_SOUND_EFFECT_FIELDS));
    dump += mstdump::table<VibratorEffectMstList>(TV2_MST_DUMP_LINE(TV2_VIBRATOR_EFFECT_FIELDS));
    mstdump::expectKept("effect", dump);
}

}  // namespace
